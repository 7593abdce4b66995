#include "tutor/practice_move.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using Result = ReadMove::Result;

TEST(PracticeMove, ReadsEachTasksMoves)
{
    const struct {
        int task;
        const char* line;
        PracticeMove move;
    } cases[] = {
        { 1, "2-5", PracticeMove::Edge(2, 5) },
        { 1, "  5 2   # the lightest\r", PracticeMove::Edge(5, 2) },
        { 1, "NONE", PracticeMove::NoneLeft() },
        { 2, "4 take", PracticeMove::Decision(4, true) },
        { 2, "Leave 4", PracticeMove::Decision(4, false) },
        { 2, "4 yes", PracticeMove::Decision(4, true) },
        { 2, "4, no", PracticeMove::Decision(4, false) },
        { 2, "{1, 3}", PracticeMove::Support({ 1, 3 }) },
        { 2, "3 1", PracticeMove::Support({ 3, 1 }) },
        { 2, "{}", PracticeMove::Support({}) },
        { 2, "none", PracticeMove::NoneLeft() },
        { 3, "2 5 1 6", PracticeMove::Path({ 2, 5, 1, 6 }) },
        { 3, "2-5-1-6", PracticeMove::Path({ 2, 5, 1, 6 }) },
        { 3, "2-5, 5-1, 1-6", PracticeMove::Path({ 2, 5, 1, 6 }) },
        { 3, "2-6", PracticeMove::Path({ 2, 6 }) },
        { 4, "3 joint", PracticeMove::Decision(3, true) },
        { 4, "3 not", PracticeMove::Decision(3, false) },
        { 4, "3 not a joint", PracticeMove::Decision(3, false) },
        { 4, "3 no", PracticeMove::Decision(3, false) },
        // The Russian words, as the window's buttons say them, in any case and with ё or е.
        { 1, "Рёбер из остова нет", PracticeMove::NoneLeft() },
        { 1, "нет", PracticeMove::NoneLeft() },
        { 1, "no edge leaves", PracticeMove::NoneLeft() },
        { 2, "Взять 4", PracticeMove::Decision(4, true) },
        { 2, "4 не брать", PracticeMove::Decision(4, false) },
        { 2, "leave 4 out", PracticeMove::Decision(4, false) },
        { 2, "4 нет", PracticeMove::Decision(4, false) },
        { 2, "4 ДА", PracticeMove::Decision(4, true) },
        { 2, "опор больше нет", PracticeMove::NoneLeft() },
        { 3, "Цепей больше нет", PracticeMove::NoneLeft() },
        { 3, "больше нет", PracticeMove::NoneLeft() },
        { 4, "3 точка сочленения", PracticeMove::Decision(3, true) },
        { 4, "Не точка 3", PracticeMove::Decision(3, false) },
        { 4, "3, не", PracticeMove::Decision(3, false) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ReadMove read = ReadPracticeMove(c.task, 8, c.line);
        ASSERT_EQ(read.What, Result::Move) << read.Reason;
        EXPECT_EQ(read.Move, c.move);
    }
}

TEST(PracticeMove, BlankAndCommentLinesHoldNoMove)
{
    for (const char* line : { "", "   \r", "# first the tree", "  , # nothing" })
        EXPECT_EQ(ReadPracticeMove(1, 5, line).What, Result::Blank) << line;
}

TEST(PracticeMove, AnUnreadableLineSaysWhereAndWhy)
{
    const struct {
        int task;
        const char* line;
        int column;
        const char* reason;
    } cases[] = {
        { 1, "2-x", 3, "'x' is not a move here: a move names an edge, such as 2-5, or none" },
        { 1, "2-9", 3, "vertex 9 is outside 1..8" },
        { 1, "2", 1, "a pair needs two vertices, i-j or i j" },
        { 1, "1-2 3-4", 5, "a move names one edge" },
        { 1, "4 take", 3, "'take' is not a move here: a move names an edge, such as 2-5, or none" },
        { 1, "none 3", 6, "none stands alone on its line" },
        { 1, "\xc3\xa9-2", 1, "'\xc3\xa9' is not a whole number" },
        { 2, "take", 1, "name the vertex decided, as in 4 take" },
        { 2, "4 5 take", 3, "a move decides one vertex" },
        { 2, "1-3", 2, "a support is a list of vertices, such as {1, 3}, without '-'" },
        { 2, "4 joint", 3,
            "'joint' is not a move here: a move names a vertex and leave or take, such as 4 take, or a support, such "
            "as {1, 3}, or none" },
        { 3, "2-5-", 4, "'-' must stand between two vertices, as in 2-5-1-6" },
        { 3, "-2 5", 1, "'-' must stand between two vertices, as in 2-5-1-6" },
        { 3, "{}", 1, "a move names the vertices of a path, such as 2 5 1 6, or none" },
        { 4, "3", 1, "say whether the vertex is a joint, as in 3 joint or 3 not" },
        { 4, "joint", 1, "name the vertex removed, as in 3 joint" },
        { 4, "3 take", 3, "'take' is not a move here: a move names a vertex and joint or not, such as 3 joint" },
        { 5, "1-2", 1, "there is no task 5 to practise" },
        // A move of Task 1 is one edge: a dash past it starts no path.
        { 1, "1-2-", 4, "a move names one edge" },
        { 1, "1-2-3", 4, "a move names one edge" },
        { 1, "-1-2", 1, "a move names one edge" },
        // Each word is a move's, but not together: the one too many is blamed.
        { 2, "1 take leave", 8,
            "'leave' is one word too many after 'take': a move names a vertex and leave or take, "
            "such as 4 take, or a support, such as {1, 3}, or none" },
        { 4, "1 joint not", 9,
            "'not' is one word too many after 'joint': a move names a vertex and joint or not, such as 3 joint" },
        { 4, "1 не точка нет", 12,
            "'нет' is one word too many after 'не точка': a move names a vertex and joint or not, such as 3 joint" },
        { 2, "нет 4 взять", 7,
            "'взять' is one word too many after 'нет': a move names a vertex and leave or take, "
            "such as 4 take, or a support, such as {1, 3}, or none" },
        // A word typed with the other keyboard layout is told what it probably meant.
        { 1, "тщту", 1, "'тщту' is not a move here: perhaps 'none', typed with the other keyboard layout" },
        { 2, "4 ефлу", 3, "'ефлу' is not a move here: perhaps '4 take', typed with the other keyboard layout" },
        { 2, "4 yt ,hfnm", 3, "'yt' is not a move here: perhaps '4 не брать', typed with the other keyboard layout" },
        { 4, "3 njxrf", 3, "'njxrf' is not a move here: perhaps '3 точка', typed with the other keyboard layout" },
        { 4, "3 тще", 3, "'тще' is not a move here: perhaps '3 not', typed with the other keyboard layout" },
        { 4, "3 ytn", 3, "'ytn' is not a move here: perhaps '3 нет', typed with the other keyboard layout" },
        // A word that is nothing on either layout gets the task's hint.
        { 4, "3 мож", 3, "'мож' is not a move here: a move names a vertex and joint or not, such as 3 joint" },
        { 3, "тщту 3", 1, "'тщту' is not a move here: a move names the vertices of a path, such as 2 5 1 6, or none" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ReadMove read = ReadPracticeMove(c.task, 8, c.line);
        ASSERT_EQ(read.What, Result::Unreadable);
        EXPECT_EQ(read.Column, c.column);
        EXPECT_EQ(read.Reason, c.reason);
    }
}

TEST(PracticeMove, LongLinesAreReadInOnePassAndTheMoveStaysSmall)
{
    // A word far along a line keeps its column; the words before it are known ones.
    std::string words;
    for (int k = 0; k < 20000; ++k)
        words += "not ";
    const ReadMove unknown = ReadPracticeMove(4, 8, "3 " + words + ", maybe");
    ASSERT_EQ(unknown.What, Result::Unreadable);
    EXPECT_EQ(unknown.Column, 3 + 4 * 20000 + 2);
    EXPECT_EQ(unknown.Reason, "'maybe' is not a move here: a move names a vertex and joint or not, such as 3 joint");
    const ReadMove longWord = ReadPracticeMove(1, 8, "1-2 " + std::string(5000, 'q'));
    EXPECT_EQ(longWord.Reason,
        "'" + std::string(20, 'q') + "...' is not a move here: a move names an edge, such as 2-5, or none");

    // A support written with a vertex many times is the set; a long path keeps its two ends,
    // where a repeated vertex shows from either end.
    std::string repeated;
    std::string path;
    for (int k = 0; k < 20000; ++k) {
        repeated += "3 1 ";
        path += "1 5 ";
    }
    EXPECT_EQ(ReadPracticeMove(2, 8, repeated).Move, PracticeMove::Support({ 3, 1 }));
    const ReadMove walked = ReadPracticeMove(3, 8, "2 " + path + "6 7");
    ASSERT_EQ(walked.What, Result::Move) << walked.Reason;
    const std::vector<int>& kept = walked.Move.Vertices;
    EXPECT_LE(kept.size(), 4u * 9);
    ASSERT_GE(kept.size(), 2u * 9);
    EXPECT_EQ(std::vector<int>(kept.begin(), kept.begin() + 3), std::vector<int>({ 2, 1, 5 }));
    EXPECT_EQ(std::vector<int>(kept.end() - 3, kept.end()), std::vector<int>({ 5, 6, 7 }));
}

TEST(PracticeMove, WrittenAsItIsRead)
{
    const struct {
        int task;
        PracticeMove move;
        const char* text;
    } cases[] = {
        { 1, PracticeMove::Edge(2, 5), "2-5" },
        { 2, PracticeMove::Decision(4, false), "4 leave" },
        { 2, PracticeMove::Support({ 1, 3 }), "{1, 3}" },
        { 2, PracticeMove::Support({}), "{}" },
        { 3, PracticeMove::Path({ 2, 5, 1, 6 }), "2, 5, 1, 6" },
        { 4, PracticeMove::Decision(3, false), "3 not" },
        { 4, PracticeMove::NoneLeft(), "none" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoveText(c.task, c.move), c.text);
        const ReadMove read = ReadPracticeMove(c.task, 8, c.text);
        ASSERT_EQ(read.What, Result::Move) << c.text;
        EXPECT_EQ(read.Move, c.move) << c.text;
    }
    EXPECT_EQ(MoveLineText("  2-5  # lightest\r\n3-4"), "2-5");
}

} // namespace
} // namespace kv
