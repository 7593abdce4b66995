#include "windows_fixture.h"

#include "platform/text_file.h"
#include "project/course_record.h"
#include "tests/tutor/kruskal_student.h"
#include "tutor/exercise_properties.h"
#include "tutor/kinds.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"
#include "ui/KV_LearnUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/kept_settings.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <set>
#include <variant>

namespace kv::test {
namespace {

// A student's move at the practice's current step.
using Belief = std::function<PracticeMove(const PracticeSession&)>;

class LearnWindow : public WindowsTest {
protected:
    QDateTime now = QDateTime(QDate(2025, 3, 3), QTime(10, 0), Qt::UTC);

    void SetUp() override
    {
        WindowsTest::SetUp();
        Keep(kCourseRecordSetting, QString());
        Keep(kStudentSetting, QStringLiteral("Anna Ivanova"));
        SetLearnClock([this] { return now; });
    }

    void TearDown() override
    {
        DestroyLearn();
        DestroySteps();
        SetLearnClock(nullptr);
        WindowsTest::TearDown();
    }

    static void OpenLearn()
    {
        MainForm->findChild<QAction*>(QStringLiteral("LearnItem"))->trigger();
        ASSERT_NE(LearnForm, nullptr);
        ASSERT_TRUE(LearnForm->isVisible());
    }

    static QString Cell(int task, int column) { return LearnForm->ProgressTable->item(task - 1, column)->text(); }

    // Starts the course's next exercise and walks it in the Steps window by typed moves, as the
    // student would: the method's move, or the belief's, and Show after a wrong one.
    static void Walk(const Belief* belief = nullptr)
    {
        QTest::mouseClick(LearnForm->StartButton, Qt::LeftButton);
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(StepsForm->isVisible());
        ASSERT_TRUE(StepsForm->Practising());
        const std::size_t recorded = LearnForm->Course().Sessions().size();
        for (int guard = 0; StepsForm->Practice() && !StepsForm->Practice()->Finished() && guard < 500; ++guard) {
            const PracticeSession& session = *StepsForm->Practice();
            const PracticeMove move = belief ? (*belief)(session) : session.Answer();
            StepsForm->MoveEdit->setText(QString::fromStdString(MoveText(session.Task(), move)));
            QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
            const std::optional<MoveVerdict>& verdict = StepsForm->StandingVerdict();
            if (!StepsForm->Practice()->Finished() && (!verdict || !verdict->IsCorrect()))
                QTest::mouseClick(StepsForm->ShowButton, Qt::LeftButton);
        }
        ASSERT_TRUE(StepsForm->Practice()->Finished());
        ASSERT_EQ(LearnForm->Course().Sessions().size(), recorded + 1);
    }
};

TEST_F(LearnWindow, TheMenuItemOpensTheWindowWithTheStudentAndTheFirstExercise)
{
    OpenLearn();
    EXPECT_EQ(LearnForm->StudentEdit->text(), QStringLiteral("Anna Ivanova"));
    ASSERT_EQ(LearnForm->ProgressTable->rowCount(), 4);
    for (int task = 1; task <= 4; ++task) {
        EXPECT_EQ(Cell(task, 0), QStringLiteral("Task %1").arg(task));
        EXPECT_EQ(Cell(task, 1), QStringLiteral("0"));
        EXPECT_EQ(Cell(task, 2), QStringLiteral("0 of %1").arg(TaskExerciseProperties(task).size()));
        EXPECT_EQ(Cell(task, 3), QStringLiteral("—"));
        EXPECT_EQ(Cell(task, 4), QStringLiteral("no"));
    }
    EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: Task 1, a worked example"));
    EXPECT_TRUE(LearnForm->ReasonLabel->text().startsWith(QStringLiteral("A worked example of Task 1 first")));
    EXPECT_FALSE(LearnForm->SaveProgressButton->isEnabled());
}

TEST_F(LearnWindow, AWalkThroughTheStepsWindowIsRecordedAndTheNextExerciseFollowsFromIt)
{
    OpenLearn();
    const Belief kruskal = KruskalMove;
    // The worked example, walked by the method, then a walk in Kruskal's order.
    ASSERT_NO_FATAL_FAILURE(Walk());
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("1"));
    // Its reason runs over several lines: the window grows to hold them, over nothing of the table.
    ASSERT_GT(LearnForm->ReasonLabel->text().size(), 150);
    EXPECT_GT(LearnForm->NextLabel->y(), LearnForm->ProgressTable->geometry().bottom());
    EXPECT_GE(
        LearnForm->ReasonLabel->height(), LearnForm->ReasonLabel->heightForWidth(LearnForm->ReasonLabel->width()));
    ASSERT_NO_FATAL_FAILURE(Walk(&kruskal));

    const std::vector<SavedSession>& sessions = LearnForm->Course().Sessions();
    ASSERT_EQ(sessions.size(), 2u);
    const SavedSession& wrong = sessions.back();
    EXPECT_EQ(wrong.Task, 1);
    EXPECT_EQ(wrong.PatternCode, "kruskal-order");
    EXPECT_EQ(wrong.Student, "Anna Ivanova");
    EXPECT_EQ(wrong.Date, "2025-03-03T10:00:00Z");
    ASSERT_TRUE(wrong.Exercise && wrong.Seed);
    EXPECT_EQ(*wrong.Seed, wrong.Exercise->Options.Seed);
    // The session is the graph practised, and the course reads it as the walk it was.
    EXPECT_EQ(wrong.Graph, OpenProject()->InputGraph()->ToText());
    EXPECT_FALSE(CourseWalkOf(wrong).Flawless);

    EXPECT_EQ(Cell(1, 1), QStringLiteral("2"));
    EXPECT_EQ(Cell(1, 3), QStringLiteral("Kruskal's order"));
    EXPECT_EQ(LearnForm->ReasonLabel->text(), QStringLiteral("This graph has a trap for Kruskal's order"));
    // The walk is in the record kept for the next start, so closing the Steps window asks nothing.
    EXPECT_EQ(KeptValue(kCourseRecordSetting).toString().toStdString(), CourseRecordText(sessions));
    EXPECT_FALSE(StepsForm->SessionUnsaved());
}

TEST_F(LearnWindow, AStudentWhoFollowsTheMethodMastersTaskOneInTwoWalksAndThenEveryTask)
{
    OpenLearn();
    ASSERT_NO_FATAL_FAILURE(Walk());
    EXPECT_EQ(Cell(1, 4), QStringLiteral("no"));
    ASSERT_NO_FATAL_FAILURE(Walk());
    EXPECT_EQ(Cell(1, 4), QStringLiteral("yes"));
    EXPECT_EQ(Cell(1, 5), QStringLiteral("2025-03-04"));
    EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: Task 2, a worked example"));
    // The other three, Task 2 a whole support at a time, with reviews between them.
    for (int walk = 0; walk < 12 && Cell(4, 4) != QStringLiteral("yes"); ++walk) {
        SCOPED_TRACE(LearnForm->NextLabel->text().toStdString());
        ASSERT_NO_FATAL_FAILURE(Walk());
        if (OpenProject()->TaskNumber == 2) {
            EXPECT_EQ(LearnForm->Course().Sessions().back().Mode, PracticeMode::Supports);
        }
    }
    for (int task = 1; task <= 4; ++task)
        EXPECT_EQ(Cell(task, 4), QStringLiteral("yes")) << task;
}

TEST_F(LearnWindow, AMasteredTaskComesBackForReviewAfterOneThreeAndSevenDays)
{
    OpenLearn();
    ASSERT_NO_FATAL_FAILURE(Walk());
    ASSERT_NO_FATAL_FAILURE(Walk());
    ASSERT_EQ(Cell(1, 5), QStringLiteral("2025-03-04"));
    const struct {
        QDate Day;
        const char* NextReview;
    } schedule[] = {
        { QDate(2025, 3, 4), "2025-03-07" },
        { QDate(2025, 3, 7), "2025-03-14" },
        { QDate(2025, 3, 14), "2025-03-21" },
    };
    for (const auto& step : schedule) {
        SCOPED_TRACE(step.Day.toString(Qt::ISODate).toStdString());
        // The day before, Task 2 is next; on the day, Task 1's review.
        now = QDateTime(step.Day.addDays(-1), QTime(9, 0), Qt::UTC);
        LearnForm->FormShow();
        EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: Task 2, a worked example"));
        now = QDateTime(step.Day, QTime(9, 0), Qt::UTC);
        LearnForm->FormShow();
        EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: review of Task 1"));
        ASSERT_NO_FATAL_FAILURE(Walk());
        EXPECT_EQ(Cell(1, 5), QString::fromLatin1(step.NextReview));
    }
    // A slip on review puts the task back to practice.
    now = QDateTime(QDate(2025, 3, 21), QTime(9, 0), Qt::UTC);
    LearnForm->FormShow();
    const Belief kruskal = KruskalMove;
    ASSERT_NO_FATAL_FAILURE(Walk(&kruskal));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("no"));
    EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: Task 1"));
}

TEST_F(LearnWindow, AKeptRecordThatCannotBeReadIsSetAsideAndTheCourseStartsAfresh)
{
    const QString torn = QStringLiteral("{\"schema\": \"korvane/1\", \"task\": 1");
    Keep(kCourseRecordSetting, torn);
    OpenLearn();
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0"));
    EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Next: Task 1, a worked example"));
    ASSERT_NO_FATAL_FAILURE(Walk());
    EXPECT_EQ(KeptValue(kUnreadCourseRecordSetting).toString(), torn);
    EXPECT_EQ(KeptValue(kCourseRecordSetting).toString().toStdString(), LearnForm->Course().RecordText());
}

TEST_F(LearnWindow, AWalkLeftUnfinishedIsRecordedWhenTheStepsWindowCloses)
{
    OpenLearn();
    QTest::mouseClick(LearnForm->StartButton, Qt::LeftButton);
    ASSERT_TRUE(StepsForm->isVisible());
    // Closed before a move: nothing is recorded, and the same exercise is given again.
    const std::uint64_t seed = MainForm->LastExercise()->Seed;
    StepsForm->close();
    EXPECT_TRUE(LearnForm->Course().Sessions().empty());
    QTest::mouseClick(LearnForm->StartButton, Qt::LeftButton);
    EXPECT_EQ(MainForm->LastExercise()->Seed, seed);
    const PracticeSession& session = *StepsForm->Practice();
    StepsForm->MoveEdit->setText(QString::fromStdString(MoveText(1, session.Answer())));
    QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
    // Closed on a move: recorded as a walk not finished, with no box to save it.
    StepsForm->close();
    EXPECT_FALSE(StepsForm->isVisible());
    ASSERT_EQ(LearnForm->Course().Sessions().size(), 1u);
    EXPECT_FALSE(LearnForm->Course().Sessions()[0].Finished);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("1"));
    EXPECT_EQ(Cell(1, 4), QStringLiteral("no"));
}

TEST_F(LearnWindow, SavedProgressOpensBackByteForByteAndABadFileChangesNothing)
{
    OpenLearn();
    const Belief kruskal = KruskalMove;
    ASSERT_NO_FATAL_FAILURE(Walk());
    ASSERT_NO_FATAL_FAILURE(Walk(&kruskal));
    const std::string record = LearnForm->Course().RecordText();
    const QString file = folder.filePath(QStringLiteral("progress.jsonl"));
    prompts.FileAnswers = { file };
    QTest::mouseClick(LearnForm->SaveProgressButton, Qt::LeftButton);
    ASSERT_EQ(prompts.FileAsks.size(), 1u);
    EXPECT_TRUE(prompts.FileAsks[0].Save);
    EXPECT_EQ(ReadWholeFile(file.toStdString()), record);

    // One walk more, then the saved progress opened over it, after asking.
    ASSERT_NO_FATAL_FAILURE(Walk());
    const std::string other = LearnForm->Course().RecordText();
    ASSERT_NE(other, record);
    WhenModalShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->objectName(), QStringLiteral("ReplaceProgressBox"));
        box->button(QMessageBox::No)->click();
    });
    prompts.FileAnswers = { file };
    QTest::mouseClick(LearnForm->OpenProgressButton, Qt::LeftButton);
    EXPECT_EQ(LearnForm->Course().RecordText(), other);
    WhenModalShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    prompts.FileAnswers = { file };
    QTest::mouseClick(LearnForm->OpenProgressButton, Qt::LeftButton);
    EXPECT_EQ(LearnForm->Course().RecordText(), record);
    EXPECT_EQ(KeptValue(kCourseRecordSetting).toString().toStdString(), record);
    EXPECT_EQ(Cell(1, 3), QStringLiteral("Kruskal's order"));

    const QString saved = folder.filePath(QStringLiteral("again.jsonl"));
    prompts.FileAnswers = { saved };
    QTest::mouseClick(LearnForm->SaveProgressButton, Qt::LeftButton);
    EXPECT_EQ(ReadWholeFile(saved.toStdString()), record);

    // A file whose second line is no session, and an empty one: refused, the record as it was.
    const struct {
        const char* Name;
        std::string Bytes;
    } bad[] = {
        { "torn.jsonl", record.substr(0, record.find('\n') + 1) + "{\"schema\": \"korvane/1\"\n" },
        { "empty.jsonl", "" },
        { "picture.jsonl", "\x89PNG\r\n\x1a\n" },
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Name);
        const QString path = folder.filePath(QString::fromLatin1(c.Name));
        WriteFileAtomically(path.toStdString(), c.Bytes);
        prompts.FileAnswers = { path };
        prompts.Errors.clear();
        QTest::mouseClick(LearnForm->OpenProgressButton, Qt::LeftButton);
        ASSERT_EQ(prompts.Errors.size(), 1u);
        EXPECT_EQ(LearnForm->Course().RecordText(), record);
        EXPECT_EQ(KeptValue(kCourseRecordSetting).toString().toStdString(), record);
    }
}

} // namespace
} // namespace kv::test
