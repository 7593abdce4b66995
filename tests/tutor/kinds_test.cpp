#include "tutor/kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kv {
namespace {

// The codes are what scripts read in the JSON documents and the CLI's lines: each kind has its
// own, and a kind of one task never reads as another's.
TEST(Kinds, EveryVerdictKindHasItsOwnCode)
{
    std::set<std::string_view> codes;
    for (int k = 0; k <= int(VerdictKind::Finished); ++k) {
        const std::string_view code = VerdictKindText(VerdictKind(k));
        EXPECT_FALSE(code.empty()) << k;
        EXPECT_TRUE(codes.insert(code).second) << code;
    }
    EXPECT_EQ(VerdictKindText(VerdictKind::NotAnEdge), "not-an-edge");
    EXPECT_EQ(VerdictKindText(VerdictKind::IsAJoint), "is-a-joint");
    EXPECT_EQ(VerdictKindText(VerdictKind::NoOutsideNeighbour), "no-outside-neighbour");
}

TEST(Kinds, StepKindsAreTheirTasksOwn)
{
    EXPECT_EQ(StepKindText(FirstStepKind::Start), "start");
    EXPECT_EQ(StepKindText(SecondStepKind::Start), "start");
    EXPECT_NE(StepKind(FirstStepKind::Start), StepKind(SecondStepKind::Start));
    EXPECT_EQ(StepKind(SecondStepKind::Found).Task(), 2);
    EXPECT_EQ(StepKindText(ThirdStepKind::Maximal), "maximal");
    EXPECT_EQ(StepKindText(ThirdStepKind::LabelFree), "label-free");
    EXPECT_EQ(StepKindText(ThirdStepKind::LabelLevel), "label-level");
    EXPECT_EQ(StepKindText(FourthStepKind::Remove), "remove");
    EXPECT_EQ(StepKindText(StepKind {}), "");
}

} // namespace
} // namespace kv
