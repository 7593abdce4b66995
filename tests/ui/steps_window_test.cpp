#include "windows_fixture.h"

#include "presentation/step_picture.h"
#include "project/project_steps.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>

namespace kv::test {
namespace {

class StepsWindow : public WindowsTest {
protected:
    void TearDown() override
    {
        DestroySteps();
        WindowsTest::TearDown();
    }

    // Starts a project of `task` on a fixture and opens the Steps window on it.
    void Open(int task, const char* fixture)
    {
        OpenProject()->NewProject("Untitled", std::uint8_t(task), Fixture(fixture));
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(StepsForm->isVisible());
        // The window's keys work while it is the active window, as it is once the student has
        // opened it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    }

    // What the window shows of the current step.
    struct Shown {
        QImage Picture;
        int Line;
        QStringList Table;
        QString Text;
        bool operator==(const Shown&) const = default;
    };
    static Shown Now()
    {
        Shown shown { StepsForm->StepImage->Picture(), StepsForm->OutlineLine(), {}, StepsForm->StepLabel->text() };
        const QTableWidget* table = StepsForm->StateTable;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                shown.Table << (table->item(r, c) ? table->item(r, c)->text() : QString());
        return shown;
    }
};

TEST_F(StepsWindow, RefusesBeforeAProjectIsLoaded)
{
    ShowSteps();
    EXPECT_EQ(prompts.Messages, std::vector<QString> { QStringLiteral("The project has not been loaded yet!") });
    EXPECT_TRUE(StepsForm == nullptr || !StepsForm->isVisible());
}

TEST_F(StepsWindow, OpensOneNonModalWindowAtStepOneWithTheListOutlineAndState)
{
    Open(1, "prim_seven.txt");
    TStepsForm* first = StepsForm;
    EXPECT_EQ(StepsForm->windowTitle(), QStringLiteral("Steps"));
    EXPECT_FALSE(StepsForm->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(StepsForm->StepImage->size(), QSize(475, 475));

    const SolutionSteps expected = RecordProjectSteps(*OpenProject());
    ASSERT_EQ(StepsForm->StepList->count(), int(expected.steps.size()));
    for (std::size_t k = 0; k < expected.steps.size(); ++k)
        EXPECT_EQ(StepsForm->StepList->item(int(k))->text(),
            QString::number(k + 1) + ". " + QString::fromStdString(expected.steps[k].text));
    ASSERT_EQ(StepsForm->OutlineList->count(), int(expected.outline.size()));
    EXPECT_EQ(StepsForm->Current(), 0u);
    EXPECT_EQ(StepsForm->StepList->currentRow(), 0);
    EXPECT_EQ(StepsForm->OutlineLine(), expected.steps[0].line);
    EXPECT_TRUE(StepsForm->OutlineList->item(expected.steps[0].line - 1)->font().bold());
    EXPECT_EQ(StepsForm->StepLabel->text(), QString::fromStdString(expected.steps[0].text));
    EXPECT_EQ(StepsForm->PositionLabel->text(), QStringLiteral("Step 1 of %1").arg(expected.steps.size()));
    ASSERT_EQ(StepsForm->StateTable->columnCount(), int(expected.steps[0].state.headers.size()));
    EXPECT_EQ(StepsForm->StateTable->rowCount(), 7);
    EXPECT_EQ(StepsForm->StepImage->Picture(),
        DrawStepPicture(StepsPictureSettings(), StepsSubject(*OpenProject()), expected.steps[0].marks, 475, 475));

    ShowSteps();
    EXPECT_EQ(StepsForm, first);
}

TEST_F(StepsWindow, KeysAndButtonsWalkTheStepsWithTheEndsDisabled)
{
    Open(1, "prim_seven.txt");
    const std::size_t last = StepsForm->Steps().steps.size() - 1;
    StepsForm->StepList->setFocus();
    EXPECT_FALSE(StepsForm->FirstButton->isEnabled());
    EXPECT_FALSE(StepsForm->BackButton->isEnabled());

    const struct {
        Qt::Key Key;
        std::size_t Expected;
    } presses[] = { { Qt::Key_Right, 1 }, { Qt::Key_Right, 2 }, { Qt::Key_Left, 1 }, { Qt::Key_End, last },
        { Qt::Key_Right, last }, { Qt::Key_Home, 0 }, { Qt::Key_Left, 0 } };
    for (const auto& press : presses) {
        QTest::keyClick(StepsForm->StepList, press.Key);
        EXPECT_EQ(StepsForm->Current(), press.Expected) << "after key " << press.Key;
        EXPECT_EQ(StepsForm->StepList->currentRow(), int(press.Expected));
    }
    QTest::keyClick(StepsForm, Qt::Key_End);
    EXPECT_FALSE(StepsForm->NextButton->isEnabled());
    EXPECT_FALSE(StepsForm->LastButton->isEnabled());

    const struct {
        QPushButton* Button;
        std::size_t Expected;
    } clicks[] = { { StepsForm->FirstButton, 0 }, { StepsForm->NextButton, 1 }, { StepsForm->NextButton, 2 },
        { StepsForm->BackButton, 1 }, { StepsForm->LastButton, last } };
    for (const auto& click : clicks) {
        QTest::mouseClick(click.Button, Qt::LeftButton);
        EXPECT_EQ(StepsForm->Current(), click.Expected) << click.Button->objectName().toStdString();
    }

    // A row of the list jumps to its step.
    StepsForm->StepList->setCurrentRow(3);
    EXPECT_EQ(StepsForm->Current(), 3u);
    EXPECT_EQ(StepsForm->StepLabel->text(), QString::fromStdString(StepsForm->Steps().steps[3].text));
}

// Task 1's picture shows the weights the method compares, until the box is cleared; the other
// tasks have no use for weights and no box. Every step of the list has its whole text as tooltip.
TEST_F(StepsWindow, TaskOnesPictureShowsTheWeightsUnlessTheBoxIsCleared)
{
    Open(1, "prim_seven.txt");
    ASSERT_TRUE(StepsForm->WeightsCheck->isVisibleTo(StepsForm));
    EXPECT_TRUE(StepsForm->WeightsCheck->isChecked());
    StepsForm->NextButton->click();
    const StepMarks& marks = StepsForm->Steps().steps[1].marks;
    CImage weighed = StepsPictureSettings();
    ASSERT_TRUE(weighed.ShowWeights);
    EXPECT_EQ(StepsForm->StepImage->Picture(), DrawStepPicture(weighed, StepsSubject(*OpenProject()), marks, 475, 475));
    StepsForm->WeightsCheck->click();
    EXPECT_EQ(StepsForm->Current(), 1u);
    EXPECT_EQ(StepsForm->StepImage->Picture(),
        DrawStepPicture(OpenProject()->Options.Image, StepsSubject(*OpenProject()), marks, 475, 475));
    EXPECT_NE(DrawStepPicture(OpenProject()->Options.Image, StepsSubject(*OpenProject()), marks, 475, 475),
        DrawStepPicture(weighed, StepsSubject(*OpenProject()), marks, 475, 475));
    for (const int row : { 1, StepsForm->StepList->count() - 1 }) {
        QListWidget* list = StepsForm->StepList;
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        EXPECT_EQ(QToolTip::text(), list->item(row)->text()) << row;
    }
    QToolTip::hideText();
    StepsForm->WeightsCheck->click();

    Open(2, "path3.txt");
    EXPECT_FALSE(StepsForm->WeightsCheck->isVisibleTo(StepsForm));
    EXPECT_EQ(StepsForm->StepImage->Picture(),
        DrawStepPicture(
            OpenProject()->Options.Image, StepsSubject(*OpenProject()), StepsForm->Steps().steps[0].marks, 475, 475));
}

TEST_F(StepsWindow, ForwardAndBackShowExactlyWhatWasShownBefore)
{
    for (const auto& [task, fixture] :
        { std::pair { 1, "prim_seven.txt" }, std::pair { 3, "bipartite_4x4_augmenting.txt" },
            std::pair { 4, "prim_seven.txt" }, std::pair { 2, "prim_seven.txt" } }) {
        SCOPED_TRACE(task);
        Open(task, fixture);
        const std::size_t count = StepsForm->Steps().steps.size();
        ASSERT_GE(count, 3u);
        std::vector<Shown> seen { Now() };
        for (std::size_t k = 1; k < count; ++k) {
            StepsForm->NextButtonClick();
            seen.push_back(Now());
            // Each step is drawn from its own marks.
            EXPECT_EQ(seen.back().Picture,
                DrawStepPicture(
                    StepsPictureSettings(), StepsSubject(*OpenProject()), StepsForm->Steps().steps[k].marks, 475, 475));
            EXPECT_EQ(seen.back().Line, StepsForm->Steps().steps[k].line);
        }
        for (std::size_t k = count - 1; k-- > 0;) {
            StepsForm->BackButtonClick();
            EXPECT_TRUE(Now() == seen[k]) << "back at step " << k + 1;
        }
        // The steps differ, so the comparison above could tell them apart.
        EXPECT_TRUE(
            std::any_of(seen.begin(), seen.end(), [&](const Shown& s) { return s.Picture != seen[0].Picture; }));
    }
}

TEST_F(StepsWindow, PlayAdvancesOnEachTickAndPausesAtTheLastStep)
{
    Open(3, "bipartite_4x4_augmenting.txt");
    const std::size_t count = StepsForm->Steps().steps.size();
    EXPECT_FALSE(StepsForm->Playing());
    EXPECT_EQ(StepsForm->PlayButton->text(), QStringLiteral("Play"));

    QTest::mouseClick(StepsForm->PlayButton, Qt::LeftButton);
    EXPECT_TRUE(StepsForm->Playing());
    EXPECT_EQ(StepsForm->PlayButton->text(), QStringLiteral("Pause"));
    EXPECT_EQ(StepsForm->PlayTimer->interval(), StepsForm->StepInterval());
    for (std::size_t k = 1; k < count; ++k) {
        // One tick, as the timer gives it when its time is up.
        ASSERT_TRUE(QMetaObject::invokeMethod(StepsForm->PlayTimer, "timeout", Qt::DirectConnection));
        EXPECT_EQ(StepsForm->Current(), k);
    }
    EXPECT_FALSE(StepsForm->Playing());
    EXPECT_EQ(StepsForm->PlayButton->text(), QStringLiteral("Play"));

    // Play at the last step starts again from the first; Pause stops where it is.
    QTest::mouseClick(StepsForm->PlayButton, Qt::LeftButton);
    EXPECT_EQ(StepsForm->Current(), 0u);
    EXPECT_TRUE(StepsForm->Playing());
    StepsForm->PlayTimerTimer();
    QTest::mouseClick(StepsForm->PlayButton, Qt::LeftButton);
    EXPECT_FALSE(StepsForm->Playing());
    EXPECT_EQ(StepsForm->Current(), 1u);

    // A step the student picks stops the play.
    StepsForm->PlayButtonClick();
    QTest::keyClick(StepsForm, Qt::Key_Home);
    EXPECT_FALSE(StepsForm->Playing());
    EXPECT_EQ(StepsForm->Current(), 0u);
}

TEST_F(StepsWindow, TheSpeedSliderRunsFromAQuarterSecondToThreeSeconds)
{
    Open(1, "prim_seven.txt");
    QSlider* slider = StepsForm->SpeedSlider;
    slider->setValue(slider->minimum());
    EXPECT_EQ(StepsForm->StepInterval(), 250);
    EXPECT_EQ(StepsForm->SpeedLabel->text(), QStringLiteral("0.25 s a step"));
    StepsForm->PlayButtonClick();
    slider->setValue(slider->maximum());
    EXPECT_EQ(StepsForm->StepInterval(), 3000);
    EXPECT_EQ(StepsForm->PlayTimer->interval(), 3000);
    EXPECT_EQ(StepsForm->SpeedLabel->text(), QStringLiteral("3 s a step"));
    // Closing the window stops the play.
    QTest::mouseClick(StepsForm->CloseButton, Qt::LeftButton);
    EXPECT_FALSE(StepsForm->isVisible());
    EXPECT_FALSE(StepsForm->Playing());
}

TEST_F(StepsWindow, FollowsTheProjectAndStartsAgainAtStepOne)
{
    Open(1, "prim_seven.txt");
    const std::size_t prim = StepsForm->Steps().steps.size();
    StepsForm->ShowStep(3);

    // Switching the main window's view is not a change of the project.
    ASSERT_TRUE(OpenProject()->Run());
    StepsForm->ShowStep(3);
    ASSERT_TRUE(OpenProject()->ShowResult());
    EXPECT_EQ(StepsForm->Current(), 3u);

    // A Run.
    OpenProject()->Run();
    EXPECT_EQ(StepsForm->Current(), 0u);

    // New display settings.
    StepsForm->ShowStep(2);
    const QImage before = StepsForm->StepImage->Picture();
    OpenProject()->Options.Image.EdgeColor = clWhite;
    OpenProject()->ApplyOptions();
    EXPECT_EQ(StepsForm->Current(), 0u);
    StepsForm->ShowStep(2);
    EXPECT_NE(StepsForm->StepImage->Picture(), before);

    // A new project, started as the student does.
    StartProject(3, Fixture("bipartite_4x4_augmenting.txt"));
    ASSERT_EQ(OpenProject()->TaskNumber, 3);
    EXPECT_EQ(StepsForm->Steps().task, 3);
    EXPECT_EQ(StepsForm->Current(), 0u);
    EXPECT_NE(StepsForm->Steps().steps.size(), prim);
    EXPECT_EQ(StepsForm->StepList->count(), int(StepsForm->Steps().steps.size()));

    // An opened project, while the window is hidden: it is rebuilt when shown again.
    StepsForm->ShowStep(1);
    StepsForm->hide();
    OpenProject()->LoadProject(Fixture("task1_triangle.kvp"));
    ShowSteps();
    EXPECT_EQ(StepsForm->Steps().task, 1);
    EXPECT_EQ(StepsForm->Current(), 0u);
}

TEST_F(StepsWindow, ThePictureTellsWhichVertexOrEdgeAClickHits)
{
    Open(3, "bipartite_4x4_augmenting.txt");
    TStepPicture* picture = StepsForm->StepImage;
    const PictureLayout& layout = picture->Layout();
    ASSERT_EQ(layout.Centres.size(), 8u);
    QSignalSpy clicked(picture, &TStepPicture::TargetsClicked);

    const auto centre = [&](int v) { return QPoint(layout.Centres[v - 1].X, layout.Centres[v - 1].Y); };
    QTest::mouseClick(picture, Qt::LeftButton, {}, centre(6) + QPoint(3, -2));
    // Edges 3-8 and 4-7 of the bipartite picture cross at their midpoints: both are offered there.
    QTest::mouseClick(picture, Qt::LeftButton, {}, (centre(3) + centre(8)) / 2);
    // The middle of the left column's gap between vertices 1 and 2 is neither.
    QTest::mouseClick(picture, Qt::LeftButton, {}, (centre(1) + centre(2)) / 2);
    // A quarter of the way along, 3-8 alone.
    QTest::mouseClick(picture, Qt::LeftButton, {}, (centre(3) * 3 + centre(8)) / 4);
    ASSERT_EQ(clicked.count(), 4);
    using Targets = std::vector<PictureTarget>;
    EXPECT_EQ(clicked[0][1].value<Targets>(), (Targets { { 6, 0, 0 } }));
    EXPECT_EQ(clicked[1][1].value<Targets>(), (Targets { { 0, 3, 8 }, { 0, 4, 7 } }));
    EXPECT_EQ(clicked[1][0].value<QPoint>(), (centre(3) + centre(8)) / 2);
    EXPECT_EQ(clicked[2][1].value<Targets>(), Targets {});
    EXPECT_EQ(clicked[3][1].value<Targets>(), (Targets { { 0, 3, 8 } }));
}

// The legend beside the picture names what the step shown draws.
TEST_F(StepsWindow, TheLegendNamesWhatTheStepShownDraws)
{
    Open(2, "path3.txt");
    const SolutionSteps& steps = StepsForm->Steps();
    bool found = false;
    for (std::size_t k = 0; k < steps.steps.size(); ++k) {
        StepsForm->ShowStep(k);
        const std::vector<LegendEntry> expected = StepLegend(2, steps.steps[k].marks);
        EXPECT_EQ(StepsForm->LegendBox->Entries(), expected) << "step " << k + 1;
        for (const LegendEntry& entry : expected)
            found = found || entry.Role == MarkRole::Found;
    }
    EXPECT_TRUE(found);
    EXPECT_TRUE(StepsForm->LegendBox->isVisible());
    StepsForm->ShowStep(1);
    EXPECT_EQ(StepsForm->LegendBox->accessibleDescription(),
        QString::fromStdString(StepLegend(2, steps.steps[1].marks).front().Text));
}

// A meaning too long for its place in the legend is cut short, and the tooltip then reads every
// meaning whole; a legend whose meanings all fit has no tooltip, and a wider legend fits more.
TEST(StepLegendView, TheTooltipReadsTheMeaningsCutShort)
{
    TStepLegend legend;
    legend.resize(400, 4 * TStepLegend::kRowHeight);
    legend.show();
    const std::string longer(80, 'w');
    legend.SetEntries(
        { { MarkRole::Settled, true, "tree edges" }, { MarkRole::Acted, false, "vertex added" } }, CImage());
    EXPECT_EQ(legend.toolTip(), QString());
    legend.SetEntries({ { MarkRole::Settled, true, "tree edges" }, { MarkRole::Acted, false, longer } }, CImage());
    EXPECT_EQ(legend.toolTip(), QStringLiteral("tree edges\n") + QString::fromStdString(longer));
    legend.resize(4000, 4 * TStepLegend::kRowHeight);
    EXPECT_EQ(legend.toolTip(), QString());
}

// The window grows and its picture with it, square; it never gets smaller than at first, and
// clicks are read against the picture as drawn.
TEST_F(StepsWindow, ThePictureGrowsSquareWithTheWindow)
{
    Open(1, "prim_seven.txt");
    EXPECT_EQ(StepsForm->minimumSize(), QSize(TStepsForm::kWidth, TStepsForm::kHeight));
    EXPECT_NE(StepsForm->minimumSize(), StepsForm->maximumSize());
    EXPECT_EQ(StepsForm->StepImage->Picture().size(), QSize(475, 475));

    StepsForm->resize(TStepsForm::kWidth + 300, TStepsForm::kHeight + 200);
    EXPECT_EQ(StepsForm->PictureSide(), 675);
    EXPECT_EQ(StepsForm->StepImage->size(), QSize(675, 675));
    EXPECT_EQ(StepsForm->StepImage->Picture().size(), QSize(675, 675));
    EXPECT_EQ(StepsForm->StepImage->Picture(),
        DrawStepPicture(
            StepsPictureSettings(), StepsSubject(*OpenProject()), StepsForm->Steps().steps[0].marks, 675, 675));
    // The lists beside it and the buttons under it stay inside the window.
    for (QWidget* control : std::initializer_list<QWidget*> {
             StepsForm->StepList, StepsForm->StateTable, StepsForm->CloseButton, StepsForm->VerdictLabel })
        EXPECT_TRUE(StepsForm->rect().contains(control->geometry())) << control->objectName().toStdString();
    EXPECT_GE(StepsForm->StepList->x(), StepsForm->StepImage->geometry().right());
    EXPECT_GT(StepsForm->PositionLabel->y(), StepsForm->StepImage->geometry().bottom());
    // A vertex is hit where the larger picture draws it.
    const PictureLayout::Point c = StepsForm->StepImage->Layout().Centres[3];
    EXPECT_EQ(StepsForm->StepImage->TargetAt(QPoint(c.X, c.Y)), (PictureTarget { 4, 0, 0 }));
    EXPECT_EQ(PlanLayout(OpenProject()->Options.Image, StepsSubject(*OpenProject()), 675, 675).Centres[3], c);

    StepsForm->resize(TStepsForm::kWidth, TStepsForm::kHeight);
    EXPECT_EQ(StepsForm->StepImage->Picture().size(), QSize(475, 475));
}

} // namespace
} // namespace kv::test
