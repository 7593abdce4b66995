#include "tutor/third_task_steps.h"

#include "model/CThirdTask.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace kv {
namespace {

using Pairs = std::vector<StepEdge>;

const ThirdTaskStep& Labelling(const Step& step)
{
    return std::get<ThirdTaskStep>(step.detail);
}

// Greedy 1-5 and 3-7; the first iteration augments along 2, 5, 1, 6, the second along 4, 7, 3, 8,
// the third labels no path. Each iteration's levels come before its augment or maximal step.
TEST(ThirdTaskSteps, TheTwoIterationExampleStepByStep)
{
    const SolutionSteps s = RecordThirdTaskSteps(BipartiteOf("4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n"));
    EXPECT_EQ(s.task, 3);
    ASSERT_EQ(s.outline.size(), 6u);
    ASSERT_EQ(s.steps.size(), 13u);

    const Step& greedy = s.steps[0];
    EXPECT_EQ(StepKindText(greedy.kind), "greedy");
    EXPECT_EQ(greedy.line, 1);
    EXPECT_EQ(
        greedy.text, "Greedy pass: each first-part vertex takes its lowest free neighbour, giving 2 pairs: 1-5, 3-7.");
    EXPECT_EQ(Labelling(greedy).pairsBefore, Pairs {});
    EXPECT_EQ(Labelling(greedy).pairs, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(greedy.marks.actedEdges, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(greedy.state.headers, (std::vector<std::string> { "Vertex", "Part", "Label", "Partner" }));
    EXPECT_EQ(greedy.state.rows[0], (std::vector<std::string> { "1", "first", "-", "5" }));
    EXPECT_EQ(greedy.state.rows[7], (std::vector<std::string> { "8", "second", "-", "-" }));

    const Step& first = s.steps[5];
    EXPECT_EQ(StepKindText(first.kind), "augment");
    EXPECT_EQ(first.line, 5);
    EXPECT_EQ(first.text,
        "Iteration 1: the labels reach the sink along the path 2, 5, 1, 6; flipping it gives 3 pairs: 1-6, 2-5, "
        "3-7.");
    EXPECT_EQ(Labelling(first).path, (std::vector<int> { 2, 5, 1, 6 }));
    EXPECT_EQ(Labelling(first).pairsBefore, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(Labelling(first).pairs, (Pairs { { 1, 6 }, { 2, 5 }, { 3, 7 } }));
    EXPECT_EQ(Labelling(first).labels,
        (std::vector<VertexLabel> {
            { 1, "3" }, { 2, "1" }, { 3, "3" }, { 4, "1" }, { 5, "2" }, { 6, "4" }, { 7, "2" }, { 8, "4" } }));
    EXPECT_EQ(first.marks.labels, Labelling(first).labels);
    // The flip draws the edges joining the matching apart from the one leaving it.
    EXPECT_EQ(first.marks.joiningEdges, (Pairs { { 2, 5 }, { 1, 6 } }));
    EXPECT_EQ(first.marks.leavingEdges, (Pairs { { 1, 5 } }));
    EXPECT_EQ(first.marks.actedVertices, (std::vector<int> { 2, 5, 1, 6 }));
    EXPECT_TRUE(first.marks.actedEdges.empty());
    EXPECT_EQ(first.marks.settledEdges, Labelling(first).pairs);
    EXPECT_EQ(first.state.rows[1], (std::vector<std::string> { "2", "first", "1", "5" }));

    const Step& second = s.steps[10];
    EXPECT_EQ(Labelling(second).path, (std::vector<int> { 4, 7, 3, 8 }));
    EXPECT_EQ(Labelling(second).pairs, (Pairs { { 1, 6 }, { 2, 5 }, { 3, 8 }, { 4, 7 } }));

    const Step& last = s.steps[12];
    EXPECT_EQ(StepKindText(last.kind), "maximal");
    EXPECT_EQ(last.line, 6);
    EXPECT_EQ(last.text,
        "Iteration 3: the labels do not reach the sink, so the matching of 4 edges is largest: the unlabelled "
        "first-part and labelled second-part vertices {1, 2, 3, 4} cover every edge and are as many.");
    EXPECT_EQ(Labelling(last).cover, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(Labelling(last).labels, std::vector<VertexLabel> {});
    // The cover is drawn apart from the paths flipped.
    EXPECT_EQ(last.marks.foundVertices, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_TRUE(last.marks.actedVertices.empty());
}

TEST(ThirdTaskSteps, GraphsWithoutAnyPair)
{
    const SolutionSteps none = RecordThirdTaskSteps(BipartiteOf("0 0\n"));
    ASSERT_EQ(none.steps.size(), 1u);
    EXPECT_EQ(StepKindText(none.steps[0].kind), "greedy");
    EXPECT_EQ(none.steps[0].text, "The graph has no vertex, so the matching is empty.");

    const SolutionSteps noEdge = RecordThirdTaskSteps(BipartiteOf("2 2\n0 0\n0 0\n"));
    ASSERT_EQ(noEdge.steps.size(), 4u);
    EXPECT_EQ(
        noEdge.steps[0].text, "Greedy pass: no first-part vertex has a free neighbour, so the matching starts empty.");
    EXPECT_EQ(noEdge.steps[3].text,
        "Iteration 1: the labels do not reach the sink and the graph has no edge, so the empty matching is largest.");
    // Only the free first-part vertices are labelled, all at level 1.
    EXPECT_EQ(Labelling(noEdge.steps[3]).labels, (std::vector<VertexLabel> { { 1, "1" }, { 2, "1" } }));
}

// One augment step per edge the labelling adds to the greedy matching, each flipping an alternating
// path from a free first-part vertex to a free second-part vertex; the last step's matching is the
// task's, and its cover is as large and touches every edge.
TEST(ThirdTaskSteps, AugmentStepsGrowTheMatchingAndTheCoverProvesItLargest)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int first = std::uniform_int_distribution<int>(1, 30)(rng);
        const int second = std::uniform_int_distribution<int>(1, 30)(rng);
        const double p = std::uniform_real_distribution<double>(0.02, 0.3)(rng);
        std::bernoulli_distribution edge(p);
        CSharedGraph graph;
        graph.Clear();
        graph.FirstPart = static_cast<std::uint8_t>(first);
        graph.SecondPart = static_cast<std::uint8_t>(second);
        graph.Count = static_cast<std::uint8_t>(first + second);
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (edge(rng))
                    graph.Matrix[i][j] = graph.Matrix[j][i] = 1;
        graph.UpdateTotals();
        CThirdTask task;
        task.Reset();
        task.Graph = graph;
        task.Solve();
        const SolutionSteps s = RecordThirdTaskSteps(graph);

        ASSERT_GE(s.steps.size(), 2u) << "seed " << seed;
        const std::size_t greedy = Labelling(s.steps.front()).pairs.size();
        std::size_t augments = 0;
        for (const Step& step : s.steps) {
            const ThirdTaskStep& d = Labelling(step);
            if (StepKindText(step.kind) != "augment")
                continue;
            ++augments;
            ASSERT_EQ(d.pairs.size(), d.pairsBefore.size() + 1) << "seed " << seed;
            ASSERT_GE(d.path.size(), 2u) << "seed " << seed;
            std::set<std::pair<int, int>> flipped;
            for (std::size_t k = 0; k + 1 < d.path.size(); ++k) {
                const int a = std::min(d.path[k], d.path[k + 1]);
                const int b = std::max(d.path[k], d.path[k + 1]);
                ASSERT_NE(graph.Matrix[a][b], 0) << "seed " << seed << ": " << step.text;
                flipped.insert({ a, b });
            }
            std::set<std::pair<int, int>> before, after, changed;
            for (const StepEdge& e : d.pairsBefore)
                before.insert({ e.i, e.j });
            for (const StepEdge& e : d.pairs)
                after.insert({ e.i, e.j });
            std::set_symmetric_difference(
                before.begin(), before.end(), after.begin(), after.end(), std::inserter(changed, changed.begin()));
            EXPECT_EQ(changed, flipped) << "seed " << seed << ": " << step.text;
        }
        const Step& last = s.steps.back();
        ASSERT_EQ(StepKindText(last.kind), "maximal") << "seed " << seed;
        EXPECT_EQ(augments, task.Matching.EdgeCount - greedy) << "seed " << seed;
        Pairs matched;
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (task.Matching.Matrix[i][j] != 0)
                    matched.push_back({ i, j });
        EXPECT_EQ(Labelling(last).pairs, matched) << "seed " << seed;
        const std::vector<int>& cover = Labelling(last).cover;
        EXPECT_EQ(cover.size(), matched.size()) << "seed " << seed;
        auto covered = [&](int v) { return std::find(cover.begin(), cover.end(), v) != cover.end(); };
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (graph.Matrix[i][j] != 0) {
                    EXPECT_TRUE(covered(i) || covered(j)) << "seed " << seed << ": edge " << i << "-" << j;
                }
    }
}

} // namespace
} // namespace kv
