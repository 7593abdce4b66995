/*
 * Looks for a vertex that a partial choice leaves without a chosen neighbour, taking forced
 * vertices one after another until some vertex is stranded or nothing more is forced. The
 * constructor turns the matrix into neighbour masks, both Find overloads read them without
 * changing the finder, and StrandedText words the result as a clause.
 */
#include "tutor/stranded_vertex.h"

#include "platform/catalogue.h"
#include "tutor/step_text.h"

#include <algorithm>

namespace kv {

StrandFinder::StrandFinder(const WeightMatrix& matrix, int count)
    : count_(std::clamp(count, 0, kMaxVertices))
{
    for (int i = 1; i <= count_; ++i)
        for (int j = 1; j <= count_; ++j)
            if (matrix[i][j] != 0) {
                if (i == j) {
                    looped_ |= VertexBit(i);
                } else {
                    // Set both ways, so an entry on either side of the diagonal makes the two
                    // vertices neighbours.
                    near_[i] |= VertexBit(j);
                    near_[j] |= VertexBit(i);
                }
            }
}

StrandedVertex StrandFinder::Find(const std::vector<int>& chosen, int v) const
{
    VertexMask in = 0;
    for (const int c : chosen)
        if (c >= 1 && c <= count_)
            in |= VertexBit(c);
    return Find(in, v);
}

// With edges 1-3, 2-4 and 3-4, v = 2 and nothing chosen, vertices 3 and 4 are open. Vertex 1
// forces 3, which closes 4, and the next pass finds 2 stranded: Vertex 2, Forced {3}, ForcedFor
// {1}.
StrandedVertex StrandFinder::Find(VertexMask chosen, int v) const
{
    const VertexMask all = FirstVertices(count_);
    VertexMask in = chosen & all;
    VertexMask dominated = 0;
    for (VertexMask rest = in; rest != 0; rest &= rest - 1)
        dominated |= near_[LowestVertex(rest)];
    VertexMask open = all & ~FirstVertices(std::clamp(v, 0, count_)) & ~in & ~looped_ & ~dominated;

    // Vertices that must be taken are taken, lowest needing vertex first, until one is stranded.
    StrandedVertex result;
    // Each pass either returns or takes a vertex out of `open`, so the loop ends. Open vertices
    // are not needy, as they can still be taken themselves.
    for (;;) {
        // A looped vertex is in every support and so needs no chosen neighbour.
        const VertexMask needy = all & ~in & ~dominated & ~open & ~looped_;
        int single = 0;
        int candidate = 0;
        // The scan goes on after a single candidate is found, because a later vertex with no
        // candidate at all settles the search in this pass.
        for (VertexMask rest = needy; rest != 0; rest &= rest - 1) {
            const int w = LowestVertex(rest);
            const VertexMask candidates = near_[w] & open;
            if (candidates == 0) {
                result.Vertex = w;
                return result;
            }
            // Clearing the lowest bit leaves zero only when exactly one candidate remains, the
            // empty mask having returned above.
            if (single == 0 && (candidates & (candidates - 1)) == 0) {
                single = w;
                candidate = LowestVertex(candidates);
            }
        }
        // A fresh result drops the vertices forced so far, so Vertex 0 comes with empty lists.
        if (single == 0)
            return StrandedVertex {};
        result.Forced.push_back(candidate);
        result.ForcedFor.push_back(single);
        in |= VertexBit(candidate);
        dominated |= near_[candidate];
        // The chosen set must stay independent, so the candidate's neighbours close with it, which
        // may strand another vertex.
        open &= ~(VertexBit(candidate) | near_[candidate]);
    }
}

std::string StrandedText(const StrandedVertex& stranded, int v)
{
    if (stranded.Vertex == 0)
        return {};
    if (stranded.Forced.empty())
        return stranded.Vertex == v
            ? std::string(Tr(
                "StrandedVertex", "it would have no chosen neighbour, and none of its neighbours can still be taken"))
            : Format(Tr("StrandedVertex",
                         "vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can "
                         "still be taken"),
                { std::to_string(stranded.Vertex) });
    if (stranded.Forced.size() == 1)
        return Format(Tr("StrandedVertex",
                          "vertex %2 would have to be taken, the last neighbour left for vertex %3, and then vertex %1 "
                          "would stay out and would have no chosen neighbour, and none of its neighbours can still be "
                          "taken"),
            { std::to_string(stranded.Vertex), std::to_string(stranded.Forced[0]),
                std::to_string(stranded.ForcedFor[0]) });
    // The list's own size is passed as the limit so that every forced vertex is named.
    return Format(Tr("StrandedVertex",
                      "vertices %2 would have to be taken in turn, each the last neighbour left for a vertex without a "
                      "chosen one, and then vertex %1 would stay out and would have no chosen neighbour, and none of "
                      "its neighbours can still be taken"),
        { std::to_string(stranded.Vertex), VertexListText(stranded.Forced, stranded.Forced.size()) });
}

} // namespace kv
