#pragma once

#include <cstdint>

namespace kv {

class CSharedGraph;
class CStandartGraph;

// What the editor's Random... fill asks for: the share of vertex pairs joined, in per cent
// (0..100), the weights drawn evenly from Low..High (1..255), and the seed that makes the
// same graph again.
struct RandomFill {
    int Density = 50;
    int Low = 1;
    int High = 9;
    std::uint32_t Seed = 1;
};

// Refills the edges of `graph` at its present size from `fill` through the exercise generator;
// no loops. Out-of-range numbers are brought into their ranges first.
void FillRandom(CStandartGraph& graph, const RandomFill& fill);
// The same for the edges between the two parts of a bipartite graph.
void FillRandom(CSharedGraph& graph, const RandomFill& fill);

} // namespace kv
