// Task 2 keeps each step compactly and makes it when asked for: every way of reading a step must
// give the bytes the recorder gave when it made every step whole while the search ran.

#include "tests/tutor/eager_second_task_steps.h"
#include "tests/tutor/step_graphs.h"
#include "tutor/tasks/supports/supports_steps.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kv {
namespace {

void ExpectSameSteps(const CStandartGraph& graph, const std::string& name)
{
    const SolutionSteps eager = RecordSecondTaskStepsEagerly(graph);
    const SolutionSteps made = RecordSecondTaskSteps(graph);
    EXPECT_EQ(made.task, eager.task) << name;
    EXPECT_EQ(made.capped, eager.capped) << name;
    EXPECT_EQ(made.outline, eager.outline) << name;
    ASSERT_EQ(made.steps.size(), eager.steps.size()) << name;
    ASSERT_TRUE(made.steps.Made()) << name;
    std::size_t k = 0;
    for (const Step& step : made.steps) {
        const Step& whole = eager.steps[k];
        ASSERT_EQ(step, whole) << name << ", step " << k + 1 << ": " << step.text;
        EXPECT_EQ(made.steps.Text(k), whole.text) << name << ", step " << k + 1;
        const Step brief = made.steps.Brief(k);
        EXPECT_EQ(brief.kind, whole.kind) << name << ", step " << k + 1;
        EXPECT_EQ(brief.line, whole.line) << name << ", step " << k + 1;
        EXPECT_EQ(brief.detail, whole.detail) << name << ", step " << k + 1;
        Step unmarked = made.steps.Unmarked(k);
        EXPECT_EQ(unmarked.marks, StepMarks {}) << name << ", step " << k + 1;
        unmarked.marks = whole.marks;
        EXPECT_EQ(unmarked, whole) << name << ", step " << k + 1;
        ++k;
    }
    EXPECT_EQ(k, eager.steps.size()) << name;
}

TEST(MadeSteps, EqualTheStepsMadeWholeOnRandomGraphs)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        const double p = std::uniform_real_distribution<double>(0.05, 0.6)(rng);
        CStandartGraph graph = RandomGraph(rng, 30, p, 1);
        // A loop makes a vertex that can never be taken.
        if (seed % 4 == 0)
            graph.Matrix[7][7] = 1;
        ExpectSameSteps(graph, "seed " + std::to_string(seed));
    }
}

TEST(MadeSteps, EqualTheStepsMadeWholeOnSmallAndCappedGraphs)
{
    const struct {
        const char* name;
        CStandartGraph graph;
    } cases[] = {
        { "no vertex", GraphOf("0\n") },
        { "one vertex", GraphOf("1\n0\n") },
        { "one looped vertex", GraphOf("1\n1\n") },
        { "two isolated vertices", GraphOf("2\n0 0\n0 0\n") },
        { "path", GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n") },
    };
    for (const auto& c : cases)
        ExpectSameSteps(c.graph, c.name);

    std::mt19937 rng(100);
    const CStandartGraph capped = RandomGraph(rng, 100, 0.1, 1);
    ASSERT_TRUE(RecordSecondTaskSteps(capped).capped);
    ExpectSameSteps(capped, "100 vertices, capped");
}

// A step kept by the list stays where it is while other steps are made, and copies of the list
// share it.
TEST(MadeSteps, StepsLookedUpByIndexStayValid)
{
    const SolutionSteps s = RecordSecondTaskSteps(GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
    const Step& third = s.steps[2];
    const std::string text = third.text;
    for (std::size_t k = 0; k < s.steps.size(); ++k)
        EXPECT_EQ(s.steps[k], s.steps.Make(k));
    const SolutionSteps copy = s;
    EXPECT_EQ(&copy.steps[2], &third);
    EXPECT_EQ(third.text, text);
    EXPECT_THROW((void)s.steps.at(s.steps.size()), std::out_of_range);
}

// Changing a step of a made list holds the list whole first; the copy it came from is unchanged.
TEST(MadeSteps, ChangingAStepHoldsTheListWhole)
{
    const SolutionSteps s = RecordSecondTaskSteps(GraphOf("2\n0 1\n1 0\n"));
    SolutionSteps changed = s;
    changed.steps[1].text = "changed";
    EXPECT_FALSE(changed.steps.Made());
    EXPECT_TRUE(s.steps.Made());
    EXPECT_EQ(changed.steps.size(), s.steps.size());
    EXPECT_EQ(changed.steps[1].text, "changed");
    EXPECT_NE(s.steps[1].text, "changed");
    EXPECT_EQ(changed.steps[0], s.steps[0]);
}

} // namespace
} // namespace kv
