#pragma once

#include "model/CSet.h"
#include "model/vertex_mask.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

using WeightMatrix = std::array<std::array<std::uint8_t, kMaxVertices + 1>, kMaxVertices + 1>;

// Why a decision of the supports search can end in no maximal independent set: the vertex left
// with no chosen neighbour. Vertex 0 when no single vertex is the reason (each way of deciding the
// later vertices strands another one).
struct StrandedVertex {
    int Vertex = 0;
    // The vertices that would have to be taken first, each the last neighbour left for a vertex
    // without a chosen one, and the vertex each is taken for; empty when Vertex is stranded at once.
    std::vector<int> Forced;
    std::vector<int> ForcedFor;
};

// The graph's neighbours, read once for many questions.
class StrandFinder {
public:
    StrandFinder(const WeightMatrix& matrix, int count);

    // With `chosen` taken and vertices 1..v decided: a vertex that is not chosen and has no loop
    // needs a chosen neighbour, and only a later vertex with no loop and no chosen neighbour can
    // still be taken.
    StrandedVertex Find(const std::vector<int>& chosen, int v) const;
    StrandedVertex Find(VertexMask chosen, int v) const;

private:
    int count_ = 0;
    std::array<VertexMask, kMaxVertices + 1> near_ {};
    VertexMask looped_ = 0;
};

// The reason as a clause: "vertex 4 would stay out and would have no chosen neighbour, and none of
// its neighbours can still be taken" ("it would have ..." for `v` itself), after the vertices that
// would have to be taken first; empty for vertex 0. The clause is in the user's language and stands
// whole after a comma, in a sentence that names `v` ("it" is `v`).
std::string StrandedText(const StrandedVertex& stranded, int v);

} // namespace kv
