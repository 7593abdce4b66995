#include "tutor/practice_run.h"

#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Prim from vertex 1: 1-2 and 1-3 tie at 2, then 2-3 (1), then 2-4 and 3-4 tie at 3; vertex 5 is
// out of reach.
const char* const kPrimGraph = "5\n0 2 2 0 0\n2 0 1 3 0\n2 1 0 3 0\n0 3 3 0 0\n0 0 0 0 0\n";

TEST(PracticeRun, AMoveFileGetsOneRecordPerMove)
{
    PracticeSession session(1, GraphOf(kPrimGraph));
    const std::vector<MoveRecord> records
        = PlayMoves(session, "# Prim from vertex 1\n1-3\n\n1-3   # too heavy now\r\n2-x\n2-3\n2-4\nnone\n1-2");
    ASSERT_EQ(records.size(), 7u);
    const struct {
        int line;
        const char* move;
        bool correct;
        const char* kind;
        std::optional<std::string> taken;
    } expected[] = {
        { 2, "1-3", true, "tie", "1-2" },
        { 4, "1-3", false, "heavier", std::nullopt },
        { 5, "2-x", false, "cannot-read", std::nullopt },
        { 6, "2-3", true, "right", "2-3" },
        { 7, "2-4", true, "right", "2-4" },
        { 8, "none", true, "right", "none" },
        { 9, "1-2", false, "finished", std::nullopt },
    };
    for (std::size_t k = 0; k < records.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(records[k].Line, expected[k].line);
        EXPECT_EQ(records[k].Move, expected[k].move);
        EXPECT_EQ(records[k].Correct, expected[k].correct);
        EXPECT_EQ(VerdictKindText(records[k].Kind), expected[k].kind);
        EXPECT_EQ(records[k].Taken, expected[k].taken);
    }
    EXPECT_EQ(records[2].Text, "column 3: 'x' is not a move here: a move names an edge, such as 2-5, or none");
    EXPECT_EQ(MoveRecordLine(records[0]),
        "Line 2, 1-3: correct (tie). 1-3 (weight 2) is as light as 1-2 (weight 2), so Prim's method may add either; "
        "this course's rule adds the first in row order, 1-2, and that is the edge added.");
    EXPECT_EQ(MoveRecordLine(records[1]),
        "Line 4, 1-3: wrong (heavier). 2-3 (weight 1) is lighter than your 1-3 (weight 2).");
    EXPECT_EQ(MoveRecordLine(records[2]),
        "Line 5: cannot read the move: column 3: 'x' is not a move here: a move names an edge, such as 2-5, or none.");
    EXPECT_EQ(MoveRecordLine(records[3]),
        "Line 6, 2-3: correct. Pass 2: of 3 crossing edges, 2-3 (weight 1) is the lightest; it brings in vertex 3, and "
        "the tree weighs 3.");
    EXPECT_EQ(PracticeExitStatus(session, records), 3);
    EXPECT_TRUE(session.Finished());
}

TEST(PracticeRun, ExitStatusIsZeroOnlyWhenTheWalkIsFinishedWithEveryMoveRight)
{
    const char* const path = "3\n0 1 0\n1 0 1\n0 1 0\n";
    const struct {
        const char* name;
        std::string moves;
        int status;
    } cases[] = {
        { "every move right to the end", "1 not\n2 joint\n3 not\n", 0 },
        { "an empty file", "", 3 },
        { "blank lines only", "\n  \n\t\r\n", 3 },
        { "comments only", "# 1 not\n# 2 joint\n", 3 },
        { "NUL bytes only", std::string(64, '\0'), 3 },
        { "stopped half-way, every move right", "1 not\n2 joint\n", 3 },
        { "a line that cannot be read", "1 not\n2 maybe\n2 joint\n3 not\n", 3 },
        { "a wrong move", "1 not\n2 not\n2 joint\n3 not\n", 3 },
        { "a move past the end", "1 not\n2 joint\n3 not\n3 not\n", 3 },
    };
    for (const auto& c : cases) {
        PracticeSession session(4, GraphOf(path));
        const std::vector<MoveRecord> records = PlayMoves(session, c.moves);
        EXPECT_EQ(PracticeExitStatus(session, records), c.status) << c.name;
    }

    PracticeSession again(4, GraphOf(path));
    const std::vector<MoveRecord> unreadable = PlayMoves(again, "1 not\n2 maybe\n2 joint\n3 not\n");
    EXPECT_EQ(VerdictKindText(unreadable[1].Kind), "cannot-read");
    EXPECT_EQ(VerdictKindText(unreadable[2].Kind), "right"); // the unreadable line left the session where it was
}

TEST(PracticeRun, ALoneCarriageReturnEndsALineAsLineFeedsDo)
{
    const struct {
        const char* moves;
        int secondLine;
    } cases[] = {
        { "1 not\r2 joint\r3 not\r", 2 },
        { "1 not\r\n2 joint\r\n3 not", 2 },
        // LF then CR are two line ends, as are two CRs.
        { "1 not\n\r2 joint\r\r3 not", 3 },
    };
    for (const auto& c : cases) {
        PracticeSession session(4, GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
        const std::vector<MoveRecord> records = PlayMoves(session, c.moves);
        ASSERT_EQ(records.size(), 3u) << c.moves;
        EXPECT_EQ(PracticeExitStatus(session, records), 0) << c.moves;
        EXPECT_EQ(records[1].Line, c.secondLine) << c.moves;
    }
}

TEST(PracticeRun, AByteOrderMarkIsPassedOverAndUtf16IsRefusedWhole)
{
    PracticeSession marked(4, GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
    const std::vector<MoveRecord> right = PlayMoves(marked,
        "\xEF\xBB\xBF"
        "1 not\n2 joint\n3 not\n");
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(right[0].Move, "1 not");
    EXPECT_EQ(PracticeExitStatus(marked, right), 0);

    PracticeSession wide(4, GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
    const std::vector<MoveRecord> refused = PlayMoves(wide,
        std::string("\xFE\xFF\0"
                    "1\0 \0n\0o\0t\0\n",
            14));
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(MoveRecordLine(refused[0]),
        "Line 1: cannot read the move: column 1: UTF-16 text: save the file as plain text.");
    EXPECT_EQ(PracticeExitStatus(wide, refused), 3);
}

TEST(PracticeRun, AMoveIsEchoedShortWithItsControlCharactersEscaped)
{
    PracticeSession session(1, GraphOf(kPrimGraph));
    const std::string long_move = "1-2 " + std::string(100, '7');
    const std::vector<MoveRecord> records = PlayMoves(session, long_move + "\n1\x01-2\x1b[2J\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Move, long_move.substr(0, 60) + "...");
    EXPECT_EQ(records[1].Move, "1\\x01-2\\x1b[2J");
    EXPECT_EQ(MoveRecordLine(records[1]).find('\x1b'), std::string::npos);
}

TEST(PracticeRun, AMoveFileIsJudgedForItsFirstHundredThousandMoves)
{
    // Past the end every move is answered "finished", so the walk never needs this many.
    std::string moves = "1-2\n2-3\n2-4\nnone\n";
    for (std::size_t k = 4; k < kMostJudgedMoves + 10; ++k)
        moves += "# a comment\nnone\n";
    PracticeSession session(1, GraphOf(kPrimGraph));
    const std::vector<MoveRecord> records = PlayMoves(session, moves);
    ASSERT_EQ(records.size(), kMostJudgedMoves + 1);
    const MoveRecord& last = records.back();
    EXPECT_EQ(last.Kind, VerdictKind::NotRead);
    EXPECT_FALSE(last.Correct);
    EXPECT_EQ(last.Line, 4 + 2 * static_cast<int>(kMostJudgedMoves - 4) + 2);
    EXPECT_EQ(MoveRecordLine(last),
        "Line " + std::to_string(last.Line)
            + ": not read: the moves from this line on were not read: a move file is judged for its first 100,000 "
              "moves.");
    EXPECT_EQ(PracticeExitStatus(session, records), 3);
}

} // namespace
} // namespace kv
