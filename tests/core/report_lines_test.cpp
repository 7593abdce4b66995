// A row of numbers goes into the report sixteen single-digit values at a time where it can; a
// value of two or three digits anywhere in the row, in a block or in the values left over, must
// give the bytes of one number at a time.
#include "presentation/report_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kv {
namespace {

std::string OneAtATime(const std::vector<std::uint8_t>& values)
{
    std::string line;
    for (const std::uint8_t v : values)
        line += std::to_string(v) + " ";
    return line;
}

TEST(ReportLines, ANumberLineIsEveryValueFollowedByABlank)
{
    // Sixteen at a time, eight at a time after them, one at a time after those.
    for (const int count : { 0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 31, 32, 33, 100 })
        for (const int at : { -1, 0, 7, 8, 15, 16, 17, 23, 24, 31, 32, 99 })
            for (const std::uint8_t wide : { 10, 99, 100, 255 }) {
                if (at >= count)
                    continue;
                std::vector<std::uint8_t> values(static_cast<std::size_t>(count));
                for (int k = 0; k < count; ++k)
                    values[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>((k * 7) % 10);
                if (at >= 0)
                    values[static_cast<std::size_t>(at)] = wide;
                ReportBuilder builder;
                builder.Line("before");
                builder.NumberLine(values.data(), count);
                builder.Line("after");
                const ReportLines lines = builder.Finish();
                ASSERT_EQ(lines.size(), 3u);
                EXPECT_EQ(lines[1], OneAtATime(values)) << count << " values, " << int(wide) << " at " << at;
                EXPECT_EQ(lines[2], "after");
            }
}

} // namespace
} // namespace kv
