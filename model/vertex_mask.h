#pragma once

#include <bit>
#include <cstdint>

namespace kv {

// A set of vertices 1..100 as one 128-bit word: vertex v is bit v, bit 0 stays clear.
__extension__ typedef unsigned __int128 VertexMask;

constexpr VertexMask VertexBit(int v)
{
    return VertexMask { 1 } << v;
}

constexpr bool HasVertex(VertexMask mask, int v)
{
    return ((mask >> v) & 1) != 0;
}

// The lowest vertex of a non-empty mask.
constexpr int LowestVertex(VertexMask mask)
{
    const auto low = static_cast<std::uint64_t>(mask);
    if (low != 0)
        return std::countr_zero(low);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(mask >> 64));
}

constexpr int VertexTotal(VertexMask mask)
{
    return std::popcount(static_cast<std::uint64_t>(mask)) + std::popcount(static_cast<std::uint64_t>(mask >> 64));
}

// Vertices 1..n.
constexpr VertexMask FirstVertices(int n)
{
    VertexMask all = 0;
    for (int v = 1; v <= n; ++v)
        all |= VertexBit(v);
    return all;
}

} // namespace kv
