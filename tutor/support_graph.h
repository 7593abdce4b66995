#pragma once

#include "model/CBaseGraph.h"
#include "model/vertex_mask.h"

#include <array>
#include <utility>
#include <vector>

namespace kv {

// The rules of a minimal support, as the answer check and the practice of whole supports both
// judge one: which edges a set leaves uncovered and which of its vertices could be dropped.
// Vertices are numbered 1..Count; an edge is (i, j) with i <= j, a loop (i, i).
struct SupportGraph {
    int Count = 0;
    // Neighbours other than the vertex itself, from either direction of the matrix.
    std::array<VertexMask, kMaxVertices + 1> Near {};
    VertexMask Looped = 0;

    explicit SupportGraph(const CBaseGraph& graph)
        : SupportGraph(graph.Matrix, graph.VertexCount())
    {
    }

    SupportGraph(const decltype(CBaseGraph::Matrix)& matrix, int count)
        : Count(count)
    {
        for (int i = 1; i <= Count; ++i)
            for (int j = 1; j <= Count; ++j)
                if (matrix[i][j] != 0) {
                    if (i == j) {
                        Looped |= VertexBit(i);
                    } else {
                        Near[i] |= VertexBit(j);
                        Near[j] |= VertexBit(i);
                    }
                }
    }

    bool Covers(VertexMask support) const
    {
        const VertexMask outside = FirstVertices(Count) & ~support;
        if ((outside & Looped) != 0)
            return false;
        for (VertexMask rest = outside; rest != 0; rest &= rest - 1)
            if ((Near[LowestVertex(rest)] & outside) != 0)
                return false;
        return true;
    }

    std::vector<std::pair<int, int>> Uncovered(VertexMask support) const
    {
        std::vector<std::pair<int, int>> edges;
        const VertexMask outside = FirstVertices(Count) & ~support;
        for (VertexMask rest = outside; rest != 0; rest &= rest - 1) {
            const int i = LowestVertex(rest);
            if (HasVertex(Looped, i))
                edges.emplace_back(i, i);
            for (VertexMask ends = Near[i] & outside & ~FirstVertices(i); ends != 0; ends &= ends - 1)
                edges.emplace_back(i, LowestVertex(ends));
        }
        return edges;
    }

    // Vertices of the support that could be dropped from it: those without a loop and without a
    // neighbour outside it. A looped vertex never can, since only it covers its loop.
    VertexMask Enclosed(VertexMask support) const
    {
        VertexMask enclosed = 0;
        for (VertexMask rest = support & ~Looped; rest != 0; rest &= rest - 1) {
            const int v = LowestVertex(rest);
            if ((Near[v] & ~support) == 0)
                enclosed |= VertexBit(v);
        }
        return enclosed;
    }

    bool IsMinimalSupport(VertexMask support) const { return Covers(support) && Enclosed(support) == 0; }

    std::vector<std::pair<int, int>> EdgesAt(int v) const
    {
        std::vector<std::pair<int, int>> edges;
        for (VertexMask rest = Near[v]; rest != 0; rest &= rest - 1) {
            const int u = LowestVertex(rest);
            edges.push_back(u <= v ? std::pair { u, v } : std::pair { v, u });
        }
        return edges;
    }
};

} // namespace kv
