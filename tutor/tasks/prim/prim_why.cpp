/*
 * Builds the question why an edge, or no edge, comes next, with its possible reasons. The right
 * reason goes first and carries no misconception; each other one is tied to the mistaken belief
 * behind it. The reasons are drawn from the recorded steps, replayed where the last added vertex
 * is needed.
 */
#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/tasks/prim/prim_tutor.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <variant>

namespace kv {

namespace {

// The vertex Prim's tree took in last before step `s`.
int LastAdded(const SolutionSteps& steps, std::size_t s)
{
    // With no edge added yet, the answer is vertex 1, where the tree starts.
    int last = 1;
    std::vector<bool> in(kMaxVertices + 1, false);
    in[1] = true;
    for (std::size_t k = 0; k < s; ++k)
        if (steps.steps[k].kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(steps.steps[k].detail).edge;
            // The end not yet in the tree is the one that joined. After 1-3, the edge 2-3 finds 2
            // outside, so `last` becomes 2.
            last = in[e.i] ? e.j : e.i;
            in[static_cast<std::size_t>(last)] = true;
        }
    return last;
}

} // namespace

// For start and done steps the list is empty and `prompt` is left as it was.
std::vector<WhyReason> PrimWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt)
{
    const Step& step = session.Steps().steps[s];
    // Throws std::bad_variant_access if the step belongs to another task's kind of detail.
    const auto& d = std::get<FirstTaskStep>(step.detail);
    if (step.kind == FirstStepKind::Stuck) {
        prompt = Tr("WhyQuestion", "Why does no edge come next?");
        return { { std::string(Tr("WhyQuestion", "No edge has one end in the tree and the other outside it.")),
                     std::nullopt },
            { std::string(Tr("WhyQuestion", "Every edge of the graph is in the tree or would close a cycle.")),
                Misconception::KruskalOrder },
            { std::string(Tr("WhyQuestion", "No edge leaves the vertex added last.")),
                Misconception::NearestNeighbour } };
    }
    if (step.kind != FirstStepKind::Add)
        return {};
    prompt = Format(Tr("WhyQuestion", "Why is %1 the edge added next?"), { EdgeText(d.edge.i, d.edge.j) });
    // The edge added is among those scanned, so a tie shows as a count of 2 or more.
    const auto ties = std::count_if(
        d.scanned.begin(), d.scanned.end(), [&](const WeightedEdge& e) { return e.weight == d.edge.weight; });
    std::vector<WhyReason> reasons {
        { std::string(Tr("WhyQuestion",
              "It is the lightest edge with one end in the tree and the other outside it, the first in row "
              "order on a tie.")),
            std::nullopt },
        { std::string(Tr("WhyQuestion", "It is the lightest edge of the whole graph that is not in the tree yet.")),
            Misconception::KruskalOrder },
        { Format(Tr("WhyQuestion", "It is the lightest edge at vertex %1, the vertex added last."),
              { std::to_string(LastAdded(session.Steps(), s)) }),
            Misconception::NearestNeighbour },
        { std::string(Tr("WhyQuestion", "It is the first of the lightest crossing edges in column order.")),
            Misconception::ColumnTies },
    };
    // On a tie the question is about the order of the tie.
    if (ties > 1)
        std::rotate(reasons.begin() + 1, reasons.begin() + 3, reasons.end());
    return reasons;
}

} // namespace kv
