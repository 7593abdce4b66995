#include "model/CSharedGraph.h"
#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/graph_walk.h"
#include "tutor/misconception_models.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/matching/matching_tutor.h"

#include <algorithm>
#include <array>
#include <variant>

namespace kv {

namespace {

enum class MatchingProperty { GreedyShort, LongPath, SeveralPaths, FlipTrap, StrayPath };

// In the order of MatchingProperty.
constexpr PropertyName kProperties[] = {
    { "greedy-short", KV_TR_NOOP("ExerciseProperties", "the greedy pass is not largest") },
    { "long-path", KV_TR_NOOP("ExerciseProperties", "an augmenting path of 5 or more edges") },
    { "several-paths", KV_TR_NOOP("ExerciseProperties", "more than one augmenting path at a step") },
    { "flip-trap",
        KV_TR_NOOP(
            "ExerciseProperties", "a pair flipped out of the matching that still leads a path to a free vertex") },
    { "stray-path",
        KV_TR_NOOP("ExerciseProperties", "an edge outside the matching that leads a path back to a free vertex") },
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

// Which edges a path that only a belief would take goes back to the first part along: pairs a flip
// took out of the matching, or edges of no pair so far.
enum class WayBack { FlippedOut, OutsidePairs };

// Some step that asks for an augmenting path (or, the last, finds none) has a path that only one
// who holds a belief would take: from a free first-part vertex, out along edges of no pair so far
// and back only the way `back` says, to a free second-part vertex. Such a path goes back along an
// edge the matching does not hold, so it is no augmenting path. Flipped-out pairs exist only after
// a flip.
bool BeliefPath(const CSharedGraph& graph, const SolutionSteps& steps, WayBack back)
{
    const int n = graph.Count;
    const int firstPart = graph.FirstPart;
    bool flipped = false;
    for (std::size_t s = 0; s < steps.steps.size(); ++s) {
        const Step& step = steps.steps[s];
        if (step.kind != ThirdStepKind::Augment && step.kind != ThirdStepKind::Maximal)
            continue;
        if (flipped || back == WayBack::OutsidePairs) {
            const auto& d = std::get<ThirdTaskStep>(step.detail);
            // The pairs of a student who never flips: every pair the matching ever held.
            const std::vector<StepEdge> kept = beliefs::UnflippedPairs(steps, s);
            const auto holds = [](const std::vector<StepEdge>& pairs, int a, int b) {
                return std::find(pairs.begin(), pairs.end(), beliefs::Ordered(a, b)) != pairs.end();
            };
            const auto goesBack = [&](int w, int u) {
                return back == WayBack::OutsidePairs ? !holds(kept, w, u)
                                                     : holds(kept, w, u) && !holds(d.pairsBefore, w, u);
            };
            std::array<bool, kMaxVertices + 1> matched {};
            for (const StepEdge& p : d.pairsBefore)
                matched[p.i] = matched[p.j] = true;
            // The first-part vertices such a path reaches: the free ones, and those it comes back to.
            std::array<bool, kMaxVertices + 1> seen {};
            std::array<bool, kMaxVertices + 1> cameBack {};
            std::vector<int> queue;
            for (int u = 1; u <= firstPart; ++u)
                if (!matched[u]) {
                    seen[u] = true;
                    queue.push_back(u);
                }
            for (std::size_t at = 0; at < queue.size(); ++at) {
                const int v = queue[at];
                for (int w = firstPart + 1; w <= n; ++w) {
                    if (seen[w] || PairWeight(graph.Matrix, v, w) == 0 || holds(kept, v, w))
                        continue;
                    // A free end, reached from a vertex the path came back to.
                    if (!matched[w]) {
                        if (cameBack[v])
                            return true;
                        continue;
                    }
                    seen[w] = true;
                    for (int u = 1; u <= firstPart; ++u)
                        if (!seen[u] && PairWeight(graph.Matrix, w, u) != 0 && goesBack(w, u)) {
                            seen[u] = cameBack[u] = true;
                            queue.push_back(u);
                        }
                }
            }
        }
        flipped = flipped || step.kind == ThirdStepKind::Augment;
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
        if (what == MatchingProperty::FlipTrap)
            return BeliefPath(graph, steps, WayBack::FlippedOut);
        if (what == MatchingProperty::StrayPath)
            return BeliefPath(graph, steps, WayBack::OutsidePairs);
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
        const bool flip = Holds(asked, MatchingProperty::FlipTrap);
        const bool stray = Holds(asked, MatchingProperty::StrayPath);
        // A path back along a pair a flip took out needs a free vertex on each side after the flip,
        // and a fourth in each part beside a long path or a path back along an edge of no pair.
        needs.Fewest = flip && (longPath || stray)                   ? 4
            : longPath || flip || stray                              ? 3
            : Holds(asked, MatchingProperty::GreedyShort) || several ? 2
                                                                     : 1;
        // A long path and a second path beside one need a seventh vertex too.
        needs.FewestInAll = longPath && several && needs.Fewest < 4 ? 7 : 0;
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
