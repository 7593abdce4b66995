/*
 * Decides whether a weighted graph shows a given trait of Prim's method, such as a tie or a trap
 * for a mistaken strategy. Has records the method's steps afresh on each call, and most traits
 * compare the tree they give with what another strategy would build. Needs works from the wanted
 * traits alone, without a graph, and states what a graph must offer to have them. A property is
 * passed as its position in PrimProperty.
 */
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/graph_walk.h"
#include "tutor/misconception_models.h"
#include "tutor/misconceptions.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/tasks/prim/prim_tutor.h"

#include <algorithm>
#include <array>
#include <variant>

namespace kv {

namespace {

enum class PrimProperty { Tie, SeveralTrees, NearestTrap, GlobalTrap, ColumnTrap };

// In the order of PrimProperty.
constexpr PropertyName kProperties[] = {
    { "tie", KV_TR_NOOP("ExerciseProperties", "a tie on the method's way") },
    { "several-trees", KV_TR_NOOP("ExerciseProperties", "more than one minimum spanning tree") },
    { "nearest-trap",
        KV_TR_NOOP("ExerciseProperties", "growing from the last added vertex only gives a heavier tree") },
    { "global-trap", KV_TR_NOOP("ExerciseProperties", "the globally lightest edge order differs from Prim's") },
    { "column-trap", KV_TR_NOOP("ExerciseProperties", "a tie that the column order breaks otherwise than the method") },
};

// The edges keep the order in which the method adds them, which the GlobalTrap comparison depends
// on.
std::vector<StepEdge> PrimEdges(const SolutionSteps& steps)
{
    std::vector<StepEdge> edges;
    for (const Step& step : steps.steps)
        if (step.kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(step.detail).edge;
            edges.push_back({ e.i, e.j });
        }
    return edges;
}

int EdgesWeight(const WeightMatrix& m, const std::vector<StepEdge>& edges)
{
    int weight = 0;
    for (const StepEdge& e : edges)
        weight += PairWeight(m, e.i, e.j);
    return weight;
}

// Another minimum spanning tree exists when an edge outside the tree weighs as much as the
// heaviest tree edge on the tree's path between its ends: the two can be exchanged.
bool SeveralTrees(const WeightMatrix& m, int n, const std::vector<StepEdge>& tree)
{
    std::array<std::vector<int>, kMaxVertices + 1> near;
    std::array<bool, kMaxVertices + 1> in {};
    // Vertex 1 is marked by hand because a tree without edges would otherwise mark no vertex.
    if (n >= 1)
        in[1] = true;
    for (const StepEdge& e : tree) {
        near[e.i].push_back(e.j);
        near[e.j].push_back(e.i);
        in[e.i] = in[e.j] = true;
    }
    for (int u = 1; u <= n; ++u) {
        if (!in[u])
            continue;
        // The heaviest edge on the tree path from u to every tree vertex.
        std::array<int, kMaxVertices + 1> heaviest {};
        // heaviest[v] is settled before v's neighbours are looked at, so each value builds on its
        // parent's. Tree edges of 2, 5 and 3 on the way give 5.
        WalkFrom(u, [&](int v, auto reach) {
            for (const int w : near[v])
                if (reach(w))
                    heaviest[w] = std::max(heaviest[v], PairWeight(m, v, w));
            return true;
        });
        // In a minimum tree no outside edge is lighter than the heaviest on its path, so equality
        // is the one case to look for: with a heaviest of 5, an outside edge of 5 gives a second
        // tree and one of 6 does not. The search for {u, v} relies on tree edges being held lower
        // vertex first.
        for (int v = u + 1; v <= n; ++v)
            if (in[v] && PairWeight(m, u, v) != 0
                && std::find(tree.begin(), tree.end(), StepEdge { u, v }) == tree.end()
                && heaviest[v] == PairWeight(m, u, v))
                return true;
    }
    return false;
}

// Some step's tie goes another way in column order: of the lightest edges leaving the tree, the
// first in column order is not the first in row order, the edge the method adds.
bool ColumnTrap(const WeightMatrix& m, int n, const SolutionSteps& steps)
{
    beliefs::VertexFlags in {};
    if (n >= 1)
        in[1] = true;
    for (const Step& step : steps.steps) {
        if (step.kind != FirstStepKind::Add)
            continue;
        const WeightedEdge& e = std::get<FirstTaskStep>(step.detail).edge;
        // The pick must be made with the tree as it stood before this step, so the edge's ends are
        // marked only afterwards.
        if (beliefs::ColumnPick(m, n, in) != StepEdge { e.i, e.j })
            return true;
        in[e.i] = in[e.j] = true;
    }
    return false;
}

class Exercises final : public TaskExercises {
public:
    std::span<const PropertyName> Properties() const override { return kProperties; }
    bool Has(std::size_t property, const CBaseGraph& base) const override
    {
        // A graph of another type makes this cast throw std::bad_cast.
        const auto& graph = dynamic_cast<const CStandartGraph&>(base);
        const WeightMatrix& m = graph.Matrix;
        const int n = graph.VertexCount();
        const SolutionSteps steps = RecordFirstTaskSteps(graph);
        const std::vector<StepEdge> prim = PrimEdges(steps);
        switch (static_cast<PrimProperty>(property)) {
        case PrimProperty::Tie:
            return std::any_of(steps.steps.begin(), steps.steps.end(), [](const Step& step) {
                if (step.kind != FirstStepKind::Add)
                    return false;
                const auto& d = std::get<FirstTaskStep>(step.detail);
                // The added edge is among the scanned ones, so a tie needs a count above 1: adding
                // weight 2 out of 2, 3, 2 counts two.
                return std::count_if(d.scanned.begin(), d.scanned.end(), [&](const WeightedEdge& e) {
                    return e.weight == d.edge.weight;
                }) > 1;
            });
        case PrimProperty::SeveralTrees:
            return SeveralTrees(m, n, prim);
        case PrimProperty::NearestTrap:
            // Only a strictly heavier result counts; a different tree of the same weight is no
            // trap.
            return EdgesWeight(m, NearestNeighbourTree(graph)) > EdgesWeight(m, prim);
        case PrimProperty::GlobalTrap:
            // The lists are compared in order, so the same edges taken in another order also count
            // as different.
            return KruskalEdges(graph) != prim;
        case PrimProperty::ColumnTrap:
            return ColumnTrap(m, n, steps);
        }
        return false;
    }
    PropertyNeeds Needs(PropertySet asked) const override
    {
        const bool nearest = Holds(asked, PrimProperty::NearestTrap);
        const bool several = Holds(asked, PrimProperty::SeveralTrees);
        PropertyNeeds needs;
        // Weights 1..3 tried on every graph of each size.
        const bool global = Holds(asked, PrimProperty::GlobalTrap);
        const bool column = Holds(asked, PrimProperty::ColumnTrap);
        // The case for 5 is tested first, since `column` alone would already satisfy the one for
        // 4. Column and nearest without global give 4, as do nearest and several; nearest alone
        // gives 3.
        needs.Fewest = column && nearest && global ? 5 : column || (nearest && (several || global)) ? 4 : 3;
        needs.Edges = several || nearest;
        needs.TwoWeights = nearest;
        return needs;
    }
};

} // namespace

const TaskExercises& PrimExercises()
{
    static const Exercises exercises;
    return exercises;
}

} // namespace kv
