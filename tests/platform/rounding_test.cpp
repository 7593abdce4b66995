#include "platform/file_names.h"
#include "platform/font_record.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        long double x;
        std::int64_t expected;
    } cases[] = {
        { 0.5L, 0 },
        { 1.5L, 2 },
        { 2.5L, 2 },
        { 3.5L, 4 },
        { -0.5L, 0 },
        { -1.5L, -2 },
        { -2.5L, -2 },
        { 2.4999L, 2 },
        { 2.5001L, 3 },
        { -2.6L, -3 },
        { 237.5L, 238 },
        { 238.5L, 238 },
        { 0.0L, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(rnd(c.x), c.expected) << static_cast<double>(c.x);
}

TEST(FileNames, ExtensionIsAppendedUnlessThePathEndsWithIt)
{
    EXPECT_EQ(WithExtension("a.kvp", ".kvp"), "a.kvp");
    EXPECT_EQ(WithExtension("a", ".kvp"), "a.kvp");
    EXPECT_EQ(WithExtension("a.KVP", ".kvp"), "a.KVP.kvp");
    EXPECT_EQ(WithExtension("/home/x.kvp/a.kvp", ".kvp"), "/home/x.kvp/a.kvp");
    EXPECT_EQ(WithExtension("/home/x.kvp/a", ".kvp"), "/home/x.kvp/a.kvp");
    EXPECT_EQ(WithExtension("report_log", ".txt"), "report_log.txt");
}

TEST(FontRecord, PixelsAndPointsConvertAt96PixelsPerInch)
{
    FontRecord font;
    font.SetHeight(15);
    EXPECT_EQ(font.Size, 11);
    font.SetHeight(16);
    EXPECT_EQ(font.Size, 12);
    font.SetSize(12);
    EXPECT_EQ(font.Height, 16);
    font.SetSize(8);
    EXPECT_EQ(font.Height, 11);
}

} // namespace
} // namespace kv
