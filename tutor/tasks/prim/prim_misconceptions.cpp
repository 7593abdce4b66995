/*
 * Links wrong answers to the mistaken methods that produce them, and lists which exposure names go
 * with which misconception. An answer is explained by running the mistaken methods on the same
 * graph and comparing whole trees.
 */
#include "platform/catalogue.h"
#include "tutor/exposure.h"
#include "tutor/misconception_models.h"
#include "tutor/tasks/prim/prim_check.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/tasks/prim/prim_tutor.h"

#include <algorithm>
#include <variant>

namespace kv {

using namespace beliefs;

std::optional<Misconception> PrimAnswerMisconception(const CBaseGraph& graph, std::string_view answer)
{
    const int n = graph.VertexCount();
    // A reference cast throws std::bad_cast if the graph is of another type.
    const auto& general = dynamic_cast<const CStandartGraph&>(graph);
    std::vector<StepEdge> edges;
    for (const auto& [a, b] : ReadTreeAnswer(general, answer))
        edges.push_back(Ordered(a, b));
    // With the ends ordered and the lists sorted, the order in which the edges were typed does not
    // matter.
    edges = Sorted(std::move(edges));
    const SolutionSteps steps = RecordFirstTaskSteps(general);
    const std::vector<StepEdge> own = Sorted(TreeBefore(steps, steps.steps.size(), n).Edges);
    return OnlyOne(PrimTutor().Number(), [&](Misconception what) {
        // A mistaken method that happens to build the recorded tree proves nothing, so it must
        // differ from `own` as well as equal the answer.
        const auto gives = [&](const std::vector<StepEdge>& tree) { return tree != own && tree == edges; };
        if (what == Misconception::KruskalOrder)
            return gives(Sorted(KruskalEdges(general)));
        if (what == Misconception::NearestNeighbour)
            return gives(Sorted(NearestNeighbourTree(general)));
        // Ties taken by column still give a minimum spanning tree, which is no wrong answer.
        return false;
    });
}

namespace {

const Exposure kExposures[] = {
    { Misconception::KruskalOrder, { "global-trap" },
        KV_TR_NOOP("Course", "This graph has a trap for Kruskal's order") },
    { Misconception::NearestNeighbour, { "nearest-trap" },
        KV_TR_NOOP("Course", "This graph has a trap for growing from the vertex added last") },
    { Misconception::ColumnTies, { "tie", "column-trap" },
        KV_TR_NOOP("Course", "This graph has a tie, to be broken as the method breaks it") },
};

} // namespace

std::span<const Exposure> PrimExposures()
{
    return kExposures;
}

} // namespace kv
