#include "tutor/step_legend.h"

#include "tests/tutor/step_graphs.h"
#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/tasks/supports/supports_steps.h"

#include <gtest/gtest.h>

#include <utility>

namespace kv {
namespace {

std::vector<std::pair<MarkRole, bool>> Kinds(const std::vector<LegendEntry>& entries)
{
    std::vector<std::pair<MarkRole, bool>> kinds;
    for (const LegendEntry& e : entries)
        kinds.emplace_back(e.Role, e.Edges);
    return kinds;
}

// The legend names what the step draws and nothing else.
TEST(StepLegend, NamesEachKindOfMarkTheStepDraws)
{
    const SolutionSteps prim = RecordFirstTaskSteps(GraphOf("3\n0 5 5\n5 0 1\n5 1 0\n"));
    // Pass 1 adds 1-2: the tree so far, the edge added with its vertex, the edge looked at, the keys.
    EXPECT_EQ(StepLegend(1, prim.steps[1].marks),
        (std::vector<LegendEntry> {
            { MarkRole::Settled, true, "tree edges" },
            { MarkRole::Settled, false, "tree vertices" },
            { MarkRole::Acted, true, "edge added" },
            { MarkRole::Acted, false, "vertex joining the tree" },
            { MarkRole::Looked, true, "crossing edges looked at" },
            { MarkRole::Label, false, "lightest crossing weight" },
        }));
    EXPECT_TRUE(StepLegend(1, StepMarks {}).empty());
    EXPECT_TRUE(StepLegend(5, prim.steps[1].marks).empty());

    // A wrong move is named once, with its edges, when it has edges and vertices both.
    StepMarks wrong;
    wrong.wrongEdges = { { 1, 2 } };
    wrong.wrongVertices = { 1 };
    wrong.pickedVertices = { 3 };
    EXPECT_EQ(StepLegend(3, wrong),
        (std::vector<LegendEntry> {
            { MarkRole::Picked, false, "your path so far" }, { MarkRole::Wrong, true, "what your move gets wrong" } }));
}

// Within a task each kind of mark means one thing: a support found is not drawn as a decision's
// vertex, nor the cover that ends the labelling as an augmenting path.
TEST(StepLegend, ResultsFoundAreDrawnApartFromWhatAStepActsOn)
{
    const CStandartGraph path = GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n");
    const SolutionSteps search = RecordSecondTaskSteps(path);
    const SolutionSteps labelling = RecordThirdTaskSteps(BipartiteOf("4 4\n1 1 0 0\n1 0 0 0\n0 1 1 1\n0 0 1 0\n"));
    for (const SolutionSteps* steps : { &search, &labelling }) {
        int results = 0;
        for (const Step& step : steps->steps)
            if (StepKindText(step.kind) == "found" || StepKindText(step.kind) == "maximal") {
                ++results;
                EXPECT_EQ(Kinds(StepLegend(steps->task, step.marks)).back(), (std::pair { MarkRole::Found, false }));
                EXPECT_TRUE(step.marks.actedVertices.empty()) << step.text;
            } else if (StepKindText(step.kind) == "take" || StepKindText(step.kind) == "augment") {
                EXPECT_TRUE(step.marks.foundVertices.empty()) << step.text;
                EXPECT_FALSE(step.marks.actedVertices.empty()) << step.text;
            }
        EXPECT_GT(results, 0) << "task " << steps->task;
    }
    const SolutionSteps joints = RecordFourthTaskSteps(path);
    EXPECT_EQ(Kinds(StepLegend(4, joints.steps[2].marks)),
        (std::vector<std::pair<MarkRole, bool>> { { MarkRole::Settled, false }, { MarkRole::Acted, true },
            { MarkRole::Acted, false }, { MarkRole::Label, false } }));
}

// A flip names the path's edges joining the matching and those leaving it, each apart; a level
// names the edges its labels came along.
TEST(StepLegend, TheFlipsJoiningAndLeavingEdgesAndTheLevelsEdgesAreNamed)
{
    const SolutionSteps labelling = RecordThirdTaskSteps(BipartiteOf("2 2\n1 1\n1 0\n"));
    ASSERT_EQ(StepKindText(labelling.steps[5].kind), "augment");
    EXPECT_EQ(StepLegend(3, labelling.steps[5].marks),
        (std::vector<LegendEntry> {
            { MarkRole::Settled, true, "the matching" },
            { MarkRole::Settled, false, "matched vertices" },
            { MarkRole::Acted, false, "their vertices" },
            { MarkRole::Looked, false, "labelled vertices" },
            { MarkRole::Joining, true, "edges joining the matching" },
            { MarkRole::Leaving, true, "edges leaving the matching" },
            { MarkRole::Label, false, "label level" },
        }));
    ASSERT_EQ(StepKindText(labelling.steps[3].kind), "label-level");
    EXPECT_EQ(Kinds(StepLegend(3, labelling.steps[3].marks)),
        (std::vector<std::pair<MarkRole, bool>> { { MarkRole::Settled, true }, { MarkRole::Settled, false },
            { MarkRole::Looked, true }, { MarkRole::Looked, false }, { MarkRole::Label, false } }));
    EXPECT_EQ(StepLegend(3, labelling.steps[3].marks)[2].Text, "edges the labels came along");
    // No other task draws them.
    StepMarks flip;
    flip.joiningEdges = { { 1, 2 } };
    flip.leavingEdges = { { 2, 3 } };
    for (const int task : { 1, 2, 4 })
        EXPECT_TRUE(StepLegend(task, flip).empty()) << task;
}

} // namespace
} // namespace kv
