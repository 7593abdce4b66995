#include "ui/random_fill.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"

#include <algorithm>

namespace kv {

namespace {

// splitmix64: small, fast and the same on every compiler, so a seed names one graph everywhere.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in 0..bound-1; the slight bias of the remainder does not matter for exercises.
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

private:
    std::uint64_t state_;
};

// Draws one cell: 0 (no edge) or a weight in low..high.
class CellDraw {
public:
    explicit CellDraw(const RandomFill& fill)
        : random_(fill.Seed)
        , density_(std::clamp(fill.Density, 0, 100))
        , low_(std::clamp(fill.Low, 1, 255))
        , high_(std::clamp(fill.High, low_, 255))
    {
    }

    std::uint8_t Next()
    {
        const bool edge = int(random_.Below(100)) < density_;
        const auto weight = std::uint8_t(low_ + int(random_.Below(std::uint64_t(high_ - low_ + 1))));
        return edge ? weight : 0;
    }

private:
    SplitMix64 random_;
    int density_;
    int low_;
    int high_;
};

} // namespace

void FillRandom(CStandartGraph& graph, const RandomFill& fill)
{
    CellDraw draw(fill);
    const int n = std::min<int>(graph.Count, kMaxVertices);
    for (int i = 1; i <= n; ++i) {
        graph.Matrix[i][i] = 0;
        for (int j = i + 1; j <= n; ++j)
            graph.Matrix[i][j] = graph.Matrix[j][i] = draw.Next();
    }
    graph.UpdateTotals();
}

void FillRandom(CSharedGraph& graph, const RandomFill& fill)
{
    CellDraw draw(fill);
    const int n1 = std::min<int>(graph.FirstPart, kMaxVertices);
    const int count = std::min<int>(graph.Count, kMaxVertices);
    for (int i = 1; i <= n1; ++i)
        for (int j = n1 + 1; j <= count; ++j)
            graph.Matrix[i][j] = graph.Matrix[j][i] = draw.Next();
    graph.UpdateTotals();
}

} // namespace kv
