#include "tutor/worked_example.h"

#include "platform/catalogue.h"
#include "tutor/practice_input.h"

namespace kv {

std::size_t FadedWorkedSteps(int exercise, std::size_t askingSteps)
{
    if (exercise <= 1)
        return askingSteps;
    return exercise == 2 ? askingSteps / 2 : 0;
}

namespace {

std::string WorkedExampleLine(std::size_t shownSteps, bool finished)
{
    if (finished)
        return std::string(Tr("StepsForm", "A worked example: every step is shown with its reason in the list."));
    if (shownSteps == 1)
        return std::string(Tr("StepsForm",
            "A worked example: the first step is shown with its reason in the list; make the rest, and "
            "say why after each right move."));
    return TrN("StepsForm",
        "A worked example: the first %n steps are shown with their reasons in the list; make the "
        "rest, and say why after each right move.",
        nullptr, long(shownSteps));
}

} // namespace

void StartWorkedExample(PracticeInput& input, std::size_t count)
{
    input.WorkExample(count);
    input.Say(WorkedExampleLine(input.Session().ShownSteps(), input.Session().Finished()));
}

} // namespace kv
