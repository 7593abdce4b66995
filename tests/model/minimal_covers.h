#pragma once

#include "model/CStandartGraph.h"
#include "model/vertex_mask.h"

#include <cstdint>
#include <random>
#include <vector>

namespace kv {

// The minimal supports by their definition alone, for graphs small enough to try every vertex
// subset: a support touches every edge, a loop being an edge that only its own vertex touches,
// and no member can be dropped. Read from the upper triangle and the diagonal of a symmetric
// matrix, and listed as the supports' complements rise in subset code, vertex 1 the highest bit.
inline std::vector<VertexMask> MinimalCoversByBruteForce(const CStandartGraph& graph)
{
    const int n = graph.Count;
    std::vector<VertexMask> covers;
    if (n == 0)
        return covers;
    const auto isCover = [&](VertexMask set) {
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j)
                if (graph.Matrix[i][j] != 0 && !HasVertex(set, i) && !HasVertex(set, j))
                    return false;
        return true;
    };
    for (std::uint32_t code = 0; code < (std::uint32_t { 1 } << n); ++code) {
        VertexMask outside = 0;
        for (int v = 1; v <= n; ++v)
            if (((code >> (n - v)) & 1) != 0)
                outside |= VertexBit(v);
        const VertexMask set = FirstVertices(n) & ~outside;
        if (!isCover(set))
            continue;
        bool minimal = true;
        for (int v = 1; v <= n && minimal; ++v)
            minimal = !HasVertex(set, v) || !isCover(set & ~VertexBit(v));
        if (minimal)
            covers.push_back(set);
    }
    return covers;
}

// A seeded symmetric graph of 1..maxVertices vertices with a loop at about every fourth vertex;
// every tenth seed loops every vertex, so that the one support is the whole graph.
inline CStandartGraph RandomLoopedGraph(unsigned seed, int maxVertices = 12)
{
    std::mt19937 rng(seed);
    CStandartGraph graph;
    graph.Clear();
    const int n = std::uniform_int_distribution<int>(1, maxVertices)(rng);
    const double p = std::uniform_real_distribution<double>(0.1, 0.7)(rng);
    const double loopChance = seed % 10 == 0 ? 1.0 : std::uniform_real_distribution<double>(0.05, 0.5)(rng);
    graph.Count = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j)
            if (std::bernoulli_distribution(p)(rng))
                graph.Matrix[i][j] = graph.Matrix[j][i] = static_cast<std::uint8_t>(1 + (i + j) % 9);
        if (std::bernoulli_distribution(loopChance)(rng))
            graph.Matrix[i][i] = static_cast<std::uint8_t>(1 + i % 9);
    }
    graph.UpdateTotals();
    return graph;
}

} // namespace kv
