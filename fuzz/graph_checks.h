#pragma once

#include "fuzz/fuzz_check.h"
#include "model/CBaseGraph.h"
#include "model/CSharedGraph.h"

#include <cstddef>
#include <cstdint>

namespace kv::fuzz {

// Every cell for which `allowed(row, column)` is false must still be 0: a reader or a task that
// writes outside the vertices it was given stays inside the matrix, where ASan cannot see it.
template <typename Allowed> void CheckCellsOnlyWhere(const CBaseGraph& graph, Allowed&& allowed)
{
    for (int i = 0; i <= kMaxVertices; ++i)
        for (int j = 0; j <= kMaxVertices; ++j)
            if (!allowed(i, j))
                KV_FUZZ_CHECK(graph.Matrix[i][j] == 0);
}

inline bool InSquare(int i, int j, int count)
{
    return i >= 1 && j >= 1 && i <= count && j <= count;
}

// The two parts fit the model and make up the vertices, whatever the file said.
inline void CheckParts(const CSharedGraph& graph)
{
    KV_FUZZ_CHECK(graph.FirstPart + graph.SecondPart <= kMaxVertices);
    KV_FUZZ_CHECK(graph.Count == graph.FirstPart + graph.SecondPart);
}

// Reads the bytes as an input graph file into a cleared graph; false when the reader refused them.
template <typename Graph> bool LoadedFromBytes(Graph& graph, const std::uint8_t* data, std::size_t size)
{
    graph.Clear();
    return Accepted([&] { graph.LoadFromText(AsText(data, size)); });
}

inline void CheckSymmetric(const CBaseGraph& graph)
{
    for (int i = 1; i <= graph.Count; ++i)
        for (int j = 1; j <= graph.Count; ++j)
            KV_FUZZ_CHECK(graph.Matrix[i][j] == graph.Matrix[j][i]);
}

} // namespace kv::fuzz
