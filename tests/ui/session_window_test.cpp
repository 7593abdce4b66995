// The Steps window's saved sessions: Save session..., the question on closing with moves not
// saved, and a saved session opened again read-only.
#include "windows_fixture.h"

#include "platform/text_file.h"
#include "project/saved_session.h"
#include "ui/KV_StepsUnit.h"
#include "ui/step_picture_view.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

namespace kv::test {
namespace {

class SessionWindow : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // The student's name is kept per user: each test keeps its own, as tests run side by side.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    }

    void TearDown() override
    {
        DestroySteps();
        WindowsTest::TearDown();
    }

    // Task 4 on the path 1-2-3 in Practice: a wrong verdict on vertex 1, then the right one, the
    // right one on vertex 2, and vertex 3 shown.
    void PractisePath()
    {
        OpenProject()->NewProject("Untitled", 4, Fixture("path3.txt"));
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
        QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
        ASSERT_TRUE(StepsForm->SaveSessionButton->isVisible());
        EXPECT_FALSE(StepsForm->SaveSessionButton->isEnabled());
        QTest::mouseClick(StepsForm->YesButton, Qt::LeftButton);
        QTest::mouseClick(StepsForm->NoButton, Qt::LeftButton);
        QTest::mouseClick(StepsForm->YesButton, Qt::LeftButton);
        QTest::mouseClick(StepsForm->ShowButton, Qt::LeftButton);
        ASSERT_TRUE(StepsForm->Practice()->Finished());
        ASSERT_TRUE(StepsForm->SessionUnsaved());
    }

    static void AnswerName(const QString& name)
    {
        WhenModalShown<QInputDialog>([name](QInputDialog* dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("StudentNameDialog"));
            dialog->setTextValue(name);
            dialog->accept();
        });
    }
};

TEST_F(SessionWindow, ASavedSessionReadsBackIdenticallyAndSummarises)
{
    PractisePath();
    const std::vector<MoveRecord>& moves = StepsForm->SessionMoves();
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0].Move, "1 joint");
    EXPECT_FALSE(moves[0].Correct);
    EXPECT_EQ(moves[1].Taken, std::optional<std::string>("1 not"));
    EXPECT_EQ(VerdictKindText(moves[3].Kind), "shown");
    MainForm->NoteExerciseSeed(2024, GraphHash(*OpenProject()->InputGraph()));

    const QString file = folder.filePath(QStringLiteral("anna.json"));
    prompts.FileAnswers = { file };
    AnswerName(QStringLiteral("  Anna Ivanova "));
    QTest::mouseClick(StepsForm->SaveSessionButton, Qt::LeftButton);
    ASSERT_EQ(prompts.FileAsks.size(), 1u);
    EXPECT_EQ(prompts.FileAsks[0].Filter, QStringLiteral("Practice session (*.json)|*.json"));
    EXPECT_FALSE(StepsForm->SessionUnsaved());

    const std::string bytes = ReadWholeFile(file.toStdString());
    const SavedSession saved = ReadSavedSession(bytes);
    EXPECT_EQ(SavedSessionJson(saved), bytes);
    EXPECT_EQ(saved.Student, "Anna Ivanova");
    EXPECT_EQ(saved.Task, 4);
    EXPECT_EQ(saved.Seed, std::optional<std::uint64_t>(2024));
    EXPECT_EQ(saved.Graph, OpenProject()->InputGraph()->ToText());
    EXPECT_EQ(saved.Score.RightFirstTime, 1);
    EXPECT_EQ(saved.Score.Total, 3);
    EXPECT_EQ(saved.Score.Shown, 1);
    EXPECT_TRUE(saved.Finished);
    ASSERT_EQ(saved.Moves.size(), moves.size());
    for (std::size_t k = 0; k < moves.size(); ++k) {
        EXPECT_EQ(saved.Moves[k].Line, moves[k].Line);
        EXPECT_EQ(saved.Moves[k].Move, moves[k].Move);
        EXPECT_EQ(saved.Moves[k].Kind, moves[k].Kind);
        EXPECT_EQ(saved.Moves[k].Taken, moves[k].Taken);
    }
    ASSERT_EQ(saved.Date.size(), 20u);

    // The name is asked once; the next session keeps it.
    const QString second = folder.filePath(QStringLiteral("again.json"));
    prompts.FileAnswers = { second };
    QTest::mouseClick(StepsForm->UndoButton, Qt::LeftButton);
    QTest::mouseClick(StepsForm->SaveSessionButton, Qt::LeftButton);
    EXPECT_EQ(ReadSavedSession(ReadWholeFile(second.toStdString())).Student, "Anna Ivanova");

    QProcess summary;
    summary.start(QStringLiteral(KORVANE_CLI), { QStringLiteral("--summarize"), file });
    ASSERT_TRUE(summary.waitForFinished(-1));
    EXPECT_EQ(summary.exitCode(), 0) << summary.readAllStandardError().toStdString();
    EXPECT_EQ(summary.readAllStandardOutput().toStdString(),
        "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date\r\n"
        "Anna Ivanova,4,seed 2024,practice,1,1,3,1,true,0.3333,,"
            + saved.Date + "\r\n");
}

TEST_F(SessionWindow, ASavedSessionOpensReadOnlyAsItWasLeft)
{
    PractisePath();
    const QString file = folder.filePath(QStringLiteral("s.json"));
    prompts.FileAnswers = { file };
    AnswerName(QStringLiteral("Boris"));
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    const PracticeScore score = StepsForm->Practice()->Score();

    // Another project's practice, then the session opened over it.
    OpenProject()->NewProject("Untitled", 1, Fixture("triangle.txt"));
    ASSERT_EQ(StepsForm->Steps().task, 1);
    prompts.FileAnswers = { file };
    QTest::mouseClick(StepsForm->OpenSessionButton, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->OpenedSession());
    EXPECT_EQ(StepsForm->Steps().task, 4);
    EXPECT_TRUE(StepsForm->Practising());
    ASSERT_NE(StepsForm->Practice(), nullptr);
    EXPECT_TRUE(StepsForm->Practice()->Finished());
    EXPECT_EQ(StepsForm->Practice()->Score().RightFirstTime, score.RightFirstTime);
    EXPECT_EQ(StepsForm->Practice()->Score().Shown, score.Shown);
    // The date as the user's locale writes it, not as the file keeps it.
    const QDateTime saved
        = QDateTime::fromString(QString::fromStdString(StepsForm->OpenedSession()->Date), Qt::ISODate);
    ASSERT_TRUE(saved.isValid());
    EXPECT_EQ(StepsForm->windowTitle(),
        QStringLiteral("Steps - saved session of Boris, ")
            + QLocale().toString(saved.toLocalTime(), QLocale::ShortFormat));
    // The session's moves with their verdicts, worded as the verdict line worded them, in the
    // method outline's place.
    EXPECT_TRUE(StepsForm->MovesList->isVisible());
    EXPECT_FALSE(StepsForm->OutlineList->isVisible());
    const QStringList expected { QStringLiteral("1. 1 joint: Wrong: "), QStringLiteral("2. 1 not: Right: "),
        QStringLiteral("3. 2 joint: Right: "), QStringLiteral("4. show: Shown: ") };
    ASSERT_EQ(StepsForm->MovesList->count(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        EXPECT_TRUE(StepsForm->MovesList->item(row)->text().startsWith(expected[row]))
            << StepsForm->MovesList->item(row)->text().toStdString();
    for (QPushButton* button :
        { StepsForm->ShowButton, StepsForm->UndoButton, StepsForm->RestartButton, StepsForm->SaveSessionButton })
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(StepsForm->StepImage, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(StepsForm->VerdictLabel->text().contains(QStringLiteral("only shown")));
    // Looking at it is not a practice to save.
    EXPECT_TRUE(StepsForm->FormCloseQuery());

    // The project's next change brings its own steps back.
    OpenProject()->NewProject("Untitled", 1, Fixture("triangle.txt"));
    EXPECT_FALSE(StepsForm->OpenedSession());
    EXPECT_EQ(StepsForm->Steps().task, 1);
    EXPECT_EQ(StepsForm->windowTitle(), QStringLiteral("Steps"));
}

TEST_F(SessionWindow, AWorkedExampleReadsBackWithItsStepsWorked)
{
    OpenProject()->NewProject("Untitled", 4, Fixture("path3.txt"));
    ShowStepsWorked(2);
    ASSERT_NE(StepsForm, nullptr);
    ASSERT_TRUE(StepsForm->Practising());
    const std::size_t worked = StepsForm->Practice()->WorkedSteps();
    ASSERT_GT(worked, 0u);
    while (!StepsForm->Practice()->Finished())
        QTest::mouseClick(
            StepsForm->Practice()->Answer().Yes ? StepsForm->YesButton : StepsForm->NoButton, Qt::LeftButton);
    const PracticeScore score = StepsForm->Practice()->Score();

    const QString file = folder.filePath(QStringLiteral("worked.json"));
    prompts.FileAnswers = { file, file };
    AnswerName(QStringLiteral("Dina"));
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    QTest::mouseClick(StepsForm->OpenSessionButton, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->OpenedSession());
    EXPECT_EQ(StepsForm->Practice()->WorkedSteps(), worked);
    EXPECT_EQ(StepsForm->Practice()->Score().RightFirstTime, score.RightFirstTime);
    EXPECT_EQ(StepsForm->Practice()->Score().Total, score.Total);
    EXPECT_TRUE(StepsForm->Practice()->Finished());
}

TEST_F(SessionWindow, AFileThatIsNoSessionChangesNothing)
{
    PractisePath();
    const struct {
        const char* Name;
        std::string Bytes;
        QString Error;
    } cases[] = {
        { "not JSON", "1 not\n", QStringLiteral("Not a saved practice session: not JSON") },
        { "a korvane-cli document without its graph",
            "{\"task\":4,\"mode\":\"steps\",\"score\":\"\",\"right_first_time\":0,\"total_steps\":3,"
            "\"finished\":false,\"moves\":[]}",
            QStringLiteral("The session names no graph") },
        { "a score its moves do not give",
            "{\"task\":4,\"mode\":\"steps\",\"score\":\"\",\"right_first_time\":3,\"total_steps\":3,"
            "\"finished\":true,\"moves\":[],\"graph\":\"3\\n0 1 0\\n1 0 1\\n0 1 0\\n\"}",
            QStringLiteral("The session's moves do not give its score") },
    };
    for (const auto& c : cases) {
        const std::string file = InFolder(c.Name);
        WriteFileAtomically(file, c.Bytes);
        prompts.Errors.clear();
        prompts.FileAnswers = { QString::fromStdString(file) };
        QTest::mouseClick(StepsForm->OpenSessionButton, Qt::LeftButton);
        ASSERT_EQ(prompts.Errors.size(), 1u) << c.Name;
        EXPECT_TRUE(prompts.Errors[0].startsWith(c.Error)) << prompts.Errors[0].toStdString();
        EXPECT_FALSE(StepsForm->OpenedSession()) << c.Name;
        EXPECT_EQ(StepsForm->SessionMoves().size(), 4u) << c.Name;
        EXPECT_TRUE(StepsForm->SessionUnsaved()) << c.Name;
    }
}

TEST_F(SessionWindow, ClosingOnMovesNotSavedAsksSaveDiscardOrCancel)
{
    const struct {
        const char* Name;
        QMessageBox::StandardButton Answer;
        bool FileChosen;
        bool Closed;
    } cases[] = {
        { "cancel", QMessageBox::Cancel, false, false },
        { "discard", QMessageBox::Discard, false, true },
        { "save", QMessageBox::Save, true, true },
        { "save, file dialog cancelled", QMessageBox::Save, false, false },
    };
    for (const auto& c : cases) {
        PractisePath();
        const std::string file = InFolder(c.Name) + ".json";
        prompts.FileAnswers = { c.FileChosen ? std::optional<QString>(QString::fromStdString(file)) : std::nullopt };
        if (c.Answer == QMessageBox::Save)
            AnswerName(QStringLiteral("Vera"));
        QString question;
        WhenModalShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->objectName(), QStringLiteral("UnsavedSessionBox"));
            question = box->text();
            box->button(c.Answer)->click();
        });
        QTest::mouseClick(StepsForm->CloseButton, Qt::LeftButton);
        EXPECT_TRUE(question.contains(QStringLiteral("Save the session?"))) << c.Name;
        EXPECT_EQ(!StepsForm->isVisible(), c.Closed) << c.Name;
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(file)), c.FileChosen) << c.Name;
        DestroySteps();
        QSettings(QStringLiteral("Korvane"), QStringLiteral("Korvane")).remove(QStringLiteral("Practice/Student"));
    }
}

// A bipartite graph is practised on its two parts in every mode, and its session opens on them again.
TEST_F(SessionWindow, ABipartiteSessionGoesThroughEveryModeAndOpensOnItsTwoParts)
{
    OpenProject()->NewProject("Untitled", 3, Fixture("bipartite_4x4_augmenting.txt"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    ASSERT_EQ(StepsForm->Steps().task, 3);
    const auto typeMove = [](const char* move) {
        StepsForm->MoveEdit->setText(QString::fromUtf8(move));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
    };

    // Watch walks the steps.
    QTest::mouseClick(StepsForm->NextButton, Qt::LeftButton);
    EXPECT_EQ(StepsForm->Current(), 1u);

    // Ask me first: a wrong prediction is told and its step shown all the same.
    QTest::mouseClick(StepsForm->AskFirstCheck, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->Predicting());
    const std::size_t before = StepsForm->Practice()->CurrentStep();
    typeMove("none");
    ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
    EXPECT_FALSE(StepsForm->StandingVerdict()->IsCorrect());
    EXPECT_GT(StepsForm->Practice()->CurrentStep(), before);
    QTest::mouseClick(StepsForm->AskFirstCheck, Qt::LeftButton);

    // Practice: a wrong "no path left", the augmenting path, then the right one.
    QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
    ASSERT_FALSE(StepsForm->Predicting());
    for (const char* move : { "none", "2 5 1 6 3 8", "none" })
        typeMove(move);
    ASSERT_TRUE(StepsForm->Practice()->Finished());
    const PracticeScore score = StepsForm->Practice()->Score();
    EXPECT_LT(score.RightFirstTime, score.Total);
    const QImage finished = StepsForm->StepImage->Picture();

    const QString file = folder.filePath(QStringLiteral("matching.json"));
    prompts.FileAnswers = { file, file };
    AnswerName(QStringLiteral("Egor"));
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    EXPECT_EQ(ReadSavedSession(ReadWholeFile(file.toStdString())).Task, 3);
    OpenProject()->NewProject("Untitled", 1, Fixture("triangle.txt"));
    QTest::mouseClick(StepsForm->OpenSessionButton, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->OpenedSession());
    EXPECT_EQ(StepsForm->Steps().task, 3);
    EXPECT_TRUE(StepsForm->Practice()->Finished());
    EXPECT_EQ(StepsForm->Practice()->Score().RightFirstTime, score.RightFirstTime);
    EXPECT_EQ(StepsForm->Practice()->Score().Total, score.Total);
    // Drawn on its two parts, as it was left.
    EXPECT_EQ(StepsForm->StepImage->Picture(), finished);

    // A worked example on the project's own bipartite graph.
    OpenProject()->NewProject("Untitled", 3, Fixture("bipartite_4x4_augmenting.txt"));
    ShowStepsWorked(1);
    ASSERT_TRUE(StepsForm->Practising());
    EXPECT_GT(StepsForm->Practice()->WorkedSteps(), 0u);
    typeMove(StepsForm->Practice()->Finished() ? "none" : "2 5 1 6 3 8");
}

// A saved session whose moves were edited opens nothing, and says which move when it cannot be read.
TEST_F(SessionWindow, ASessionWhoseMovesWereEditedDoesNotOpen)
{
    PractisePath();
    const QString saved = folder.filePath(QStringLiteral("saved.json"));
    prompts.FileAnswers = { saved };
    AnswerName(QStringLiteral("Gleb"));
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    const std::string bytes = ReadWholeFile(saved.toStdString());
    const auto edited = [&bytes](const std::string& from, const std::string& to) {
        std::string text = bytes;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const struct {
        const char* Name;
        std::string Bytes;
        QString Error;
    } cases[] = {
        { "a move that cannot be read", edited("\"move\":\"1 joint\"", "\"move\":\"1 jxint\""),
            QStringLiteral("The session's move '1 jxint' cannot be read") },
        { "a wrong move marked right", edited("\"correct\":false", "\"correct\":true"),
            QStringLiteral("The session's moves do not give its score") },
    };
    for (const auto& c : cases) {
        const std::string file = InFolder(c.Name);
        WriteFileAtomically(file, c.Bytes);
        prompts.Errors.clear();
        prompts.FileAnswers = { QString::fromStdString(file) };
        QTest::mouseClick(StepsForm->OpenSessionButton, Qt::LeftButton);
        ASSERT_EQ(prompts.Errors.size(), 1u) << c.Name;
        EXPECT_TRUE(prompts.Errors[0].startsWith(c.Error)) << prompts.Errors[0].toStdString();
        EXPECT_FALSE(StepsForm->OpenedSession()) << c.Name;
    }
}

// A Task 1 session opens with its weights drawn, as the ticked Edge weights box says; the project's
// steps come back with the outline in its place.
TEST_F(SessionWindow, ATaskOneSessionOpensWithItsWeightsDrawn)
{
    OpenProject()->NewProject("Untitled", 1, Fixture("triangle.txt"));
    ShowSteps();
    ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
    StepsForm->MoveEdit->setText(QStringLiteral("1-2"));
    QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
    const QString file = folder.filePath(QStringLiteral("t1.json"));
    prompts.FileAnswers = { file };
    AnswerName(QStringLiteral("Vera"));
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());

    OpenProject()->NewProject("Untitled", 4, Fixture("path3.txt"));
    StepsForm->OpenSession(file.toStdString());
    ASSERT_TRUE(StepsForm->OpenedSession());
    ASSERT_TRUE(StepsForm->WeightsCheck->isChecked());
    const QImage opened = StepsForm->StepImage->Picture();
    StepsForm->WeightsCheck->setChecked(false);
    const QImage plain = StepsForm->StepImage->Picture();
    StepsForm->WeightsCheck->setChecked(true);
    EXPECT_NE(plain, opened);
    EXPECT_EQ(StepsForm->StepImage->Picture(), opened) << "the weights are drawn from the first";

    OpenProject()->Run();
    EXPECT_FALSE(StepsForm->OpenedSession());
    EXPECT_TRUE(StepsForm->OutlineList->isVisible());
    EXPECT_FALSE(StepsForm->MovesList->isVisible());
}

} // namespace
} // namespace kv::test
