/*
 * Looks up the percentage text for a 1/k share: 3 gives "33.33333", while 0 or 11 gives nullopt.
 */
#include "tutor/bank_question.h"

namespace kv {

std::optional<std::string> BankShareOf(int k)
{
    static const char* const shares[]
        = { "", "100", "50", "33.33333", "25", "20", "16.66667", "14.28571", "12.5", "11.11111", "10" };
    if (k >= 1 && k <= 10)
        return shares[k];
    if (k == 20)
        return "5";
    return std::nullopt;
}

} // namespace kv
