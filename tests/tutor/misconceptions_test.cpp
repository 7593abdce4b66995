#include "tutor/misconceptions.h"

#include "tests/tutor/step_graphs.h"
#include "tutor/answer_check.h"
#include "tutor/exercise_properties.h"
#include "tutor/practice_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace kv {
namespace {

// Kruskal's order 3-4, 2-3, 1-2 against Prim's 1-2, 2-3, 3-4.
const char* const kKruskalPath = "4\n0 5 0 9\n5 0 4 0\n0 4 0 1\n9 0 1 0\n";
// Prim adds 1-2 and then 1-3; from vertex 2, added last, the lightest edge is 2-3 (5).
const char* const kNearestTriangle = "3\n0 1 2\n1 0 5\n2 5 0\n";
// Pass 3 ties 1-4 and 2-3 at 2: row order takes 1-4, column order 2-3, and vertex 5, added last,
// has only 4-5 (3) left.
const char* const kColumnTie = "5\n0 1 0 2 0\n1 0 2 0 1\n0 2 0 0 0\n2 0 0 0 3\n0 1 0 3 0\n";
// Supports {1, 2, 3}, {1, 5}, {2, 3, 4}: the smallest is {1, 5}, and vertex 1 (degree 3) is in the
// first two only.
const char* const kThreeSupports = "5\n0 1 1 1 0\n1 0 0 0 1\n1 0 0 0 1\n1 0 0 0 0\n0 1 1 0 0\n";
// Greedy 1-4, 3-5; labelling finds 2, 4, 1, 5, 3, 6, while 2, 4, 3, 6 goes back along unmatched 3-4.
const char* const kNonAlternating = "3 3\n1 1 0\n1 0 0\n1 1 1\n";
// Greedy 1-4, then 2, 4, 1, 5 flips 1-4 out; 3, 4, 1, 6 would use it as if it were still matched.
const char* const kFlipped = "3 3\n1 1 1\n1 0 0\n1 0 0\n";
// A triangle 1-2-3 with vertex 4 hanging from 3: the joint is 3; 1 and 2 have degree 2.
const char* const kTriangleTail = "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n";
// The path 1-2-3-4-5: the joints 2, 3 and 4, of which 3 has no leaf beside it.
const char* const kPath5 = "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 1\n0 0 0 1 0\n";
// The edge 1-2 and the triangle 3-4-5: two components, no joint.
const char* const kEdgeAndTriangle = "5\n0 1 0 0 0\n1 0 0 0 0\n0 0 0 1 1\n0 0 1 0 1\n0 0 1 1 0\n";

std::unique_ptr<CBaseGraph> Input(int task, const std::string& text)
{
    if (task == 3)
        return std::make_unique<CSharedGraph>(BipartiteOf(text));
    return std::make_unique<CStandartGraph>(GraphOf(text));
}

std::string CodeOf(const std::optional<FoundPattern>& pattern)
{
    return pattern ? std::string(MisconceptionCode(pattern->What)) : "none";
}

struct MovesCase {
    const char* name;
    int task;
    const char* graph;
    PracticeMode mode;
    const char* moves;
    // The pattern's code, or "none".
    const char* pattern;
};

// For each misconception: a student who holds it, a student who follows the method, and wrong
// moves of two kinds that no one misconception explains.
const MovesCase kMovesCases[] = {
    { "kruskal", 1, kKruskalPath, PracticeMode::Steps, "3-4\n2-3\n1-2\n", "kruskal-order" },
    // Turned down, 2-3 is named again once it leaves the tree: the feedback, not the belief, chose it.
    { "kruskal_names_again", 1, kKruskalPath, PracticeMode::Steps, "3-4\n2-3\n1-2\n3-2\n3-4\n", "kruskal-order" },
    { "kruskal_method", 1, kKruskalPath, PracticeMode::Steps, "1-2\n2-3\n3-4\n", "none" },
    { "kruskal_then_heavier", 1, kKruskalPath, PracticeMode::Steps, "3-4\n1-4\n1-2\n", "none" },
    { "nearest", 1, kNearestTriangle, PracticeMode::Steps, "1-2\n2-3\n1-3\n", "nearest-neighbour" },
    { "nearest_method", 1, kNearestTriangle, PracticeMode::Steps, "1-2\n1-3\n", "none" },
    { "nearest_and_not_an_edge", 1, kNearestTriangle, PracticeMode::Steps, "1-2\n2-3\n1-1\n1-3\n", "none" },
    { "column", 1, kColumnTie, PracticeMode::Steps, "1-2\n2-5\n2-3\n2-3\n", "column-ties" },
    { "column_method", 1, kColumnTie, PracticeMode::Steps, "1-2\n2-5\n1-4\n2-3\n", "none" },
    // The tie by column, then an edge the tree has no end of.
    { "column_and_kruskal", 1, kColumnTie, PracticeMode::Steps, "1-2\n2-5\n2-3\n3-4\n2-3\n", "none" },
    { "minimum", 2, kThreeSupports, PracticeMode::Supports, "{1, 5}\nnone\n", "minimum-supports" },
    { "highest_degree", 2, kThreeSupports, PracticeMode::Supports, "{1, 2, 3}\n{1, 5}\nnone\n",
        "highest-degree-support" },
    { "first_only", 2, kThreeSupports, PracticeMode::Supports, "{1, 2, 3}\nnone\n", "first-support-only" },
    { "supports_method", 2, kThreeSupports, PracticeMode::Supports, "{1, 2, 3}\n{1, 5}\n{2, 3, 4}\nnone\n", "none" },
    { "supports_mixed", 2, kThreeSupports, PracticeMode::Supports, "{1, 5}\n{1, 2, 3}\n{1}\n", "none" },
    // Decisions of the search say nothing of which supports the student counts.
    { "decisions", 2, kThreeSupports, PracticeMode::Steps, "1 take\n", "none" },
    { "not_alternating", 3, kNonAlternating, PracticeMode::Steps, "2 4 3 6\n", "not-alternating" },
    { "maximal", 3, kNonAlternating, PracticeMode::Steps, "none\n", "maximal-matching" },
    { "matching_method", 3, kNonAlternating, PracticeMode::Steps, "2 4 1 5 3 6\nnone\n", "none" },
    { "not_alternating_and_maximal", 3, kNonAlternating, PracticeMode::Steps, "2 4 3 6\nnone\n", "none" },
    { "not_flipped", 3, kFlipped, PracticeMode::Steps, "2 4 1 5\n3 4 1 6\n", "path-not-flipped" },
    // Finding a path first is no student who stops at a maximal matching.
    { "path_then_none", 3, kFlipped, PracticeMode::Steps, "2 4 1 5\nnone\n", "none" },
    { "degree_two", 4, kTriangleTail, PracticeMode::Steps, "1 joint\n1 not\n2 joint\n2 not\n3 joint\n4 not\n",
        "degree-two-joint" },
    { "joints_method", 4, kTriangleTail, PracticeMode::Steps, "1 not\n2 not\n3 joint\n4 not\n", "none" },
    { "leaf_neighbour", 4, kPath5, PracticeMode::Steps, "1 not\n2 joint\n3 not\n3 joint\n4 joint\n5 not\n",
        "leaf-neighbour-joint" },
    { "whole_graph", 4, kEdgeAndTriangle, PracticeMode::Steps,
        "1 joint\n1 not\n2 joint\n2 not\n3 joint\n3 not\n4 joint\n4 not\n5 joint\n5 not\n", "whole-graph-components" },
    // On the path, calling leaf 1 a joint follows none of the three rules.
    { "joints_mixed", 4, kPath5, PracticeMode::Steps, "1 joint\n1 not\n2 joint\n3 not\n3 joint\n4 joint\n5 not\n",
        "none" },
    // Another vertex named, or a move that cannot be read, is no evidence of anything.
    { "unscored_only", 4, kTriangleTail, PracticeMode::Steps, "2 joint\n1 j0int\n1 not\n", "none" },
};

TEST(PracticePattern, EachMisconceptionIsToldAndNothingElse)
{
    for (const MovesCase& c : kMovesCases) {
        SCOPED_TRACE(c.name);
        const auto graph = Input(c.task, c.graph);
        PracticeSession session(c.task, *graph, c.mode);
        PlayMoves(session, c.moves);
        EXPECT_EQ(CodeOf(PracticePattern(session)), c.pattern);
    }
}

// Told a move is wrong, a student sees the tree or matching as it stands and most often tries the
// belief again on it, with right steps between.
// 1-2 (1), 1-3 (2), 1-4 (3), 2-3 (5), 3-4 (6): from the vertex added last, 2-3 and then 3-4.
const char* const kNearestTwice = "4\n0 1 2 3\n1 0 5 0\n2 5 0 6\n3 0 6 0\n";
// kColumnTie with 1-6 (2): passes 3 and 4 both tie 2-3 with an edge first in row order.
const char* const kColumnTwice = "6\n0 1 0 2 0 2\n1 0 2 0 1 0\n0 2 0 0 0 0\n2 0 0 0 3 0\n0 1 0 3 0 0\n2 0 0 0 0 0\n";
// Supports {1, 2, 4, 5}, {1, 3, 4, 5}, {1, 3, 5, 6}, {2, 4, 7}, {3, 4, 7}, {3, 5, 6, 7}: the third and
// the last leave out vertex 4, the one of degree 3.
const char* const kTwoWithoutTheBusiest
    = "7\n0 0 0 0 0 0 1\n0 0 1 0 0 0 0\n0 1 0 1 0 0 0\n0 0 1 0 1 1 0\n0 0 0 1 0 0 1\n0 0 0 1 0 0 0\n"
      "1 0 0 0 1 0 0\n";
// Two copies of kNonAlternating and of kFlipped side by side: two augmenting paths each.
const char* const kNonAlternatingTwice
    = "6 6\n1 1 0 0 0 0\n1 0 0 0 0 0\n1 1 1 0 0 0\n0 0 0 1 1 0\n0 0 0 1 0 0\n0 0 0 1 1 1\n";
const char* const kFlippedTwice = "6 6\n1 1 1 0 0 0\n1 0 0 0 0 0\n1 0 0 0 0 0\n0 0 0 1 1 1\n0 0 0 1 0 0\n0 0 0 1 0 0\n";

const MovesCase kRepeatedCases[] = {
    { "kruskal", 1, "4\n0 5 0 0\n5 0 4 0\n0 4 0 1\n0 0 1 0\n", PracticeMode::Steps, "3-4\n1-2\n3-4\n2-3\n3-4\n",
        "kruskal-order" },
    { "kruskal_heavy_edge", 1, kKruskalPath, PracticeMode::Steps, "3-4\n1-2\n3-4\n2-3\n3-4\n", "kruskal-order" },
    { "nearest", 1, kNearestTwice, PracticeMode::Steps, "1-2\n2-3\n1-3\n3-4\n1-4\n", "nearest-neighbour" },
    // Not corrected yet, the student goes on from the own tree: 3-4 from vertex 3, which 2-3 brought in.
    { "nearest_own_tree", 1, kNearestTwice, PracticeMode::Steps, "1-2\n2-3\n3-4\n1-3\n", "nearest-neighbour" },
    { "column", 1, kColumnTwice, PracticeMode::Steps, "1-2\n2-5\n2-3\n2-3\n2-3\n", "column-ties" },
    { "minimum", 2, kThreeSupports, PracticeMode::Supports, "{1, 5}\n{1, 2, 3}\n{1, 5}\nnone\n{2, 3, 4}\nnone\n",
        "minimum-supports" },
    { "first_only", 2, kThreeSupports, PracticeMode::Supports, "{1, 2, 3}\nnone\n{1, 5}\nnone\n{2, 3, 4}\nnone\n",
        "first-support-only" },
    { "highest_degree", 2, kTwoWithoutTheBusiest, PracticeMode::Supports,
        "{1, 2, 4, 5}\n{1, 3, 4, 5}\n{2, 4, 7}\n{1, 3, 5, 6}\n{2, 4, 7}\n{3, 4, 7}\nnone\n{3, 5, 6, 7}\nnone\n",
        "highest-degree-support" },
    { "not_alternating", 3, kNonAlternatingTwice, PracticeMode::Steps,
        "2 7 3 9\n2 7 1 8 3 9\n5 10 6 12\n5 10 4 11 6 12\nnone\n", "not-alternating" },
    { "not_flipped", 3, kFlippedTwice, PracticeMode::Steps, "2 7 1 8\n3 7 1 9\n5 10 4 11\n6 10 4 12\nnone\n",
        "path-not-flipped" },
    { "maximal", 3, kNonAlternatingTwice, PracticeMode::Steps, "none\n2 7 1 8 3 9\nnone\n5 10 4 11 6 12\nnone\n",
        "maximal-matching" },
    { "degree_two", 4, kTriangleTail, PracticeMode::Steps, "1 joint\n1 not\n2 joint\n2 not\n3 joint\n4 not\n",
        "degree-two-joint" },
    { "leaf_neighbour", 4, kPath5, PracticeMode::Steps, "1 not\n2 joint\n3 not\n3 joint\n4 joint\n5 not\n",
        "leaf-neighbour-joint" },
    { "whole_graph", 4, kEdgeAndTriangle, PracticeMode::Steps, "1 joint\n1 not\n2 joint\n2 not\n3 joint\n3 not\n",
        "whole-graph-components" },
};

TEST(PracticePattern, ABeliefTriedAgainAfterEachCorrectionIsTold)
{
    for (const MovesCase& c : kRepeatedCases) {
        SCOPED_TRACE(c.name);
        const auto graph = Input(c.task, c.graph);
        PracticeSession session(c.task, *graph, c.mode);
        PlayMoves(session, c.moves);
        EXPECT_EQ(CodeOf(PracticePattern(session)), c.pattern);
    }
}

TEST(PracticePattern, TheSentenceNamesTheMovesItExplains)
{
    PracticeSession session(1, GraphOf(kKruskalPath));
    const std::vector<MoveRecord> records = PlayMoves(session, "# Kruskal\n3-4\n\n2-3\n1-2\n");
    const auto played = PracticePattern(session);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->Moves, (std::vector<std::size_t> { 0, 1 }));
    EXPECT_EQ(played->Text,
        "Your moves 1 and 2 follow Kruskal's order: the lightest edge of the whole graph, not the lightest one "
        "leaving the tree.");
    std::vector<int> lines;
    for (const MoveRecord& record : records)
        lines.push_back(record.Line);
    const auto byLine = PracticePattern(session, lines);
    ASSERT_TRUE(byLine);
    EXPECT_EQ(byLine->Text.substr(0, 40), "Your moves on lines 2 and 4 follow Krusk");

    PracticeSession joints(4, GraphOf(kEdgeAndTriangle));
    PlayMoves(joints, "1 joint\n1 not\n2 joint\n2 not\n3 joint\n3 not\n4 joint\n");
    const auto runs = PracticePattern(joints);
    ASSERT_TRUE(runs);
    EXPECT_EQ(runs->Text.substr(0, 37), "Your moves 1, 3, 5 and 7 follow compo");

    PracticeSession one(1, GraphOf(kNearestTriangle));
    PlayMoves(one, "1-2\n2-3\n");
    ASSERT_TRUE(PracticePattern(one));
    EXPECT_EQ(PracticePattern(one)->Text.substr(0, 27), "Your move 2 follows the las");
}

TEST(PracticePattern, ASessionWithoutMovesOrShownStepsOnlyHasNone)
{
    PracticeSession session(1, GraphOf(kKruskalPath));
    EXPECT_FALSE(PracticePattern(session));
    session.Show();
    session.Show();
    EXPECT_FALSE(PracticePattern(session));
}

TEST(PracticePattern, MovesPastTheLogsEndLeaveThePatternUnsaid)
{
    PracticeSession session(1, GraphOf(kKruskalPath));
    session.Play(PracticeMove::Edge(3, 4));
    // Moves that answer nothing asked fill the log without telling anything.
    for (std::size_t k = 1; k < PracticeSession::kMaxPlayedMoves; ++k)
        session.Play(PracticeMove::Edge(1, 9));
    EXPECT_FALSE(session.PlayedCut());
    EXPECT_EQ(CodeOf(PracticePattern(session)), "kruskal-order");
    // The next move could be anything; unseen, it leaves the evidence incomplete.
    session.Play(PracticeMove::Edge(1, 4));
    EXPECT_TRUE(session.PlayedCut());
    EXPECT_EQ(session.Played().size(), PracticeSession::kMaxPlayedMoves);
    EXPECT_FALSE(PracticePattern(session));
}

// K4 less the edge 1-4: the supports {1, 2, 4}, {1, 3, 4} and {2, 3}.
const char* const kEveryOneBusy = "4\n0 1 1 0\n1 0 1 1\n1 1 0 1\n0 1 1 0\n";

struct AnswerCase {
    const char* name;
    int task;
    const char* graph;
    const char* answer;
    const char* pattern;
};

const AnswerCase kAnswerCases[] = {
    { "nearest_tree", 1, kNearestTriangle, "1-2 2-3", "nearest-neighbour" },
    { "right_tree", 1, kNearestTriangle, "1-2 1-3", "none" },
    // Kruskal spans every component, where the task spans vertex 1's.
    { "kruskal_forest", 1, "4\n0 1 0 0\n1 0 0 0\n0 0 0 2\n0 0 2 0\n", "1-2 3-4", "kruskal-order" },
    { "heavy_tree", 1, kKruskalPath, "1-4 1-2 2-3", "none" },
    { "unreadable", 1, kNearestTriangle, "1-x", "none" },
    // The answer is the whole list: one support alone is a list too short.
    { "smallest_only", 2, kThreeSupports, "{1, 5}\n", "minimum-supports" },
    { "first_only", 2, kThreeSupports, "1 2 3\n", "first-support-only" },
    { "smallest_and_empty", 2, kThreeSupports, "{1, 5}\n{}\n", "none" },
    { "highest_degree", 2, kThreeSupports, "1 2 3\n1 5\n", "highest-degree-support" },
    { "all_supports", 2, kThreeSupports, "1 2 3\n1 5\n2 3 4\n", "none" },
    // Every support of K4 less 1-4 holds vertex 2 or 3, of the highest degree: the list written with
    // a line twice is right, and no belief is said.
    { "whole_list_a_line_twice", 2, kEveryOneBusy, "1 2 4\n2 3\n1 3 4\n2 3\n", "none" },
    { "a_line_outside_the_list", 2, kThreeSupports, "{1, 5}\n{1}\n", "none" },
    { "dash", 2, kThreeSupports, "1-5\n", "none" },
    { "unflipped", 3, kFlipped, "1-4 1-5 2-4", "path-not-flipped" },
    { "greedy", 3, kFlipped, "1-4", "maximal-matching" },
    { "other_small", 3, kFlipped, "1-5", "none" },
    { "largest", 3, kFlipped, "1-5 2-4", "none" },
    { "degree_two", 4, kTriangleTail, "1 2 3", "degree-two-joint" },
    { "leaf_neighbours", 4, kPath5, "2 4", "leaf-neighbour-joint" },
    { "whole_graph", 4, kEdgeAndTriangle, "1 2 3 4 5", "whole-graph-components" },
    { "some_joints", 4, kPath5, "2 3", "none" },
};

TEST(AnswerPattern, AWrongAnswerThatOneMisconceptionGivesIsTold)
{
    for (const AnswerCase& c : kAnswerCases) {
        SCOPED_TRACE(c.name);
        const auto graph = Input(c.task, c.graph);
        const AnswerVerdict verdict = CheckAnswer(c.task, *graph, c.answer);
        EXPECT_EQ(CodeOf(AnswerPattern(c.task, *graph, c.answer, verdict)), c.pattern);
    }
    const CStandartGraph triangle = GraphOf(kNearestTriangle);
    const auto pattern = AnswerPattern(1, triangle, "1-2 2-3", CheckAnswer(1, triangle, "1-2 2-3"));
    ASSERT_TRUE(pattern);
    EXPECT_EQ(pattern->Text.substr(0, 35), "Your answer follows the last added ");
    // A graph of the wrong kind is no answer to read.
    EXPECT_FALSE(AnswerPattern(3, triangle, "1-2", CheckAnswer(1, triangle, "1-2")));
    // A belief whose answer is the method's own explains no wrong answer, whatever made it wrong.
    const CStandartGraph busy = GraphOf(kEveryOneBusy);
    AnswerVerdict wrong = CheckAnswer(2, busy, "1 2 4\n2 3\n1 3 4\n");
    ASSERT_TRUE(wrong.IsCorrect());
    wrong.Faults.push_back(AnswerFault {});
    EXPECT_FALSE(AnswerPattern(2, busy, "1 2 4\n2 3\n1 3 4\n", wrong));
}

// Seeded students: graphs drawn to have the property that exposes a misconception, and a student
// who holds it making every move by its rule, the step shown whenever the move is wrong.

using Student = std::function<std::optional<PracticeMove>(const PracticeSession&)>;

void Follow(PracticeSession& session, const Student& student)
{
    for (int guard = 0; !session.Finished() && guard < 1000; ++guard) {
        const std::optional<PracticeMove> move = student(session);
        if (!move || !session.Play(*move).IsCorrect())
            session.Show();
    }
}

std::set<int> TreeVertices(const PracticeSession& session)
{
    std::set<int> tree { 1 };
    for (std::size_t k = 0; k < session.CurrentStep(); ++k)
        if (StepKindText(session.Steps().steps[k].kind) == "add") {
            const WeightedEdge& e = std::get<FirstTaskStep>(session.Steps().steps[k].detail).edge;
            tree.insert({ e.i, e.j });
        }
    return tree;
}

// The vertex added last first, then back through the tree.
std::vector<int> AddedOrder(const PracticeSession& session)
{
    std::vector<int> order { 1 };
    for (std::size_t k = 0; k < session.CurrentStep(); ++k)
        if (StepKindText(session.Steps().steps[k].kind) == "add") {
            const WeightedEdge& e = std::get<FirstTaskStep>(session.Steps().steps[k].detail).edge;
            order.push_back(std::find(order.begin(), order.end(), e.i) == order.end() ? e.i : e.j);
        }
    std::reverse(order.begin(), order.end());
    return order;
}

int W(const PracticeSession& s, int a, int b)
{
    return std::max(s.Matrix()[a][b], s.Matrix()[b][a]);
}

// What a seeded student got: the pattern's code, and whether any move went astray.
struct SeededOutcome {
    std::string Pattern;
    bool Astray = false;
};

SeededOutcome Seeded(
    int task, const char* property, std::uint64_t seed, PracticeMode mode, const Student& student, int maxWeight = 255)
{
    ExerciseOptions options;
    options.Vertices = 7;
    options.FirstPart = options.SecondPart = 4;
    options.Seed = seed;
    options.MaxWeight = maxWeight;
    const std::string text = GenerateExercising(task, options, { property }).Text;
    const auto graph = Input(task, text);
    PracticeSession session(task, *graph, mode);
    Follow(session, student);
    SeededOutcome outcome { CodeOf(PracticePattern(session)), false };
    for (const PlayedMove& move : session.Played())
        outcome.Astray = outcome.Astray || move.What != MoveVerdict::Outcome::Right;
    return outcome;
}

// On graphs drawn from seeds 1..8 with `property`, the student's pattern is `code` and no other, or
// none where another misconception would have made the same moves (the smallest supports may be
// just those with the busiest vertex), and none when every move happened to be the method's. Two
// seeds at least tell it.
void ExpectFollowed(
    int task, const char* property, PracticeMode mode, const Student& student, const char* code, int maxWeight = 255)
{
    int told = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const SeededOutcome outcome = Seeded(task, property, seed, mode, student, maxWeight);
        if (outcome.Pattern != "none") {
            EXPECT_EQ(outcome.Pattern, code);
        }
        if (!outcome.Astray) {
            EXPECT_EQ(outcome.Pattern, "none");
        }
        told += outcome.Pattern == code ? 1 : 0;
    }
    EXPECT_GE(told, 2) << code;
}

TEST(PracticePattern, SeededStudentsWhoHoldAMisconceptionAreToldIt)
{
    // Kruskal's order, each edge once, past those already in the tree.
    std::vector<StepEdge> kruskal;
    std::size_t next = 0;
    const Student kruskalStudent = [&](const PracticeSession& s) -> std::optional<PracticeMove> {
        // A fresh session: the student starts the order over.
        if (s.Played().empty() && s.CurrentStep() <= 1) {
            kruskal.clear();
            next = 0;
        }
        if (kruskal.empty()) {
            CStandartGraph g;
            g.Clear();
            g.Count = static_cast<std::uint8_t>(s.VertexCount());
            g.Matrix = s.Matrix();
            kruskal = KruskalEdges(g);
        }
        const std::set<int> tree = TreeVertices(s);
        while (next < kruskal.size() && tree.contains(kruskal[next].i) && tree.contains(kruskal[next].j))
            ++next;
        if (next == kruskal.size())
            return std::nullopt;
        const StepEdge e = kruskal[next++];
        return PracticeMove::Edge(e.i, e.j);
    };
    const Student nearestStudent = [](const PracticeSession& s) -> std::optional<PracticeMove> {
        const std::set<int> tree = TreeVertices(s);
        for (const int v : AddedOrder(s)) {
            int best = 0;
            for (int u = 1; u <= s.VertexCount(); ++u)
                if (!tree.contains(u) && W(s, v, u) != 0 && (best == 0 || W(s, v, u) < W(s, v, best)))
                    best = u;
            if (best != 0)
                return PracticeMove::Edge(v, best);
        }
        return PracticeMove::NoneLeft();
    };
    const Student columnStudent = [](const PracticeSession& s) -> std::optional<PracticeMove> {
        const Step& step = s.Steps().steps[s.CurrentStep()];
        if (StepKindText(step.kind) != "add")
            return PracticeMove::NoneLeft();
        auto scanned = std::get<FirstTaskStep>(step.detail).scanned;
        std::sort(scanned.begin(), scanned.end(), [](const WeightedEdge& a, const WeightedEdge& b) {
            return std::tie(a.weight, a.j, a.i) < std::tie(b.weight, b.j, b.i);
        });
        return PracticeMove::Edge(scanned.front().i, scanned.front().j);
    };
    // Weights far apart keep a single minimum spanning tree, which Kruskal's order walks.
    ExpectFollowed(1, "global-trap", PracticeMode::Steps, kruskalStudent, "kruskal-order");
    ExpectFollowed(1, "nearest-trap", PracticeMode::Steps, nearestStudent, "nearest-neighbour");
    // Weights 1..2 make ties that row and column order take apart.
    ExpectFollowed(1, "tie", PracticeMode::Steps, columnStudent, "column-ties", 2);
}

TEST(PracticePattern, SeededStudentsOfSupportsAndJointsAreToldTheirs)
{
    // Task 2: the supports the student counts, in the list's order, then none.
    const auto supportsStudent = [](std::function<bool(const PracticeSession&, const std::vector<int>&, int)> counts) {
        return [counts](const PracticeSession& s) -> std::optional<PracticeMove> {
            int index = 0;
            for (std::size_t k = 0; k < s.Steps().steps.size(); ++k) {
                const Step& step = s.Steps().steps[k];
                if (StepKindText(step.kind) != "found")
                    continue;
                const auto& d = std::get<SecondTaskStep>(step.detail);
                ++index;
                if (k >= s.CurrentStep() && counts(s, d.support, index))
                    return PracticeMove::Support(d.support);
            }
            return PracticeMove::NoneLeft();
        };
    };
    const auto allSupports = [](const PracticeSession& s) {
        std::vector<std::vector<int>> all;
        for (const Step& step : s.Steps().steps)
            if (StepKindText(step.kind) == "found")
                all.push_back(std::get<SecondTaskStep>(step.detail).support);
        return all;
    };
    const auto degree = [](const PracticeSession& s, int v) {
        int d = 0;
        for (int u = 1; u <= s.VertexCount(); ++u)
            d += u != v && W(s, u, v) != 0 ? 1 : 0;
        return d;
    };
    const Student smallest = supportsStudent([&](const PracticeSession& s, const std::vector<int>& support, int) {
        std::size_t least = 1000;
        for (const auto& other : allSupports(s))
            least = std::min(least, other.size());
        return support.size() == least;
    });
    const Student firstOnly
        = supportsStudent([](const PracticeSession&, const std::vector<int>&, int index) { return index == 1; });
    // Task 4: the student's rule for each vertex removed.
    const auto jointsStudent = [](std::function<bool(const PracticeSession&, const FourthTaskStep&)> calls) {
        return [calls](const PracticeSession& s) -> std::optional<PracticeMove> {
            const auto& d = std::get<FourthTaskStep>(s.Steps().steps[s.CurrentStep()].detail);
            return PracticeMove::Decision(d.vertex, calls(s, d));
        };
    };
    const Student degreeTwo
        = jointsStudent([&](const PracticeSession& s, const FourthTaskStep& d) { return degree(s, d.vertex) >= 2; });
    const Student wholeGraph
        = jointsStudent([](const PracticeSession&, const FourthTaskStep& d) { return d.components.size() >= 2; });
    const Student leafNeighbour = jointsStudent([&](const PracticeSession& s, const FourthTaskStep& d) {
        for (int u = 1; u <= s.VertexCount(); ++u)
            if (u != d.vertex && W(s, u, d.vertex) != 0 && degree(s, u) == 1)
                return true;
        return false;
    });
    // Task 3: a student who takes the greedy matching for the largest.
    const Student stopsEarly = [](const PracticeSession&) { return PracticeMove::NoneLeft(); };
    ExpectFollowed(2, "several-sizes", PracticeMode::Supports, smallest, "minimum-supports");
    ExpectFollowed(2, "several-sizes", PracticeMode::Supports, firstOnly, "first-support-only");
    ExpectFollowed(3, "greedy-short", PracticeMode::Steps, stopsEarly, "maximal-matching");
    ExpectFollowed(4, "busy-non-joint", PracticeMode::Steps, degreeTwo, "degree-two-joint");
    ExpectFollowed(4, "disconnected", PracticeMode::Steps, wholeGraph, "whole-graph-components");
    ExpectFollowed(4, "leaf-joint", PracticeMode::Steps, leafNeighbour, "leaf-neighbour-joint");
}

TEST(Misconceptions, EachTaskHasItsThreeWithCodesOfTheirOwn)
{
    std::set<std::string_view> codes;
    for (int task = 1; task <= 4; ++task) {
        const auto list = TaskMisconceptions(task);
        EXPECT_EQ(list.size(), 3u);
        for (const Misconception m : list) {
            EXPECT_EQ(MisconceptionTask(m), task);
            codes.insert(MisconceptionCode(m));
        }
    }
    EXPECT_EQ(codes.size(), 12u);
    EXPECT_TRUE(TaskMisconceptions(5).empty());
}

} // namespace
} // namespace kv
