#pragma once

#include <bit>
#include <cstdint>

namespace kv {

// A set of vertices 1..100 as one 128-bit word: vertex v is bit v, bit 0 stays clear.
__extension__ typedef unsigned __int128 VertexMask;

// Through the word that holds v: a shift of the whole 128-bit word by a variable count is a
// library call in the browser edition's WebAssembly, which has no such instruction.
constexpr VertexMask VertexBit(int v)
{
    return v < 64 ? VertexMask { std::uint64_t { 1 } << v } : VertexMask { std::uint64_t { 1 } << (v - 64) } << 64;
}

constexpr bool HasVertex(VertexMask mask, int v)
{
    const std::uint64_t word = v < 64 ? static_cast<std::uint64_t>(mask) : static_cast<std::uint64_t>(mask >> 64);
    return ((word >> (v & 63)) & 1) != 0;
}

// The lowest vertex of a non-empty mask.
constexpr int LowestVertex(VertexMask mask)
{
    const auto low = static_cast<std::uint64_t>(mask);
    if (low != 0)
        return std::countr_zero(low);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(mask >> 64));
}

// Counted by bit arithmetic in place: without a population-count instruction in the target,
// std::popcount becomes a library call, which the supports search would spend most of its time in.
constexpr int BitTotal(std::uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

constexpr int VertexTotal(VertexMask mask)
{
    return BitTotal(static_cast<std::uint64_t>(mask)) + BitTotal(static_cast<std::uint64_t>(mask >> 64));
}

// Vertices 1..n, as many as the mask holds.
constexpr VertexMask FirstVertices(int n)
{
    if (n <= 0)
        return 0;
    if (n >= 127)
        return ~VertexMask { 1 };
    return (VertexBit(n + 1) - 1) & ~VertexMask { 1 };
}

} // namespace kv
