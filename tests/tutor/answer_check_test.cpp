#include "tutor/answer_check.h"
#include "tutor/tasks/joints/joints_check.h"
#include "tutor/tasks/matching/matching_check.h"
#include "tutor/tasks/prim/prim_check.h"
#include "tutor/tasks/supports/supports_check.h"

#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CThirdTask.h"
#include "tutor/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Edges = std::vector<std::pair<int, int>>;
using Vertices = std::vector<int>;

CStandartGraph Standart(const std::string& text)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

CSharedGraph Shared(const std::string& text)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

// A fault as the tables write it: kind, vertices, edges.
struct Expected {
    std::string kind;
    Vertices vertices;
    Edges edges;
};

std::string Describe(const AnswerVerdict& v)
{
    std::string text;
    for (const std::string& line : VerdictLines(v))
        text += "\n  " + line;
    return text;
}

void ExpectFaults(const AnswerVerdict& verdict, const std::vector<Expected>& expected, const std::string& name)
{
    ASSERT_TRUE(verdict.Readable) << name << Describe(verdict);
    ASSERT_EQ(verdict.Faults.size(), expected.size()) << name << Describe(verdict);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(VerdictKindText(verdict.Faults[k].Kind), expected[k].kind) << name;
        EXPECT_EQ(verdict.Faults[k].Vertices, expected[k].vertices) << name << ": " << verdict.Faults[k].Text;
        EXPECT_EQ(verdict.Faults[k].Edges, expected[k].edges) << name << ": " << verdict.Faults[k].Text;
        EXPECT_FALSE(verdict.Faults[k].Text.empty()) << name;
    }
    EXPECT_EQ(verdict.IsCorrect(), expected.empty()) << name;
}

bool HasNoteWith(const AnswerVerdict& verdict, const std::string& part)
{
    return std::any_of(verdict.Notes.begin(), verdict.Notes.end(),
        [&](const std::string& note) { return note.find(part) != std::string::npos; });
}

// ---- Task 1

// A square 1-2-3-4 with the diagonal 1-3; distinct weights, so one lightest tree: 1-2, 2-3, 1-4 (6).
const char* const kSquare = "4\n0 1 4 3\n1 0 2 0\n4 2 0 5\n3 0 5 0\n";
// {1, 2} joined by 3 and {3, 4} joined by 1.
const char* const kTwoPieces = "4\n0 3 0 0\n3 0 0 0\n0 0 0 1\n0 0 1 0\n";

TEST(TreeAnswer, FaultsOfAnswersOnSmallGraphs)
{
    const struct {
        const char* name;
        const char* graph;
        const char* answer;
        std::vector<Expected> faults;
    } cases[] = {
        { "the tree as pairs i-j", kSquare, "1-2 2-3 1-4", {} },
        { "pairs i j one to a line, either way round", kSquare, "2 1\n3 2\n\n1 4  # the last one\n", {} },
        { "braces and commas", kSquare, "{1-2, 2-3, 1-4}", {} },
        { "the weight matrix", kSquare, "0 1 0 3\n1 0 2 0\n0 2 0 0\n3 0 0 0\n", {} },
        { "the weight matrix under its count", kSquare, "4\n0 1 0 3\n1 0 2 0\n0 2 0 0\n3 0 0 0\n", {} },
        { "an edge the graph lacks", kSquare, "1-2 2-4 1-4 3-1", { { "not-an-edge", {}, { { 2, 4 } } } } },
        { "a loop the graph lacks", kSquare, "1-1 1-2 2-3 1-4", { { "not-an-edge", {}, { { 1, 1 } } } } },
        { "an edge that closes a cycle", kSquare, "1-2 2-3 1-3 1-4",
            { { "cycle", { 1, 2, 3 }, { { 1, 2 }, { 2, 3 }, { 1, 3 } } } } },
        { "vertices left out", kSquare, "1-2 2-3", { { "not-spanning", { 4 }, {} } } },
        { "edges that miss vertex 1", kSquare, "2-3 3-4", { { "not-spanning", { 2, 3, 4 }, {} } } },
        { "nothing given", kSquare, "# no idea\n", { { "not-spanning", { 2, 3, 4 }, {} } } },
        { "heavier than the lightest: the first of the largest exchanges", kSquare, "1-2 1-3 3-4",
            { { "not-minimal", {}, { { 1, 4 }, { 3, 4 } } } } },
        { "several faults at once", kSquare, "1-2 2-4 2-1 1-3 2-3",
            { { "not-an-edge", {}, { { 2, 4 } } }, { "cycle", { 2, 1, 3 }, { { 1, 2 }, { 1, 3 }, { 2, 3 } } },
                { "not-spanning", { 4 }, {} } } },
        { "not connected: the tree of vertex 1's component", kTwoPieces, "1-2", {} },
        { "not connected: an edge of another component", kTwoPieces, "1-2 3-4",
            { { "outside-component", {}, { { 3, 4 } } } } },
        { "a looped vertex: its loop is a cycle", "2\n5 1\n1 0\n", "1-1 1-2", { { "cycle", { 1 }, { { 1, 1 } } } } },
        { "no vertex, no edge", "0\n", "", {} },
        { "one vertex, its empty matrix", "1\n0\n", "0", {} },
    };
    for (const auto& c : cases)
        ExpectFaults(CheckTreeAnswer(Standart(c.graph), c.answer), c.faults, c.name);
}

TEST(TreeAnswer, ExplanationsNameWeightsAndTheCycle)
{
    const AnswerVerdict heavy = CheckTreeAnswer(Standart(kSquare), "1-2 1-3 3-4");
    ASSERT_EQ(heavy.Faults.size(), 1U);
    EXPECT_EQ(heavy.Faults[0].Text,
        "The tree weighs 10, but the lightest weighs 6. Adding 1-4 (weight 3) closes the cycle 1, 3, 4, 1; removing "
        "3-4 (weight 5) from it leaves a spanning tree that weighs 8.");
    const AnswerVerdict cycle = CheckTreeAnswer(Standart(kSquare), "1-2 2-3 1-3 1-4");
    EXPECT_EQ(cycle.Faults[0].Text, "1-3 closes the cycle 1, 2, 3, 1 with the edges before it; a tree has no cycle.");
    const AnswerVerdict apart = CheckTreeAnswer(Standart(kTwoPieces), "1-2");
    EXPECT_TRUE(HasNoteWith(apart, "spans vertex 1's component, {1, 2}")) << Describe(apart);
}

TEST(TreeAnswer, AnotherLightestTreeIsCorrectWithANoteOnPrimsStep)
{
    // All edges weigh 2: Prim from vertex 1 takes 1-2, then 1-3 (row order).
    const CStandartGraph triangle = Standart("3\n0 2 2\n2 0 2\n2 2 0\n");
    const AnswerVerdict other = CheckTreeAnswer(triangle, "1-2 2-3");
    EXPECT_TRUE(other.IsCorrect()) << Describe(other);
    EXPECT_TRUE(HasNoteWith(other, "its step 2 takes 1-3 (weight 2), which this tree does not hold"))
        << Describe(other);
    const AnswerVerdict prims = CheckTreeAnswer(triangle, "1-3 1-2");
    EXPECT_TRUE(prims.IsCorrect());
    EXPECT_TRUE(prims.Notes.empty()) << Describe(prims);
}

// The tree's matrix is the tree with its weights: an edge of another weight makes the answer wrong,
// however the two cells disagree; a cell left 0 on one side only is a note.
TEST(TreeAnswer, MatrixWithAWeightThatDiffersFromTheGraphIsWrong)
{
    const CStandartGraph square = Standart(kSquare);
    const AnswerVerdict v = CheckTreeAnswer(square, "0 1 0 3\n1 0 7 0\n0 7 0 0\n3 0 0 0\n");
    ExpectFaults(v, { { "wrong-weight", {}, { { 2, 3 } } } }, "one weight");
    EXPECT_EQ(v.Faults[0].Text,
        "The matrix gives 2-3 the weight 7 (the graph's edge weighs 2); a tree's matrix holds each edge with the "
        "graph's weight.");
    const AnswerVerdict two = CheckTreeAnswer(square, "0 9 0 3\n1 0 2 0\n0 2 0 0\n4 0 0 0\n");
    ExpectFaults(two, { { "wrong-weight", {}, { { 1, 2 }, { 1, 4 } } } }, "two edges");
    EXPECT_EQ(two.Faults[0].Text,
        "The matrix gives 1-2 the weight 9 in row 1 and 1 in row 2 (the graph's edge weighs 1) and 1-4 the weight 3 "
        "in row 1 and 4 in row 4 (the graph's edge weighs 3); a tree's matrix holds each edge with the graph's "
        "weight.");
    const AnswerVerdict oneSided = CheckTreeAnswer(square, "0 1 0 3\n1 0 2 0\n0 0 0 0\n3 0 0 0\n");
    EXPECT_TRUE(oneSided.IsCorrect()) << Describe(oneSided);
    EXPECT_TRUE(HasNoteWith(oneSided, "holds 2-3 in row 2 only")) << Describe(oneSided);
    const AnswerVerdict oneSidedWrong = CheckTreeAnswer(square, "0 1 0 3\n1 0 0 0\n0 6 0 0\n3 0 0 0\n");
    ExpectFaults(oneSidedWrong, { { "wrong-weight", {}, { { 2, 3 } } } }, "one side, wrong");
    EXPECT_EQ(oneSidedWrong.Faults[0].Text,
        "The matrix gives 2-3 the weight 6 (the graph's edge weighs 2); a tree's matrix holds each edge with the "
        "graph's weight.");
}

// ---- Syntax, for every task

TEST(AnswerSyntax, UnreadableAnswersSayWhere)
{
    const CStandartGraph square = Standart(kSquare);
    const CSharedGraph shared = Shared("2 2\n1 1\n1 0\n");
    const struct {
        int task;
        const char* answer;
        int line;
        int column;
        const char* reason;
    } cases[] = {
        { 1, "1-x", 1, 3, "'x' is not a whole number" },
        { 1, "1-2\n2-9", 2, 3, "vertex 9 is outside 1..4" },
        { 1, "1-0", 1, 3, "vertex 0 is outside 1..4" },
        // Of two vertices outside, the first in reading order is named, whichever the build.
        { 1, "1-2, 9-10", 1, 6, "vertex 9 is outside 1..4" },
        { 1, "9 10", 1, 1, "vertex 9 is outside 1..4" },
        { 1, "1 2 3", 1, 5, "a line without '-' holds one pair i j, and this one has 3 numbers" },
        { 1, "  3", 1, 3, "a pair needs two vertices, i-j or i j" },
        { 1, "1-2-3", 1, 4, "a pair joins two vertices; write a path as its pairs, such as 1-2, 2-3" },
        { 1, "1-2\n\n  3-", 3, 4, "'-' must stand between two vertices, as in 1-2" },
        { 1, "-1-2", 1, 1, "'-' must stand between two vertices, as in 1-2" },
        { 1, "1-2 3", 1, 5, "'3' is not part of a pair i-j; on a line with '-' every pair is written i-j" },
        { 1, "1-2 \xC3\xA9\xC3\xA9 2-3", 1, 5, "'\xC3\xA9\xC3\xA9' is not a whole number" },
        { 1, "\xC3\xA9-1x", 1, 1, "'\xC3\xA9' is not a whole number" },
        { 1, "1.5-2", 1, 1, "'1.5' is not a whole number" },
        { 1, "0 1 0 3\n1 0 2 0\n0 2 0 0\n3 0 0 300\n", 4, 7, "weight 300 is above 255" },
        { 1, "99999999999999999999-1", 1, 1, "vertex 99999999999999999999 is outside 1..4" },
        { 2, "1 3\n2-3", 2, 2, "'-' has no place in a support: list its vertices, as in 1 3" },
        { 2, "1 5", 1, 3, "vertex 5 is outside 1..4" },
        { 3, "1-5", 1, 3, "vertex 5 is outside 1..4" },
        { 3, "1 3 2 4", 1, 5, "a line without '-' holds one pair i j, and this one has 4 numbers" },
        { 4, "2, 3-4", 1, 5, "'-' has no place in a list of joints: list the vertices, as in 2 5" },
        { 4, "two", 1, 1, "'two' is not a whole number" },
    };
    for (const auto& c : cases) {
        const AnswerVerdict v = c.task == 3 ? CheckAnswer(3, shared, c.answer) : CheckAnswer(c.task, square, c.answer);
        EXPECT_FALSE(v.Readable) << c.answer;
        EXPECT_FALSE(v.IsCorrect()) << c.answer;
        EXPECT_TRUE(v.Faults.empty()) << c.answer;
        EXPECT_EQ(v.Task, c.task);
        EXPECT_EQ(v.Line, c.line) << c.answer;
        EXPECT_EQ(v.Column, c.column) << c.answer;
        EXPECT_EQ(v.Reason, c.reason) << c.answer;
    }
    const AnswerVerdict none = CheckTreeAnswer(Standart("0\n"), "1-1");
    EXPECT_EQ(none.Reason, "the graph has no vertex, so '1' names none");
}

TEST(AnswerSyntax, BytesOfAnyKindGiveAVerdict)
{
    const CStandartGraph square = Standart(kSquare);
    const CSharedGraph shared = Shared("2 2\n1 1\n1 0\n");
    std::mt19937 rng(20240601);
    const std::string alphabet = "0123456789-#{}, \n\r\t\xFF\x80x";
    for (int round = 0; round < 2000; ++round) {
        std::string answer;
        for (int k = static_cast<int>(rng() % 40); k > 0; --k)
            answer += rng() % 2 == 0 ? alphabet[rng() % alphabet.size()] : static_cast<char>(rng());
        for (int task = 1; task <= 4; ++task) {
            const AnswerVerdict v = task == 3 ? CheckAnswer(3, shared, answer) : CheckAnswer(task, square, answer);
            if (!v.Readable) {
                EXPECT_GE(v.Line, 1);
                EXPECT_GE(v.Column, 1);
            }
        }
    }
}

// ---- Task 2

// A triangle 1-2-3 with the pendant 3-4. The task lists {1, 2, 4}, {1, 3}, {2, 3}.
const char* const kTrianglePendant = "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n";

// The answer is the whole list; "one" marks the cases checked as one support alone, on the
// student's explicit choice.
const char* const kSixCycle = "6\n0 1 0 0 0 1\n1 0 1 0 0 0\n0 1 0 1 0 0\n0 0 1 0 1 0\n0 0 0 1 0 1\n1 0 0 0 1 0\n";

TEST(SupportsAnswer, FaultsOfAnswersOnSmallGraphs)
{
    const struct {
        const char* name;
        const char* graph;
        const char* answer;
        bool one;
        std::vector<Expected> faults;
    } cases[] = {
        { "one minimal support", kTrianglePendant, "1 3", true, {} },
        { "one in braces", kTrianglePendant, "{3, 1}", true, {} },
        { "an uncovered edge", kTrianglePendant, "1 2", true, { { "uncovered-edge", {}, { { 3, 4 } } } } },
        { "the empty support leaves every edge", kTrianglePendant, "{}", true,
            { { "uncovered-edge", {}, { { 1, 2 }, { 1, 3 }, { 2, 3 }, { 3, 4 } } } } },
        { "vertices that can be dropped", kTrianglePendant, "1 2 3", true, { { "not-minimal", { 1, 2 }, {} } } },
        { "everything", kTrianglePendant, "1 2 3 4", true, { { "not-minimal", { 1, 2, 3, 4 }, {} } } },
        { "one right support is not the list", kTrianglePendant, "1 3", false, { { "missing", { 1, 2, 4 }, {} } } },
        { "one line on the 6-cycle is not its 5 supports", kSixCycle, "1 3 5\n", false,
            { { "missing", { 1, 2, 4, 5 }, {} } } },
        { "the whole list", kTrianglePendant, "1 2 4\n1 3\n2 3\n", false, {} },
        { "a list one short", kTrianglePendant, "1 2 4\n1 3\n", false, { { "missing", { 2, 3 }, {} } } },
        { "an empty list", kTrianglePendant, "# none\n", false, { { "missing", { 1, 2, 4 }, {} } } },
        // Written twice, a support is still one support of the list: a note, not a fault.
        { "a support twice", kTrianglePendant, "1 2 4\n1 3\n2 3\n3 1\n", false, {} },
        { "a wrong support in the list", kTrianglePendant, "1 2 4\n1 2 3\n2 3\n", false,
            { { "not-minimal", { 1, 2 }, {} }, { "missing", { 1, 3 }, {} } } },
        { "no edge: the empty support", "2\n0 0\n0 0\n", "{}", false, {} },
        { "no edge: an isolated vertex can be dropped", "2\n0 0\n0 0\n", "2", true, { { "not-minimal", { 2 }, {} } } },
        // Only vertex 1 covers its loop, so {1} is the one minimal support, and 1 is never dropped.
        { "a loop: an empty list misses its vertex", "2\n1 0\n0 0\n", "", false, { { "missing", { 1 }, {} } } },
        { "a loop: the support of its vertex", "2\n1 0\n0 0\n", "1", false, {} },
        { "a loop: its vertex alone", "2\n1 0\n0 0\n", "1", true, {} },
        { "a loop: its vertex with an isolated one", "2\n1 0\n0 0\n", "1 2", true, { { "not-minimal", { 2 }, {} } } },
        { "a loop left uncovered", "3\n1 1 0\n1 0 1\n0 1 0\n", "2", true, { { "uncovered-edge", {}, { { 1, 1 } } } } },
        { "a loop and an edge left uncovered", "3\n1 1 0\n1 0 1\n0 1 0\n", "3", true,
            { { "uncovered-edge", {}, { { 1, 2 } } }, { "uncovered-edge", {}, { { 1, 1 } } } } },
        { "loops left uncovered", "3\n1 0 0\n0 1 0\n0 0 1\n", "{2}", true,
            { { "uncovered-edge", {}, { { 1, 1 }, { 3, 3 } } } } },
        // 1 needs no chosen neighbour: both {1, 2} and {1, 3} are minimal.
        { "a looped end of a path: the whole list", "3\n1 1 0\n1 0 1\n0 1 0\n", "1 2\n1 3\n", false, {} },
        { "a looped end of a path: the old list", "3\n1 1 0\n1 0 1\n0 1 0\n", "1 3", false,
            { { "missing", { 1, 2 }, {} } } },
        { "a looped vertex is never dropped", "2\n1 1\n1 1\n", "1 2", true, {} },
    };
    for (const auto& c : cases) {
        const CStandartGraph g = Standart(c.graph);
        ExpectFaults(c.one ? CheckOneSupportAnswer(g, c.answer) : CheckSupportsAnswer(g, c.answer), c.faults, c.name);
    }
}

TEST(SupportsAnswer, OneSupportIsOneLine)
{
    const CStandartGraph g = Standart(kTrianglePendant);
    const AnswerVerdict two = CheckOneSupportAnswer(g, "1 3\n# and\n2 3\n");
    EXPECT_FALSE(two.Readable);
    EXPECT_EQ(two.Line, 3);
    EXPECT_EQ(two.Reason, "one support is checked at a time, and this is a second line; check the whole list instead");
    const AnswerVerdict none = CheckOneSupportAnswer(g, "# nothing\n");
    EXPECT_FALSE(none.Readable);
    EXPECT_EQ(none.Line, 1);
    EXPECT_EQ(
        none.Reason, "the answer names no support: write its vertices on one line, as in 1 3, or {} for the empty one");
    EXPECT_EQ(CheckOneSupportAnswer(g, "1 2").Faults[0].Text,
        "The support leaves the edge 3-4 uncovered: neither end of it is in {1, 2}.");
}

TEST(SupportsAnswer, ListFaultsNameTheirLinesAndOrderIsANote)
{
    const CStandartGraph g = Standart(kTrianglePendant);
    const AnswerVerdict twice = CheckSupportsAnswer(g, "1 2 4\n1 3\n\n2 3\n3 1\n");
    EXPECT_TRUE(twice.IsCorrect()) << Describe(twice);
    EXPECT_EQ(twice.Notes,
        std::vector<std::string>({ "The support {1, 3} is listed 2 times, on lines 2 and 5; it counts once." }));

    const AnswerVerdict wrong = CheckSupportsAnswer(g, "1 2 4\n1 2 3\n2 3\n");
    EXPECT_EQ(wrong.Faults[0].Line, 2);
    EXPECT_EQ(wrong.Faults[0].Text,
        "Vertices 1 and 2 can each be dropped from the support on line 2 {1, 2, 3}: every edge at each of them has its "
        "other end in the support.");
    EXPECT_EQ(wrong.Faults[1].Text, "1 of the 3 minimal supports is missing: {1, 3}.");

    const AnswerVerdict shuffled = CheckSupportsAnswer(g, "2 3\n1 2 4\n1 3\n");
    EXPECT_TRUE(shuffled.IsCorrect()) << Describe(shuffled);
    EXPECT_TRUE(HasNoteWith(shuffled, "another order than the report's")) << Describe(shuffled);
    EXPECT_FALSE(HasNoteWith(CheckSupportsAnswer(g, "1 2 4\n1 3\n2 3\n"), "order"));
}

TEST(SupportsAnswer, ManyMissingAreCountedAndTheFirstNamed)
{
    // Three disjoint triangles: 27 supports. Listing none names the first three of the report.
    const CStandartGraph g
        = Standart("9\n0 1 1 0 0 0 0 0 0\n1 0 1 0 0 0 0 0 0\n1 1 0 0 0 0 0 0 0\n0 0 0 0 1 1 0 0 0\n0 0 0 1 0 1 0 0 0\n"
                   "0 0 0 1 1 0 0 0 0\n0 0 0 0 0 0 0 1 1\n0 0 0 0 0 0 1 0 1\n0 0 0 0 0 0 1 1 0\n");
    const AnswerVerdict v = CheckSupportsAnswer(g, "");
    ASSERT_EQ(v.Faults.size(), 1U);
    EXPECT_EQ(v.Faults[0].Text,
        "27 of the 27 minimal supports are missing; the first in the report's order are {1, 2, 4, 5, 7, 8}, "
        "{1, 2, 4, 5, 7, 9} and {1, 2, 4, 5, 8, 9}.");
}

// ---- Task 3

// First part {1, 2}, second part {3, 4}; edges 1-3, 1-4, 2-3. The largest matching is 1-4, 2-3.
const char* const kSmallBipartite = "2 2\n1 1\n1 0\n";

TEST(AnswerSyntax, ReadingStopsAtTheFirstPlaceThatCannotBeRead)
{
    // Whatever follows is never read: line 1 is already wrong.
    std::string lines;
    for (int k = 0; k < 1000; ++k)
        lines += "1\n";
    const AnswerVerdict v = CheckTreeAnswer(Standart(kSquare), lines + "x-y\n");
    EXPECT_FALSE(v.Readable);
    EXPECT_EQ(v.Line, 1);
    EXPECT_EQ(v.Reason, "a pair needs two vertices, i-j or i j");
    // A lone CR ends a line, as LF and CR LF do.
    const AnswerVerdict cr = CheckTreeAnswer(Standart(kSquare), "1-2\r\n2-3\r3-x");
    EXPECT_EQ(cr.Line, 3);
    EXPECT_EQ(cr.Column, 3);
    EXPECT_TRUE(CheckSupportsAnswer(Standart(kTrianglePendant), "1 2 4\r1 3\r2 3\r").IsCorrect());

    // Saved by an editor that marks UTF-8, or as UTF-16.
    EXPECT_TRUE(CheckTreeAnswer(Standart(kSquare),
        "\xEF\xBB\xBF"
        "1-2 2-3 1-4")
                    .IsCorrect());
    EXPECT_TRUE(CheckJointsAnswer(Standart("3\n0 1 0\n1 0 1\n0 1 0\n"),
        "\xEF\xBB\xBF"
        "2")
                    .IsCorrect());
    for (int task = 1; task <= 4; ++task) {
        const std::string utf16("\xFF\xFE"
                                "1\0-\0"
                                "2\0",
            8);
        const AnswerVerdict v = task == 3 ? CheckAnswer(3, Shared("2 2\n1 1\n1 0\n"), utf16)
                                          : CheckAnswer(task, Standart(kSquare), utf16);
        EXPECT_FALSE(v.Readable) << task;
        EXPECT_EQ(v.Line, 1);
        EXPECT_EQ(v.Column, 1);
        EXPECT_EQ(v.Reason, "UTF-16 text: save the file as plain text");
    }
}

TEST(AnswerNotes, ARepeatedThingIsSaidOnceWithItsCount)
{
    std::string pairs;
    for (int k = 0; k < 2500; ++k)
        pairs += "1-2 ";
    const AnswerVerdict tree = CheckTreeAnswer(Standart(kSquare), pairs + "2-3 2-1 1-4 3-2");
    EXPECT_TRUE(tree.IsCorrect()) << Describe(tree);
    EXPECT_EQ(tree.Notes,
        std::vector<std::string>(
            { "1-2 is written 2,501 times; it counts once.", "2-3 is written 2 times; it counts once." }));

    const AnswerVerdict matching = CheckMatchingAnswer(Shared("2 2\n1 1\n1 0\n"), "1-4 2-3 4-1 1-4");
    EXPECT_TRUE(matching.IsCorrect()) << Describe(matching);
    EXPECT_EQ(matching.Notes.front(), "1-4 is written 3 times; it counts once.");

    const AnswerVerdict joints = CheckJointsAnswer(Standart("3\n0 1 0\n1 0 1\n0 1 0\n"), "2 2\n2");
    EXPECT_TRUE(joints.IsCorrect()) << Describe(joints);
    EXPECT_EQ(joints.Notes, std::vector<std::string>({ "Vertex 2 is written 3 times; it counts once." }));

    const CStandartGraph g = Standart(kTrianglePendant);
    const AnswerVerdict one = CheckOneSupportAnswer(g, "1 3 1 1 3");
    EXPECT_TRUE(one.IsCorrect()) << Describe(one);
    EXPECT_EQ(one.Notes,
        std::vector<std::string>({ "Vertex 1 is written 3 times on line 1; it counts once.",
            "Vertex 3 is written 2 times on line 1; it counts once." }));

    // A support on many lines is one note that names its first lines, and the notes on vertices
    // written twice stop at a hundred, the rest counted.
    std::string list = "1 2 4\n";
    for (int k = 0; k < 150; ++k)
        list += "1 3 3\n";
    const AnswerVerdict many = CheckSupportsAnswer(g, list + "2 3\n");
    EXPECT_TRUE(many.IsCorrect()) << Describe(many);
    ASSERT_EQ(many.Notes.size(), 102u) << Describe(many);
    EXPECT_EQ(many.Notes[99], "Vertex 3 is written 2 times on line 101; it counts once.");
    EXPECT_EQ(
        many.Notes[100], "Vertices are written more than once on 50 more lines too; each counts once on its line.");
    EXPECT_EQ(many.Notes[101],
        "The support {1, 3} is listed 150 times, on lines 2, 3, 4, 5, 6, 7, 8, 9 and 142 more; it counts once.");
}

TEST(AnswerNotes, ThousandsOfFaultsAreExplainedForTheFirstHundred)
{
    // K20 named as a path first, then every other pair: 171 edges close a cycle.
    std::string graph = "20\n";
    for (int i = 1; i <= 20; ++i) {
        for (int j = 1; j <= 20; ++j)
            graph += i == j ? "0 " : "1 ";
        graph += "\n";
    }
    std::string pairs;
    for (int i = 1; i < 20; ++i)
        pairs += std::to_string(i) + "-" + std::to_string(i + 1) + " ";
    for (int i = 1; i <= 20; ++i)
        for (int j = i + 2; j <= 20; ++j)
            pairs += std::to_string(i) + "-" + std::to_string(j) + " ";
    const AnswerVerdict tree = CheckTreeAnswer(Standart(graph), pairs);
    ASSERT_EQ(tree.Faults.size(), 101u);
    // Pairs from vertex 1 close 18 cycles, from 2 17, ... so the hundredth edge is 7-15.
    EXPECT_EQ(tree.Faults[99].Edges.back(), std::make_pair(7, 15));
    const AnswerFault& rest = tree.Faults[100];
    EXPECT_EQ(VerdictKindText(rest.Kind), "cycle");
    EXPECT_EQ(rest.Edges.size(), 71u);
    EXPECT_EQ(rest.Edges.front(), std::make_pair(7, 16));
    EXPECT_EQ(rest.Text,
        "7-16, 7-17, 7-18, 7-19, 7-20, 8-10, 8-11, 8-12 and 63 more also close cycles with the edges before them; a "
        "tree has no cycle.");

    // Eight isolated vertices: every set but the empty one is no minimal support; 150 of them
    // twice over.
    const CStandartGraph isolated = Standart("8\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n"
                                             "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n");
    std::string sets;
    for (int mask = 1; mask < 256; ++mask) {
        std::string line;
        for (int v = 1; v <= 8; ++v)
            if ((mask >> (v - 1)) & 1)
                line += std::to_string(v) + " ";
        sets += line + "\n";
        if (mask <= 150)
            sets += line + "\n";
    }
    const AnswerVerdict supports = CheckSupportsAnswer(isolated, sets);
    std::size_t notMinimal = 0;
    for (const AnswerFault& fault : supports.Faults)
        notMinimal += VerdictKindText(fault.Kind) == "not-minimal";
    EXPECT_EQ(notMinimal, 100u);
    // Sets written twice are notes, not faults.
    EXPECT_TRUE(std::none_of(supports.Faults.begin(), supports.Faults.end(),
        [](const AnswerFault& fault) { return VerdictKindText(fault.Kind) == "duplicate"; }));
    EXPECT_EQ(std::count_if(supports.Notes.begin(), supports.Notes.end(),
                  [](const std::string& note) { return note.find("; it counts once.") != std::string::npos; }),
        100);
    EXPECT_TRUE(HasNoteWith(supports,
        "The supports on 155 more lines, 201, 203, 205, 207, 209, 211, 213, 215 and 147 "
        "more, are no minimal supports either; the first 100 are explained."))
        << Describe(supports);
    EXPECT_TRUE(HasNoteWith(supports, "50 more supports are listed more than once too; the first 100 are named."))
        << Describe(supports);
}

TEST(MatchingAnswer, FaultsOfAnswersOnSmallGraphs)
{
    const struct {
        const char* name;
        const char* graph;
        const char* answer;
        std::vector<Expected> faults;
    } cases[] = {
        { "the largest matching", kSmallBipartite, "1-4 2-3", {} },
        { "written second part first", kSmallBipartite, "3 2\n4 1", {} },
        { "too small: the augmenting path", kSmallBipartite, "1-3",
            { { "not-largest", { 2, 3, 1, 4 }, { { 2, 3 }, { 1, 3 }, { 1, 4 } } } } },
        { "empty: a path of one edge", kSmallBipartite, "", { { "not-largest", { 1, 3 }, { { 1, 3 } } } } },
        { "both ends in one part", kSmallBipartite, "1-2 3-4",
            { { "wrong-part", { 1, 2, 3, 4 }, { { 1, 2 }, { 3, 4 } } } } },
        { "a vertex with itself", kSmallBipartite, "3-3", { { "wrong-part", { 3 }, { { 3, 3 } } } } },
        { "not an edge", kSmallBipartite, "2-4 1-3", { { "not-an-edge", {}, { { 2, 4 } } } } },
        { "two pairs at a first-part vertex", kSmallBipartite, "1-3 1-4",
            { { "shared-vertex", { 1 }, { { 1, 3 }, { 1, 4 } } } } },
        { "two pairs at a second-part vertex", kSmallBipartite, "1-3 2-3",
            { { "shared-vertex", { 3 }, { { 1, 3 }, { 2, 3 } } } } },
        { "no edge: the empty matching", "2 1\n0\n0\n", "", {} },
        { "an empty part", "0 3\n", "", {} },
    };
    for (const auto& c : cases)
        ExpectFaults(CheckMatchingAnswer(Shared(c.graph), c.answer), c.faults, c.name);
}

TEST(MatchingAnswer, LargestIsProvedByACoverAndAnotherLargestIsCorrect)
{
    const AnswerVerdict v = CheckMatchingAnswer(Shared(kSmallBipartite), "1-4 2-3");
    EXPECT_TRUE(HasNoteWith(v, "No matching has more than 2 pairs: the vertices 1 and 2 touch every edge"))
        << Describe(v);
    EXPECT_FALSE(HasNoteWith(v, "another largest matching")) << Describe(v);

    // Complete 2 x 2: the task pairs 1-3 and 2-4.
    const AnswerVerdict other = CheckMatchingAnswer(Shared("2 2\n1 1\n1 1\n"), "1-4, 2-3");
    EXPECT_TRUE(other.IsCorrect()) << Describe(other);
    EXPECT_TRUE(HasNoteWith(other, "The task's method finds another largest matching: 1-3 and 2-4."))
        << Describe(other);

    const AnswerVerdict small = CheckMatchingAnswer(Shared(kSmallBipartite), "1-3");
    EXPECT_EQ(small.Faults[0].Text,
        "A larger matching exists: the path 2, 3, 1, 4 joins two unmatched vertices, 2 and 4, by edges that are in "
        "turn "
        "outside and inside the matching; swapping them gives 2 pairs instead of 1 (the largest has 2).");
}

// ---- Task 4

// The path 1-2-3 and the triangle 3-4-5: joints 2 and 3.
const char* const kPathTriangle = "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 1\n0 0 1 0 1\n0 0 1 1 0\n";
// The path 1-2-3 and the isolated vertex 4: joint 2.
const char* const kPathIsolated = "4\n0 1 0 0\n1 0 1 0\n0 1 0 0\n0 0 0 0\n";

TEST(JointsAnswer, FaultsOfAnswersOnSmallGraphs)
{
    const struct {
        const char* name;
        const char* graph;
        const char* answer;
        std::vector<Expected> faults;
    } cases[] = {
        { "the joints", kPathTriangle, "2 3", {} },
        { "in another order, over lines", kPathTriangle, "3\n2\n", {} },
        { "one missing", kPathTriangle, "2", { { "missing", { 3 }, {} } } },
        { "both missing", kPathTriangle, "", { { "missing", { 2 }, {} }, { "missing", { 3 }, {} } } },
        { "one too many", kPathTriangle, "4 2 3", { { "not-a-joint", { 4 }, {} } } },
        { "an isolated vertex is no joint", kPathIsolated, "2 4", { { "not-a-joint", { 4 }, {} } } },
        { "a cycle has none", "3\n0 1 1\n1 0 1\n1 1 0\n", "", {} },
        { "no vertex", "0\n", "", {} },
    };
    for (const auto& c : cases)
        ExpectFaults(CheckJointsAnswer(Standart(c.graph), c.answer), c.faults, c.name);
}

TEST(JointsAnswer, ExplanationsGiveTheComponentCounts)
{
    const AnswerVerdict missing = CheckJointsAnswer(Standart(kPathTriangle), "2");
    EXPECT_EQ(missing.Faults[0].Text,
        "Vertex 3 is a joint and is not listed: removing it splits its component into {1, 2} and {4, 5}.");
    const AnswerVerdict isolated = CheckJointsAnswer(Standart(kPathIsolated), "2 4");
    EXPECT_EQ(isolated.Faults[0].Text,
        "Vertex 4 is not a joint: without it the graph has 1 component, and with it 2; a joint is a vertex whose "
        "removal raises the count.");
}

// ---- What the tasks produce is accepted; other optimal answers are too

std::string TreeText(const CStandartGraph& tree)
{
    std::string text;
    for (int i = 1; i <= tree.Count; ++i)
        for (int j = i + 1; j <= tree.Count; ++j)
            if (tree.Matrix[i][j] != 0)
                text += std::to_string(i) + "-" + std::to_string(j) + "\n";
    return text;
}

std::string SetText(const CSet& set, int flag)
{
    std::string text = "{";
    for (int v = 1; v <= set.Count; ++v)
        if ((set.Items[v] != 0) == (flag != 0))
            text += std::to_string(v) + " ";
    return text + "}\n";
}

// Kruskal's method with ties in reverse row order, over vertex 1's component: a lightest tree that
// often differs from Prim's.
Edges KruskalTree(const CStandartGraph& g)
{
    std::vector<std::tuple<int, int, int>> edges;
    for (int i = 1; i <= g.Count; ++i)
        for (int j = i + 1; j <= g.Count; ++j)
            if (g.Matrix[i][j] != 0)
                edges.emplace_back(g.Matrix[i][j], -i, -j);
    std::sort(edges.begin(), edges.end());
    std::vector<int> root(g.Count + 1);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int v) {
        while (root[v] != v)
            v = root[v];
        return v;
    };
    Edges tree;
    for (const auto& [w, i, j] : edges)
        if (find(-i) != find(-j)) {
            root[find(-i)] = find(-j);
            tree.emplace_back(-i, -j);
        }
    Edges inComponent;
    for (const auto& e : tree)
        if (find(e.first) == find(1))
            inComponent.push_back(e);
    return inComponent;
}

std::string PairsText(const Edges& edges)
{
    std::string text;
    for (const auto& [a, b] : edges)
        text += std::to_string(a) + "-" + std::to_string(b) + ", ";
    return text;
}

TEST(AnswerCheck, TheTasksOwnResultsAndOtherOptimalAnswersAreCorrect)
{
    for (std::uint64_t seed = 1; seed <= 80; ++seed) {
        ExerciseOptions options;
        options.Seed = seed;
        options.Vertices = 1 + static_cast<int>(seed % 14);
        options.Density = 0.15 + static_cast<double>(seed % 5) / 8.0;
        options.MaxWeight = 1 + static_cast<int>(seed % 4); // few weights: many ties
        const CStandartGraph g = GenerateStandartGraph(options, false);

        CFirstTask first;
        first.Reset();
        first.Graph = g;
        first.Solve();
        const AnswerVerdict prim = CheckTreeAnswer(g, TreeText(first.Tree));
        EXPECT_TRUE(prim.IsCorrect()) << "seed " << seed << Describe(prim);
        const AnswerVerdict kruskal = CheckTreeAnswer(g, PairsText(KruskalTree(g)));
        EXPECT_TRUE(kruskal.IsCorrect()) << "seed " << seed << Describe(kruskal);

        CSecondTask second;
        second.Reset();
        second.Graph = g;
        second.Solve();
        std::string list;
        std::string reversed;
        for (const CSet& s : second.Supports) {
            list += SetText(s, 1);
            reversed = SetText(s, 1) + reversed;
        }
        const AnswerVerdict supports = CheckSupportsAnswer(g, list);
        EXPECT_TRUE(supports.IsCorrect()) << "seed " << seed << Describe(supports);
        EXPECT_TRUE(CheckSupportsAnswer(g, reversed).IsCorrect()) << "seed " << seed;
        for (const CSet& s : second.Supports)
            EXPECT_TRUE(CheckOneSupportAnswer(g, SetText(s, 1)).IsCorrect()) << "seed " << seed;

        CFourthTask fourth;
        fourth.Reset();
        fourth.Graph = g;
        fourth.Solve();
        std::string joints = SetText(fourth.Joints, 1);
        joints = joints == "{}\n" ? "" : joints;
        const AnswerVerdict j = CheckJointsAnswer(g, joints);
        EXPECT_TRUE(j.IsCorrect()) << "seed " << seed << Describe(j);

        options.FirstPart = 1 + static_cast<int>(seed % 6);
        options.SecondPart = 1 + static_cast<int>(seed / 3 % 7);
        const CSharedGraph b = GenerateSharedGraph(options);
        CThirdTask third;
        third.Reset();
        third.Graph = b;
        third.Solve();
        Edges matched;
        for (int i = 1; i <= b.FirstPart; ++i)
            for (int k = b.FirstPart + 1; k <= b.Count; ++k)
                if (third.Matching.Matrix[i][k] != 0)
                    matched.emplace_back(k, i);
        const AnswerVerdict m = CheckMatchingAnswer(b, PairsText(matched));
        EXPECT_TRUE(m.IsCorrect()) << "seed " << seed << Describe(m);
    }
}

// Kuhn's augmenting search from the last first-part vertex down, trying the highest neighbour first:
// a largest matching found another way than the task's.
Edges ReverseKuhn(const CSharedGraph& g)
{
    std::vector<int> mate(g.Count + 1, 0);
    std::function<bool(int, std::vector<bool>&)> grow = [&](int u, std::vector<bool>& seen) {
        for (int w = g.Count; w > g.FirstPart; --w)
            if (g.Matrix[u][w] != 0 && !seen[w]) {
                seen[w] = true;
                if (mate[w] == 0 || grow(mate[w], seen)) {
                    mate[w] = u;
                    return true;
                }
            }
        return false;
    };
    for (int u = g.FirstPart; u >= 1; --u) {
        std::vector<bool> seen(g.Count + 1, false);
        grow(u, seen);
    }
    Edges pairs;
    for (int w = g.FirstPart + 1; w <= g.Count; ++w)
        if (mate[w] != 0)
            pairs.emplace_back(mate[w], w);
    return pairs;
}

// ---- The explanations' claims hold on the graph

TEST(AnswerCheck, ClaimsOfTheFaultsHoldOnSeededGraphs)
{
    std::mt19937 rng(4242);
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        ExerciseOptions options;
        options.Seed = seed;
        options.Vertices = 2 + static_cast<int>(seed % 12);
        options.Density = 0.3 + static_cast<double>(seed % 3) / 5.0;
        const CStandartGraph g = GenerateStandartGraph(options, true);

        // A random spanning tree: the exchange must really lower its weight by what it says.
        std::vector<std::pair<int, int>> edges;
        for (int i = 1; i <= g.Count; ++i)
            for (int j = i + 1; j <= g.Count; ++j)
                if (g.Matrix[i][j] != 0)
                    edges.emplace_back(i, j);
        std::shuffle(edges.begin(), edges.end(), rng);
        std::vector<int> root(g.Count + 1);
        std::iota(root.begin(), root.end(), 0);
        auto find = [&](int v) {
            while (root[v] != v)
                v = root[v];
            return v;
        };
        std::set<std::pair<int, int>> tree;
        int weight = 0;
        for (const auto& [i, j] : edges)
            if (find(i) != find(j)) {
                root[find(i)] = find(j);
                tree.emplace(i, j);
                weight += g.Matrix[i][j];
            }
        const AnswerVerdict v = CheckTreeAnswer(g, PairsText(Edges(tree.begin(), tree.end())));
        if (!v.IsCorrect()) {
            ASSERT_EQ(v.Faults.size(), 1U) << Describe(v);
            ASSERT_EQ(VerdictKindText(v.Faults[0].Kind), "not-minimal");
            const auto add = v.Faults[0].Edges[0];
            const auto remove = v.Faults[0].Edges[1];
            EXPECT_EQ(tree.count(add), 0U);
            EXPECT_EQ(tree.erase(remove), 1U);
            tree.insert(add);
            EXPECT_LT(g.Matrix[add.first][add.second], g.Matrix[remove.first][remove.second]);
            const int lowered = weight - g.Matrix[remove.first][remove.second] + g.Matrix[add.first][add.second];
            EXPECT_NE(v.Faults[0].Text.find("weighs " + std::to_string(lowered) + "."), std::string::npos);
            // Still a spanning tree: it reads as one with no fault but, at most, the weight.
            const AnswerVerdict after = CheckTreeAnswer(g, PairsText(Edges(tree.begin(), tree.end())));
            for (const AnswerFault& f : after.Faults)
                EXPECT_EQ(VerdictKindText(f.Kind), "not-minimal") << "seed " << seed << ": " << f.Text;
        }

        // A random vertex set: uncovered edges have no end in it, a droppable vertex leaves a support.
        std::string set = "{";
        std::vector<bool> in(g.Count + 1, false);
        for (int u = 1; u <= g.Count; ++u)
            if (rng() % 3 != 0) {
                in[u] = true;
                set += std::to_string(u) + " ";
            }
        set += "}";
        const CStandartGraph plain = GenerateStandartGraph(options, false);
        for (const AnswerFault& f : CheckOneSupportAnswer(plain, set).Faults) {
            for (const auto& [a, b] : f.Edges) {
                EXPECT_NE(plain.Matrix[a][b], 0);
                EXPECT_FALSE(in[a] || in[b]) << f.Text;
            }
            for (const int u : f.Vertices) {
                ASSERT_EQ(VerdictKindText(f.Kind), "not-minimal");
                EXPECT_TRUE(in[u]);
                for (int w = 1; w <= plain.Count; ++w)
                    EXPECT_TRUE(plain.Matrix[u][w] == 0 || in[w]) << f.Text;
            }
        }

        // A random maximal matching: the augmenting path must really augment.
        options.FirstPart = 2 + static_cast<int>(seed % 6);
        options.SecondPart = 2 + static_cast<int>(seed / 2 % 6);
        const CSharedGraph b = GenerateSharedGraph(options);
        std::vector<std::pair<int, int>> pairs;
        for (int i = 1; i <= b.FirstPart; ++i)
            for (int k = b.FirstPart + 1; k <= b.Count; ++k)
                if (b.Matrix[i][k] != 0)
                    pairs.emplace_back(i, k);
        std::shuffle(pairs.begin(), pairs.end(), rng);
        std::vector<int> mate(b.Count + 1, 0);
        for (const auto& [i, k] : pairs)
            if (mate[i] == 0 && mate[k] == 0) {
                mate[i] = k;
                mate[k] = i;
            }
        Edges matching;
        for (int i = 1; i <= b.FirstPart; ++i)
            if (mate[i] != 0)
                matching.emplace_back(i, mate[i]);
        const AnswerVerdict m = CheckMatchingAnswer(b, PairsText(matching));
        if (!m.IsCorrect()) {
            ASSERT_EQ(m.Faults.size(), 1U) << Describe(m);
            const Vertices& path = m.Faults[0].Vertices;
            ASSERT_GE(path.size(), 2U);
            ASSERT_EQ(path.size() % 2, 0U);
            EXPECT_EQ(mate[path.front()], 0);
            EXPECT_EQ(mate[path.back()], 0);
            std::set<std::pair<int, int>> flipped(matching.begin(), matching.end());
            for (std::size_t k = 1; k < path.size(); ++k) {
                const int a = std::min(path[k - 1], path[k]);
                const int c = std::max(path[k - 1], path[k]);
                EXPECT_NE(b.Matrix[a][c], 0);
                EXPECT_EQ(flipped.count({ a, c }), k % 2 == 0 ? 1U : 0U) << "edges alternate";
                if (!flipped.erase({ a, c }))
                    flipped.emplace(a, c);
            }
            const AnswerVerdict after = CheckMatchingAnswer(b, PairsText(Edges(flipped.begin(), flipped.end())));
            for (const AnswerFault& f : after.Faults)
                EXPECT_EQ(VerdictKindText(f.Kind), "not-largest") << f.Text;
            EXPECT_EQ(flipped.size(), matching.size() + 1);
        } else {
            const AnswerVerdict other = CheckMatchingAnswer(b, PairsText(ReverseKuhn(b)));
            EXPECT_TRUE(other.IsCorrect()) << "seed " << seed << Describe(other);
        }
    }
}

// A single support checked alone is correct exactly when the task lists it, loops included; as the
// whole answer it is correct only when it is the task's one support.
TEST(SupportsAnswer, OneSupportIsCorrectExactlyWhenTheTaskListsIt)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 40; ++round) {
        const int n = 1 + round % 7;
        std::string text = std::to_string(n) + "\n";
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j)
                text += (j >= i && rng() % (i == j ? 5 : 2) == 0) ? "1 " : "0 ";
            text += "\n";
        }
        const CStandartGraph g = Standart(text);
        CSecondTask task;
        task.Reset();
        task.Graph = g;
        task.Solve();
        std::set<std::string> listed;
        for (const CSet& s : task.Supports)
            listed.insert(SetText(s, 1));
        for (int code = 0; code < (1 << n); ++code) {
            CSet s;
            s.Count = static_cast<std::uint8_t>(n);
            for (int v = 1; v <= n; ++v)
                s.Items[v] = static_cast<std::uint8_t>((code >> (v - 1)) & 1);
            const std::string answer = SetText(s, 1);
            EXPECT_EQ(CheckOneSupportAnswer(g, answer).IsCorrect(), listed.count(answer) == 1) << text << answer;
            EXPECT_EQ(CheckSupportsAnswer(g, answer).IsCorrect(), listed == std::set { answer }) << text << answer;
        }
    }
}

// A line of plain vertex numbers is read in one pass, any other token by token. Each random answer
// is checked as written and again with "#" before every line's end, which sends each line through
// the tokens (the comment says nothing): the verdicts agree to the last fault, note and column.
TEST(SupportsAnswer, PlainLinesAndTokenizedLinesGiveTheSameVerdict)
{
    // A star on 70 vertices, so that sets reach past vertex 64.
    std::string star = "70\n";
    for (int i = 1; i <= 70; ++i) {
        for (int j = 1; j <= 70; ++j)
            star += (i == 1) != (j == 1) ? "1 " : "0 ";
        star += "\n";
    }
    const std::vector<CStandartGraph> graphs = { Standart(kTrianglePendant), Standart(kSixCycle),
        Standart("3\n1 1 0\n1 0 1\n0 1 0\n"), Standart(star), Standart("0\n") };
    const std::vector<std::string> separators = { " ", " ", " ", "  ", "\t", ",", ", ", "{", "}", " {", "} " };
    const std::vector<std::string> noise = { "-", "1-2", "x", "\xC3\xA9", "0", "007", "1000000", "99999999999", "\v" };
    const std::vector<std::string> ends = { "\n", "\n", "\r\n", "\r" };
    std::mt19937 rng(20270103);
    const auto pick = [&rng](const std::vector<std::string>& from) { return from[rng() % from.size()]; };
    for (int round = 0; round < 3000; ++round) {
        const CStandartGraph& g = graphs[static_cast<std::size_t>(round) % graphs.size()];
        const int n = g.VertexCount();
        std::string answer;
        std::string tokenized;
        const int lines = 1 + static_cast<int>(rng() % 6);
        for (int line = 0; line < lines; ++line) {
            std::string text;
            const unsigned shape = rng() % 10;
            if (shape == 0) {
                text = rng() % 2 == 0 ? "{}" : "  ";
            } else {
                // Mostly vertices of the graph, some written twice; now and then one outside it or
                // something that is no vertex at all.
                for (int k = static_cast<int>(rng() % 8); k >= 0; --k) {
                    if (!text.empty() || rng() % 4 == 0)
                        text += shape < 6 ? " " : pick(separators);
                    text += shape >= 8 && rng() % 3 == 0 ? pick(noise)
                                                         : std::to_string(rng() % static_cast<unsigned>(n + 2));
                }
                if (shape >= 6 && rng() % 3 == 0)
                    text += pick(separators);
            }
            const bool last = line + 1 == lines;
            const std::string end = last && rng() % 2 == 0 ? "" : pick(ends);
            answer += text + end;
            tokenized += text + "#" + end;
        }
        const AnswerVerdict plain = CheckSupportsAnswer(g, answer);
        const AnswerVerdict read = CheckSupportsAnswer(g, tokenized);
        EXPECT_EQ(VerdictLines(plain), VerdictLines(read)) << answer;
        EXPECT_EQ(plain.Faults, read.Faults) << answer;
        EXPECT_EQ(VerdictLines(CheckOneSupportAnswer(g, answer)), VerdictLines(CheckOneSupportAnswer(g, tokenized)))
            << answer;
    }
}

// ---- What the command line and the dialog take from a verdict

TEST(AnswerVerdict, LinesDocumentAndExitStatus)
{
    const AnswerVerdict right = CheckTreeAnswer(Standart(kSquare), "1-2 2-3 1-4");
    EXPECT_EQ(VerdictLines(right), std::vector<std::string> { "Correct." });
    EXPECT_EQ(VerdictExitStatus(right), 0);
    EXPECT_TRUE(ToDocument(right).Correct);

    const AnswerVerdict wrong = CheckTreeAnswer(Standart(kTwoPieces), "1-2 3-4 1-3");
    EXPECT_EQ(VerdictLines(wrong),
        (std::vector<std::string> { "Wrong: 2 faults.", "not-an-edge: 1-3 is not an edge of the graph.",
            "outside-component: 3-4 lies outside vertex 1's component {1, 2}; the tree asked for spans that "
            "component only.",
            "Note: The graph is not connected: the tree asked for spans vertex 1's component, {1, 2}, as the task "
            "builds it." }));
    EXPECT_EQ(VerdictExitStatus(wrong), 3);
    const VerdictDocument doc = ToDocument(wrong);
    EXPECT_EQ(doc.Task, 1);
    EXPECT_FALSE(doc.Correct);
    EXPECT_EQ(doc.Faults, wrong.Faults);
    EXPECT_EQ(doc.Notes, wrong.Notes);

    const AnswerVerdict unreadable = CheckJointsAnswer(Standart(kSquare), "1\n2 x");
    EXPECT_EQ(VerdictLines(unreadable),
        std::vector<std::string> { "Cannot read the answer: line 2, column 3: 'x' is not a whole number." });
    EXPECT_EQ(VerdictExitStatus(unreadable), 3);
    const VerdictDocument unread = ToDocument(unreadable);
    EXPECT_EQ(unread.Task, 4);
    EXPECT_FALSE(unread.Correct);
    ASSERT_EQ(unread.Faults.size(), 1U);
    EXPECT_EQ(VerdictKindText(unread.Faults[0].Kind), "cannot-read");
    EXPECT_EQ(unread.Faults[0].Text, "Cannot read the answer: line 2, column 3: 'x' is not a whole number.");
}

TEST(AnswerVerdict, EachTaskHasAFormatHintAndTheDispatchFitsTheGraph)
{
    for (int task = 1; task <= 4; ++task)
        EXPECT_FALSE(AnswerFormatHint(task).empty()) << task;
    EXPECT_TRUE(AnswerFormatHint(0).empty());
    EXPECT_TRUE(CheckAnswer(3, Shared(kSmallBipartite), "1-4 2-3").IsCorrect());
    EXPECT_THROW(CheckAnswer(3, Standart(kSquare), ""), std::invalid_argument);
    EXPECT_THROW(CheckAnswer(1, Shared(kSmallBipartite), ""), std::invalid_argument);
    EXPECT_THROW(CheckAnswer(5, Standart(kSquare), ""), std::invalid_argument);
}

TEST(AnswerCheck, TheGraphIsLeftAsItWas)
{
    const CStandartGraph g = Standart(kSquare);
    CStandartGraph copy = g;
    for (int task : { 1, 2, 4 })
        CheckAnswer(task, copy, "1 2");
    EXPECT_EQ(copy.Matrix, g.Matrix);
    EXPECT_EQ(copy.Items, g.Items);
    EXPECT_EQ(copy.Count, g.Count);
}

} // namespace
} // namespace kv
