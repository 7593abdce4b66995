#include "tutor/solution_steps.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SolutionSteps, TextIsOneNumberedLinePerStep)
{
    SolutionSteps s;
    EXPECT_EQ(StepsAsText(s), "");
    s.steps.resize(11);
    for (std::size_t k = 0; k < s.steps.size(); ++k)
        s.steps[k].text = "Step " + std::to_string(k + 1) + ".";
    const std::string text = StepsAsText(s);
    EXPECT_EQ(text.substr(0, 20), "1. Step 1.\n2. Step 2");
    EXPECT_TRUE(text.ends_with("\n10. Step 10.\n11. Step 11.\n")) << text;
}

} // namespace
} // namespace kv
