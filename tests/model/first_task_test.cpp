#include "model/CFirstTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

CFirstTask TaskOn(const std::string& text)
{
    CFirstTask task;
    task.Reset();
    task.Graph.LoadFromText(text);
    task.Graph.Symmetrize();
    task.Graph.UpdateTotals();
    return task;
}

std::vector<std::pair<int, int>> TreeEdges(const CFirstTask& task)
{
    std::vector<std::pair<int, int>> edges;
    for (int i = 1; i <= task.Tree.Count; ++i)
        for (int j = i + 1; j <= task.Tree.Count; ++j)
            if (task.Tree.Matrix[i][j] != 0) {
                EXPECT_EQ(task.Tree.Matrix[j][i], task.Tree.Matrix[i][j]) << "stored both ways";
                edges.emplace_back(i, j);
            }
    return edges;
}

TEST(FirstTask, ResetSetsTheTaskTextsAndShowsTheInput)
{
    CFirstTask task;
    task.OutputView = 1;
    task.Reset();
    EXPECT_EQ(task.Number, "1.9");
    EXPECT_EQ(task.Definition, "Create minimal skeleton tree of graph using the algorithm of Primus");
    EXPECT_EQ(task.OutputView, 0);
    EXPECT_EQ(task.Graph.Count, 0);
}

TEST(FirstTask, TreesOfTheWorkedExamples)
{
    using Edges = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        std::string graph;
        Edges edges;
        unsigned weight;
    } cases[] = {
        { "no vertex", "0\n", {}, 0 },
        { "one vertex with a loop", "1\n4\n", {}, 0 },
        { "one edge", "2\n0 7\n7 0\n", { { 1, 2 } }, 7 },
        { "equal complete graph gives the star of vertex 1", "4\n0 2 2 2\n2 0 2 2\n2 2 0 2\n2 2 2 0\n",
            { { 1, 2 }, { 1, 3 }, { 1, 4 } }, 6 },
        { "first of equal lightest crossing edges wins", "3\n0 5 5\n5 0 1\n5 1 0\n", { { 1, 2 }, { 2, 3 } }, 6 },
        { "disconnected: only the component of vertex 1", "4\n0 3 0 0\n3 0 0 0\n0 0 0 1\n0 0 1 0\n", { { 1, 2 } }, 3 },
        { "loops never enter", "3\n9 4 0\n4 9 2\n0 2 9\n", { { 1, 2 }, { 2, 3 } }, 6 },
        { "heavy edges compare as unsigned bytes", "3\n0 200 255\n200 0 100\n255 100 0\n", { { 1, 2 }, { 2, 3 } },
            300 },
    };
    for (const auto& c : cases) {
        CFirstTask task = TaskOn(c.graph);
        task.Run();
        EXPECT_EQ(task.OutputView, 1) << c.name;
        EXPECT_EQ(task.Tree.Count, task.Graph.Count) << c.name;
        EXPECT_EQ(TreeEdges(task), c.edges) << c.name;
        EXPECT_EQ(task.Tree.EdgeCount, c.edges.size()) << c.name;
        EXPECT_EQ(task.Tree.TotalWeight, c.weight) << c.name;
    }
}

TEST(FirstTask, RunNotifiesTheOwnerOnceAndRunningAgainGivesTheSameTree)
{
    CFirstTask task = TaskOn("3\n0 5 5\n5 0 1\n5 1 0\n");
    int calls = 0;
    task.Changed = [&] { ++calls; };
    task.Run();
    const auto first = task.Tree.Matrix;
    task.Run();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(task.Tree.Matrix, first);
}

// Kruskal's method with a union-find as the independent reference for the tree's weight.
unsigned KruskalWeight(const CStandartGraph& g, int& edges)
{
    struct Edge {
        int w, i, j;
    };
    std::vector<Edge> all;
    for (int i = 1; i <= g.Count; ++i)
        for (int j = i + 1; j <= g.Count; ++j)
            if (g.Matrix[i][j] != 0)
                all.push_back({ g.Matrix[i][j], i, j });
    std::stable_sort(all.begin(), all.end(), [](const Edge& a, const Edge& b) { return a.w < b.w; });
    std::vector<int> parent(g.Count + 1);
    std::iota(parent.begin(), parent.end(), 0);
    auto find = [&](int x) {
        while (parent[x] != x)
            x = parent[x] = parent[parent[x]];
        return x;
    };
    // Only the component of vertex 1 is spanned.
    std::vector<char> reach(g.Count + 1, 0);
    std::vector<int> stack { 1 };
    if (g.Count >= 1)
        reach[1] = 1;
    while (!stack.empty() && g.Count >= 1) {
        const int v = stack.back();
        stack.pop_back();
        for (int u = 1; u <= g.Count; ++u)
            if (u != v && g.Matrix[v][u] != 0 && !reach[u]) {
                reach[u] = 1;
                stack.push_back(u);
            }
    }
    unsigned weight = 0;
    edges = 0;
    for (const auto& e : all) {
        if (!reach[e.i])
            continue;
        const int a = find(e.i);
        const int b = find(e.j);
        if (a != b) {
            parent[a] = b;
            weight += static_cast<unsigned>(e.w);
            ++edges;
        }
    }
    return weight;
}

TEST(FirstTask, WeightAgreesWithKruskalOnRandomGraphs)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(0, 40)(rng);
        const double p = std::uniform_real_distribution<double>(0.05, 0.9)(rng);
        CFirstTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i]
                        = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(rng));
        task.Run();
        int edges = 0;
        const unsigned expected = KruskalWeight(task.Graph, edges);
        ASSERT_EQ(task.Tree.TotalWeight, expected) << "seed " << seed;
        ASSERT_EQ(task.Tree.EdgeCount, edges) << "seed " << seed;
    }
}

// The pass-by-pass rescan of every pair, as the method is taught, for comparing whole trees.
CStandartGraph LiteralTree(const CStandartGraph& graph)
{
    CStandartGraph tree;
    tree.Clear();
    const int n = graph.Count;
    std::vector<bool> marked(n + 1, false);
    if (n >= 1)
        marked[1] = true;
    for (int pass = 1; pass < n; ++pass) {
        int a = 0, b = 0;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (graph.Matrix[i][j] != 0 && marked[i] != marked[j]
                    && (a == 0 || graph.Matrix[i][j] < graph.Matrix[a][b])) {
                    a = i;
                    b = j;
                }
        if (a != 0) {
            marked[a] = marked[b] = true;
            tree.Matrix[a][b] = graph.Matrix[a][b];
            tree.Matrix[b][a] = graph.Matrix[b][a];
        }
    }
    return tree;
}

TEST(FirstTask, SameTreeAsTheLiteralRescanWithTiesAndOneSidedCells)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(0, 100)(rng);
        const double p = std::uniform_real_distribution<double>(0.02, 1.0)(rng);
        const int maxWeight = seed % 3 == 0 ? 2 : 255; // few distinct weights: many ties
        CFirstTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j]
                        = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, maxWeight)(rng));
        if (seed % 2 == 0)
            task.Graph.Symmetrize();
        task.Run();
        ASSERT_EQ(task.Tree.Matrix, LiteralTree(task.Graph).Matrix) << "seed " << seed;
    }
}

} // namespace
} // namespace kv
