#include "answer_forms_fixture.h"

#include "platform/text_file.h"
#include "presentation/picture_plan.h"
#include "tutor/answer_verdict.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>

namespace kv::test {
namespace {

using CheckAnswerDialog = AnswerFormsTest;

const QString kNotLoaded = QStringLiteral("The project has not been loaded yet!");

// Opens the dialog as Task > Check answer... does, runs `inside` while it is shown and closes it.
void WithCheckDialog(const std::function<void()>& inside)
{
    ShowCheckAnswer();
    ASSERT_TRUE(CheckAnswerForm->isVisible());
    inside();
    if (CheckAnswerForm->isVisible())
        QTest::mouseClick(CheckAnswerForm->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(CheckAnswerForm->isVisible());
}

void Check(const QString& answer)
{
    CheckAnswerForm->AnswerEdit->setPlainText(answer);
    QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
}

// The kinds of the listed faults, in order, and how many notes follow them.
struct Listed {
    QStringList Kinds;
    int Notes = 0;
};

Listed ListedItems()
{
    Listed listed;
    for (int row = 0; row < CheckAnswerForm->FaultList->count(); ++row) {
        const QListWidgetItem* item = CheckAnswerForm->FaultList->item(row);
        const QString kind = item->data(Qt::UserRole).toString();
        if (kind.isEmpty() && item->text().startsWith(QStringLiteral("Pattern: "))) {
            EXPECT_EQ(row, CheckAnswerForm->FaultList->count() - 1) << "the pattern comes last";
            EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable);
        } else if (kind.isEmpty()) {
            EXPECT_TRUE(item->text().startsWith(QStringLiteral("Note: "))) << item->text().toStdString();
            ++listed.Notes;
            EXPECT_FALSE(item->flags() & Qt::ItemIsSelectable) << item->text().toStdString();
        } else {
            EXPECT_EQ(listed.Notes, 0) << "a fault after a note: " << item->text().toStdString();
            listed.Kinds << kind;
        }
    }
    return listed;
}

// Where the picture of the dialog puts vertex `v` of the project's input graph.
QPoint VertexCentre(int v)
{
    ShownView view;
    view.Task = OpenProject()->TaskNumber;
    view.Input = true;
    view.Graph = &OpenProject()->FourthTask.Graph;
    const QSize size = CheckAnswerForm->AnswerImage->size();
    int seen = 0;
    for (const PictureStep& step : PlanPicture(OpenProject()->Options.Image, view, size.width(), size.height()))
        if (step.What == PictureStep::Disc && ++seen == v)
            return QPoint((step.X1 + step.X2) / 2, (step.Y1 + step.Y2) / 2);
    ADD_FAILURE() << "no vertex " << v;
    return {};
}

TColor PictureColour(const QPoint& point)
{
    const QImage picture = CheckAnswerForm->AnswerImage->pixmap().toImage();
    const QRgb pixel = picture.pixel(point);
    return RGB(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
}

TEST_F(CheckAnswerDialog, BeforeAProjectIsLoadedItIsRefusedWithTheMainWindowsMessage)
{
    ASSERT_EQ(OpenProject()->TaskNumber, 0);
    ShowCheckAnswer();
    EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotLoaded }));
    EXPECT_FALSE(CheckAnswerForm->isVisible());
}

TEST_F(CheckAnswerDialog, CheckShowsTheVerdictAndListsTheFaultsThenTheNotes)
{
    struct Case {
        int Task;
        const char* Graph;
        const char* Answer;
        const char* Verdict;
        QStringList Kinds;
    };
    // The triangle: 1-2 weighs 2, 2-3 weighs 1, 1-3 weighs 5. The bipartite graph joins 1-3 and 2-5.
    const Case cases[] = {
        { 1, "triangle.txt", "1-2 2-3", "Correct.", {} },
        { 1, "triangle.txt", "1-3\n2 3", "Wrong: 1 fault.", { "not-minimal" } },
        { 1, "triangle.txt", "1-2, 2-3, 1-3", "Wrong: 1 fault.", { "cycle" } },
        { 1, "triangle.txt", "0 2 0\n2 0 0\n0 0 0", "Wrong: 1 fault.", { "not-spanning" } },
        { 2, "triangle.txt", "1", "Wrong: 2 faults.", { "uncovered-edge", "missing" } },
        { 2, "triangle.txt", "1 2 3", "Wrong: 2 faults.", { "not-minimal", "missing" } },
        { 2, "triangle.txt", "1 2\n1 3\n2 3", "Correct.", {} },
        { 3, "bipartite_2x3.txt", "1-3", "Wrong: 1 fault.", { "not-largest" } },
        { 3, "bipartite_2x3.txt", "1-3 2-5", "Correct.", {} },
        { 4, "path3.txt", "1 3", "Wrong: 3 faults.", { "not-a-joint", "not-a-joint", "missing" } },
        { 4, "triangle.txt", "", "Correct.", {} },
    };
    for (const Case& c : cases) {
        StartProject(c.Task, Fixture(c.Graph));
        WithCheckDialog([&] {
            EXPECT_EQ(CheckAnswerForm->HintLabel->text().toStdString(), AnswerFormatHint(c.Task));
            Check(QString::fromUtf8(c.Answer));
            EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QString::fromUtf8(c.Verdict)) << c.Answer;
            const Listed listed = ListedItems();
            EXPECT_EQ(listed.Kinds, c.Kinds) << c.Answer;
            EXPECT_EQ(listed.Notes, int(CheckAnswerForm->Verdict().Notes.size())) << c.Answer;
            // The first fault is chosen at once.
            EXPECT_EQ(CheckAnswerForm->FaultList->currentRow(), c.Kinds.isEmpty() ? -1 : 0) << c.Answer;
        });
    }
    EXPECT_TRUE(prompts.Errors.empty());
}

// A fault is listed by what it is in words, then its sentence; a Task 2 answer is the whole list
// unless "Check one support" asks for one support alone.
TEST_F(CheckAnswerDialog, FaultsAreNamedInWordsAndOneSupportIsAnExplicitChoice)
{
    StartProject(1, Fixture("triangle.txt"));
    WithCheckDialog([] {
        EXPECT_FALSE(CheckAnswerForm->OneSupportCheck->isVisibleTo(CheckAnswerForm));
        // Task 1's picture writes the weights until the box is cleared.
        ASSERT_TRUE(CheckAnswerForm->WeightsCheck->isVisibleTo(CheckAnswerForm));
        EXPECT_TRUE(CheckAnswerForm->WeightsCheck->isChecked());
        const QImage weighed = CheckAnswerForm->AnswerImage->pixmap().toImage();
        CheckAnswerForm->WeightsCheck->click();
        EXPECT_NE(CheckAnswerForm->AnswerImage->pixmap().toImage(), weighed);
        CheckAnswerForm->WeightsCheck->click();
        EXPECT_EQ(CheckAnswerForm->AnswerImage->pixmap().toImage(), weighed);
        Check(QStringLiteral("0 2 0\n2 0 0\n0 0 0"));
        ASSERT_EQ(CheckAnswerForm->FaultList->count(), 1);
        // The sentence says the fault once; the kind's name is the item's tooltip.
        EXPECT_TRUE(
            CheckAnswerForm->FaultList->item(0)->text().startsWith(QStringLiteral("The edges do not reach vertex 3")))
            << CheckAnswerForm->FaultList->item(0)->text().toStdString();
        EXPECT_EQ(CheckAnswerForm->FaultList->item(0)->toolTip(), QStringLiteral("Not a spanning tree"));
    });
    StartProject(2, Fixture("triangle.txt"));
    WithCheckDialog([] {
        ASSERT_TRUE(CheckAnswerForm->OneSupportCheck->isVisibleTo(CheckAnswerForm));
        EXPECT_FALSE(CheckAnswerForm->OneSupportCheck->isChecked());
        Check(QStringLiteral("1 2"));
        EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Wrong: 1 fault."));
        EXPECT_EQ(CheckAnswerForm->FaultList->item(0)->text(),
            QStringLiteral("2 of the 3 minimal supports are missing: {1, 3} and {2, 3}."));
        EXPECT_EQ(CheckAnswerForm->FaultList->item(0)->toolTip(), QStringLiteral("Supports missing"));
        CheckAnswerForm->OneSupportCheck->click();
        Check(QStringLiteral("1 2"));
        EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Correct."));
        Check(QStringLiteral("1 2\n1 3"));
        EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().startsWith(
            QStringLiteral("Cannot read the answer: line 2, column 1")))
            << CheckAnswerForm->VerdictLabel->text().toStdString();
        CheckAnswerForm->OneSupportCheck->click();
    });
}

TEST_F(CheckAnswerDialog, AnAnswerThatCannotBeReadIsAVerdictWithTheCursorAtItsPlace)
{
    StartProject(1, Fixture("triangle.txt"));
    WithCheckDialog([] {
        Check(QStringLiteral("1-2\n2-x3"));
        EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().startsWith(
            QStringLiteral("Cannot read the answer: line 2, column 3: ")))
            << CheckAnswerForm->VerdictLabel->text().toStdString();
        EXPECT_EQ(CheckAnswerForm->FaultList->count(), 0);
        const QTextCursor cursor = CheckAnswerForm->AnswerEdit->textCursor();
        EXPECT_EQ(cursor.blockNumber(), 1);
        EXPECT_EQ(cursor.positionInBlock(), 2);
        // A vertex outside the graph is read no better.
        Check(QStringLiteral("1-4"));
        EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().startsWith(
            QStringLiteral("Cannot read the answer: line 1, column 3: ")))
            << CheckAnswerForm->VerdictLabel->text().toStdString();
    });
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(CheckAnswerDialog, ThePictureMarksTheAnswerTheFaultsAndTheChosenFaultInItsAccent)
{
    // The path 1-2-3 has the one joint 2; the answer names 1 and 3.
    StartProject(4, Fixture("path3.txt"));
    WithCheckDialog([] {
        const QPoint one = VertexCentre(1);
        const QPoint two = VertexCentre(2);
        const QPoint three = VertexCentre(3);
        // Before a Check the picture is the input graph's own.
        EXPECT_EQ(PictureColour(one), OpenProject()->Options.Image.VertexColor);

        Check(QStringLiteral("1 3"));
        EXPECT_EQ(PictureColour(one), TCheckAnswerForm::ChosenColor);
        EXPECT_EQ(PictureColour(two), TCheckAnswerForm::FaultColor);
        EXPECT_EQ(PictureColour(three), TCheckAnswerForm::FaultColor);

        // Clicking the third fault, the missing joint 2, chooses it.
        QListWidget* list = CheckAnswerForm->FaultList;
        const QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        EXPECT_EQ(list->currentRow(), 2);
        EXPECT_EQ(PictureColour(one), TCheckAnswerForm::FaultColor);
        EXPECT_EQ(PictureColour(two), TCheckAnswerForm::ChosenColor);

        // A right answer leaves only the answer's own marks.
        Check(QStringLiteral("2"));
        EXPECT_EQ(PictureColour(one), OpenProject()->Options.Image.VertexColor);
        EXPECT_EQ(PictureColour(two), TCheckAnswerForm::AnswerColor);
    });
}

TEST_F(CheckAnswerDialog, ATaskTwoListIsDrawnWithTheSupportOfTheChosenFault)
{
    // Of the triangle's supports {1,2}, {1,3}, {2,3}, the list gives {1,2} and the cover {1,2,3}.
    StartProject(2, Fixture("triangle.txt"));
    WithCheckDialog([] {
        Check(QStringLiteral("1 2\n1 2 3"));
        const AnswerVerdict& verdict = CheckAnswerForm->Verdict();
        int row = 0;
        while (row < int(verdict.Faults.size()) && verdict.Faults[std::size_t(row)].Line != 2)
            ++row;
        ASSERT_LT(row, int(verdict.Faults.size())) << "no fault about line 2";
        CheckAnswerForm->FaultList->setCurrentRow(row);
        std::vector<int> answer = CheckAnswerForm->PictureLayers().front().Vertexes;
        std::sort(answer.begin(), answer.end());
        EXPECT_EQ(answer, std::vector<int>({ 1, 2, 3 }));
    });
}

// The triangle's supports are {1, 2}, {1, 3} and {2, 3}: the answer "1 2" misses two, and the
// picture shows the answer's support and each missing one apart, a tile each.
TEST_F(CheckAnswerDialog, ATaskTwoFaultsSupportsAreDrawnApartFromTheAnswer)
{
    StartProject(2, Fixture("triangle.txt"));
    WithCheckDialog([] {
        Check(QStringLiteral("1 2"));
        ASSERT_EQ(CheckAnswerForm->FaultList->currentRow(), 0);
        const auto tiles = CheckAnswerForm->PictureTiles();
        ASSERT_EQ(tiles.size(), 3u);
        EXPECT_EQ(tiles[0].Caption, "Yours: {1, 2}");
        EXPECT_EQ(tiles[1].Caption, "Missing: {1, 3}");
        EXPECT_EQ(tiles[2].Caption, "Missing: {2, 3}");
        ASSERT_EQ(tiles[0].Layers.size(), 1u);
        EXPECT_EQ(tiles[0].Layers[0].Vertexes, std::vector<int>({ 1, 2 }));
        EXPECT_EQ(tiles[1].Layers[0].Vertexes, std::vector<int>({ 1, 3 }));

        // Each tile is a caption over a picture of 150 pixels, drawn at 300 and halved: vertex 3
        // is the answer's colour in no tile but the missing supports' own.
        ShownView view;
        view.Task = 2;
        view.Input = true;
        view.Graph = &OpenProject()->SecondTask.Graph;
        const PictureLayout layout = PlanLayout(OpenProject()->Options.Image, view, 300, 300);
        const auto at = [&layout](int tile, int v) {
            const auto centre = layout.Centres[std::size_t(v - 1)];
            return QPoint(7 + centre.X / 2 + (tile % 2) * 164, 14 + centre.Y / 2 + (tile / 2) * 164);
        };
        EXPECT_EQ(PictureColour(at(0, 1)), TCheckAnswerForm::AnswerColor);
        EXPECT_EQ(PictureColour(at(0, 3)), OpenProject()->Options.Image.VertexColor);
        EXPECT_EQ(PictureColour(at(1, 3)), TCheckAnswerForm::ChosenColor);
        EXPECT_EQ(PictureColour(at(1, 2)), OpenProject()->Options.Image.VertexColor);
        EXPECT_EQ(PictureColour(at(2, 2)), TCheckAnswerForm::ChosenColor);
    });
}

TEST_F(CheckAnswerDialog, CheckingChangesNothingOfTheProject)
{
    StartProject(1, Fixture("triangle.txt"));
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    const QStringList report = ReportLines();
    const QString status = StatusCaption();
    const QImage picture = MainForm->GraphImage->pixmap().toImage();
    const std::string graph = OpenProject()->FirstTask.Graph.ToText();
    WithCheckDialog([] {
        Check(QStringLiteral("1-3 2-3"));
        Check(QStringLiteral("1-2 2-3 1-3"));
    });
    EXPECT_TRUE(OpenProject()->Solved());
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
    EXPECT_EQ(OpenProject()->FirstTask.Graph.ToText(), graph);
    EXPECT_EQ(ReportLines(), report);
    EXPECT_EQ(StatusCaption(), status);
    EXPECT_EQ(MainForm->GraphImage->pixmap().toImage(), picture);
}

TEST_F(CheckAnswerDialog, TheAnswerStaysWhileTheProjectIsTheSameAndANewProjectClearsIt)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Lab"));
    WithCheckDialog([] {
        QTest::keyClicks(CheckAnswerForm->AnswerEdit, QStringLiteral("1-3 2-3"));
        QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
    });
    // Running the task and changing the view keep the project the same.
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    WithCheckDialog([] {
        EXPECT_EQ(CheckAnswerForm->AnswerEdit->toPlainText(), QStringLiteral("1-3 2-3"));
        EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Wrong: 1 fault."));
    });

    StartProject(4, Fixture("triangle.txt"), QStringLiteral("Lab"));
    WithCheckDialog([] {
        EXPECT_TRUE(CheckAnswerForm->AnswerEdit->toPlainText().isEmpty());
        EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().isEmpty());
        EXPECT_EQ(CheckAnswerForm->FaultList->count(), 0);
        EXPECT_EQ(CheckAnswerForm->HintLabel->text().toStdString(), AnswerFormatHint(4));
    });
}

// The dialog stays open beside the main window: the main window can be used meanwhile, a new
// project there clears the answer, and Enter checks (Ctrl+Enter from the answer box).
TEST_F(CheckAnswerDialog, ItStaysOpenBesideTheMainWindowAndEnterChecks)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Lab"));
    ShowCheckAnswer();
    ASSERT_TRUE(CheckAnswerForm->isVisible());
    EXPECT_FALSE(CheckAnswerForm->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(CheckAnswerForm));
    EXPECT_EQ(QApplication::focusWidget(), CheckAnswerForm->AnswerEdit);

    // Enter in the answer box starts a new line; Ctrl+Enter checks.
    QTest::keyClicks(CheckAnswerForm->AnswerEdit, QStringLiteral("1-2"));
    QTest::keyClick(CheckAnswerForm->AnswerEdit, Qt::Key_Return);
    QTest::keyClicks(CheckAnswerForm->AnswerEdit, QStringLiteral("2-3"));
    EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().isEmpty());
    QTest::keyClick(CheckAnswerForm->AnswerEdit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(CheckAnswerForm->AnswerEdit->toPlainText(), QStringLiteral("1-2\n2-3"));
    EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Correct."));

    // Elsewhere Enter presses Check, the default button.
    CheckAnswerForm->AnswerEdit->setPlainText(QStringLiteral("1-3 2-3"));
    CheckAnswerForm->FaultList->setFocus();
    QTest::keyClick(CheckAnswerForm->FaultList, Qt::Key_Return);
    EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Wrong: 1 fault."));
    EXPECT_TRUE(CheckAnswerForm->CheckButton->isDefault());
    EXPECT_EQ(TabOrder(CheckAnswerForm->AnswerEdit),
        (QStringList { "AnswerEdit", "CheckButton", "FaultList", "WeightsCheck", "CloseButton" }));
    EXPECT_FALSE(CheckAnswerForm->AnswerImage->accessibleName().isEmpty());

    // The main window's commands work meanwhile; another project clears the open dialog.
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_TRUE(OpenProject()->Solved());
    EXPECT_EQ(CheckAnswerForm->VerdictLabel->text(), QStringLiteral("Wrong: 1 fault."));
    OpenProject()->NewProject("Other", 4, Fixture("path3.txt"));
    EXPECT_TRUE(CheckAnswerForm->isVisible());
    EXPECT_TRUE(CheckAnswerForm->AnswerEdit->toPlainText().isEmpty());
    EXPECT_TRUE(CheckAnswerForm->VerdictLabel->text().isEmpty());
    EXPECT_EQ(CheckAnswerForm->HintLabel->text().toStdString(), AnswerFormatHint(4));

    QTest::keyClick(CheckAnswerForm->AnswerEdit, Qt::Key_Escape);
    EXPECT_FALSE(CheckAnswerForm->isVisible());
}

TEST_F(CheckAnswerDialog, ThePictureGrowsSquareWithTheDialog)
{
    StartProject(1, Fixture("triangle.txt"));
    WithCheckDialog([] {
        EXPECT_EQ(CheckAnswerForm->minimumSize(), QSize(TCheckAnswerForm::kWidth, TCheckAnswerForm::kHeight));
        EXPECT_EQ(CheckAnswerForm->AnswerImage->pixmap().size(), QSize(328, 328));
        Check(QStringLiteral("1-2 1-3"));
        CheckAnswerForm->resize(TCheckAnswerForm::kWidth + 400, TCheckAnswerForm::kHeight + 250);
        EXPECT_EQ(CheckAnswerForm->PictureSide(), 578);
        EXPECT_EQ(CheckAnswerForm->AnswerImage->size(), QSize(578, 578));
        EXPECT_EQ(CheckAnswerForm->AnswerImage->pixmap().size(), QSize(578, 578));
        for (QWidget* control : std::initializer_list<QWidget*> { CheckAnswerForm->AnswerEdit,
                 CheckAnswerForm->FaultList, CheckAnswerForm->CloseButton, CheckAnswerForm->LegendLabel })
            EXPECT_TRUE(CheckAnswerForm->rect().contains(control->geometry())) << control->objectName().toStdString();
        EXPECT_LT(CheckAnswerForm->AnswerEdit->geometry().right(), CheckAnswerForm->AnswerImage->x());
        // The fault is still drawn, in the larger picture.
        EXPECT_EQ(CheckAnswerForm->FaultList->count(), 1);
    });
}

TEST_F(CheckAnswerDialog, AWrongAnswerThatAMisconceptionGivesEndsWithItsPattern)
{
    // A triangle with a tail: 3 is the one joint, while 1, 2 and 3 have degree 2 or more.
    const std::string graph = InFolder("tail.txt");
    WriteFileAtomically(graph, "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n");
    StartProject(4, graph);
    WithCheckDialog([] {
        Check(QStringLiteral("1 2 3"));
        QListWidget* list = CheckAnswerForm->FaultList;
        ASSERT_GE(list->count(), 2);
        EXPECT_EQ(list->item(list->count() - 1)->text(),
            QStringLiteral("Pattern: Your answer follows the rule \"degree 2 or more means a joint\": a vertex is a "
                           "joint only when removing it leaves more components."));
        EXPECT_EQ(ListedItems().Kinds, QStringList({ "not-a-joint", "not-a-joint" }));
        // Another wrong answer follows no rule of the three.
        Check(QStringLiteral("1"));
        for (int row = 0; row < list->count(); ++row)
            EXPECT_FALSE(list->item(row)->text().startsWith(QStringLiteral("Pattern:")));
    });
}

// Whether the dialog's picture holds a pixel of `colour`.
bool PictureHolds(TColor colour)
{
    const QImage picture = CheckAnswerForm->AnswerImage->pixmap().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (RGB(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel))) == colour)
                return true;
        }
    return false;
}

// Every task's picture draws the answer and its chosen fault whether or not the edge weights are
// written: the weights come after the marks and must not push them out of the picture.
TEST_F(CheckAnswerDialog, TheAnswerAndItsFaultsAreDrawnWithTheWeightsShownOrNot)
{
    struct Case {
        int Task;
        const char* File;
        const char* Answer;
    };
    const Case cases[] = {
        { 1, "path4_weights_5_4_1.txt", "1-2 3-4" },
        { 2, "path3.txt", "1 2" },
        { 3, "bipartite_2x3.txt", "1-3 1-4" },
        { 4, "path3.txt", "2 3" },
    };
    for (const Case& c : cases) {
        StartProject(c.Task, Fixture(c.File));
        for (const bool weights : { true, false }) {
            SCOPED_TRACE(testing::Message() << "Task " << c.Task << (weights ? ", weights" : ", no weights"));
            WithCheckDialog([&c, weights] {
                CheckAnswerForm->WeightsCheck->setChecked(weights);
                Check(QString::fromLatin1(c.Answer));
                ASSERT_FALSE(CheckAnswerForm->Verdict().Faults.empty());
                ASSERT_EQ(CheckAnswerForm->FaultList->currentRow(), 0);
                EXPECT_TRUE(PictureHolds(TCheckAnswerForm::AnswerColor));
                EXPECT_TRUE(PictureHolds(TCheckAnswerForm::ChosenColor));
            });
        }
        CheckAnswerForm->WeightsCheck->setChecked(true);
    }
}

} // namespace
} // namespace kv::test
