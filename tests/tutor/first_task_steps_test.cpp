#include "tutor/tasks/prim/prim_steps.h"

#include "model/CFirstTask.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace kv {
namespace {

const FirstTaskStep& Prim(const Step& step)
{
    return std::get<FirstTaskStep>(step.detail);
}

// The tie rule of the course: 1-2 and 1-3 both weigh 5, and 1-2 comes first in row order.
TEST(FirstTaskSteps, TheTriangleWithATieStepByStep)
{
    const SolutionSteps s = RecordFirstTaskSteps(GraphOf("3\n0 5 5\n5 0 1\n5 1 0\n"));
    EXPECT_EQ(s.task, 1);
    EXPECT_FALSE(s.capped);
    ASSERT_EQ(s.outline.size(), 6u);
    EXPECT_EQ(s.outline[0],
        "Start with vertex 1 alone in the tree: this course's program grows the tree from vertex 1, while the task's "
        "description starts from the lightest edge of the whole graph; both give a tree of the same weight, by other "
        "steps.");
    ASSERT_EQ(s.steps.size(), 4u);

    const Step& start = s.steps[0];
    EXPECT_EQ(StepKindText(start.kind), "start");
    EXPECT_EQ(start.line, 1);
    EXPECT_EQ(start.text, "Start the tree at vertex 1, of weight 0; 2 edges leave it.");
    EXPECT_EQ(Prim(start).scanned, (std::vector<WeightedEdge> { { 1, 2, 5 }, { 1, 3, 5 } }));
    EXPECT_EQ(start.marks.settledVertices, std::vector<int> { 1 });
    EXPECT_EQ(start.marks.lookedEdges, (std::vector<StepEdge> { { 1, 2 }, { 1, 3 } }));
    EXPECT_EQ(start.state.headers, (std::vector<std::string> { "Vertex", "In tree", "Lightest crossing edge" }));
    EXPECT_EQ(start.state.rows,
        (std::vector<std::vector<std::string>> {
            { "1", "yes", "" }, { "2", "no", "1-2 (5)" }, { "3", "no", "1-3 (5)" } }));

    const Step& first = s.steps[1];
    EXPECT_EQ(StepKindText(first.kind), "add");
    EXPECT_EQ(first.line, 3);
    EXPECT_EQ(first.text,
        "Pass 1: of 2 crossing edges, 1-2 (weight 5) is the lightest, the first in row order of the 2 edges of "
        "that weight; it brings in vertex 2, and the tree weighs 5.");
    EXPECT_EQ(Prim(first).edge, (WeightedEdge { 1, 2, 5 }));
    EXPECT_EQ(Prim(first).scanned, Prim(start).scanned);
    EXPECT_EQ(Prim(first).treeWeight, 5);
    EXPECT_EQ(first.marks.actedEdges, (std::vector<StepEdge> { { 1, 2 } }));
    EXPECT_EQ(first.marks.actedVertices, std::vector<int> { 2 });
    EXPECT_EQ(first.marks.lookedEdges, (std::vector<StepEdge> { { 1, 3 } }));
    EXPECT_EQ(first.marks.settledEdges, (std::vector<StepEdge> { { 1, 2 } }));
    // After the pass, as the table shows it: vertex 2 is in, and 2-3 is the lightest way to vertex 3.
    EXPECT_EQ(first.marks.labels, (std::vector<VertexLabel> { { 3, "1" } }));
    EXPECT_EQ(first.state.rows[2], (std::vector<std::string> { "3", "no", "2-3 (1)" }));

    const Step& second = s.steps[2];
    EXPECT_EQ(second.text,
        "Pass 2: of 2 crossing edges, 2-3 (weight 1) is the lightest; it brings in vertex 3, and the tree weighs 6.");
    EXPECT_EQ(Prim(second).scanned, (std::vector<WeightedEdge> { { 1, 3, 5 }, { 2, 3, 1 } }));
    EXPECT_EQ(second.marks.settledEdges, (std::vector<StepEdge> { { 1, 2 }, { 2, 3 } }));

    const Step& done = s.steps[3];
    EXPECT_EQ(StepKindText(done.kind), "done");
    EXPECT_EQ(done.line, 6);
    EXPECT_EQ(done.text, "The tree spans the graph: 2 edges of total weight 6.");
    EXPECT_EQ(Prim(done).treeWeight, 6);
    EXPECT_EQ(done.marks.settledVertices, (std::vector<int> { 1, 2, 3 }));
}

// Practice hides what tells the next edge: the lightest crossing edges and their weights.
TEST(FirstTaskSteps, WithoutTheNextMoveTheLightestCrossingEdgesAreLeftOut)
{
    const SolutionSteps s = RecordFirstTaskSteps(GraphOf("3\n0 5 5\n5 0 1\n5 1 0\n"));
    const Step start = WithoutNextMove(s.steps[0]);
    EXPECT_EQ(start.state.headers, (std::vector<std::string> { "Vertex", "In tree" }));
    EXPECT_EQ(
        start.state.rows, (std::vector<std::vector<std::string>> { { "1", "yes" }, { "2", "no" }, { "3", "no" } }));
    EXPECT_FALSE(s.steps[0].marks.labels.empty());
    EXPECT_TRUE(start.marks.labels.empty());
    // What was settled, acted on and looked at stays.
    EXPECT_EQ(start.marks.lookedEdges, s.steps[0].marks.lookedEdges);
    EXPECT_EQ(start.marks.settledVertices, s.steps[0].marks.settledVertices);
    EXPECT_EQ(start.text, s.steps[0].text);
}

TEST(FirstTaskSteps, SmallAndDisconnectedGraphs)
{
    const struct {
        const char* name;
        const char* graph;
        std::vector<std::string> texts;
    } cases[] = {
        { "no vertex", "0\n", { "The graph has no vertex, so there is no tree to grow." } },
        { "one vertex", "1\n0\n",
            { "Start the tree at vertex 1, of weight 0; no edge leaves it.",
                "The tree is vertex 1 alone, of weight 0." } },
        { "two components", "4\n0 3 0 0\n3 0 0 0\n0 0 0 1\n0 0 1 0\n",
            { "Start the tree at vertex 1, of weight 0; 1 edge leaves it.",
                "Pass 1: the only crossing edge, 1-2 (weight 3), brings in vertex 2, and the tree weighs 3.",
                "Pass 2: no edge leaves the tree, so vertices 3, 4 cannot be reached from vertex 1 and stay outside "
                "the tree.",
                "The tree spans the vertices reachable from vertex 1: 1 edge of total weight 3." } },
        { "vertex 1 isolated", "2\n0 0\n0 0\n",
            { "Start the tree at vertex 1, of weight 0; no edge leaves it.",
                "Pass 1: no edge leaves the tree, so vertex 2 cannot be reached from vertex 1 and stays outside the "
                "tree.",
                "The tree is vertex 1 alone, of weight 0: no edge leaves it." } },
    };
    for (const auto& c : cases) {
        const SolutionSteps s = RecordFirstTaskSteps(GraphOf(c.graph));
        std::vector<std::string> texts;
        for (const Step& step : s.steps)
            texts.push_back(step.text);
        EXPECT_EQ(texts, c.texts) << c.name;
    }
    const SolutionSteps stuck = RecordFirstTaskSteps(GraphOf("4\n0 3 0 0\n3 0 0 0\n0 0 0 1\n0 0 1 0\n"));
    EXPECT_EQ(StepKindText(stuck.steps[2].kind), "stuck");
    EXPECT_EQ(stuck.steps[2].line, 4);
    EXPECT_EQ(stuck.steps[2].marks.lookedVertices, (std::vector<int> { 3, 4 }));
}

// The steps and the tree come from the same run: the added edges are the tree's, each the lightest
// of the edges crossing between the tree so far and the rest, the first in row order on a tie.
TEST(FirstTaskSteps, AddedEdgesAreTheTreeEachTheLightestCrossingEdge)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(1, 40)(rng);
        const double p = std::uniform_real_distribution<double>(0.02, 0.6)(rng);
        const CStandartGraph graph = RandomGraph(rng, n, p, 4);
        CFirstTask task;
        task.Reset();
        task.Graph = graph;
        task.Solve();
        const SolutionSteps s = RecordFirstTaskSteps(graph);

        std::array<bool, kMaxVertices + 1> inTree {};
        inTree[1] = true;
        std::vector<WeightedEdge> added;
        for (const Step& step : s.steps) {
            ASSERT_GE(step.line, 1) << "seed " << seed;
            ASSERT_LE(step.line, static_cast<int>(s.outline.size())) << "seed " << seed;
            if (StepKindText(step.kind) != "add" && StepKindText(step.kind) != "stuck")
                continue;
            std::vector<WeightedEdge> crossing;
            for (int i = 1; i <= n; ++i)
                for (int j = i + 1; j <= n; ++j)
                    if (graph.Matrix[i][j] != 0 && inTree[i] != inTree[j])
                        crossing.push_back({ i, j, graph.Matrix[i][j] });
            ASSERT_EQ(Prim(step).scanned, crossing) << "seed " << seed << ": " << step.text;
            if (StepKindText(step.kind) == "stuck") {
                EXPECT_TRUE(crossing.empty()) << "seed " << seed;
                continue;
            }
            const WeightedEdge e = Prim(step).edge;
            const auto lightest = std::min_element(crossing.begin(), crossing.end(),
                [](const WeightedEdge& a, const WeightedEdge& b) { return a.weight < b.weight; });
            EXPECT_EQ(e, *lightest) << "seed " << seed << ": " << step.text;
            inTree[e.i] = inTree[e.j] = true;
            added.push_back(e);
        }
        std::vector<WeightedEdge> tree;
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (task.Tree.Matrix[i][j] != 0)
                    tree.push_back({ i, j, task.Tree.Matrix[i][j] });
        auto byEnds = [](const WeightedEdge& a, const WeightedEdge& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; };
        std::sort(added.begin(), added.end(), byEnds);
        EXPECT_EQ(added, tree) << "seed " << seed;
        EXPECT_EQ(StepKindText(s.steps.back().kind), "done") << "seed " << seed;
        EXPECT_EQ(Prim(s.steps.back()).treeWeight, static_cast<int>(task.Tree.TotalWeight)) << "seed " << seed;
    }
}

// The picture and the table show the same moment, the state after the step: a vertex has a label
// exactly when its row says it is outside the tree with a crossing edge, and the label is that
// edge's weight.
TEST(FirstTaskSteps, LabelsAndTableShowTheStateAfterEachStep)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(2, 25)(rng);
        const CStandartGraph graph = RandomGraph(rng, n, 0.3, 9);
        const SolutionSteps s = RecordFirstTaskSteps(graph);
        for (const Step& step : s.steps) {
            if (StepKindText(step.kind) == "done")
                continue;
            std::vector<VertexLabel> fromTable;
            for (const auto& row : step.state.rows) {
                const auto open = row[2].find(" (");
                if (row[1] == "no" && open != std::string::npos)
                    fromTable.push_back({ std::stoi(row[0]), row[2].substr(open + 2, row[2].size() - open - 3) });
            }
            EXPECT_EQ(step.marks.labels, fromTable) << "seed " << seed << ": " << step.text;
        }
    }
}

} // namespace
} // namespace kv
