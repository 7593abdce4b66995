#include "tutor/solution_steps.h"

namespace kv {

std::string StepsAsText(const SolutionSteps& steps)
{
    std::string text;
    for (std::size_t k = 0; k < steps.steps.size(); ++k)
        text += std::to_string(k + 1) + ". " + steps.steps[k].text + "\n";
    return text;
}

} // namespace kv
