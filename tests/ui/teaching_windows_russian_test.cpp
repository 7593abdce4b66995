#include "windows_fixture.h"

#include "platform/text_file.h"
#include "presentation/language.h"
#include "tutor/exercise_properties.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"
#include "ui/KV_CheckAnswerUnit.h"
#include "ui/KV_ExerciseUnit.h"
#include "ui/KV_LearnUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/kept_settings.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>

#include <algorithm>
#include <vector>

namespace kv::test {
namespace {

// A control's text as drawn: "&&" is one '&', a lone '&' marks the next letter.
QString Drawn(const QString& text)
{
    // Of "&Ход:" this leaves "Ход:", and of "A && B" it leaves "A & B". Measuring the raw text
    // would count a mark that takes no room on the screen.
    QString drawn;
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A '&' at the very end has no letter to mark, so it is kept as it stands; the bound also
        // stops the step forward from reading past the text.
        if (text[k] == QLatin1Char('&') && k + 1 < text.size())
            ++k;
        drawn += text[k];
    }
    return drawn;
}

// The controls of `window` shown now whose text does not fit them, each with what it needs: a
// push button's text wider than the room its style gives it, a check or radio box's text wider
// than the room beside its indicator, a label's line wider or taller than the label (a wrapped
// label's lines taller), a group's title wider than the group; and any control standing out of
// its parent.
QStringList Unfitting(QWidget* window)
{
    QStringList found;
    // Name and text go in through one arg call, so a "%2" inside the name is not taken for a place
    // to fill. A complaint reads like: PlayButton "Пуск": needs 60, has 52.
    const auto tell = [&found](const QWidget* control, const QString& text, int needs, int has) {
        found << QStringLiteral("%1 \"%2\": needs %3, has %4").arg(control->objectName(), text).arg(needs).arg(has);
    };
    // The search goes down through nested parents, so controls inside group boxes are measured
    // too; the window itself is not in the list.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so a window that was
        // never shown can be measured as well. Names that begin with "qt_" belong to helper
        // widgets Qt makes for itself, such as a scroll area's viewport.
        if (!control->isVisibleTo(window) || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QFontMetrics metrics(control->font());
        const QStyle* style = control->style();
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // initFrom copies the button's present size and state, so the style answers for the
            // button as it is laid out now and not for its preferred size.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // Push buttons, check boxes and radio buttons share the QAbstractButton branch, but
            // the style keeps a different rectangle for the text of each. A button that is neither
            // a check box nor a radio button is measured as a push button.
            const QStyle::SubElement room = qobject_cast<QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
                : qobject_cast<QRadioButton*>(button)                        ? QStyle::SE_RadioButtonContents
                                                                             : QStyle::SE_PushButtonContents;
            const int has = style->subElementRect(room, &option, button).width();
            const int needs = metrics.horizontalAdvance(Drawn(button->text()));
            if (needs > has)
                tell(button, button->text(), needs, has);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QRect room = label->contentsRect();
            // A wrapped label gives way in height and not in width: its text is laid out at the
            // present width, and the height that comes out must not exceed the label's own. If the
            // lines need 48 pixels and the label has 32, the label is reported.
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    tell(label, label->text(), label->heightForWidth(label->width()), label->height());
                continue;
            }
            // QLabel treats '&' as a mnemonic mark only when the label has a buddy. Without one
            // the sign is drawn, so the text is then measured unchanged.
            const QString text = label->buddy() ? Drawn(label->text()) : label->text();
            if (metrics.horizontalAdvance(text) > room.width())
                tell(label, text, metrics.horizontalAdvance(text), room.width());
            // Width and height are tested apart, so a label that is both too narrow and too low
            // gives two complaints.
            if (metrics.height() > room.height())
                tell(label, text, metrics.height(), room.height());
        } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
            // The title stands in from the group's left edge, and as far in from its right.
            const int needs = metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth();
            // With a title of 90 pixels and an average character of 7, the group has to be at
            // least 104 wide; exactly 104 passes.
            if (needs > group->width())
                tell(group, group->title(), needs, group->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // The size hint takes in the frame and the arrow beside the text, so it is compared
            // with the whole width of the box. The current text is there to make the complaint
            // readable.
            if (combo->sizeHint().width() > combo->width())
                tell(combo, combo->currentText(), combo->sizeHint().width(), combo->width());
        }
        // geometry() is given in the parent's coordinates, and so is the parent's rect(), so the
        // two can be compared without mapping.
        if (control->parentWidget() && !control->parentWidget()->rect().contains(control->geometry()))
            found << control->objectName() + QStringLiteral(" stands out of its parent");
    }
    return found;
}

// The controls shown in the Steps window's foot row that overlap the one before them, from the left.
QStringList FootOverlaps()
{
    // Needs a StepsForm that exists. The row is made of the form's direct children whose top edge
    // is exactly that of CloseButton, so a foot control moved up or down by one pixel drops out of
    // the check.
    std::vector<QWidget*> row;
    for (QWidget* control : StepsForm->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisibleTo(StepsForm) && control->y() == StepsForm->CloseButton->y())
            row.push_back(control);
    // findChildren does not go by place on the screen, and the loop below compares neighbours, so
    // the row has to be sorted from left to right first.
    std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    QStringList found;
    // right() is the last pixel inside a control, hence the ">=": one at x 10 with width 80 ends
    // at 89, so a neighbour starting at 90 is clear and one at 89 overlaps. A row of one control
    // or none gives no complaints.
    for (std::size_t k = 1; k < row.size(); ++k)
        if (row[k - 1]->geometry().right() >= row[k]->x())
            found << row[k - 1]->objectName() + QStringLiteral(" overlaps ") + row[k]->objectName();
    return found;
}

// The program's windows in English; the teaching windows, made on first use, made after Russian is
// chosen; English again after the test, once they are gone.
class TeachingWindowsInRussian : public WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no Russian text is
        // compared when the language could not be installed. TearDown still runs.
        ASSERT_TRUE(InstallLanguage(Language::Russian));
    }

    void TearDown() override
    {
        WindowsTest::TearDown();
        // The language outlasts the fixture, so leaving Russian in place would reach the tests
        // that run later in the same process.
        InstallLanguage(Language::English);
    }

    static void OpenSteps(int task, const std::string& file)
    {
        OpenProject()->NewProject("Untitled", std::uint8_t(task), file);
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(StepsForm->isVisible());
    }
};

TEST_F(TeachingWindowsInRussian, StepsSpeaksRussianInWatchAndPractice)
{
    OpenSteps(1, Fixture("prim_seven.txt"));
    const std::size_t count = StepsForm->Steps().steps.size();
    EXPECT_EQ(StepsForm->windowTitle(), QStringLiteral("Шаги"));
    EXPECT_EQ(StepsForm->ModeGroup->title(), QStringLiteral("Режим"));
    EXPECT_EQ(StepsForm->WatchRadio->text(), QStringLiteral("&Просмотр"));
    EXPECT_EQ(StepsForm->AskFirstCheck->text(), QStringLiteral("Сначала спрашивать меня"));
    EXPECT_EQ(StepsForm->PracticeRadio->text(), QStringLiteral("Пр&актика"));
    EXPECT_EQ(StepsForm->WeightsCheck->text(), QStringLiteral("Веса рёбер"));
    EXPECT_EQ(StepsForm->LegendCaption->text(), QStringLiteral("Обозначения"));
    EXPECT_EQ(StepsForm->FirstButton->text(), QStringLiteral("В начало"));
    EXPECT_EQ(StepsForm->LastButton->text(), QStringLiteral("В конец"));
    EXPECT_EQ(StepsForm->PlayButton->text(), QStringLiteral("Пуск"));
    EXPECT_EQ(StepsForm->CloseButton->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(StepsForm->PositionLabel->text(), QStringLiteral("Шаг 1 из %1").arg(count));
    EXPECT_EQ(StepsForm->SpeedLabel->text(), QStringLiteral("1 с на шаг"));
    EXPECT_EQ(StepsForm->StepImage->accessibleName(), QStringLiteral("Рисунок шага"));
    EXPECT_EQ(StepsForm->LegendBox->accessibleName(), QStringLiteral("Обозначения"));
    EXPECT_EQ(StepsForm->SpeedSlider->toolTip(),
        QStringLiteral("Сколько времени показывается каждый шаг при воспроизведении"));
    EXPECT_EQ(Unfitting(StepsForm), QStringList());
    QTest::mouseClick(StepsForm->PlayButton, Qt::LeftButton);
    EXPECT_EQ(StepsForm->PlayButton->text(), QStringLiteral("Пауза"));
    QTest::mouseClick(StepsForm->PlayButton, Qt::LeftButton);
    // The longer mode row widens the column beside the picture, not the picture.
    EXPECT_GE(StepsForm->minimumWidth(), TStepsForm::kWidth);
    EXPECT_EQ(StepsForm->size(), StepsForm->minimumSize());
    EXPECT_EQ(StepsForm->StepImage->size(), QSize(TStepsForm::kPictureSide, TStepsForm::kPictureSide));

    StepsForm->PracticeRadio->setChecked(true);
    EXPECT_EQ(StepsForm->PositionLabel->text(), QStringLiteral("Ход 1"));
    EXPECT_EQ(StepsForm->ShowButton->text(), QStringLiteral("Показать"));
    EXPECT_EQ(StepsForm->UndoButton->text(), QStringLiteral("Отменить"));
    EXPECT_EQ(StepsForm->RestartButton->text(), QStringLiteral("Заново"));
    EXPECT_EQ(StepsForm->MoveLabel->text(), QStringLiteral("&Ход:"));
    EXPECT_EQ(StepsForm->SaveSessionButton->text(), QStringLiteral("Сохранить сеанс..."));
    EXPECT_EQ(StepsForm->OpenSessionButton->text(), QStringLiteral("Открыть сеанс..."));
    EXPECT_EQ(StepsForm->MoveEdit->accessibleName(), QStringLiteral("Ход"));
    EXPECT_EQ(Unfitting(StepsForm), QStringList());
    EXPECT_EQ(FootOverlaps(), QStringList());
}

// Every task's move buttons, predictions and the supports' grain, in Russian, fit the window.
TEST_F(TeachingWindowsInRussian, StepsFitsEveryTasksControls)
{
    const struct {
        int Task;
        const char* File;
        const char* NoneLeft; // the button that says nothing is left, or null
    } cases[] = {
        { 1, "prim_seven.txt", "Рёбер из остова нет" },
        { 2, "triangle.txt", nullptr },
        { 3, "bipartite_4x4_two_paths.txt", "Цепей больше нет" },
        { 4, "path3.txt", nullptr },
    };
    for (const auto& c : cases) {
        OpenSteps(c.Task, Fixture(c.File));
        // Every step's text has the lines it needs.
        for (std::size_t k = 0; k < StepsForm->Steps().steps.size(); ++k) {
            StepsForm->ShowStep(k);
            EXPECT_EQ(Unfitting(StepsForm), QStringList()) << "Watch, task " << c.Task << ", step " << k + 1;
        }
        EXPECT_EQ(FootOverlaps(), QStringList()) << "Watch, task " << c.Task;
        StepsForm->AskFirstCheck->setChecked(true);
        EXPECT_EQ(Unfitting(StepsForm), QStringList()) << "Ask me first, task " << c.Task;
        StepsForm->AskFirstCheck->setChecked(false);
        StepsForm->PracticeRadio->setChecked(true);
        EXPECT_EQ(Unfitting(StepsForm), QStringList()) << "Practice, task " << c.Task;
        EXPECT_EQ(FootOverlaps(), QStringList()) << "Practice, task " << c.Task;
        if (c.NoneLeft) {
            EXPECT_EQ(StepsForm->NoneLeftButton->text(), QString::fromUtf8(c.NoneLeft)) << "task " << c.Task;
        }
        if (c.Task == 2) {
            EXPECT_EQ(StepsForm->SupportsCheck->text(), QStringLiteral("Опоры целиком"));
            StepsForm->SupportsCheck->setChecked(true);
            EXPECT_EQ(Unfitting(StepsForm), QStringList()) << "whole supports";
            EXPECT_EQ(StepsForm->NoneLeftButton->text(), QStringLiteral("Опор больше нет"));
        }
        StepsForm->WatchRadio->setChecked(true);
    }
}

// The worked example's word on the steps shown counts them in Russian's three forms.
TEST_F(TeachingWindowsInRussian, AWorkedExampleCountsItsStepsInRussian)
{
    OpenSteps(1, Fixture("prim_seven.txt"));
    StepsForm->PracticeRadio->setChecked(true);
    const struct {
        std::size_t Count;
        const char* Says;
    } cases[] = {
        // The start and the first edge are the list's first two steps; the count is of the rows
        // the list shows.
        { 1, "Разобранный пример: в списке показаны первые 2 шага вместе с обоснованиями;" },
        { 4, "Разобранный пример: в списке показаны первые 5 шагов вместе с обоснованиями;" },
    };
    for (const auto& c : cases) {
        StepsForm->StartWorkedExample(c.Count);
        ASSERT_EQ(StepsForm->Practice()->WorkedSteps(), c.Count);
        int rows = 0;
        for (int row = 0; row < StepsForm->StepList->count(); ++row)
            rows += StepsForm->StepList->isRowHidden(row) ? 0 : 1;
        EXPECT_TRUE(StepsForm->VerdictLabel->text().contains(QStringLiteral(" %1 ").arg(rows)))
            << StepsForm->VerdictLabel->text().toStdString();
        EXPECT_TRUE(StepsForm->VerdictLabel->text().startsWith(QString::fromUtf8(c.Says)))
            << StepsForm->VerdictLabel->text().toStdString();
        EXPECT_EQ(Unfitting(StepsForm), QStringList()) << c.Count;
    }
}

// The Why? reasons wrap onto the lines they need at the window's usual width, whole inside their
// group, above the foot row; each is its button's name too, for the keyboard and a screen reader.
TEST_F(TeachingWindowsInRussian, TheWhyReasonsAreWholeAtTheUsualWidth)
{
    for (const char* fixture : { "triangle.txt", "prim_seven.txt" }) {
        SCOPED_TRACE(fixture);
        OpenSteps(1, Fixture(fixture));
        StepsForm->PracticeRadio->setChecked(true);
        StepsForm->StartWorkedExample(1);
        const PracticeMove answer = StepsForm->Practice()->Answer();
        StepsForm->MoveEdit->setText(QString::fromStdString(MoveText(1, answer)));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
        ASSERT_TRUE(StepsForm->Why());
        ASSERT_TRUE(StepsForm->WhyGroup->isVisible());
        EXPECT_EQ(StepsForm->size(), StepsForm->minimumSize());
        EXPECT_EQ(Unfitting(StepsForm), QStringList());
        for (std::size_t k = 0; k < 3; ++k) {
            const QString reason = QString::fromStdString(StepsForm->Why()->Options[k]);
            EXPECT_EQ(StepsForm->WhyTexts[k]->text(), reason);
            EXPECT_EQ(StepsForm->WhyRadios[k]->accessibleName(), reason);
        }
        EXPECT_LT(StepsForm->WhyGroup->geometry().bottom(), StepsForm->CloseButton->y());
        EXPECT_LT(StepsForm->StepList->geometry().bottom(), StepsForm->WhyGroup->y());
        // Chosen from the keyboard: Tab reaches the reasons, Space picks one.
        StepsForm->WhyRadios[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(StepsForm->WhyRadios[0], Qt::Key_Space);
        EXPECT_TRUE(StepsForm->Input()->WhyAnswered());
    }
}

TEST_F(TeachingWindowsInRussian, CheckAnswerSpeaksRussianAndItsTilesAreCaptionedInRussian)
{
    // Of the triangle's supports {1, 2}, {1, 3} and {2, 3}, the answer "1 2" misses two.
    OpenProject()->NewProject("Untitled", 2, Fixture("triangle.txt"));
    ShowCheckAnswer();
    ASSERT_TRUE(CheckAnswerForm->isVisible());
    EXPECT_EQ(CheckAnswerForm->windowTitle(), QStringLiteral("Проверка ответа"));
    EXPECT_EQ(CheckAnswerForm->CheckButton->text(), QStringLiteral("Проверить"));
    EXPECT_EQ(CheckAnswerForm->OneSupportCheck->text(), QStringLiteral("Проверить одну опору"));
    EXPECT_EQ(CheckAnswerForm->CloseButton->text(), QStringLiteral("Закрыть"));
    EXPECT_EQ(CheckAnswerForm->AnswerEdit->accessibleName(), QStringLiteral("Ответ"));
    EXPECT_EQ(CheckAnswerForm->FaultList->accessibleName(), QStringLiteral("Ошибки"));
    EXPECT_TRUE(CheckAnswerForm->LegendLabel->text().startsWith(QStringLiteral("Зелёным")));
    EXPECT_EQ(Unfitting(CheckAnswerForm), QStringList());

    CheckAnswerForm->AnswerEdit->setPlainText(QStringLiteral("1 2"));
    QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
    const auto tiles = CheckAnswerForm->PictureTiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0].Caption, "Ваша: {1, 2}");
    EXPECT_EQ(tiles[1].Caption, "Пропущена: {1, 3}");
    EXPECT_EQ(tiles[2].Caption, "Пропущена: {2, 3}");
    EXPECT_EQ(Unfitting(CheckAnswerForm), QStringList());

    // Task 1 shows the weights' box in the one-support box's place.
    OpenProject()->NewProject("Untitled", 1, Fixture("prim_seven.txt"));
    EXPECT_EQ(CheckAnswerForm->WeightsCheck->text(), QStringLiteral("Веса рёбер"));
    EXPECT_EQ(Unfitting(CheckAnswerForm), QStringList());
}

TEST_F(TeachingWindowsInRussian, CheckAnswerNamesThePatternInRussian)
{
    // A triangle with a tail: 3 is the one joint, while 1, 2 and 3 have degree 2 or more.
    const std::string graph = InFolder("tail.txt");
    WriteFileAtomically(graph, "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n");
    OpenProject()->NewProject("Untitled", 4, graph);
    ShowCheckAnswer();
    CheckAnswerForm->AnswerEdit->setPlainText(QStringLiteral("1 2 3"));
    QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
    QListWidget* list = CheckAnswerForm->FaultList;
    ASSERT_EQ(list->count(), 3);
    // Each fault is said once, by its sentence; the kind's name is the tooltip. The pattern's
    // sentence goes on after the colon in lower case.
    EXPECT_EQ(list->item(0)->text(),
        QStringLiteral("Вершина 1 не является точкой сочленения: без неё в графе 1 компонента связности, а с ней 1. "
                       "Точка сочленения — это вершина, удаление которой увеличивает число компонент."));
    EXPECT_EQ(list->item(0)->toolTip(), QStringLiteral("Не точка сочленения"));
    EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("Вершина 2 не является точкой сочленения: ")));
    EXPECT_EQ(list->item(2)->text(),
        QStringLiteral("Типичная ошибка: ответ дан так, будто всякая вершина степени 2 и больше — точка "
                       "сочленения. На самом деле вершина — точка сочленения, только если после её удаления "
                       "компонент связности становится больше."));

    // Task 2: the missing support is named once, with the count of all.
    OpenProject()->NewProject("Untitled", 2, Fixture("triangle.txt"));
    CheckAnswerForm->AnswerEdit->setPlainText(QStringLiteral("1 2\n2 3"));
    QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
    ASSERT_GE(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Пропущена минимальная опора {1, 3} (всего их 3)."));
    EXPECT_EQ(list->item(0)->toolTip(), QStringLiteral("Пропущены опоры"));
}

TEST_F(TeachingWindowsInRussian, NewExerciseSpeaksRussianAndItsPropertyBoxesKeepTheirCodes)
{
    ASSERT_EQ(ExerciseForm, nullptr);
    ExerciseForm = new TExerciseForm;
    bool shown = false;
    WhenShown(ExerciseForm, [&shown] {
        shown = true;
        EXPECT_EQ(ExerciseForm->windowTitle(), QStringLiteral("Новое упражнение..."));
        EXPECT_EQ(ExerciseForm->TaskLabel->text(), QStringLiteral("Задача:"));
        EXPECT_EQ(ExerciseForm->TaskComboBox->itemText(0), QStringLiteral("Задача 1"));
        EXPECT_EQ(ExerciseForm->DensityLabel->text(), QStringLiteral("Плотность:"));
        EXPECT_EQ(ExerciseForm->NewSeedButton->text(), QStringLiteral("Новое зерно"));
        EXPECT_EQ(ExerciseForm->PracticeCheck->text(), QStringLiteral("Открыть в режиме практики"));
        EXPECT_EQ(ExerciseForm->WorkedCheck->text(), QStringLiteral("Разобранный пример"));
        EXPECT_EQ(ExerciseForm->CancelButton->text(), QStringLiteral("Отмена"));
        for (int task = 1; task <= 4; ++task) {
            ExerciseForm->TaskComboBox->setCurrentIndex(task - 1);
            if (task == 1) {
                EXPECT_EQ(ExerciseForm->PropertyChecks[1]->text(), QStringLiteral("несколько остовов"));
            }
            const std::vector<ExerciseProperty> properties = TaskExerciseProperties(task);
            for (std::size_t k = 0; k < properties.size(); ++k) {
                // Every property has its Russian caption and tooltip.
                const QCheckBox* check = ExerciseForm->PropertyChecks[k];
                EXPECT_NE(check->text(), QString::fromUtf8(properties[k].Code.data())) << properties[k].Code;
                EXPECT_FALSE(check->toolTip().startsWith(QStringLiteral("The graph"))) << properties[k].Code;
            }
            EXPECT_EQ(Unfitting(ExerciseForm), QStringList()) << "task " << task;
        }
        // The boxes checked are read as their properties' codes, whatever their captions say.
        QTest::mouseClick(ExerciseForm->PropertyChecks[2], Qt::LeftButton, {},
            QPoint(6, ExerciseForm->PropertyChecks[2]->height() / 2));
        EXPECT_EQ(ExerciseForm->CheckedProperties(), std::vector<std::string>({ "disconnected" }));
        QTest::mouseClick(ExerciseForm->CancelButton, Qt::LeftButton);
    });
    NewExerciseClick();
    EXPECT_TRUE(shown);
}

// The exercise's project is named in Russian, and kept so.
TEST_F(TeachingWindowsInRussian, NewExerciseNamesItsProjectInRussian)
{
    ASSERT_EQ(ExerciseForm, nullptr);
    ExerciseForm = new TExerciseForm;
    WhenShown(ExerciseForm, [] {
        ExerciseForm->TaskComboBox->setCurrentIndex(3);
        ExerciseForm->SeedEdit->setText(QStringLiteral("7"));
        QTest::mouseClick(ExerciseForm->OkButton, Qt::LeftButton);
    });
    NewExerciseClick();
    EXPECT_EQ(OpenProject()->Name, "Упражнение 7");
    EXPECT_EQ(OpenProject()->TaskNumber, 4);
}

// The Learn window's table, next exercise and commands in Russian, from the course's own words.
TEST_F(TeachingWindowsInRussian, LearnSpeaksRussianAndItsTextsFit)
{
    Keep(kCourseRecordSetting, QString());
    ShowLearn();
    ASSERT_NE(LearnForm, nullptr);
    EXPECT_EQ(LearnForm->windowTitle(), QStringLiteral("Обучение"));
    EXPECT_EQ(LearnForm->ProgressTable->horizontalHeaderItem(5)->text(), QStringLiteral("Следующее повторение"));
    EXPECT_EQ(LearnForm->ProgressTable->item(0, 0)->text(), QStringLiteral("Задача 1"));
    EXPECT_EQ(LearnForm->ProgressTable->item(0, 4)->text(), QStringLiteral("нет"));
    EXPECT_EQ(LearnForm->NextLabel->text(), QStringLiteral("Далее: задача 1, разобранный пример"));
    EXPECT_TRUE(LearnForm->ReasonLabel->text().startsWith(QStringLiteral("Сначала разобранный пример задачи 1")));
    EXPECT_EQ(LearnForm->StartButton->text(), QStringLiteral("Начать упражнение"));
    EXPECT_EQ(Unfitting(LearnForm), QStringList());
    DestroyLearn();
}

using TeachingWindowsInEnglish = WindowsTest;

// In English the windows' texts fit as well.
TEST_F(TeachingWindowsInEnglish, TheirTextsFit)
{
    OpenProject()->NewProject("Untitled", 2, Fixture("triangle.txt"));
    ShowSteps();
    EXPECT_EQ(Unfitting(StepsForm), QStringList());
    EXPECT_EQ(FootOverlaps(), QStringList());
    StepsForm->PracticeRadio->setChecked(true);
    EXPECT_EQ(Unfitting(StepsForm), QStringList());
    EXPECT_EQ(FootOverlaps(), QStringList());
    ShowCheckAnswer();
    EXPECT_EQ(Unfitting(CheckAnswerForm), QStringList());
    ASSERT_EQ(ExerciseForm, nullptr);
    ExerciseForm = new TExerciseForm;
    for (int task = 1; task <= 4; ++task) {
        ExerciseForm->TaskComboBox->setCurrentIndex(task - 1);
        EXPECT_EQ(Unfitting(ExerciseForm), QStringList()) << "task " << task;
    }
    ShowLearn();
    EXPECT_EQ(Unfitting(LearnForm), QStringList());
    DestroyLearn();
}

} // namespace
} // namespace kv::test
