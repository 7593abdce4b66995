#include "tutor/practice_input.h"

#include "tests/tutor/step_graphs.h"
#include "tutor/task_tutor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv {
namespace {

const std::string kPrimSeven = "7\n0 4 0 0 0 0 8\n4 0 8 0 0 0 11\n0 8 0 7 0 4 0\n0 0 7 0 9 14 0\n"
                               "0 0 0 9 0 10 0\n0 0 4 14 10 0 2\n8 11 0 0 0 2 0\n";
// First part 1..4, second part 5..8: edges 1-5, 1-6, 2-5, 3-6, 3-7, 3-8, 4-7.
const std::string kBipartite = "4 4\n1 1 0 0\n1 0 0 0\n0 1 1 1\n0 0 1 0\n";

PracticeInput Practise(int task, const CBaseGraph& graph, PracticeMode mode = PracticeMode::Steps)
{
    return PracticeInput(TutorOf(task)->RecordSteps(graph), graph, mode);
}

std::vector<PictureTarget> OnVertex(int v)
{
    return { { v, 0, 0 } };
}

std::vector<PictureTarget> OnEdge(int from, int to)
{
    return { { 0, from, to } };
}

std::vector<std::string> Labels(const PracticeInput& input)
{
    std::vector<std::string> labels;
    for (const PracticeButton& button : input.Buttons())
        labels.push_back(button.Label + (button.Enabled ? "" : " (off)"));
    return labels;
}

TEST(PracticeInput, EachTaskOffersItsOwnButtonsInOrder)
{
    const CStandartGraph general = GraphOf(kPrimSeven);
    const CSharedGraph bipartite = BipartiteOf(kBipartite);
    struct Case {
        const char* name;
        PracticeInput input;
        std::vector<std::string> labels;
    };
    Case cases[] = {
        { "prim", Practise(1, general), { "No edge leaves" } },
        // The method leaves a vertex out before it takes it.
        { "decisions", Practise(2, general), { "Leave 1 out", "Take 1" } },
        { "supports", Practise(2, general, PracticeMode::Supports), { "Done", "Clear (off)", "No support left" } },
        { "paths", Practise(3, bipartite), { "Done", "Clear (off)", "No path left" } },
        { "joints", Practise(4, general), { "Joint", "Not a joint" } },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Labels(c.input), c.labels);
        EXPECT_TRUE(c.input.CanShow());
        EXPECT_FALSE(c.input.CanGoBack());
        EXPECT_EQ(c.input.ScoreLine(), "No step answered yet");
    }
}

TEST(PracticeInput, PrimsMethodTakesAnEdgeOrItsTwoEndsAndMarksTheVerdictsEdges)
{
    const CStandartGraph graph = GraphOf(kPrimSeven);
    PracticeInput input = Practise(1, graph);
    EXPECT_EQ(
        input.Prompt(), input.Session().Request().Prompt + " Click the edge, or its two ends one after the other.");

    input.Click({});
    EXPECT_EQ(input.Line(), "Nothing is there: click the edge Prim's method adds next, or its two ends.");
    EXPECT_FALSE(input.Standing().has_value());
    input.Click(OnVertex(3));
    EXPECT_EQ(input.Line(), "Vertex 3 is one end: click the edge's other end.");
    EXPECT_EQ(input.Picked(), std::vector<int> { 3 });
    input.Click({});
    EXPECT_EQ(input.Line(), "Nothing is there: click the other end of the edge from vertex 3.");
    input.Click(OnVertex(3));
    EXPECT_EQ(input.Line(), "Vertex 3 is let go: click the edge Prim's method adds next, or its two ends.");
    EXPECT_TRUE(input.Picked().empty());

    // The two ends name the edge between them.
    input.Click(OnVertex(2));
    input.Click(OnVertex(3));
    ASSERT_TRUE(input.Standing().has_value());
    EXPECT_EQ(input.Standing()->Kind, VerdictKind::NotCrossing);
    EXPECT_EQ(input.Line(), "Wrong: 2-3 (weight 8) does not leave the tree: neither of its ends is in it.");
    EXPECT_EQ(input.Marks().wrongEdges, (std::vector<StepEdge> { { 2, 3 } }));

    // A heavier edge: the student's own is marked wrong, and the lighter one the verdict names is
    // one of the edges looked at, not marked alone.
    const StepMarks before = input.Marks();
    input.Click(OnEdge(1, 7));
    EXPECT_EQ(input.Standing()->Kind, VerdictKind::Heavier);
    EXPECT_EQ(input.Marks().wrongEdges, (std::vector<StepEdge> { { 1, 7 } }));
    std::vector<StepEdge> looked = before.lookedEdges;
    std::erase(looked, StepEdge { 1, 7 });
    EXPECT_EQ(input.Marks().lookedEdges, looked);
    EXPECT_NE(std::find(looked.begin(), looked.end(), StepEdge { 1, 2 }), looked.end());

    // Where edges cross the click asks which one is meant, offering only those that leave the
    // tree, each with its weight, and the choice is the move.
    const std::vector<PictureTarget> crossing { { 0, 1, 2 }, { 0, 2, 7 }, { 0, 1, 7 } };
    const std::vector<PictureTarget> leaving { { 0, 1, 2 }, { 0, 1, 7 } };
    EXPECT_EQ(input.Click(crossing), leaving);
    EXPECT_EQ(input.Line(), "Edges cross there: choose 1-2 or 1-7 from the menu.");
    EXPECT_EQ(input.ChoiceLabel(leaving[1]), "1-7 (weight 8)");
    EXPECT_TRUE(input.Click({ { 0, 2, 7 }, { 0, 3, 4 } }).empty());
    EXPECT_EQ(
        input.Line(), "Edges cross there, but none of them leaves the tree: click an edge that does, or its two ends.");
    input.ChooseEdge(1, 2);
    EXPECT_EQ(input.Line(), "Right: " + input.Session().Steps().steps[input.Session().ShownSteps() - 1].text);
    EXPECT_TRUE(input.CanGoBack());
    EXPECT_EQ(input.ScoreLine(), "0 of 1 step right first time");
}

TEST(PracticeInput, ATypedMoveIsReadInTheAnswerSyntax)
{
    const CStandartGraph graph = GraphOf(kPrimSeven);
    PracticeInput input = Practise(1, graph);
    EXPECT_FALSE(input.Type("  "));
    EXPECT_EQ(input.Line(), "Type a move, such as 2-5, or none, then press Enter.");
    EXPECT_FALSE(input.Type("2-x"));
    EXPECT_EQ(input.Line().substr(0, 32), "Cannot read the move: column 3: ");
    EXPECT_FALSE(input.Type("none"));
    EXPECT_EQ(input.Standing()->Kind, VerdictKind::EdgeLeft);
    EXPECT_TRUE(input.Type("1-2"));
    EXPECT_EQ(input.Standing()->Kind, VerdictKind::Right);
}

TEST(PracticeInput, APathIsPickedVertexByVertexOrAlongItsEdges)
{
    const CSharedGraph graph = BipartiteOf(kBipartite);
    PracticeInput input = Practise(3, graph);
    input.Press(PracticeAction::Done);
    EXPECT_EQ(input.Line(),
        "Click the vertices of an augmenting path first, from a free first-part vertex to a "
        "free second-part vertex; or press No path left.");

    struct Case {
        std::vector<PictureTarget> click;
        std::vector<int> picked;
        const char* line;
    };
    const Case cases[] = {
        { OnVertex(2), { 2 }, "" },
        // A second click on the last vertex takes it back.
        { OnVertex(2), {}, "" },
        { OnEdge(2, 5), { 2, 5 }, "" },
        // An edge from the last vertex adds its other end.
        { OnEdge(1, 5), { 2, 5, 1 }, "" },
        { OnEdge(3, 7), { 2, 5, 1 }, "That edge does not go on from vertex 1: click the path's next vertex." },
        { {}, { 2, 5, 1 }, "Nothing is there: click the vertices of an augmenting path one after another, then Done." },
        // Of crossing edges the one that goes on from the path's end is meant.
        { { { 0, 3, 7 }, { 0, 1, 6 } }, { 2, 5, 1, 6 }, "" },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(input.Click(c.click).empty());
        EXPECT_EQ(input.Picked(), c.picked) << c.line;
        if (*c.line != 0) {
            EXPECT_EQ(input.Line(), c.line);
        }
    }
    EXPECT_EQ(
        input.Prompt(), input.Session().Request().Prompt + " Click them in order, then Done. Your path: 2, 5, 1, 6.");
    EXPECT_EQ(Labels(input), (std::vector<std::string> { "Done", "Clear", "No path left" }));
    // The picture draws the clicked vertices and the edges between them.
    const StepMarks marks = input.Marks();
    EXPECT_EQ(marks.pickedVertices, (std::vector<int> { 2, 5, 1, 6 }));
    EXPECT_EQ(marks.pickedEdges, (std::vector<StepEdge> { { 2, 5 }, { 1, 5 }, { 1, 6 } }));

    input.Press(PracticeAction::Done);
    ASSERT_TRUE(input.Standing().has_value());
    EXPECT_TRUE(input.Picked().empty()) << "a verdict forgets the vertices clicked";
}

TEST(PracticeInput, ASupportIsASetOfClickedVertices)
{
    const CStandartGraph graph = GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n");
    PracticeInput input = Practise(2, graph, PracticeMode::Supports);
    input.Click({});
    EXPECT_EQ(input.Line(), "Nothing is picked: click the vertices of the next minimal support, then Done.");
    for (const int v : { 3, 1, 2 })
        input.Click(OnVertex(v));
    input.Click(OnVertex(2));
    EXPECT_EQ(input.Picked(), (std::vector<int> { 1, 3 })) << "kept in vertex order; a second click drops one";
    EXPECT_EQ(input.Prompt(), input.Session().Request().Prompt + " Click them, then Done. Your set: {1, 3}.");
    input.Press(PracticeAction::Clear);
    EXPECT_TRUE(input.Picked().empty());
    input.Click(OnVertex(3));
    input.Click(OnVertex(1));
    input.Press(PracticeAction::Done);
    EXPECT_EQ(input.Standing()->Kind, VerdictKind::Right);
}

TEST(PracticeInput, DecisionsAreMadeWithTheButtonsAndAWrongJointShowsTheComponents)
{
    const CStandartGraph graph = GraphOf(kPrimSeven);
    PracticeInput decisions = Practise(2, graph);
    decisions.Click(OnVertex(1));
    EXPECT_EQ(decisions.Line(), "Answer with the buttons below: leave vertex 1 out, or take it.");
    decisions.Press(PracticeAction::No);
    EXPECT_EQ(decisions.Standing()->Kind, VerdictKind::Right);

    PracticeInput joints = Practise(4, graph);
    joints.Click(OnEdge(1, 2));
    EXPECT_EQ(joints.Line(), "Answer with the buttons below: is vertex 1 a joint?");
    const std::size_t asked = joints.Session().CurrentStep();
    joints.Press(PracticeAction::Yes);
    EXPECT_EQ(joints.Standing()->Kind, VerdictKind::NotAJoint);
    StepMarks components = joints.Session().Steps().steps[asked].marks;
    components.wrongVertices = { 1 };
    EXPECT_EQ(joints.Marks(), components);
}

TEST(PracticeInput, UndoRestartAndTheEndSayWhatHappened)
{
    const CStandartGraph graph = GraphOf("2\n0 3\n3 0\n");
    PracticeInput input = Practise(1, graph);
    input.Undo();
    EXPECT_EQ(input.Line(), "Nothing to take back: no step is taken yet.");
    input.Show();
    EXPECT_EQ(input.Standing()->What, MoveVerdict::Outcome::Shown);
    EXPECT_EQ(input.Line().substr(0, 7), "Shown: ");
    ASSERT_TRUE(input.Session().Finished());
    EXPECT_FALSE(input.CanShow());
    EXPECT_EQ(Labels(input), (std::vector<std::string> { "No edge leaves (off)" }));
    input.Click(OnEdge(1, 2));
    EXPECT_EQ(input.Line(), "Every step is done: Undo or Restart to practise again.");
    input.Undo();
    EXPECT_EQ(input.Line(), "The last step is taken back; the score keeps your first answer to it.");
    input.Show();
    input.Restart();
    EXPECT_EQ(input.Line(), "Back at the start; the score keeps your first answer to each step.");
    EXPECT_FALSE(input.CanGoBack());
    EXPECT_EQ(input.ScoreLine(), "0 of 1 step right first time");
}

// While a move is asked the picture shows the steps taken without what would give the move away;
// once every step is taken, the last one as the method left it.
// The position line counts the moves made, whatever the method reports between them: Task 3's
// labelling reports a step for each label, and a whole support is many decisions.
TEST(PracticeInput, ThePositionLineCountsTheStudentsMoves)
{
    const CStandartGraph general = GraphOf(kPrimSeven);
    const CSharedGraph bipartite = BipartiteOf(kBipartite);
    PracticeInput paths = Practise(3, bipartite);
    PracticeInput supports = Practise(2, general, PracticeMode::Supports);
    for (PracticeInput* input : { &paths, &supports }) {
        int move = 1;
        while (!input->Session().Finished()) {
            EXPECT_EQ(input->Position(), "Move " + std::to_string(move));
            input->Play(input->Session().Answer());
            ++move;
        }
        EXPECT_EQ(input->Position(), "All " + std::to_string(input->Session().Steps().steps.size()) + " steps done");
        EXPECT_GT(input->Session().Steps().steps.size(), std::size_t(move)) << "more steps than moves";
    }
}

TEST(PracticeInput, ThePictureGivesNoMoveAway)
{
    const CStandartGraph graph = GraphOf(kPrimSeven);
    PracticeInput input = Practise(1, graph);
    const auto& steps = input.Session().Steps().steps;
    while (!input.Session().Finished()) {
        const Step& last = steps[input.Session().ShownSteps() - 1];
        EXPECT_EQ(input.Marks(), WithoutNextMove(last).marks) << input.Session().ShownSteps();
        input.Show();
    }
    EXPECT_EQ(input.Marks(), steps[input.Session().ShownSteps() - 1].marks);
}

} // namespace
} // namespace kv
