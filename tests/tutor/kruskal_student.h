#pragma once

// A student who believes in Kruskal's order, as the course's tests and the Learn window's tests
// walk one through Task 1's practice.

#include "model/CStandartGraph.h"
#include "tutor/kinds.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"

#include <cstdint>
#include <set>
#include <variant>

namespace kv::test {

// Kruskal's order: the lightest edge of the whole graph that still reaches outside the tree.
inline PracticeMove KruskalMove(const PracticeSession& s)
{
    std::set<int> tree { 1 };
    for (std::size_t k = 0; k < s.CurrentStep(); ++k)
        if (StepKindText(s.Steps().steps[k].kind) == "add") {
            const WeightedEdge& e = std::get<FirstTaskStep>(s.Steps().steps[k].detail).edge;
            tree.insert({ e.i, e.j });
        }
    CStandartGraph g;
    g.Clear();
    g.Count = static_cast<std::uint8_t>(s.VertexCount());
    g.Matrix = s.Matrix();
    for (const StepEdge& e : KruskalEdges(g))
        if (!tree.contains(e.i) || !tree.contains(e.j))
            return PracticeMove::Edge(e.i, e.j);
    return PracticeMove::NoneLeft();
}

} // namespace kv::test
