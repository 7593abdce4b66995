/*
 * Supplies the wording and input handling for practising task 2 in two forms: deciding one vertex
 * at a time, or handing in a whole support. SupportsInputRules chooses the form from the practice
 * mode. In the support form, clicks edit the list of picked vertices held by PracticeInput, the
 * prompt tail shows that list back, and Done submits it as a move. In the decision form a click
 * leaves the answer open and points to the buttons instead.
 */
#include "tutor/tasks/supports/supports_tutor.h"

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

// Task 2, one decision at a time: the method leaves a vertex out before it takes it.
class DecisionRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int vertex) const override
    {
        // Vertex 0 means there is no number to show, so the labels stay general; for vertex 4 they
        // read "Leave 4 out" and "Take 4".
        if (vertex == 0)
            return { { PracticeAction::No, std::string(Tr("PracticeInput", "Leave out")) },
                { PracticeAction::Yes, std::string(Tr("PracticeInput", "Take")) } };
        const std::string v = std::to_string(vertex);
        return { { PracticeAction::No, Format(Tr("PracticeInput", "Leave %1 out"), { v }) },
            { PracticeAction::Yes, Format(Tr("PracticeInput", "Take %1"), { v }) } };
    }
    std::string PromptTail(const std::vector<int>&) const override { return {}; }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 4 leave or 4 take, then press Enter."));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>&) const override
    {
        input.Say(Format(Tr("PracticeInput", "Answer with the buttons below: leave vertex %1 out, or take it."),
            { std::to_string(input.Session().Request().Vertex) }));
        return {};
    }
};

// Task 2, a whole support at a time: the vertices clicked make a set, handed in with Done.
class SupportRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Done, std::string(Tr("PracticeInput", "Done")) },
            { PracticeAction::Clear, std::string(Tr("PracticeInput", "Clear")) },
            { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No support left")) } };
    }
    std::string PromptTail(const std::vector<int>& picked) const override
    {
        std::string tail(Tr("PracticeInput", "Click them, then Done."));
        if (!picked.empty()) {
            tail += ' ';
            tail += Format(Tr("PracticeInput", "Your set: {%1}."), { VertexList(picked) });
        }
        return tail;
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as {1, 3}, or none, then press Enter."));
    }
    void Done(PracticeInput& input) const override
    {
        // An empty set is a support too, of a graph without edges.
        input.Play(PracticeMove::Support(input.Picked()));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        // The first target decides. An empty list is folded into vertex 0, so both cases get the
        // same reminder and leave the set as it was.
        const int vertex = targets.empty() ? 0 : targets.front().Vertex;
        if (vertex == 0) {
            input.Say(std::string(
                Tr("PracticeInput", "Nothing is picked: click the vertices of the next minimal support, then Done.")));
            return {};
        }
        // A reference, so the edits below change the set that Done submits. The list must stay
        // ascending for lower_bound to work, and inserting at the position found keeps it so.
        // Clicking a picked vertex removes it: from {1, 3}, a click on 2 gives {1, 2, 3} and a
        // click on 3 gives {1}.
        std::vector<int>& picked = input.PickedVertices();
        const auto at = std::lower_bound(picked.begin(), picked.end(), vertex);
        if (at != picked.end() && *at == vertex)
            picked.erase(at);
        else
            picked.insert(at, vertex);
        return {};
    }
};

} // namespace

const PracticeRules* SupportsInputRules(PracticeMode mode)
{
    static const DecisionRules kSteps;
    static const SupportRules kSupports;
    // The cast gives both branches of the conditional a common pointer type. Any mode other than
    // Supports gets the decision rules, and the caller must not delete the result.
    return mode == PracticeMode::Supports ? static_cast<const PracticeRules*>(&kSupports) : &kSteps;
}

} // namespace kv
