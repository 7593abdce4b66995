// Feeds arbitrary bytes to the general graph reader and lists the minimal supports of whatever it
// accepted: at every size the list is sound, ordered and cut exactly at the cap, and up to 16
// vertices it is the walk over every vertex subset.
#include "fuzz/fuzz_check.h"
#include "fuzz/graph_checks.h"
#include "fuzz/task_solver.h"
#include "model/CSecondTask.h"
#include "tests/model/subset_walk.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using namespace kv;
using namespace kv::fuzz;

// Every edge is touched, and every member touches an edge no other member does.
void CheckIsMinimalSupport(const CStandartGraph& graph, const CSet& support)
{
    const int n = graph.Count;
    for (int i = 1; i <= n; ++i) {
        // A loop is an edge only its own vertex touches, and it keeps that vertex needed.
        KV_FUZZ_CHECK(graph.Matrix[i][i] == 0 || support.Items[i] != 0);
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
    if (!LoadedFromBytes(graph, data, size))
        return 0;
    graph.Symmetrize();
    graph.UpdateTotals();
    CheckSupports(graph);
    return 0;
}
