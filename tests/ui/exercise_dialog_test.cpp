#include "answer_forms_fixture.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/saved_session.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "ui/KV_StepsUnit.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace kv::test {
namespace {

using NewExerciseDialog = AnswerFormsTest;

// Opens the dialog as File > New exercise... does, runs `inside` while it is shown and cancels it
// if `inside` left it open; tells whether it was still open after `inside`.
bool WithExerciseDialog(const std::function<void()>& inside)
{
    bool leftOpen = false;
    WhenShown(ExerciseForm, [&] {
        inside();
        leftOpen = ExerciseForm->isVisible();
        if (leftOpen)
            QTest::mouseClick(ExerciseForm->CancelButton, Qt::LeftButton);
    });
    NewExerciseClick();
    return leftOpen;
}

void ChooseTask(int task)
{
    ExerciseForm->TaskComboBox->setCurrentIndex(task - 1);
}

TEST_F(NewExerciseDialog, ItOpensWithAFreshSeedAndTheUsualExerciseSize)
{
    WithExerciseDialog([] {
        EXPECT_EQ(ExerciseForm->windowTitle(), QStringLiteral("New exercise..."));
        EXPECT_EQ(ExerciseForm->TaskComboBox->count(), 4);
        EXPECT_EQ(ExerciseForm->VerticesEdit->value(), 8);
        EXPECT_DOUBLE_EQ(ExerciseForm->DensityEdit->value(), 0.4);
        bool isNumber = false;
        const qulonglong seed = ExerciseForm->SeedEdit->text().toULongLong(&isNumber);
        EXPECT_TRUE(isNumber) << ExerciseForm->SeedEdit->text().toStdString();
        EXPECT_GE(seed, 1u);
        EXPECT_LE(seed, 999999999u);
        // Task 3 is sized by its parts.
        EXPECT_TRUE(ExerciseForm->VerticesEdit->isEnabled());
        EXPECT_FALSE(ExerciseForm->FirstPartEdit->isEnabled());
        ChooseTask(3);
        EXPECT_FALSE(ExerciseForm->VerticesEdit->isEnabled());
        EXPECT_TRUE(ExerciseForm->FirstPartEdit->isEnabled());
        EXPECT_TRUE(ExerciseForm->SecondPartEdit->isEnabled());
    });
}

TEST_F(NewExerciseDialog, OkStartsTheSeedsExerciseUnsolvedAndRemovesItsGraphFile)
{
    // The exercise's graph file is written under the temporary folder and gone afterwards.
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.path().toLocal8Bit());
    const bool open = WithExerciseDialog([] {
        ChooseTask(1);
        ExerciseForm->VerticesEdit->setValue(8);
        ExerciseForm->DensityEdit->setValue(0.4);
        ExerciseForm->SeedEdit->setText(QStringLiteral("2024"));
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);

    EXPECT_FALSE(open);
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(OpenProject()->Name, "Exercise 2024");
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_FALSE(OpenProject()->Solved());
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 0);
    EXPECT_EQ(OpenProject()->FirstTask.Graph.ToText(), ReadWholeFile(Fixture("exercise_connected_8_seed_2024.txt")));
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(NewExerciseDialog, TaskThreeTakesItsTwoParts)
{
    WithExerciseDialog([] {
        ChooseTask(3);
        ExerciseForm->FirstPartEdit->setValue(3);
        ExerciseForm->SecondPartEdit->setValue(5);
        ExerciseForm->SeedEdit->setText(QStringLiteral(" 7 "));
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Name, "Exercise 7");
    EXPECT_EQ(OpenProject()->TaskNumber, 3);
    EXPECT_EQ(OpenProject()->ThirdTask.Graph.FirstPart, 3);
    EXPECT_EQ(OpenProject()->ThirdTask.Graph.SecondPart, 5);
    EXPECT_FALSE(OpenProject()->Solved());
}

TEST_F(NewExerciseDialog, OpenInPracticeGoesStraightIntoPracticeOnTheFreshGraph)
{
    // Watching another project's steps before: the window switches over to the new one.
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Before"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    ASSERT_FALSE(StepsForm->Practising());
    StepsForm->hide();
    WithExerciseDialog([] {
        EXPECT_FALSE(ExerciseForm->PracticeCheck->isChecked());
        ChooseTask(3);
        ExerciseForm->SeedEdit->setText(QStringLiteral("7"));
        QTest::mouseClick(ExerciseForm->PracticeCheck, Qt::LeftButton);
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Name, "Exercise 7");
    ASSERT_TRUE(StepsForm->isVisible());
    EXPECT_TRUE(StepsForm->Practising());
    ASSERT_NE(StepsForm->Practice(), nullptr);
    EXPECT_EQ(StepsForm->Practice()->Task(), 3);
    EXPECT_EQ(StepsForm->Practice()->Score().Answered, 0);
    EXPECT_FALSE(StepsForm->Practice()->Finished());

    // The choice stays for the next opening; without it the window is left as it is.
    StepsForm->hide();
    WithExerciseDialog([] {
        EXPECT_TRUE(ExerciseForm->PracticeCheck->isChecked());
        QTest::mouseClick(ExerciseForm->PracticeCheck, Qt::LeftButton);
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_FALSE(StepsForm->isVisible());
}

TEST_F(NewExerciseDialog, ASessionPractisedOnTheExerciseNamesItsSeed)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    WithExerciseDialog([] {
        ChooseTask(4);
        ExerciseForm->SeedEdit->setText(QStringLiteral("31"));
        if (!ExerciseForm->PracticeCheck->isChecked())
            QTest::mouseClick(ExerciseForm->PracticeCheck, Qt::LeftButton);
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    ASSERT_TRUE(StepsForm && StepsForm->Practising());
    QTest::mouseClick(StepsForm->ShowButton, Qt::LeftButton);
    const QString file = folder.filePath(QStringLiteral("exercise_session.json"));
    prompts.FileAnswers = { file };
    WhenModalShown<QInputDialog>([](QInputDialog* dialog) {
        dialog->setTextValue(QStringLiteral("Gleb"));
        dialog->accept();
    });
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    const SavedSession saved = ReadSavedSession(ReadWholeFile(file.toStdString()));
    EXPECT_EQ(saved.Seed, std::optional<std::uint64_t>(31));
    EXPECT_EQ(saved.Graph, OpenProject()->InputGraph()->ToText());

    // A graph of the student's own names no seed.
    OpenProject()->NewProject("Untitled", 4, Fixture("path3.txt"));
    QTest::mouseClick(StepsForm->ShowButton, Qt::LeftButton);
    prompts.FileAnswers = { file };
    ASSERT_TRUE(StepsForm->SaveSessionButtonClick());
    EXPECT_FALSE(ReadSavedSession(ReadWholeFile(file.toStdString())).Seed);
}

TEST_F(NewExerciseDialog, BadFieldsShowTheErrorBoxAndKeepTheDialogAndTheProject)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Before"));
    struct Case {
        int Task;
        int FirstPart;
        int SecondPart;
        const char* Seed;
        const char* Error;
    };
    const Case cases[] = {
        { 1, 4, 4, "abc", "'abc' is not a valid integer value." },
        { 1, 4, 4, "", "'' is not a valid integer value." },
        { 2, 4, 4, "-3", "'-3' is not a valid integer value." },
        { 1, 4, 4, "18446744073709551616", "'18446744073709551616' is not a valid integer value." },
    };
    for (const Case& c : cases) {
        prompts.Errors.clear();
        const bool open = WithExerciseDialog([&] {
            ChooseTask(c.Task);
            ExerciseForm->FirstPartEdit->setValue(c.FirstPart);
            ExerciseForm->SecondPartEdit->setValue(c.SecondPart);
            ExerciseForm->SeedEdit->setText(QString::fromUtf8(c.Seed));
            QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
        });
        EXPECT_TRUE(open) << c.Seed;
        EXPECT_EQ(prompts.Errors, std::vector<QString>({ QString::fromUtf8(c.Error) })) << c.Seed;
        EXPECT_EQ(OpenProject()->Name, "Before");
        EXPECT_EQ(OpenProject()->TaskNumber, 1);
    }

    // Parts that add up to more than the graph can hold are refused with the generator's reason.
    prompts.Errors.clear();
    const bool open = WithExerciseDialog([&] {
        ChooseTask(3);
        ExerciseForm->FirstPartEdit->setValue(60);
        ExerciseForm->SecondPartEdit->setValue(50);
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(open);
    ExerciseOptions tooLarge;
    tooLarge.FirstPart = 60;
    tooLarge.SecondPart = 50;
    ASSERT_EQ(prompts.Errors.size(), 1u);
    EXPECT_EQ(prompts.Errors.front().toStdString(), WithFullStop(ExerciseProblem(3, tooLarge)));
    EXPECT_EQ(OpenProject()->Name, "Before");
}

TEST_F(NewExerciseDialog, TheChosenTasksPropertiesAreCheckBoxesAndTheGraphHasThoseChecked)
{
    WithExerciseDialog([] {
        const auto shown = [] {
            QStringList captions;
            for (const QCheckBox* check : ExerciseForm->PropertyChecks)
                if (!check->isHidden())
                    captions << check->text();
            return captions;
        };
        ChooseTask(1);
        EXPECT_EQ(shown(), QStringList({ "tie", "several-trees", "nearest-trap", "global-trap", "column-trap" }));
        EXPECT_EQ(ExerciseForm->PropertyChecks[1]->toolTip(),
            QStringLiteral("The graph has more than one minimum spanning tree"));
        QTest::mouseClick(ExerciseForm->PropertyChecks[0], Qt::LeftButton);
        // Another task's properties start unchecked.
        ChooseTask(4);
        EXPECT_EQ(shown(), QStringList({ "busy-non-joint", "leaf-joint", "disconnected", "leafless-joint" }));
        EXPECT_TRUE(ExerciseForm->CheckedProperties().empty());
        QTest::mouseClick(ExerciseForm->PropertyChecks[2], Qt::LeftButton);
        EXPECT_EQ(ExerciseForm->CheckedProperties(), std::vector<std::string>({ "disconnected" }));
        ExerciseForm->SeedEdit->setText(QStringLiteral("9"));
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(OpenProject()->TaskNumber, 4);
    EXPECT_TRUE(HasExerciseProperty(4, "disconnected", OpenProject()->FourthTask.Graph));
    ExerciseOptions options;
    options.Seed = 9;
    EXPECT_EQ(OpenProject()->FourthTask.Graph.ToText(), GenerateExercising(4, options, { "disconnected" }).Text);
}

TEST_F(NewExerciseDialog, PropertiesTheSizeCannotHaveAreRefusedAndTheDialogStays)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Before"));
    const bool open = WithExerciseDialog([] {
        ChooseTask(4);
        ExerciseForm->VerticesEdit->setValue(4);
        QTest::mouseClick(ExerciseForm->PropertyChecks[0], Qt::LeftButton);
        QTest::mouseClick(ExerciseForm->PropertyChecks[1], Qt::LeftButton);
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(prompts.Errors,
        std::vector<QString>({ QStringLiteral(
            "An exercise for Task 4 with busy-non-joint and leaf-joint needs at least 5 vertices.") }));
    EXPECT_EQ(OpenProject()->Name, "Before");
}

TEST_F(NewExerciseDialog, WorkedExamplesFadeFromAllStepsToHalfToNoneForAStudentWhoKeepsGoing)
{
    std::vector<std::size_t> worked;
    for (int exercise = 1; exercise <= 3; ++exercise) {
        WithExerciseDialog([] {
            ChooseTask(4);
            ExerciseForm->VerticesEdit->setValue(6);
            if (!ExerciseForm->WorkedCheck->isChecked())
                QTest::mouseClick(ExerciseForm->WorkedCheck, Qt::LeftButton);
            ExerciseForm->SeedEdit->setText(QStringLiteral("3"));
            QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
        });
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(StepsForm->Practising());
        ASSERT_NE(StepsForm->Practice(), nullptr);
        worked.push_back(StepsForm->Practice()->WorkedSteps());
    }
    // Task 4 asks one step per vertex.
    EXPECT_EQ(worked, (std::vector<std::size_t> { 6, 3, 0 }));
    EXPECT_TRUE(StepsForm->Practice()->Finished() == false);
    DestroySteps();
}

TEST_F(NewExerciseDialog, CancelChangesNothingAndReopeningOffersANewSeed)
{
    StartProject(2, Fixture("triangle.txt"), QStringLiteral("Before"));
    WithExerciseDialog([&] {
        ChooseTask(4);
        ExerciseForm->SeedEdit->setText(QStringLiteral("5"));
        QTest::mouseClick(ExerciseForm->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Name, "Before");
    EXPECT_EQ(OpenProject()->TaskNumber, 2);
    WithExerciseDialog([] {
        EXPECT_EQ(ExerciseForm->TaskComboBox->currentIndex(), 3);
        EXPECT_NE(ExerciseForm->SeedEdit->text(), QStringLiteral("5"));
    });
}

// The dialog from the keyboard: Tab goes through every control, and Enter in a box presses OK.
TEST_F(NewExerciseDialog, TabReachesEveryControlAndEnterPressesOk)
{
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.path().toLocal8Bit());
    const bool open = WithExerciseDialog([] {
        // A spin box's own line edit is part of it.
        QStringList order = TabOrder(ExerciseForm->TaskComboBox);
        order.removeAll(QStringLiteral("qt_spinbox_lineedit"));
        EXPECT_EQ(order,
            (QStringList { "TaskComboBox", "VerticesEdit", "DensityEdit", "SeedEdit", "NewSeedButton", "PropertyCheck1",
                "PropertyCheck2", "PropertyCheck3", "PropertyCheck4", "PropertyCheck5", "PracticeCheck", "WorkedCheck",
                "CancelButton", "OkButton" }));
        EXPECT_TRUE(ExerciseForm->OkButton->isDefault());
        ExerciseForm->SeedEdit->setFocus();
        ExerciseForm->SeedEdit->selectAll();
        QTest::keyClicks(ExerciseForm->SeedEdit, QStringLiteral("2024"));
        QTest::keyClick(ExerciseForm->SeedEdit, Qt::Key_Return);
    });
    if (temporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporary);
    EXPECT_FALSE(open);
    EXPECT_EQ(OpenProject()->Name, "Exercise 2024");
}

} // namespace
} // namespace kv::test
