#include "tutor/tasks/prim/prim_tutor.h"

#include "platform/catalogue.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_input.h"
#include "tutor/practice_marks.h"
#include "tutor/practice_move.h"
#include "tutor/practice_verdicts.h"
#include "tutor/predict_step.h"

#include <algorithm>

namespace kv {

namespace {

using namespace practice;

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
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        std::vector<int>& picked = input.PickedVertices();
        const EdgeClicks::Result click = input.EdgeEnds().Click(targets);
        switch (click.What) {
        case EdgeClicks::Result::Kind::Edge:
            input.Play(PracticeMove::Edge(click.Edge.first, click.Edge.second));
            return {};
        case EdgeClicks::Result::Kind::Ask:
            picked.clear();
            input.Say(CrossingWord(targets));
            return targets;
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
    static const EdgeRules kSteps;
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
