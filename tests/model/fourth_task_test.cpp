#include "model/CFourthTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Edges = std::vector<std::pair<int, int>>;

CFourthTask TaskOn(int n, const Edges& edges)
{
    CFourthTask task;
    task.Reset();
    task.Graph.Count = static_cast<std::uint8_t>(n);
    for (const auto& [i, j] : edges)
        task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
    task.Graph.UpdateTotals();
    return task;
}

// The joint flags as the report prints them, one 0 or 1 per vertex.
std::string Row(const CFourthTask& task)
{
    std::string row;
    for (int k = 1; k <= task.Joints.Count; ++k)
        row += task.Joints.Items[k] == 1 ? '1' : '0';
    return row;
}

TEST(FourthTask, ResetSetsTheTaskTextsAndLeavesTheTaskUnsolved)
{
    CFourthTask task = TaskOn(3, { { 1, 2 }, { 2, 3 } });
    task.Run();
    task.Reset();
    EXPECT_EQ(task.Number, "4.16");
    EXPECT_EQ(task.Definition, "Find all joints of graph using the algorithm of Quorbel");
    EXPECT_EQ(task.OutputView, 0);
    EXPECT_EQ(task.Joints.Count, 0);
    EXPECT_EQ(task.Joints.Items[1], 1);
    EXPECT_EQ(task.Graph.Count, 0);
}

TEST(FourthTask, JointsOfTheWorkedExamples)
{
    const struct {
        const char* name;
        int n;
        Edges edges;
        std::vector<int> loops;
        std::string row;
    } cases[] = {
        { "no vertex", 0, {}, {}, "" },
        { "one vertex", 1, {}, {}, "0" },
        { "single edge", 2, { { 1, 2 } }, {}, "00" },
        { "path 1-2-3", 3, { { 1, 2 }, { 2, 3 } }, {}, "010" },
        { "star with centre 1", 4, { { 1, 2 }, { 1, 3 }, { 1, 4 } }, {}, "1000" },
        { "cycle", 5, { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 1 } }, {}, "00000" },
        { "two triangles sharing 3", 5, { { 1, 2 }, { 1, 3 }, { 2, 3 }, { 3, 4 }, { 3, 5 }, { 4, 5 } }, {}, "00100" },
        { "path plus an isolated vertex", 4, { { 1, 2 }, { 2, 3 } }, {}, "0100" },
        { "a loop does not make a joint", 2, { { 1, 2 } }, { 1 }, "00" },
        { "a looped middle vertex still separates", 3, { { 1, 2 }, { 2, 3 } }, { 2 }, "010" },
    };
    for (const auto& c : cases) {
        CFourthTask task = TaskOn(c.n, c.edges);
        for (int v : c.loops)
            task.Graph.Matrix[v][v] = 1;
        task.Run();
        EXPECT_EQ(Row(task), c.row) << c.name;
        EXPECT_EQ(task.Joints.Count, c.n) << c.name;
        EXPECT_EQ(task.OutputView, 1) << c.name;
        for (int k = c.n + 1; k <= kMaxVertices; ++k)
            ASSERT_EQ(task.Joints.Items[k], 0) << c.name << ": every flag is cleared, " << k;
    }
}

TEST(FourthTask, RunNotifiesOnceAndRunningAgainGivesTheSameJoints)
{
    CFourthTask task = TaskOn(5, { { 1, 2 }, { 1, 3 }, { 2, 3 }, { 3, 4 }, { 3, 5 }, { 4, 5 } });
    int calls = 0;
    task.Changed = [&] { ++calls; };
    task.Run();
    const auto first = task.Joints;
    task.Run();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(task.Joints, first);
}

// Articulation points by depth-first search with low-links, the textbook method.
std::string LowLinkJoints(const CStandartGraph& g)
{
    const int n = g.Count;
    std::vector<int> order(n + 1, 0);
    std::vector<int> low(n + 1, 0);
    std::string row(n, '0');
    int clock = 0;
    auto visit = [&](auto&& self, int u, int parent) -> void {
        order[u] = low[u] = ++clock;
        int children = 0;
        for (int v = 1; v <= n; ++v) {
            if (v == u || g.Matrix[u][v] == 0)
                continue;
            if (order[v] == 0) {
                ++children;
                self(self, v, u);
                low[u] = std::min(low[u], low[v]);
                if (parent != 0 && low[v] >= order[u])
                    row[u - 1] = '1';
            } else if (v != parent) {
                low[u] = std::min(low[u], order[v]);
            }
        }
        if (parent == 0 && children > 1)
            row[u - 1] = '1';
    };
    for (int v = 1; v <= n; ++v)
        if (order[v] == 0)
            visit(visit, v, 0);
    return row;
}

TEST(FourthTask, AgreesWithLowLinksOnRandomGraphs)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(0, 100)(rng);
        // Sparse graphs, around one edge per vertex, have the most joints.
        const double p = std::uniform_real_distribution<double>(0.2, 3.0)(rng) / std::max(n, 1);
        CFourthTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i) {
            if (std::bernoulli_distribution(0.1)(rng))
                task.Graph.Matrix[i][i] = 1;
            for (int j = i + 1; j <= n; ++j)
                if (std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
        }
        task.Run();
        ASSERT_EQ(Row(task), LowLinkJoints(task.Graph)) << "seed " << seed << ", n " << n;
    }
}

// The flood exactly as described, cell by cell and vertex by vertex, for one-sided matrices, where
// the count depends on which vertex seeds each flood.
std::string CellByCellJoints(const CStandartGraph& g)
{
    const int n = g.Count;
    auto components = [&](int removed) {
        std::vector<int> number(n + 1, 0);
        int c = 0;
        int reached = 0;
        while (reached < (removed == 0 ? n : n - 1)) {
            ++c;
            int seed = 1;
            while (seed == removed || number[seed] != 0)
                ++seed;
            number[seed] = c;
            ++reached;
            std::vector<int> frontier { seed };
            while (!frontier.empty()) {
                std::vector<int> next;
                for (int u : frontier)
                    for (int v = 1; v <= n; ++v)
                        if (v != removed && g.Matrix[u][v] != 0 && number[v] == 0) {
                            number[v] = c;
                            ++reached;
                            next.push_back(v);
                        }
                frontier = next;
            }
        }
        return c;
    };
    const int base = components(0);
    std::string row(n, '0');
    for (int r = 1; r <= n; ++r)
        if (components(r) > base)
            row[r - 1] = '1';
    return row;
}

TEST(FourthTask, OneSidedMatricesCountAsTheFloodReadsThem)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(0, 30)(rng);
        const double p = std::uniform_real_distribution<double>(0.5, 2.5)(rng) / std::max(n, 1);
        CFourthTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (i != j && std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j] = 1;
        task.Run();
        ASSERT_EQ(Row(task), CellByCellJoints(task.Graph)) << "seed " << seed << ", n " << n;
    }
}

} // namespace
} // namespace kv
