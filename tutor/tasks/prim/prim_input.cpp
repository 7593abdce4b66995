/*
 * Turns clicks on the graph's picture into moves of the tree-growing practice. Each click goes
 * through the input's EdgeEnds, whose result decides whether an edge is played, a choice among
 * several edges is offered, or one end is held until the other is clicked. The held end lives in
 * the input's PickedVertices and not in the rules object, which has no state of its own. Moves
 * leave through PracticeInput::Play, and messages through Say.
 */
#include "tutor/tasks/prim/prim_tutor.h"

#include "platform/catalogue.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_input.h"
#include "tutor/practice_marks.h"
#include "tutor/practice_move.h"
#include "tutor/practice_verdicts.h"
#include "tutor/predict_step.h"

#include <algorithm>
#include <variant>

namespace kv {

namespace {

using namespace practice;

// Of the edges at a click, those the step asked chooses from: the edges that leave the tree.
std::vector<PictureTarget> Crossing(const PracticeSession& session, const std::vector<PictureTarget>& targets)
{
    // The result keeps the order of `targets`; it is empty when the session is over, the step has
    // no FirstTaskStep, or no edge matches.
    std::vector<PictureTarget> crossing;
    // This test has to come first, since the current step is used as an index just below.
    if (session.Finished())
        return crossing;
    const auto* detail = std::get_if<FirstTaskStep>(&session.Steps().steps[session.CurrentStep()].detail);
    if (!detail)
        return crossing;
    for (const PictureTarget& target : targets)
        if (std::any_of(detail->scanned.begin(), detail->scanned.end(), [&target](const WeightedEdge& e) {
                // Ends are compared as smaller and larger, so a target drawn as 5-2 still matches
                // a scanned edge 2-5.
                return std::min(e.i, e.j) == std::min(target.From, target.To)
                    && std::max(e.i, e.j) == std::max(target.From, target.To);
            }))
            crossing.push_back(target);
    return crossing;
}

// Task 1: an edge is clicked, or its two ends one after the other; the one button says that none
// leaves the tree.
class EdgeRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No edge leaves")) } };
    }
    std::string PromptTail(const std::vector<int>&) const override
    {
        return std::string(Tr("PracticeInput", "Click the edge, or its two ends one after the other."));
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 2-5, or none, then press Enter."));
    }
    // Returns the edges the user must choose between; an empty list means there is nothing to
    // choose, because the move was played or a message was said instead.
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        std::vector<int>& picked = input.PickedVertices();
        const EdgeClicks::Result click = input.EdgeEnds().Click(targets);
        switch (click.What) {
        case EdgeClicks::Result::Kind::Edge:
            input.Play(PracticeMove::Edge(click.Edge.first, click.Edge.second));
            return {};
        case EdgeClicks::Result::Kind::Ask: {
            // Several edges lie under the click, so an end picked earlier no longer counts.
            picked.clear();
            // Only the edges that leave the tree can be the move: those already in it, or with
            // neither end in it, are not offered.
            const std::vector<PictureTarget> crossing = Crossing(input.Session(), targets);
            if (crossing.empty()) {
                input.Say(std::string(Tr("PracticeInput",
                    "Edges cross there, but none of them leaves the tree: click an edge that does, or its two ends.")));
                return {};
            }
            input.Say(CrossingWord(crossing));
            return crossing;
        }
        case EdgeClicks::Result::Kind::FirstEnd:
            picked = { click.Vertex };
            input.Say(Format(Tr("PracticeInput", "Vertex %1 is one end: click the edge's other end."),
                { std::to_string(click.Vertex) }));
            return {};
        case EdgeClicks::Result::Kind::Forgotten:
            picked.clear();
            input.Say(Format(
                Tr("PracticeInput", "Vertex %1 is let go: click the edge Prim's method adds next, or its two ends."),
                { std::to_string(click.Vertex) }));
            return {};
        case EdgeClicks::Result::Kind::Nothing:
            break;
        }
        // A miss leaves `picked` as it was, so the message can tell a fresh start from a wait for
        // the second end.
        input.Say(picked.empty()
                ? std::string(
                    Tr("PracticeInput", "Nothing is there: click the edge Prim's method adds next, or its two ends."))
                : Format(Tr("PracticeInput", "Nothing is there: click the other end of the edge from vertex %1."),
                    { std::to_string(picked.front()) }));
        return {};
    }
    void ChooseEdge(PracticeInput& input, int from, int to) const override { input.Play(PracticeMove::Edge(from, to)); }
};

} // namespace

const PracticeRules* PrimInputRules(PracticeMode mode)
{
    // One static object can serve every caller, because EdgeRules has no fields and its methods
    // are const.
    static const EdgeRules kSteps;
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
