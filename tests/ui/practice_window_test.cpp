#include "windows_fixture.h"

#include "presentation/picture_hits.h"
#include "presentation/step_picture.h"
#include "project/project_steps.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"
#include "ui/KV_StepsUnit.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>

namespace kv::test {
namespace {

class PracticeWindow : public WindowsTest {
protected:
    void TearDown() override
    {
        DestroySteps();
        WindowsTest::TearDown();
    }

    // Starts a project of `task` on a fixture, opens the Steps window and chooses Practice.
    void Open(int task, const char* fixture)
    {
        OpenProject()->NewProject("Untitled", std::uint8_t(task), Fixture(fixture));
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
        QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
        ASSERT_TRUE(StepsForm->Practising());
        ASSERT_NE(StepsForm->Practice(), nullptr);
    }

    static const PracticeSession& Session() { return *StepsForm->Practice(); }

    static QPoint Centre(int v)
    {
        const auto& c = StepsForm->StepImage->Layout().Centres[std::size_t(v - 1)];
        return { c.X, c.Y };
    }

    // A point along edge i-j where a click picks that edge alone.
    static QPoint OnEdge(int i, int j)
    {
        const QPoint p = Centre(i);
        const QPoint q = Centre(j);
        for (int k = 1; k < 64; ++k) {
            const QPoint at = p + (q - p) * (k / 64.0);
            if (StepsForm->StepImage->TargetsAt(at)
                == std::vector<PictureTarget> { { 0, std::min(i, j), std::max(i, j) } })
                return at;
        }
        ADD_FAILURE() << "no point picks " << i << "-" << j;
        return p;
    }

    static void ClickPicture(QPoint at) { QTest::mouseClick(StepsForm->StepImage, Qt::LeftButton, {}, at); }

    static void ClickVertex(int v)
    {
        ASSERT_EQ(StepsForm->StepImage->TargetAt(Centre(v)), (PictureTarget { v, 0, 0 }));
        ClickPicture(Centre(v));
    }

    static void ClickEdge(int i, int j) { ClickPicture(OnEdge(i, j)); }

    static void Press(QPushButton* button)
    {
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QString Verdict() { return StepsForm->VerdictLabel->text(); }

    // The picture of the steps taken so far (without what tells the move asked), with `change`
    // made to its marks.
    static QImage Drawn(const std::function<void(StepMarks&)>& change = {})
    {
        const std::size_t shown = Session().ShownSteps();
        StepMarks marks = shown == 0 ? StepMarks {}
            : Session().Finished()   ? Session().Steps().steps[shown - 1].marks
                                     : WithoutNextMove(Session().Steps().steps[shown - 1]).marks;
        if (change)
            change(marks);
        return DrawStepPicture(StepsPictureSettings(), StepsSubject(*OpenProject()), marks, 475, 475);
    }

    // Practice shows the steps taken so far and nothing of the step asked.
    static void ExpectOnlyTheStepsTaken()
    {
        const std::size_t shown = Session().ShownSteps();
        const QListWidget* list = StepsForm->StepList;
        for (int row = 0; row < list->count(); ++row)
            EXPECT_EQ(list->isRowHidden(row), std::size_t(row) >= shown) << "row " << row;
        if (!Session().Finished()) {
            const std::string next = Session().Steps().steps[Session().CurrentStep()].text;
            EXPECT_FALSE(StepsForm->StepLabel->text().contains(QString::fromStdString(next)));
            EXPECT_FALSE(StepsForm->VerdictLabel->text().contains(QString::fromStdString(next)));
        }
    }

    // One move of a script: what the student does, then the verdict's kind (empty for a word
    // that judges nothing), whether the step was taken, and the verdict line ("" to leave it
    // unchecked).
    struct Move {
        std::function<void()> Do;
        const char* Kind;
        bool Taken;
        const char* Line = "";
    };

    static void Run(const std::vector<Move>& script)
    {
        for (std::size_t k = 0; k < script.size(); ++k) {
            SCOPED_TRACE("move " + std::to_string(k + 1));
            const Move& move = script[k];
            const std::size_t before = Session().CurrentStep();
            move.Do();
            const auto& verdict = StepsForm->StandingVerdict();
            if (*move.Kind == 0) {
                EXPECT_FALSE(verdict.has_value());
            } else {
                ASSERT_TRUE(verdict.has_value());
                EXPECT_EQ(VerdictKindText(verdict->Kind), move.Kind);
            }
            EXPECT_EQ(Session().CurrentStep() != before, move.Taken);
            if (*move.Line != 0) {
                EXPECT_EQ(Verdict(), QString::fromUtf8(move.Line));
            }
            ExpectOnlyTheStepsTaken();
        }
    }
};

// Prim from vertex 1 on prim_seven.txt adds 1-2 (4), then 1-7 (8, tied with 2-3), 6-7 (2), 3-6 (4),
// 3-4 (7) and 4-5 (9).
TEST_F(PracticeWindow, PrimsMethodByClicksOnEdgesWithVerdictsUndoRestartAndScore)
{
    Open(1, "prim_seven.txt");
    const QPoint empty(6, 6);
    ASSERT_EQ(StepsForm->StepImage->TargetAt(empty), PictureTarget {});
    // The window's own watching controls give way to the moves.
    EXPECT_FALSE(StepsForm->NextButton->isVisible());
    EXPECT_FALSE(StepsForm->PlayButton->isVisible());
    EXPECT_TRUE(StepsForm->NoneLeftButton->isVisible());
    EXPECT_EQ(StepsForm->NoneLeftButton->text(), QStringLiteral("No edge leaves"));
    EXPECT_FALSE(StepsForm->YesButton->isVisible());
    EXPECT_FALSE(StepsForm->DoneButton->isVisible());
    EXPECT_FALSE(StepsForm->UndoButton->isEnabled());
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn());
    EXPECT_TRUE(StepsForm->StepLabel->text().startsWith(QString::fromStdString(Session().Request().Prompt)));
    ExpectOnlyTheStepsTaken();
    // Nothing tells the edge asked: neither the lightest crossing edges nor how many steps are left;
    // the line counts the student's moves, not the method's steps.
    EXPECT_EQ(StepsForm->PositionLabel->text(), QStringLiteral("Move 1"));
    ASSERT_EQ(StepsForm->StateTable->columnCount(), 2);
    EXPECT_EQ(StepsForm->StateTable->horizontalHeaderItem(1)->text(), QStringLiteral("In tree"));

    Run({
        { [&] { ClickPicture(empty); }, "", false,
            "Nothing is there: click the edge Prim's method adds next, or its two ends." },
        // An edge is also named by its two ends, clicked one after the other.
        { [] { ClickVertex(3); }, "", false, "Vertex 3 is one end: click the edge's other end." },
        { [&] { ClickPicture(empty); }, "", false, "Nothing is there: click the other end of the edge from vertex 3." },
        { [] { ClickVertex(3); }, "", false,
            "Vertex 3 is let go: click the edge Prim's method adds next, or its two ends." },
        { [] {
             ClickVertex(3);
             ClickVertex(2);
         },
            "not-crossing", false, "Wrong: 2-3 (weight 8) does not leave the tree: neither of its ends is in it." },
        { [] { ClickEdge(2, 3); }, "not-crossing", false,
            "Wrong: 2-3 (weight 8) does not leave the tree: neither of its ends is in it." },
    });
    // The edge at fault is marked as wrong over the tree so far.
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn([](StepMarks& m) { m.wrongEdges = { { 2, 3 } }; }));
    Run({
        { [] { ClickEdge(1, 7); }, "heavier", false, "Wrong: 1-2 (weight 4) is lighter than your 1-7 (weight 8)." },
    });
    // The lighter edge alone of the crossing edges looked at, the student's own as wrong.
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn([](StepMarks& m) {
        m.lookedEdges = { { 1, 2 } };
        m.wrongEdges = { { 1, 7 } };
    }));
    Run({
        { [] { ClickEdge(1, 2); }, "right", true, "" },
        { [] { ClickEdge(2, 3); }, "tie", true,
            "Also right: 2-3 (weight 8) is as light as 1-7 (weight 8), so Prim's method may add either; this "
            "course's rule adds the first in row order, 1-7, and that is the edge added." },
        { [] { Press(StepsForm->ShowButton); }, "shown", true, "" },
        { [] { Press(StepsForm->NoneLeftButton); }, "edge-left", false, "" },
        { [] { ClickEdge(3, 6); }, "right", true, "" },
        { [] { ClickEdge(3, 4); }, "right", true, "" },
    });
    // A right move shows the step it took, and the verdict line gives its text.
    const Step& taken = Session().Steps().steps[Session().ShownSteps() - 1];
    EXPECT_EQ(Verdict(), "Right: " + QString::fromStdString(taken.text));
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn());
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("2 of 5 steps right first time"));

    // Going back keeps the score of the steps done again; Restart goes to the start.
    const std::size_t fifth = Session().ShownSteps();
    Press(StepsForm->UndoButton);
    Press(StepsForm->UndoButton);
    EXPECT_LT(Session().ShownSteps(), fifth);
    EXPECT_FALSE(StepsForm->StandingVerdict().has_value());
    ExpectOnlyTheStepsTaken();
    Run({ { [] { ClickEdge(3, 6); }, "right", true, "" } });
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("2 of 5 steps right first time"));
    Press(StepsForm->RestartButton);
    EXPECT_EQ(Session().ShownSteps(), 1u);
    EXPECT_FALSE(StepsForm->UndoButton->isEnabled());
    EXPECT_FALSE(StepsForm->RestartButton->isEnabled());
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn());
    ExpectOnlyTheStepsTaken();
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("2 of 5 steps right first time"));

    // To the end: nothing is left to do there.
    while (!Session().Finished())
        Press(StepsForm->ShowButton);
    EXPECT_EQ(
        StepsForm->PositionLabel->text(), QStringLiteral("All %1 steps done").arg(Session().Steps().steps.size()));
    EXPECT_FALSE(StepsForm->ShowButton->isEnabled());
    EXPECT_FALSE(StepsForm->NoneLeftButton->isEnabled());
    EXPECT_EQ(StepsForm->StateTable->columnCount(), 3);
    ClickEdge(1, 2);
    EXPECT_EQ(Verdict(), QStringLiteral("Every step is done: Undo or Restart to practise again."));
    ExpectOnlyTheStepsTaken();
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("2 of 6 steps right first time"));
}

// On four vertices round a circle the diagonals 1-3 and 2-4 cross where both have their
// midpoints. Prim adds 1-3 (weight 1), 1-2 (5, the first of its weight), then 2-4 (1).
TEST_F(PracticeWindow, AClickWhereEdgesCrossAsksWhichOneIsMeant)
{
    Open(1, "square_crossing_diagonals.txt");
    const QPoint middle = (Centre(1) + Centre(3)) / 2;
    // Only the diagonal that leaves the tree is offered, with its weight: first 1-3 (2-4 has
    // neither end in the tree), later 2-4 (1-3 is in it).
    const auto ask = [&](const char* edge) {
        const std::size_t before = Session().CurrentStep();
        ClickPicture(middle);
        ASSERT_TRUE(StepsForm->EdgeMenu->isVisible());
        QStringList offered;
        for (const QAction* action : StepsForm->EdgeMenu->actions())
            offered << action->text();
        EXPECT_EQ(offered, (QStringList { QString::fromLatin1(edge) + QStringLiteral(" (weight 1)") }));
        EXPECT_EQ(Verdict(), QStringLiteral("Edges cross there: choose %1 from the menu.").arg(QLatin1String(edge)));
        EXPECT_FALSE(StepsForm->StandingVerdict().has_value());
        EXPECT_EQ(Session().CurrentStep(), before);
    };
    // The menu is answered from the keyboard: the first edge, or the second.
    const auto choose = [](int row) {
        for (int k = 0; k <= row; ++k)
            QTest::keyClick(StepsForm->EdgeMenu, Qt::Key_Down);
        QTest::keyClick(StepsForm->EdgeMenu, Qt::Key_Return);
        EXPECT_FALSE(StepsForm->EdgeMenu->isVisible());
    };
    Run({
        { [&] {
             ask("1-3");
             choose(0);
         },
            "right", true, "" },
        { [] { ClickEdge(1, 2); }, "right", true, "" },
        { [&] {
             ask("2-4");
             choose(0);
         },
            "right", true, "" },
    });
    EXPECT_TRUE(Session().Finished());
}

// Greedy 1-5 and 3-7; labelling augments along 2, 5, 1, 6, then 4, 7, 3, 8.
TEST_F(PracticeWindow, LabellingByClickingAugmentingPathsThenNoPathLeft)
{
    Open(3, "bipartite_4x4_two_paths.txt");
    for (QPushButton* button : { StepsForm->DoneButton, StepsForm->ClearButton, StepsForm->NoneLeftButton })
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
    EXPECT_EQ(StepsForm->NoneLeftButton->text(), QStringLiteral("No path left"));
    EXPECT_FALSE(StepsForm->YesButton->isVisible());

    const auto pick = [](std::vector<int> vertices) {
        return [vertices] {
            for (const int v : vertices)
                ClickVertex(v);
            Press(StepsForm->DoneButton);
        };
    };
    Run({
        { [] { Press(StepsForm->DoneButton); }, "", false,
            "Click the vertices of an augmenting path first, from a free first-part vertex to a free second-part "
            "vertex; or press No path left." },
        { pick({ 2, 6 }), "not-an-edge", false, "Wrong: 2-6 is not an edge of the graph." },
        // An edge clicked first gives the path its two ends.
        { [] {
             ClickEdge(1, 5);
             EXPECT_EQ(StepsForm->Picked(), (std::vector { 1, 5 }));
             Press(StepsForm->DoneButton);
         },
            "end-not-free", false,
            "Wrong: Vertex 1 is matched (with 5), so the path cannot start there: it must start at a free first-part "
            "vertex." },
        { [] { Press(StepsForm->NoneLeftButton); }, "path-left", false,
            "Wrong: An augmenting path is left: 2, 5, 1, 6, from free vertex 2 to free vertex 6." },
    });
    // The path left is marked.
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn([](StepMarks& m) {
        m.wrongVertices = { 2, 5, 1, 6 };
        m.wrongEdges = { { 2, 5 }, { 1, 5 }, { 1, 6 } };
    }));
    // Another augmenting path, clicked from its second-part end, is right too; labelling's is taken.
    Run({ { pick({ 8, 3, 7, 4 }), "other-path", true,
        "Also right: 4, 7, 3, 8 is an augmenting path too; labelling finds 2, 5, 1, 6, and that is the path "
        "flipped." } });

    // A second click on the last vertex takes it back; the path so far is drawn and named.
    for (const int v : { 4, 7, 7, 7, 3, 8 })
        ClickVertex(v);
    EXPECT_EQ(StepsForm->Picked(), (std::vector { 4, 7, 3, 8 }));
    EXPECT_TRUE(StepsForm->StepLabel->text().endsWith(QStringLiteral("Your path: 4, 7, 3, 8.")));
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn([](StepMarks& m) {
        m.pickedVertices = { 4, 7, 3, 8 };
        m.pickedEdges = { { 4, 7 }, { 3, 7 }, { 3, 8 } };
    }));
    Press(StepsForm->ClearButton);
    EXPECT_TRUE(StepsForm->Picked().empty());
    EXPECT_FALSE(StepsForm->ClearButton->isEnabled());

    Run({
        { [] {
             ClickVertex(4);
             ClickVertex(7);
             // An edge from the path's last vertex adds its other end; one elsewhere adds nothing.
             ClickEdge(3, 7);
             ClickEdge(1, 5);
             EXPECT_EQ(StepsForm->Picked(), (std::vector { 4, 7, 3 }));
         },
            "", false, "That edge does not go on from vertex 3: click the path's next vertex." },
        { pick({ 8 }), "right", true, "" },
        { [] { Press(StepsForm->NoneLeftButton); }, "right", true, "" },
    });
    EXPECT_TRUE(Session().Finished());
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("2 of 3 steps right first time"));
    EXPECT_FALSE(StepsForm->DoneButton->isEnabled());
}

// Plays `session`'s own answer to the step asked through the window's controls.
void PlayAnswer(const PracticeSession& session)
{
    const PracticeMove answer = session.Answer();
    if (answer.What == PracticeMove::Kind::Decision) {
        QTest::mouseClick(answer.Yes ? StepsForm->YesButton : StepsForm->NoButton, Qt::LeftButton);
        return;
    }
    for (const int v : answer.Vertices)
        QTest::mouseClick(StepsForm->StepImage, Qt::LeftButton, {},
            QPoint(StepsForm->StepImage->Layout().Centres[std::size_t(v - 1)].X,
                StepsForm->StepImage->Layout().Centres[std::size_t(v - 1)].Y));
    QTest::mouseClick(answer.What == PracticeMove::Kind::NoneLeft ? StepsForm->NoneLeftButton : StepsForm->DoneButton,
        Qt::LeftButton);
}

TEST_F(PracticeWindow, SupportsByDecisionButtonsOrWholeSupportsClicked)
{
    Open(2, "prim_seven.txt");
    ASSERT_TRUE(StepsForm->SupportsCheck->isVisible());
    EXPECT_FALSE(StepsForm->DoneButton->isVisible());
    const int first = Session().Request().Vertex;
    EXPECT_EQ(StepsForm->NoButton->text(), QStringLiteral("Leave %1 out").arg(first));
    EXPECT_EQ(StepsForm->YesButton->text(), QStringLiteral("Take %1").arg(first));
    ClickVertex(first);
    EXPECT_EQ(Verdict(), QStringLiteral("Answer with the buttons below: leave vertex %1 out, or take it.").arg(first));

    // The wrong button is explained on the vertex asked, then the right one taken.
    const bool take = Session().Answer().Yes;
    QTest::mouseClick(take ? StepsForm->NoButton : StepsForm->YesButton, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
    EXPECT_FALSE(StepsForm->StandingVerdict()->IsCorrect());
    EXPECT_EQ(StepsForm->StandingVerdict()->Vertices, std::vector { first });
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Wrong: Vertex %1 can").arg(first))) << Verdict().toStdString();
    EXPECT_EQ(StepsForm->StepImage->Picture(), Drawn([first](StepMarks& m) { m.wrongVertices = { first }; }));
    // Every step the method makes, played through the buttons, is right.
    for (int guard = 0; !Session().Finished() && guard < 1000; ++guard) {
        PlayAnswer(Session());
        ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
        ASSERT_EQ(StepsForm->StandingVerdict()->Kind, VerdictKind::Right) << Verdict().toStdString();
        ExpectOnlyTheStepsTaken();
    }
    ASSERT_TRUE(Session().Finished());
    const PracticeScore decisions = Session().Score();
    EXPECT_EQ(decisions.RightFirstTime + 1, decisions.Answered);

    // Whole supports: a fresh practice of the supports, each one clicked vertex by vertex.
    QTest::mouseClick(StepsForm->SupportsCheck, Qt::LeftButton);
    ASSERT_EQ(Session().Mode(), PracticeMode::Supports);
    EXPECT_EQ(Session().Score().Answered, 0);
    EXPECT_EQ(StepsForm->NoneLeftButton->text(), QStringLiteral("No support left"));
    EXPECT_FALSE(StepsForm->YesButton->isVisible());
    const std::vector<int> support = Session().Answer().Vertices;
    ASSERT_GE(support.size(), 2u);
    // A second click takes a vertex out again; the set is named in vertex order.
    for (auto v = support.rbegin(); v != support.rend(); ++v)
        ClickVertex(*v);
    ClickVertex(support.front());
    EXPECT_EQ(StepsForm->Picked(), std::vector(support.begin() + 1, support.end()));
    ClickVertex(support.front());
    EXPECT_EQ(StepsForm->Picked(), support);
    Press(StepsForm->ClearButton);
    Press(StepsForm->NoneLeftButton);
    EXPECT_EQ(StepsForm->StandingVerdict()->Kind, VerdictKind::SupportLeft);
    for (int guard = 0; !Session().Finished() && guard < 1000; ++guard) {
        PlayAnswer(Session());
        ASSERT_EQ(StepsForm->StandingVerdict()->Kind, VerdictKind::Right) << Verdict().toStdString();
        ExpectOnlyTheStepsTaken();
    }
    EXPECT_EQ(Session().Score().RightFirstTime + 1, Session().Score().Answered);
}

TEST_F(PracticeWindow, JointsByButtonsAndAWrongAnswerShowsTheComponents)
{
    Open(4, "prim_seven.txt");
    EXPECT_EQ(StepsForm->YesButton->text(), QStringLiteral("Joint"));
    EXPECT_EQ(StepsForm->NoButton->text(), QStringLiteral("Not a joint"));
    ClickVertex(2);
    EXPECT_EQ(Verdict(), QStringLiteral("Answer with the buttons below: is vertex 1 a joint?"));
    const std::size_t asked = Session().CurrentStep();
    QTest::mouseClick(Session().Answer().Yes ? StepsForm->NoButton : StepsForm->YesButton, Qt::LeftButton);
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Wrong: Without vertex 1 the graph has ")))
        << Verdict().toStdString();
    {
        StepMarks marks = Session().Steps().steps[asked].marks;
        marks.wrongVertices = StepsForm->StandingVerdict()->Vertices;
        EXPECT_EQ(StepsForm->StepImage->Picture(),
            DrawStepPicture(StepsPictureSettings(), StepsSubject(*OpenProject()), marks, 475, 475));
    }
    EXPECT_EQ(Session().CurrentStep(), asked);
    for (int guard = 0; !Session().Finished() && guard < 100; ++guard) {
        PlayAnswer(Session());
        ASSERT_EQ(StepsForm->StandingVerdict()->Kind, VerdictKind::Right);
    }
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("6 of 7 steps right first time"));
}

TEST_F(PracticeWindow, AFinishedPracticeSaysWhichMisconceptionTheWrongMovesFollow)
{
    // Prim takes 1-2 (2) and then 2-3 (1); Kruskal's order starts at 2-3, the lightest of all.
    Open(1, "triangle.txt");
    ClickEdge(2, 3);
    EXPECT_EQ(VerdictKindText(StepsForm->StandingVerdict()->Kind), "not-crossing");
    // Not finished yet: the pattern waits for the end of the session.
    EXPECT_FALSE(StepsForm->StepLabel->text().contains(QStringLiteral("Kruskal")));
    ClickEdge(1, 2);
    ClickEdge(2, 3);
    ASSERT_TRUE(Session().Finished());
    EXPECT_EQ(StepsForm->StepLabel->text(),
        QStringLiteral("Every step is done. Your move 1 follows Kruskal's order: the lightest edge of the whole graph, "
                       "not the lightest one leaving the tree."));

    // A fresh project practised with the method's own moves has none.
    Open(1, "triangle.txt");
    ClickEdge(1, 2);
    ClickEdge(2, 3);
    ASSERT_TRUE(Session().Finished());
    EXPECT_EQ(StepsForm->StepLabel->text(), QStringLiteral("Every step is done."));
}

TEST_F(PracticeWindow, AskMeFirstInWatchShowsEachStepAfterItsPrediction)
{
    OpenProject()->NewProject("Untitled", 1, Fixture("triangle.txt"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    ASSERT_TRUE(StepsForm->WatchRadio->isChecked());
    QTest::mouseClick(StepsForm->AskFirstCheck, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->Predicting());
    ASSERT_TRUE(StepsForm->Practising());
    EXPECT_FALSE(StepsForm->NextButton->isVisible());
    EXPECT_TRUE(StepsForm->StepLabel->text().startsWith(QStringLiteral("Before the step is shown: Pick the edge")));
    // Prim takes 1-2 (2) first; the wrong prediction 1-3 is told, and the step is shown all the same.
    const std::size_t first = Session().CurrentStep();
    ClickEdge(1, 3);
    EXPECT_EQ(VerdictKindText(StepsForm->StandingVerdict()->Kind), "heavier");
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Wrong: ")));
    EXPECT_GT(Session().CurrentStep(), first);
    ClickEdge(2, 3);
    ASSERT_TRUE(Session().Finished());
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("1 of 2 steps right first time"));

    // Practice is a session of its own, and Ask me first has no say there.
    QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
    EXPECT_FALSE(StepsForm->Predicting());
    EXPECT_FALSE(StepsForm->AskFirstCheck->isEnabled());
    EXPECT_EQ(Session().Score().Answered, 0);
    ClickEdge(1, 3);
    EXPECT_EQ(Session().CurrentStep(), first) << "a wrong move in Practice waits";
}

TEST_F(PracticeWindow, AWorkedExampleTakesItsFirstStepsAndAsksWhyAfterARightMove)
{
    // Prim on the triangle: 1-2, then 2-3.
    Open(1, "triangle.txt");
    StepsForm->StartWorkedExample(1);
    EXPECT_EQ(Session().WorkedSteps(), 1u);
    // The start and the first edge: the two steps the list shows.
    EXPECT_EQ(Verdict(),
        QStringLiteral("A worked example: the first 2 steps are shown with their reasons in the list; make the rest, "
                       "and say why after each right move."));
    EXPECT_EQ(Session().ShownSteps(), 2u);
    EXPECT_FALSE(StepsForm->WhyGroup->isVisible());
    const std::size_t asked = Session().CurrentStep();
    ClickEdge(2, 3);
    ASSERT_TRUE(Session().Finished());
    ASSERT_TRUE(StepsForm->Why());
    ASSERT_TRUE(StepsForm->WhyGroup->isVisible());
    EXPECT_EQ(StepsForm->WhyLabel->text(), QStringLiteral("Why is 2-3 the edge added next?"));
    const WhyQuestion& why = *StepsForm->Why();
    EXPECT_EQ(why.Right, asked % 3);
    // Each reason whole, beside its button and as the button's name a screen reader says.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(StepsForm->WhyTexts[k]->text().toStdString(), why.Options[k]);
        EXPECT_EQ(StepsForm->WhyRadios[k]->accessibleName().toStdString(), why.Options[k]);
    }
    const std::size_t wrong = why.Right == 0 ? 1 : 0;
    // On its round button: a radio button takes clicks on the button and its text only.
    QTest::mouseClick(
        StepsForm->WhyRadios[wrong], Qt::LeftButton, {}, QPoint(8, StepsForm->WhyRadios[wrong]->height() / 2));
    EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Not quite: that is "))) << Verdict().toStdString();
    EXPECT_FALSE(StepsForm->WhyRadios[why.Right]->isEnabled()) << "one answer to a question";

    // Plain Practice asks no why.
    Open(1, "triangle.txt");
    ClickEdge(1, 2);
    EXPECT_FALSE(StepsForm->Why());
    EXPECT_FALSE(StepsForm->WhyGroup->isVisible());
}

TEST_F(PracticeWindow, WatchAndBackKeepThePracticeAndANewRunStartsItAfresh)
{
    Open(1, "prim_seven.txt");
    ClickEdge(1, 2);
    ClickEdge(2, 7);
    const std::size_t shown = Session().ShownSteps();
    // The keys that walk the steps in Watch do not uncover them in Practice.
    QTest::keyClick(StepsForm, Qt::Key_End);
    StepsForm->StepList->setCurrentRow(StepsForm->StepList->count() - 1);
    EXPECT_EQ(Session().ShownSteps(), shown);
    ExpectOnlyTheStepsTaken();

    QTest::mouseClick(StepsForm->WatchRadio, Qt::LeftButton);
    EXPECT_FALSE(StepsForm->Practising());
    EXPECT_TRUE(StepsForm->NextButton->isVisible());
    EXPECT_FALSE(StepsForm->ShowButton->isVisible());
    EXPECT_FALSE(StepsForm->ScoreLabel->isVisible());
    EXPECT_TRUE(StepsForm->VerdictLabel->text().isEmpty());
    for (int row = 0; row < StepsForm->StepList->count(); ++row)
        EXPECT_FALSE(StepsForm->StepList->isRowHidden(row));
    QTest::keyClick(StepsForm, Qt::Key_End);
    EXPECT_EQ(StepsForm->Current(), StepsForm->Steps().steps.size() - 1);

    QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
    EXPECT_EQ(Session().ShownSteps(), shown);
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("1 of 2 steps right first time"));
    ExpectOnlyTheStepsTaken();

    // A Run of the project is new steps: the practice starts again, with a new score.
    OpenProject()->Run();
    ASSERT_TRUE(StepsForm->Practising());
    EXPECT_EQ(Session().ShownSteps(), 1u);
    EXPECT_EQ(StepsForm->ScoreLabel->text(), QStringLiteral("No step answered yet"));
    EXPECT_TRUE(StepsForm->VerdictLabel->text().isEmpty());
    ExpectOnlyTheStepsTaken();
}

// A whole practice of each task from the keyboard: Alt+P chooses Practice, Alt+M goes to the
// move box, each move is typed as a move file writes it and Enter plays it.
TEST_F(PracticeWindow, EachTaskIsPractisedWithKeyPressesOnly)
{
    const struct {
        int Task;
        const char* Fixture;
    } cases[] = { { 1, "prim_seven.txt" }, { 2, "prim_seven.txt" }, { 3, "bipartite_4x4_two_paths.txt" },
        { 4, "prim_seven.txt" } };
    for (const auto& c : cases) {
        SCOPED_TRACE("task " + std::to_string(c.Task));
        OpenProject()->NewProject("Untitled", std::uint8_t(c.Task), Fixture(c.Fixture));
        ShowSteps();
        ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
        QTest::keyClick(StepsForm, Qt::Key_W, Qt::AltModifier);
        ASSERT_FALSE(StepsForm->Practising());
        QTest::keyClick(StepsForm, Qt::Key_P, Qt::AltModifier);
        ASSERT_TRUE(StepsForm->Practising());
        QTest::keyClick(StepsForm, Qt::Key_M, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), StepsForm->MoveEdit);

        // One move that cannot be read, and one wrong, first.
        QTest::keyClicks(StepsForm->MoveEdit, QStringLiteral("9-"));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
        EXPECT_TRUE(Verdict().startsWith(QStringLiteral("Cannot read the move: column "))) << Verdict().toStdString();
        EXPECT_EQ(StepsForm->MoveEdit->text(), QStringLiteral("9-"));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Backspace);
        PracticeMove wrong = Session().Answer();
        if (wrong.What == PracticeMove::Kind::Decision)
            wrong.Yes = !wrong.Yes;
        else
            wrong = PracticeMove::NoneLeft();
        QTest::keyClicks(StepsForm->MoveEdit, QString::fromStdString(MoveText(c.Task, wrong)));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
        ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
        EXPECT_FALSE(StepsForm->StandingVerdict()->IsCorrect());
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Backspace);

        int moves = 0;
        for (; !Session().Finished() && moves < 1000; ++moves) {
            const QString move = QString::fromStdString(MoveText(c.Task, Session().Answer()));
            QTest::keyClicks(QApplication::focusWidget(), move);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_TRUE(StepsForm->StandingVerdict().has_value()) << move.toStdString();
            ASSERT_TRUE(StepsForm->StandingVerdict()->IsCorrect())
                << move.toStdString() << ": " << Verdict().toStdString();
            // The box is emptied for the next move.
            ASSERT_TRUE(StepsForm->MoveEdit->text().isEmpty());
        }
        EXPECT_TRUE(Session().Finished());
        EXPECT_EQ(Session().Score().RightFirstTime + 1, Session().Score().Answered);
        EXPECT_EQ(QApplication::focusWidget(), StepsForm->MoveEdit);

        // Escape closes the window, once the moves not saved are let go.
        WhenModalShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(StepsForm->isVisible());
    }
}

// The README's moves, typed word for word into the move box.
TEST_F(PracticeWindow, TheMoveBoxTakesTheMoveFileSyntax)
{
    const struct {
        int Task;
        const char* Fixture;
        bool Supports;
        std::vector<const char*> Moves;
    } cases[] = {
        { 1, "triangle.txt", false, { "1-2", "2-3" } },
        { 2, "path3.txt", false,
            { "1 leave", "2 take", "1 take    # back at vertex 1: every set without it is found", "3 take" } },
        { 2, "path3.txt", true, { "{1, 3}", "{2}", "none" } },
        { 3, "bipartite_4x4_augmenting.txt", false, { "2 5 1 6 3 8", "none" } },
        { 4, "path3.txt", false, { "1 not", "2 joint", "3 not" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Fixture) + ", task " + std::to_string(c.Task));
        Open(c.Task, c.Fixture);
        if (c.Supports)
            StepsForm->SupportsCheck->setChecked(true);
        for (const char* move : c.Moves) {
            StepsForm->MoveEdit->setText(QString::fromUtf8(move));
            QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
            ASSERT_TRUE(StepsForm->StandingVerdict().has_value()) << move << ": " << Verdict().toStdString();
            EXPECT_TRUE(StepsForm->StandingVerdict()->IsCorrect()) << move << ": " << Verdict().toStdString();
        }
        EXPECT_TRUE(Session().Finished());
        DestroySteps();
    }
}

// Tab reaches every control of the window that is shown, in the order of the window's parts.
TEST_F(PracticeWindow, TabGoesThroughEveryControlShown)
{
    Open(3, "bipartite_4x4_two_paths.txt");
    EXPECT_EQ(TabOrder(StepsForm->PracticeRadio),
        (QStringList { "PracticeRadio", "MoveEdit", "DoneButton", "NoneLeftButton", "ShowButton", "OutlineList",
            "StateTable", "StepList", "OpenSessionButton", "CloseButton" }));
    QTest::mouseClick(StepsForm->WatchRadio, Qt::LeftButton);
    EXPECT_EQ(TabOrder(StepsForm->WatchRadio),
        (QStringList { "WatchRadio", "AskFirstCheck", "NextButton", "LastButton", "PlayButton", "SpeedSlider",
            "OutlineList", "StateTable", "StepList", "OpenSessionButton", "CloseButton" }));
    // The picture and the controls without text have names a screen reader says.
    for (QWidget* control : std::initializer_list<QWidget*> {
             StepsForm->StepImage, StepsForm->SpeedSlider, StepsForm->MoveEdit, StepsForm->LegendBox })
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
}

// While a control that uses the arrow keys has the focus, they are its own; elsewhere they walk
// the steps.
TEST_F(PracticeWindow, TheArrowKeysBelongToTheControlThatUsesThem)
{
    Open(1, "prim_seven.txt");
    QTest::mouseClick(StepsForm->WatchRadio, Qt::LeftButton);
    StepsForm->SpeedSlider->setFocus();
    const int speed = StepsForm->SpeedSlider->value();
    QTest::keyClick(StepsForm->SpeedSlider, Qt::Key_Right);
    EXPECT_EQ(StepsForm->SpeedSlider->value(), speed + 1);
    EXPECT_EQ(StepsForm->Current(), 0u);
    QTest::keyClick(StepsForm->SpeedSlider, Qt::Key_End);
    EXPECT_EQ(StepsForm->SpeedSlider->value(), TStepsForm::kSlowest);
    EXPECT_EQ(StepsForm->Current(), 0u);
    StepsForm->NextButton->setFocus();
    QTest::keyClick(StepsForm->NextButton, Qt::Key_Right);
    EXPECT_EQ(StepsForm->Current(), 1u);
    QTest::keyClick(StepsForm->NextButton, Qt::Key_End);
    EXPECT_EQ(StepsForm->Current(), StepsForm->Steps().steps.size() - 1);
}

} // namespace
} // namespace kv::test
