#include "model/CSharedGraph.h"
#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/graph_walk.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/matching/matching_tutor.h"

#include <algorithm>
#include <array>
#include <variant>

namespace kv {

namespace {

enum class MatchingProperty { GreedyShort, LongPath, SeveralPaths };

// In the order of MatchingProperty.
constexpr PropertyName kProperties[] = {
    { "greedy-short", KV_TR_NOOP("ExerciseProperties", "the greedy pass is not largest") },
    { "long-path", KV_TR_NOOP("ExerciseProperties", "an augmenting path of 5 or more edges") },
    { "several-paths", KV_TR_NOOP("ExerciseProperties", "more than one augmenting path at a step") },
};

// Task 3: whether an alternating path runs from free first-part vertex `from` to `to`, leaving
// the first part along unmatched edges and the second along matched ones, without edge `banned`.
bool Reaches(const WeightMatrix& m, int n, int firstPart, const std::array<int, kMaxVertices + 1>& partner, int from,
    int to, StepEdge banned)
{
    const auto usable = [&](int a, int b) { return StepEdge { std::min(a, b), std::max(a, b) } != banned; };
    bool found = false;
    WalkFrom(from, [&](int v, auto reach) {
        if (v == to)
            return !(found = true);
        if (v <= firstPart) {
            for (int w = firstPart + 1; w <= n; ++w)
                if (PairWeight(m, v, w) != 0 && partner[v] != w && usable(v, w))
                    reach(w);
        } else if (const int w = partner[v]; w != 0 && usable(v, w)) {
            reach(w);
        }
        return true;
    });
    return found;
}

// Some step of the labelling could take another augmenting path than the one it finds: a second
// pair of free ends is joined, or the one path found has an edge that another path goes round.
bool SeveralPaths(const CSharedGraph& graph, const SolutionSteps& steps)
{
    const int n = graph.Count;
    const int firstPart = graph.FirstPart;
    for (const Step& step : steps.steps) {
        if (step.kind != ThirdStepKind::Augment)
            continue;
        const auto& d = std::get<ThirdTaskStep>(step.detail);
        std::array<int, kMaxVertices + 1> partner {};
        for (const StepEdge& p : d.pairsBefore) {
            partner[p.i] = p.j;
            partner[p.j] = p.i;
        }
        int joined = 0;
        for (int u = 1; u <= firstPart; ++u)
            for (int w = firstPart + 1; w <= n && partner[u] == 0; ++w)
                if (partner[w] == 0 && Reaches(graph.Matrix, n, firstPart, partner, u, w, {}))
                    ++joined;
        if (joined >= 2)
            return true;
        const std::vector<int>& path = d.path;
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            const StepEdge banned { std::min(path[k], path[k + 1]), std::max(path[k], path[k + 1]) };
            if (Reaches(graph.Matrix, n, firstPart, partner, path.front(), path.back(), banned))
                return true;
        }
    }
    return false;
}

class Exercises final : public TaskExercises {
public:
    std::span<const PropertyName> Properties() const override { return kProperties; }
    bool Has(std::size_t property, const CBaseGraph& base) const override
    {
        const auto& graph = dynamic_cast<const CSharedGraph&>(base);
        const auto what = static_cast<MatchingProperty>(property);
        const SolutionSteps steps = RecordThirdTaskSteps(graph);
        if (what == MatchingProperty::SeveralPaths)
            return SeveralPaths(graph, steps);
        return std::any_of(steps.steps.begin(), steps.steps.end(), [&](const Step& step) {
            return step.kind == ThirdStepKind::Augment
                && (what == MatchingProperty::GreedyShort || std::get<ThirdTaskStep>(step.detail).path.size() >= 6);
        });
    }
    PropertyNeeds Needs(PropertySet asked) const override
    {
        const bool longPath = Holds(asked, MatchingProperty::LongPath);
        const bool several = Holds(asked, MatchingProperty::SeveralPaths);
        PropertyNeeds needs;
        needs.Fewest = longPath ? 3 : Holds(asked, MatchingProperty::GreedyShort) || several ? 2 : 1;
        // A long path and a second path beside one need a seventh vertex too.
        needs.FewestInAll = longPath && several ? 7 : 0;
        needs.Edges = true;
        needs.Gaps = true;
        return needs;
    }
};

} // namespace

const TaskExercises& MatchingExercises()
{
    static const Exercises exercises;
    return exercises;
}

} // namespace kv
