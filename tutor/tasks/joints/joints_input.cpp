/*
 * Sets how a practice step on joints takes its input: two buttons or a typed move give the
 * verdict, and a click on the picture only brings a reminder.
 */
#include "tutor/tasks/joints/joints_tutor.h"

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

// Task 4: a verdict on the vertex removed.
class JointRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Yes, std::string(Tr("PracticeInput", "Joint")) },
            { PracticeAction::No, std::string(Tr("PracticeInput", "Not a joint")) } };
    }
    std::string PromptTail(const std::vector<int>&) const override { return {}; }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 3 joint or 3 not, then press Enter."));
    }
    // A verdict needs a yes or a no, which a clicked vertex cannot say, so no target is picked.
    // The vertex named comes from the session's request, where JointAsk puts it.
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>&) const override
    {
        input.Say(Format(Tr("PracticeInput", "Answer with the buttons below: is vertex %1 a joint?"),
            { std::to_string(input.Session().Request().Vertex) }));
        return {};
    }
};

} // namespace

const PracticeRules* JointsInputRules(PracticeMode mode)
{
    // JointRules has no fields, so one object can serve every session.
    static const JointRules kSteps;
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
