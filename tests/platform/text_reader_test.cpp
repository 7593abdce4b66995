#include "platform/errors.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace kv {
namespace {

struct NumberCase {
    const char* name;
    std::string text;
    std::vector<std::int32_t> numbers;
};

TEST(TextReader, ReadsNumbersAsTheInputFilesHoldThem)
{
    const NumberCase cases[] = {
        { "blanks tabs and line ends separate", "1\t2 \r\n 3\n4", { 1, 2, 3, 4 } },
        { "control characters count as blanks", std::string("5\x01\x1f") + "6", { 5, 6 } },
        { "signs", "+7 -8 -0", { 7, -8, 0 } },
        { "end of text reads zero", "9   ", { 9, 0, 0 } },
        { "empty text reads zero", "", { 0 } },
        { "32-bit limits", "2147483647 -2147483648", { INT32_MAX, INT32_MIN } },
        { "leading zeros", "007", { 7 } },
    };
    for (const auto& c : cases) {
        TextReader reader(c.text);
        for (const auto expected : c.numbers)
            EXPECT_EQ(reader.ReadNumber(), expected) << c.name;
    }
}

TEST(TextReader, RejectsTokensThatAreNotSignedDecimal32BitIntegers)
{
    const char* bad[]
        = { "x", "1x", "+", "-", "2147483648", "-2147483649", "0x10", "1.5", "99999999999999999999", "\xc3\xa9" };
    for (const char* token : bad) {
        TextReader reader(token);
        try {
            reader.ReadNumber();
            ADD_FAILURE() << "accepted " << token;
        } catch (const InOutError& e) {
            EXPECT_STREQ(e.what(), "Invalid numeric input") << token;
        }
    }
}

TEST(TextReader, TakesAtMost32CharactersAsOneToken)
{
    // 32 digits of zeros followed by a 5: the run is cut after 32 characters, the rest is the next token.
    const std::string text = std::string(32, '0') + "5";
    TextReader reader(text);
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_EQ(reader.ReadNumber(), 5);
}

TEST(TextReader, SkipLineMovesPastLfOrCrLfOrToTheEnd)
{
    TextReader reader("1 2 3\r\n4 5\n6");
    EXPECT_EQ(reader.ReadNumber(), 1);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadNumber(), 4);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadNumber(), 6);
    reader.SkipLine();
    EXPECT_TRUE(reader.AtEnd());
    reader.SkipLine();
    EXPECT_EQ(reader.ReadNumber(), 0);
}

TEST(TextReader, ReadLineDropsTheLineEnd)
{
    TextReader reader("  name with blanks  \r\nsecond\nthird");
    EXPECT_EQ(reader.ReadLine(), "  name with blanks  ");
    EXPECT_EQ(reader.ReadLine(), "second");
    EXPECT_EQ(reader.ReadLine(), "third");
    EXPECT_EQ(reader.ReadLine(), "");
}

TEST(CrLfWriter, EndsEveryLineWithCrLf)
{
    CrLfWriter out;
    out.Line("a");
    out.Line("");
    out.Line("b c ");
    EXPECT_EQ(out.Bytes(), "a\r\n\r\nb c \r\n");
}

} // namespace
} // namespace kv
