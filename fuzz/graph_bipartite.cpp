// Feeds arbitrary bytes to the bipartite graph reader, then solves Task 3 on whatever it accepted.
#include "fuzz/fuzz_check.h"
#include "fuzz/graph_checks.h"
#include "fuzz/task_solver.h"
#include "model/CThirdTask.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

using namespace kv;
using namespace kv::fuzz;

// Rows of the first part against columns of the second, as the reader fills them.
bool InUpperBlock(const CSharedGraph& graph, int i, int j)
{
    return i >= 1 && i <= graph.FirstPart && j > graph.FirstPart && j <= graph.Count;
}

bool InEitherBlock(const CSharedGraph& graph, int i, int j)
{
    return InUpperBlock(graph, i, j) || InUpperBlock(graph, j, i);
}

void CheckMatching(const CSharedGraph& graph)
{
    CThirdTask task;
    const bool solved = SolvedOn(task, graph);
    const CSharedGraph& matching = task.Matching;
    // The main window counts the task as solved only once the matching has the graph's vertices.
    if (!solved || matching.Count != graph.Count)
        return;
    CheckParts(matching);
    KV_FUZZ_CHECK(matching.FirstPart == graph.FirstPart && matching.SecondPart == graph.SecondPart);
    CheckCellsOnlyWhere(matching, [&](int i, int j) { return InEitherBlock(graph, i, j); });
    CheckSymmetric(matching);
    // Only edges of the graph, and no vertex matched twice.
    for (int i = 1; i <= graph.Count; ++i) {
        int partners = 0;
        for (int j = 1; j <= graph.Count; ++j)
            if (matching.Matrix[i][j] != 0) {
                KV_FUZZ_CHECK(matching.Matrix[i][j] == graph.Matrix[i][j]);
                ++partners;
            }
        KV_FUZZ_CHECK(partners <= 1);
    }
    KV_FUZZ_CHECK(matching.EdgeCount <= std::min(graph.FirstPart, graph.SecondPart));
    KV_FUZZ_CHECK(matching.EdgeCount <= graph.EdgeCount);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CSharedGraph graph;
    const bool loaded = LoadedFromBytes(graph, data, size);

    // Even a refused file leaves the parts within the model's bounds and no cell outside them.
    CheckParts(graph);
    CheckCellsOnlyWhere(graph, [&](int i, int j) { return InUpperBlock(graph, i, j); });
    if (!loaded)
        return 0;

    graph.Symmetrize();
    graph.UpdateTotals();
    CheckParts(graph);
    CheckSymmetric(graph);
    CheckCellsOnlyWhere(graph, [&](int i, int j) { return InEitherBlock(graph, i, j); });
    KV_FUZZ_CHECK(graph.EdgeCount <= graph.FirstPart * graph.SecondPart);
    KV_FUZZ_CHECK(graph.TotalWeight >= graph.EdgeCount && graph.TotalWeight <= 255u * graph.EdgeCount);

    CheckMatching(graph);
    return 0;
}
