/*
 * Builds a path from clicks and hands it in as one move. Click narrows the picture targets under
 * the pointer to one, Extend adds that vertex or edge to the picked list, and Done plays the list.
 * The list lives in PracticeInput, not in the rules object, which holds no state and so can be one
 * shared constant. Only the joining of a clicked edge to the path's end is checked here; whether
 * the path is an augmenting one is left to JudgePath.
 */
#include "tutor/tasks/matching/matching_tutor.h"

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

// Task 3: the vertices of a path clicked in order, handed in with Done.
class PathRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Done, std::string(Tr("PracticeInput", "Done")) },
            { PracticeAction::Clear, std::string(Tr("PracticeInput", "Clear")) },
            { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No path left")) } };
    }
    std::string PromptTail(const std::vector<int>& picked) const override
    {
        std::string tail(Tr("PracticeInput", "Click them in order, then Done."));
        if (!picked.empty()) {
            tail += ' ';
            tail += Format(Tr("PracticeInput", "Your path: %1."), { VertexList(picked) });
        }
        return tail;
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 2 5 1 6, or none, then press Enter."));
    }
    void Done(PracticeInput& input) const override
    {
        // An empty list gets a hint and plays no move. A list of one vertex is played, and
        // JudgePath answers that it is too short.
        if (input.Picked().empty())
            input.Say(std::string(Tr("PracticeInput",
                "Click the vertices of an augmenting path first, from a free first-part vertex to a free second-part "
                "vertex; or press No path left.")));
        else
            input.Play(PracticeMove::Path(input.Picked()));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        if (targets.size() > 1) {
            // Of edges that cross, those that go on from the path's last vertex are meant.
            const std::vector<int>& picked = input.Picked();
            // With no vertex picked yet there is no end to go on from, so this list stays empty
            // and all the crossing edges are offered.
            std::vector<PictureTarget> onward;
            for (const PictureTarget& edge : targets)
                if (!picked.empty() && (edge.From == picked.back() || edge.To == picked.back()))
                    onward.push_back(edge);
            // With path 2 5 and a click where 1-5 and 2-6 cross, only 1-5 touches the last vertex
            // 5, so the path becomes 2 5 1 without a question.
            if (onward.size() == 1) {
                Extend(input, onward.front());
                return {};
            }
            const std::vector<PictureTarget>& choices = onward.empty() ? targets : onward;
            input.Say(CrossingWord(choices));
            return choices;
        }
        // A miss is passed on as an empty target, so that Extend gives the hint for it.
        Extend(input, targets.empty() ? PictureTarget {} : targets.front());
        return {};
    }
    // The vertex is left at 0, which makes Extend take the target as an edge.
    void ChooseEdge(PracticeInput& input, int from, int to) const override { Extend(input, { 0, from, to }); }

private:
    // A vertex, or an edge that goes on from the path's last vertex, added to the path.
    static void Extend(PracticeInput& input, const PictureTarget& target)
    {
        std::vector<int>& picked = input.PickedVertices();
        if (target.Vertex != 0) {
            // A second click on the last vertex takes it back.
            if (!picked.empty() && picked.back() == target.Vertex)
                picked.pop_back();
            else
                picked.push_back(target.Vertex);
        } else if (target.From != 0 && picked.empty()) {
            // The first edge brings both its ends, in the order the target holds them. A path
            // begun from the second part is still usable, since JudgePath turns it round.
            picked = { target.From, target.To };
        } else if (target.From != 0 && (picked.back() == target.From || picked.back() == target.To)) {
            // The end that is not the path's last vertex is added: after 2 5, edge 1-5 gives 2 5
            // 1. Clicking edge 2-5 again gives 2 5 2, which JudgePath refuses as a repeated
            // vertex.
            picked.push_back(picked.back() == target.From ? target.To : target.From);
        } else if (target.From != 0) {
            input.Say(
                Format(Tr("PracticeInput", "That edge does not go on from vertex %1: click the path's next vertex."),
                    { std::to_string(picked.back()) }));
        } else {
            input.Say(std::string(Tr("PracticeInput",
                "Nothing is there: click the vertices of an augmenting path one after another, then Done.")));
        }
    }
};

} // namespace

const PracticeRules* MatchingInputRules(PracticeMode mode)
{
    // Being static, the object outlives the call, so callers may keep the pointer. Modes other
    // than Steps get null.
    static const PathRules kSteps;
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
