/*
 * Recognises a wrong matching that a known mistake would produce, and ties mistakes to the cases
 * that bring them out. The answer is reduced to a sorted list of distinct pairs, and the solution
 * is recorded afresh from the graph. Each mistake's matching is then derived from those steps and
 * compared with the answer.
 */
#include "platform/catalogue.h"
#include "tutor/answer_text.h"
#include "tutor/exposure.h"
#include "tutor/misconception_models.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/matching/matching_tutor.h"

#include <algorithm>
#include <variant>

namespace kv {

using namespace beliefs;

std::optional<Misconception> MatchingAnswerMisconception(const CBaseGraph& graph, std::string_view answer)
{
    const int n = graph.VertexCount();
    // The cast to a reference throws std::bad_cast for a graph of another class, so callers must
    // pass a CSharedGraph.
    const auto& shared = dynamic_cast<const CSharedGraph&>(graph);
    const SolutionSteps steps = RecordThirdTaskSteps(shared);
    std::vector<StepEdge> pairs;
    // A flat table with a slot for each ordered pair: for n = 6, pair 2-5 sits at 2 * 7 + 5 = 19.
    // A pair given twice is kept once, so repeats do not spoil the comparison.
    std::vector<bool> seen(static_cast<std::size_t>(n + 1) * static_cast<std::size_t>(n + 1), false);
    ForEachAnswerPair(answer, n, [&](int a, int b) {
        const StepEdge e = Ordered(a, b);
        const std::size_t at
            = static_cast<std::size_t>(e.i) * static_cast<std::size_t>(n + 1) + static_cast<std::size_t>(e.j);
        if (!seen[at])
            pairs.push_back(e);
        seen[at] = true;
    });
    pairs = Sorted(std::move(pairs));
    // Without an Augment step the greedy matching is already the final one, so stopping early or
    // failing to flip cannot show in the answer.
    const bool augmented = std::any_of(
        steps.steps.begin(), steps.steps.end(), [](const Step& step) { return step.kind == ThirdStepKind::Augment; });
    if (!augmented)
        return std::nullopt;
    // The last step's pairs are the matching after it, which is the solution's own result.
    const std::vector<StepEdge> own = steps.steps.empty()
        ? std::vector<StepEdge> {}
        : Sorted(std::get<ThirdTaskStep>(steps.steps.back().detail).pairs);
    return OnlyOne(MatchingTutor().Number(), [&](Misconception what) {
        // A mistake that happens to yield the solution's own matching explains nothing, so it is
        // ruled out before the answer is compared.
        const auto gives = [&](const std::vector<StepEdge>& matching) { return matching != own && matching == pairs; };
        if (what == Misconception::PathNotFlipped)
            return gives(UnflippedPairs(steps, steps.steps.size()));
        if (what == Misconception::MaximalMatching)
            return gives(GreedyPairs(steps));
        // Paths that do not alternate lead nowhere in particular, so no one answer stands for them.
        return false;
    });
}

namespace {

const Exposure kExposures[] = {
    { Misconception::NotAlternating, { "long-path", "stray-path" },
        KV_TR_NOOP("Course", "This graph needs a long augmenting path, which must alternate") },
    { Misconception::PathNotFlipped, { "greedy-short", "flip-trap" },
        KV_TR_NOOP("Course", "This graph leaves the greedy pass short, so a path must be flipped") },
    { Misconception::MaximalMatching, { "greedy-short" },
        KV_TR_NOOP("Course", "This graph leaves the greedy pass short of a largest matching") },
};

} // namespace

std::span<const Exposure> MatchingExposures()
{
    return kExposures;
}

} // namespace kv
