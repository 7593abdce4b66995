#include "tutor/practice_session.h"

#include "tests/tutor/step_graphs.h"
#include "tutor/practice_move.h"
#include "tutor/predict_step.h"
#include "tutor/why_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>

namespace kv {
namespace {

// One scripted move: its text as a move file holds it ("show" presses Show), the verdict's kind,
// whether the step was taken, and the explanation; an empty text stands for the step's own text.
struct Scripted {
    const char* move;
    const char* kind;
    bool taken;
    const char* text = "";
};

void Play(PracticeSession& session, const std::vector<Scripted>& script)
{
    for (const Scripted& s : script) {
        SCOPED_TRACE(s.move);
        const std::size_t before = session.CurrentStep();
        const std::string stepText = before < session.Steps().steps.size() ? session.Steps().steps[before].text : "";
        MoveVerdict verdict;
        if (std::string(s.move) == "show") {
            verdict = session.Show();
        } else {
            const ReadMove read = ReadPracticeMove(session.Task(), session.VertexCount(), s.move);
            ASSERT_EQ(read.What, ReadMove::Result::Move) << read.Reason;
            verdict = session.Play(read.Move);
        }
        EXPECT_EQ(VerdictKindText(verdict.Kind), s.kind);
        EXPECT_EQ(verdict.Taken, s.taken);
        EXPECT_EQ(verdict.Text, *s.text != 0 ? std::string(s.text) : stepText);
        EXPECT_EQ(session.CurrentStep() != before, s.taken);
    }
}

// Prim from vertex 1: 1-2 and 1-3 tie at 2, then 2-3 (1), then 2-4 and 3-4 tie at 3; vertex 5 is
// out of reach.
const char* const kPrimGraph = "5\n0 2 2 0 0\n2 0 1 3 0\n2 1 0 3 0\n0 3 3 0 0\n0 0 0 0 0\n";

TEST(PracticeSession, PrimsMethodScriptedWithUndoAndRestart)
{
    PracticeSession session(1, GraphOf(kPrimGraph));
    EXPECT_EQ(session.ShownSteps(), 1u); // the start
    EXPECT_EQ(session.CurrentStep(), 1u);
    EXPECT_EQ(session.Request().Moves, (std::vector { PracticeMove::Kind::Edge, PracticeMove::Kind::NoneLeft }));
    Play(session,
        {
            { "3-1", "tie", true,
                "1-3 (weight 2) is as light as 1-2 (weight 2), so Prim's method may add either; this course's rule "
                "adds the first in row order, 1-2, and that is the edge added." },
            { "none", "edge-left", false, "Not yet: 3 edges still leave the tree." },
            { "3-4", "not-crossing", false, "3-4 (weight 3) does not leave the tree: neither of its ends is in it." },
            { "1-2", "not-crossing", false, "1-2 (weight 2) does not leave the tree: both its ends are in it." },
            { "4-5", "not-an-edge", false, "4-5 is not an edge of the graph." },
            { "3-3", "not-an-edge", false, "3-3 is a loop, and a tree has none." },
            { "1-3", "heavier", false, "2-3 (weight 1) is lighter than your 1-3 (weight 2)." },
            { "2-3", "right", true },
            { "show", "shown", true },
            { "none", "right", true },
        });
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.ShownSteps(), session.Steps().steps.size()); // the done step comes with the last move
    EXPECT_EQ(ScoreText(session.Score()), "2 of 4 steps right first time");
    EXPECT_EQ(session.Score().Shown, 1);
    Play(session,
        {
            { "1-2", "finished", false, "Every step is done; no move is left to make." },
            { "show", "finished", false, "Every step is done; nothing is left to show." },
        });

    // Going back keeps each step's first answer: done again, right or shown, the score is the same.
    ASSERT_TRUE(session.Undo());
    EXPECT_EQ(session.CurrentStep(), 4u);
    EXPECT_EQ(session.ShownSteps(), 4u);
    ASSERT_TRUE(session.Undo());
    Play(session, { { "2-4", "right", true }, { "show", "shown", true } });
    session.Restart();
    EXPECT_EQ(session.ShownSteps(), 1u);
    EXPECT_FALSE(session.Undo());
    // The first move at the graph's lightest edge is the start some descriptions of the method give.
    Play(session,
        {
            { "2-3", "not-crossing", false,
                "2-3 (weight 1) is the lightest edge of the whole graph, but it does not leave the tree: neither of "
                "its "
                "ends is in it. This course's program grows the tree from vertex 1; starting from the lightest edge "
                "gives a tree of the same weight, but not these steps." },
            { "2-4", "not-crossing", false, "2-4 (weight 3) does not leave the tree: neither of its ends is in it." },
        });
    EXPECT_EQ(ScoreText(session.Score()), "2 of 4 steps right first time");
}

// The complete bipartite graph K2,2 on 1, 2 | 3, 4: supports {1, 2} (from {3, 4}) and {3, 4}.
const char* const kSquare = "4\n0 0 1 1\n0 0 1 1\n1 1 0 0\n1 1 0 0\n";

TEST(PracticeSession, SupportSearchDecisionsScripted)
{
    PracticeSession session(2, GraphOf(kSquare));
    EXPECT_EQ(session.Request().Prompt, "Vertex 1 is decided next: is it left out or taken?");
    Play(session,
        {
            { "1 take", "can-leave", false,
                "Vertex 1 can be left out, and the method leaves a vertex out before it takes it: with it left out the "
                "search still ends in a maximal independent set, such as {3, 4}." },
            { "2 leave", "wrong-vertex", false, "Vertex 1 is decided next, not vertex 2." },
            { "1 leave", "right", true }, { "2 no", "right", true },
            { "3 leave", "cannot-leave", false,
                "Vertex 3 cannot be left out: it would have no chosen neighbour, and none of its neighbours can still "
                "be taken, so the set could never be maximal." },
            { "3 take", "right", true }, { "4 yes", "right", true }, // the first support is found with it
        });
    EXPECT_EQ(StepKindText(session.Steps().steps[session.ShownSteps() - 1].kind), "found");
    EXPECT_EQ(session.Request().Prompt, "Back at vertex 2, left out so far: can it be taken now?");
    Play(session,
        {
            { "2 take", "cannot-take", false,
                "Vertex 2 cannot be taken: vertex 1 would stay out and would have no chosen neighbour, and none of its "
                "neighbours can still be taken, so the set could never be maximal." },
            { "2 leave", "right", true },
            { "1 leave", "can-take", false,
                "Vertex 1 can be taken now: with it taken the search still ends in a maximal independent set, such as "
                "{1, 2}." },
            { "show", "shown", true }, // the take that follows the step back comes with it
            { "2 take", "right", true },
        });
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(ScoreText(session.Score()), "3 of 7 steps right first time");
}

TEST(PracticeSession, WholeSupportsScripted)
{
    PracticeSession session(2, GraphOf(kSquare), PracticeMode::Supports);
    EXPECT_EQ(session.ShownSteps(), 1u); // the start, none of the search towards the first support
    Play(session,
        {
            { "{3, 4}", "not-next", false,
                "{3, 4} is a minimal support, but minimal support 1, {1, 2}, comes before it in the list." },
            { "3", "uncovered-edge", false, "Edge 1-4 is left uncovered: neither 1 nor 4 is in your set." },
            { "{1, 2, 3}", "not-minimal", false,
                "Vertex 3 could be dropped: every edge at it has its other end in your set." },
            { "none", "support-left", false, "Not yet: minimal support 1 is still to come." },
            { "2 1 2", "right", true },
            { "{1, 2}", "already-found", false,
                "{1, 2} is minimal support 1, found already; the next one comes after it in the list." },
            { "{3, 4}", "right", true },
            { "{1, 2}", "already-found", false, "{1, 2} is minimal support 1, found already, and no other is left." },
            { "none", "right", true },
        });
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(ScoreText(session.Score()), "0 of 3 steps right first time");
}

TEST(PracticeSession, SupportsOfLoopsAndIsolatedVertices)
{
    // Only vertex 1 covers its loop, so it is in every support; vertex 2 is isolated. The one
    // minimal support is {1}.
    PracticeSession looped(2, GraphOf("2\n1 0\n0 0\n"), PracticeMode::Supports);
    Play(looped,
        {
            { "{}", "uncovered-edge", false, "The loop at vertex 1 is left uncovered: 1 is not in your set." },
            { "{2}", "uncovered-edge", false, "The loop at vertex 1 is left uncovered: 1 is not in your set." },
            { "{1, 2}", "not-minimal", false, "Vertex 2 could be dropped: no edge meets it." },
            { "none", "support-left", false, "Not yet: minimal support 1 is still to come." },
            { "{1}", "right", true },
            { "none", "right", true },
        });
    PracticeSession empty(2, GraphOf("2\n0 0\n0 0\n"), PracticeMode::Supports);
    Play(empty,
        { { "{2}", "not-minimal", false, "Vertex 2 could be dropped: no edge meets it." }, { "{}", "right", true } });

    // A looped vertex, even one whose neighbours are all in the set, is never one to drop.
    PracticeSession allLooped(2, GraphOf("2\n1 1\n1 1\n"), PracticeMode::Supports);
    Play(allLooped,
        {
            { "{1}", "uncovered-edge", false, "The loop at vertex 2 is left uncovered: 2 is not in your set." },
            { "{1, 2}", "right", true },
            { "none", "right", true },
        });
}

TEST(PracticeSession, TheDecisionsPassOverALoopedVertex)
{
    PracticeSession session(2, GraphOf("3\n1 1 0\n1 0 1\n0 1 0\n"));
    EXPECT_EQ(session.Request().Prompt, "Vertex 2 is decided next: is it left out or taken?");
    Play(session,
        {
            { "1 leave", "wrong-vertex", false,
                "Vertex 1 has a loop, which only it covers: it is in every support, so the search passes over it, "
                "never taking it and never asking it for a chosen neighbour. Vertex 2 is decided next." },
            { "2 leave", "right", true },
            { "3 leave", "cannot-leave", false,
                "Vertex 3 cannot be left out: vertex 2 would stay out and would have no chosen neighbour, and none of "
                "its neighbours can still be taken, so the set could never be maximal." },
            { "3 take", "right", true },
            { "1 take", "wrong-vertex", false,
                "Vertex 1 has a loop, which only it covers: it is in every support, so the search passes over it, "
                "never taking it and never asking it for a chosen neighbour. The search goes back to vertex 2." },
            { "2 take", "right", true },
        });
    EXPECT_TRUE(session.Finished());
}

// Greedy 1-5 and 3-7; labelling augments along 2, 5, 1, 6, then 4, 7, 3, 8.
const char* const kTwoIterations = "4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n";

TEST(PracticeSession, LabellingScripted)
{
    PracticeSession session(3, BipartiteOf(kTwoIterations));
    Play(session,
        {
            { "2", "too-short", false,
                "A path needs two vertices at least: a free first-part and a free second-part vertex." },
            { "2 5 1 5", "repeated-vertex", false, "Vertex 5 appears twice, and a path visits each vertex once." },
            { "2 1", "wrong-part", false, "2 and 1 are both in the first part, and every edge joins the two parts." },
            { "2 5 1", "wrong-part", false,
                "The path starts and ends in the first part, but an augmenting path runs from a free first-part vertex "
                "to a free second-part vertex." },
            { "2 6", "not-an-edge", false, "2-6 is not an edge of the graph." },
            { "1 6", "end-not-free", false,
                "Vertex 1 is matched (with 5), so the path cannot start there: it must start at a free first-part "
                "vertex." },
            { "2 5", "end-not-free", false,
                "Vertex 5 is matched (with 1), so the path cannot end there: it must end at a free second-part "
                "vertex." },
            { "none", "path-left", false,
                "An augmenting path is left: 2, 5, 1, 6, from free vertex 2 to free vertex 6." },
            { "8 3 7 4", "other-path", true,
                "4, 7, 3, 8 is an augmenting path too; labelling finds 2, 5, 1, 6, and that is the path flipped." },
            { "show", "shown", true },
            { "4 7", "end-not-free", false,
                "Vertex 4 is matched (with 7), so the path cannot start there: it must start at a free first-part "
                "vertex." },
            { "none", "right", true },
        });
    EXPECT_EQ(ScoreText(session.Score()), "0 of 3 steps right first time");

    // Greedy 1-4 and 3-5; 2 and 6 are free, and 4 goes back to the first part only to its partner 1.
    PracticeSession other(3, BipartiteOf("3 3\n1 1 0\n1 0 0\n1 1 1\n"));
    Play(other,
        {
            { "2 4 3 6", "not-alternating", false,
                "3-4 is not in the matching, but an augmenting path goes from the second part back to the first only "
                "along matched edges." },
            { "2-4-1-5-3-6", "right", true },
        });
}

// The labels of an iteration would show its path, so they come with the path's move: asked for a
// path, the student sees the matching so far; the right path, Show or a prediction takes the
// iteration's levels and its flip together.
TEST(PracticeSession, TheLabellingsLevelsAreTakenWithThePathTheyLeadTo)
{
    const SolutionSteps steps = PracticeSession(3, BipartiteOf(kTwoIterations)).Steps();
    ASSERT_EQ(steps.steps.size(), 13u);
    const auto kind = [&](std::size_t k) { return std::string(StepKindText(steps.steps[k].kind)); };
    ASSERT_EQ(kind(5), "augment");
    ASSERT_EQ(kind(10), "augment");
    ASSERT_EQ(kind(12), "maximal");

    PracticeSession session(3, BipartiteOf(kTwoIterations));
    EXPECT_EQ(session.ShownSteps(), 1u);
    EXPECT_EQ(session.CurrentStep(), 5u);
    EXPECT_EQ(session.Score().Total, 3);
    EXPECT_TRUE(session.Play(PracticeMove::Path({ 2, 5, 1, 6 })).IsCorrect());
    EXPECT_EQ(session.ShownSteps(), 6u);
    EXPECT_EQ(session.CurrentStep(), 10u);
    const MoveVerdict shown = session.Show();
    EXPECT_EQ(shown.Text, steps.steps[10].text);
    EXPECT_EQ(session.ShownSteps(), 11u);
    EXPECT_TRUE(session.Undo());
    EXPECT_EQ(session.ShownSteps(), 6u);

    // A prediction shows the levels and the flip whatever was said; "Why?" asks about the flip.
    EXPECT_FALSE(PredictStep(session, PracticeMove::NoneLeft()).IsCorrect());
    EXPECT_EQ(session.ShownSteps(), 11u);
    ASSERT_TRUE(WhyAsked(session, 10));
    EXPECT_EQ(WhyAsked(session, 10)->Prompt, "Why is 4, 7, 3, 8 an augmenting path?");
    EXPECT_FALSE(WhyAsked(session, 7)) << "a level asks no move, and so no why";
    EXPECT_TRUE(session.Play(PracticeMove::NoneLeft()).IsCorrect());
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.ShownSteps(), 13u);
}

// A path 1-2-3-4 and the isolated vertex 5: two components; 2 and 3 are joints.
const char* const kPathAndPoint = "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 0\n0 0 0 0 0\n";

TEST(PracticeSession, JointsScripted)
{
    PracticeSession session(4, GraphOf(kPathAndPoint));
    EXPECT_EQ(session.Request().Prompt, "Vertex 1 is removed: is it a joint?");
    Play(session,
        {
            { "2 joint", "wrong-vertex", false, "Vertex 1 is removed next, not vertex 2." },
            { "1 joint", "not-a-joint", false,
                "Without vertex 1 the graph has 2 components ({2, 3, 4}, {5}), not more than the whole graph's 2 "
                "components ({1, 2, 3, 4}, {5}), so vertex 1 is not a joint." },
            { "1 not", "right", true },
            { "2 no", "is-a-joint", false,
                "Without vertex 2 the graph has 3 components ({1}, {3, 4}, {5}), more than the whole graph's 2 "
                "components ({1, 2, 3, 4}, {5}), so vertex 2 is a joint." },
            { "show", "shown", true },
            { "3 yes", "right", true },
            { "4 not a joint", "right", true },
            { "5 not", "right", true },
        });
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(ScoreText(session.Score()), "3 of 5 steps right first time");
}

TEST(PracticeSession, AJointsLoopChangesNothingOfItsTurn)
{
    // A loop plays no part in the components: vertex 1 is removed first, looped or not, and naming
    // the looped vertex 2 out of turn is told as any other vertex would be.
    PracticeSession session(4, GraphOf("3\n0 1 0\n1 1 1\n0 1 0\n"));
    EXPECT_EQ(session.Request().Prompt, "Vertex 1 is removed: is it a joint?");
    Play(session,
        {
            { "2 joint", "wrong-vertex", false, "Vertex 1 is removed next, not vertex 2." },
            { "1 not", "right", true },
            { "2 joint", "right", true },
            { "3 not", "right", true },
        });
    EXPECT_TRUE(session.Finished());
}

// Moves that answer nothing the step asks are explained and leave the score alone.
TEST(PracticeSession, MovesOfTheWrongShapeAreNotScored)
{
    PracticeSession tree(1, GraphOf(kPrimGraph));
    const struct {
        PracticeMove move;
        const char* kind;
        const char* text;
    } cases[] = {
        { PracticeMove::Decision(2, true), "not-expected",
            "This step asks for an edge, or that no edge leaves the tree." },
        { PracticeMove::Path({ 1, 2, 3 }), "not-expected",
            "This step asks for an edge, or that no edge leaves the tree." },
        { PracticeMove::Edge(0, 2), "not-a-vertex", "0 is not a vertex of the graph: its vertices are 1..5." },
        { PracticeMove::Edge(1, 101), "not-a-vertex", "101 is not a vertex of the graph: its vertices are 1..5." },
        { PracticeMove { PracticeMove::Kind::Edge, { 1 }, false }, "not-expected",
            "This step asks for an edge, or that no edge leaves the tree." },
    };
    for (const auto& c : cases) {
        const MoveVerdict verdict = tree.Play(c.move);
        EXPECT_EQ(VerdictKindText(verdict.Kind), c.kind);
        EXPECT_EQ(verdict.Text, c.text);
        EXPECT_FALSE(verdict.Taken);
    }
    EXPECT_EQ(tree.Score().Answered, 0);

    PracticeSession joints(4, GraphOf(kPathAndPoint));
    EXPECT_EQ(joints.Play(PracticeMove::Edge(1, 2)).Text, "This step asks for a verdict on vertex 1: a joint or not.");
    PracticeSession supports(2, GraphOf(kSquare), PracticeMode::Supports);
    EXPECT_EQ(supports.Play(PracticeMove::Decision(1, true)).Text,
        "This step asks for the vertices of the next minimal support, or that none is left.");
    // On a bipartite graph an edge is a path of one edge.
    PracticeSession matching(3, BipartiteOf("1 1\n1\n"));
    EXPECT_EQ(matching.Play(PracticeMove::Edge(1, 2)).Kind, VerdictKind::EndNotFree);
}

TEST(PracticeSession, GraphsWithNothingToPractise)
{
    const struct {
        int task;
        const char* graph;
    } cases[] = { { 1, "0\n" }, { 1, "1\n0\n" }, { 2, "0\n" }, { 3, "0 0\n" }, { 4, "0\n" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.graph);
        const PracticeSession session
            = c.task == 3 ? PracticeSession(3, BipartiteOf(c.graph)) : PracticeSession(c.task, GraphOf(c.graph));
        EXPECT_TRUE(session.Finished());
        EXPECT_EQ(session.ShownSteps(), session.Steps().steps.size());
        EXPECT_EQ(session.Request().Moves, std::vector<PracticeMove::Kind> {});
        EXPECT_EQ(ScoreText(session.Score()), "0 of 0 steps right first time");
    }
}

TEST(PracticeSession, RefusesAGraphOrModeTheTaskDoesNotTake)
{
    EXPECT_THROW(PracticeSession(3, GraphOf("1\n0\n")), std::invalid_argument);
    EXPECT_THROW(PracticeSession(1, BipartiteOf("1 1\n1\n")), std::invalid_argument);
    EXPECT_THROW(PracticeSession(5, GraphOf("1\n0\n")), std::invalid_argument);
    EXPECT_THROW(PracticeSession(1, GraphOf("1\n0\n"), PracticeMode::Supports), std::invalid_argument);
}

} // namespace
} // namespace kv
