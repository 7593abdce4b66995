#pragma once

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"

#include <cstdint>
#include <random>
#include <string>

namespace kv {

// The graphs the step tests run on: read from input-file text as a project reads it, or drawn at
// random from a seed.

inline CStandartGraph GraphOf(const std::string& text)
{
    CStandartGraph g;
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

inline CSharedGraph BipartiteOf(const std::string& text)
{
    CSharedGraph g;
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

// G(n, p) with weights 1..maxWeight (small weights make ties).
inline CStandartGraph RandomGraph(std::mt19937& rng, int n, double p, int maxWeight)
{
    std::bernoulli_distribution edge(p);
    std::uniform_int_distribution<int> weight(1, maxWeight);
    CStandartGraph g;
    g.Clear();
    g.Count = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (edge(rng))
                g.Matrix[i][j] = g.Matrix[j][i] = static_cast<std::uint8_t>(weight(rng));
    g.UpdateTotals();
    return g;
}

} // namespace kv
