// Feeds arbitrary bytes to the general graph reader, then solves Tasks 1, 2 and 4 on whatever it
// accepted.
#include "fuzz/fuzz_check.h"
#include "fuzz/graph_checks.h"
#include "fuzz/task_solver.h"
#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "tests/model/subset_walk.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace kv;
using namespace kv::fuzz;

int Degree(const CStandartGraph& graph, int v)
{
    int degree = 0;
    for (int u = 1; u <= graph.Count; ++u)
        if (u != v && graph.Matrix[v][u] != 0)
            ++degree;
    return degree;
}

void CheckTree(const CStandartGraph& graph)
{
    CFirstTask task;
    if (!SolvedOn(task, graph))
        return;
    const CStandartGraph& tree = task.Tree;
    KV_FUZZ_CHECK(tree.Count == graph.Count);
    CheckCellsOnlyWhere(tree, [&](int i, int j) { return i != j && InSquare(i, j, graph.Count); });
    CheckSymmetric(tree);
    for (int i = 1; i <= graph.Count; ++i)
        for (int j = 1; j <= graph.Count; ++j)
            if (tree.Matrix[i][j] != 0)
                KV_FUZZ_CHECK(tree.Matrix[i][j] == graph.Matrix[i][j]);
    // A tree, or a forest when the graph falls apart, never has a cycle.
    KV_FUZZ_CHECK(tree.EdgeCount + 1 <= std::max<int>(graph.Count, 1));
}

void CheckJoints(const CStandartGraph& graph)
{
    CFourthTask task;
    const bool solved = SolvedOn(task, graph);
    // The main window counts the task as solved only once the joints speak of every vertex.
    if (!solved || task.Joints.Count != graph.Count)
        return;
    for (int v = 1; v <= graph.Count; ++v) {
        KV_FUZZ_CHECK(task.Joints.Items[v] <= 1);
        // Removing a vertex with at most one neighbour never splits a component.
        if (Degree(graph, v) <= 1)
            KV_FUZZ_CHECK(task.Joints.Items[v] == 0);
    }
}

// Every edge is touched, and every member touches an edge no other member does.
void CheckIsMinimalSupport(const CStandartGraph& graph, const CSet& support)
{
    const int n = graph.Count;
    for (int i = 1; i <= n; ++i) {
        bool needed = support.Items[i] == 0 || graph.Matrix[i][i] != 0;
        for (int j = 1; j <= n; ++j) {
            if (i == j || graph.Matrix[i][j] == 0)
                continue;
            KV_FUZZ_CHECK(support.Items[i] != 0 || support.Items[j] != 0);
            if (support.Items[j] == 0)
                needed = true;
        }
        KV_FUZZ_CHECK(needed);
    }
}

// The list is in ascending order of the subset code of the independent sets it complements
// (vertex 1 the highest bit): `a` comes before `b`.
bool ComesBefore(const CSet& a, const CSet& b, int n)
{
    for (int v = 1; v <= n; ++v)
        if (a.Items[v] != b.Items[v])
            return a.Items[v] > b.Items[v];
    return false;
}

// Up to 16 vertices the list is the walk over every vertex subset; at any size it is sound,
// ordered, and cut exactly at the cap. The full check of each member is kept to the ends of a
// long list, so that one input stays fast.
void CheckSupports(const CStandartGraph& graph)
{
    CSecondTask task;
    if (!SolvedOn(task, graph))
        return;
    const int n = graph.Count;
    const std::size_t count = task.Supports.size();
    KV_FUZZ_CHECK(task.SupportCount == count);
    KV_FUZZ_CHECK(task.Current <= task.SupportCount);
    KV_FUZZ_CHECK(count <= CSecondTask::MaxSupports);
    KV_FUZZ_CHECK(!task.Capped || count == CSecondTask::MaxSupports);
    constexpr std::size_t kEnds = 64;
    for (std::size_t k = 0; k < count; ++k) {
        const CSet& support = task.Supports[k];
        KV_FUZZ_CHECK(support.Count == n);
        for (int v = 1; v <= n; ++v)
            KV_FUZZ_CHECK(support.Items[v] <= 1);
        if (k > 0)
            KV_FUZZ_CHECK(ComesBefore(task.Supports[k - 1], support, n));
        if (k < kEnds || k + kEnds >= count)
            CheckIsMinimalSupport(graph, support);
    }
    if (n > 16)
        return;
    std::vector<CSet> walked;
    CSecondTaskAccess::WalkSubsets(task, [&](const CSecondTaskAccess::ChosenFlags& chosen) {
        CSet support;
        support.Count = static_cast<std::uint8_t>(n);
        for (int v = 1; v <= n; ++v)
            support.Items[v] = chosen[v] ? 0 : 1;
        walked.push_back(support);
    });
    KV_FUZZ_CHECK(!task.Capped);
    KV_FUZZ_CHECK(walked.size() == count);
    for (std::size_t k = 0; k < count; ++k)
        for (int v = 1; v <= n; ++v)
            KV_FUZZ_CHECK(walked[k].Items[v] == task.Supports[k].Items[v]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CStandartGraph graph;
    const bool loaded = LoadedFromBytes(graph, data, size);

    // Even a refused file leaves the graph within the model's bounds.
    KV_FUZZ_CHECK(graph.Count <= kMaxVertices);
    CheckCellsOnlyWhere(graph, [&](int i, int j) { return InSquare(i, j, graph.Count); });
    if (!loaded)
        return 0;

    graph.Symmetrize();
    graph.UpdateTotals();
    CheckSymmetric(graph);
    const int n = graph.Count;
    KV_FUZZ_CHECK(graph.EdgeCount <= n * (n - 1) / 2 || n < 2);
    KV_FUZZ_CHECK(graph.TotalWeight >= graph.EdgeCount && graph.TotalWeight <= 255u * graph.EdgeCount);

    CheckTree(graph);
    CheckJoints(graph);
    CheckSupports(graph);
    return 0;
}
