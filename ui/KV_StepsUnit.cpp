#include "ui/KV_StepsUnit.h"

#include "presentation/picture_hits.h"
#include "presentation/step_picture.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "tutor/task_tutor.h"
#include "tutor/worked_example.h"
#include "ui/KV_MainUnit.h"
#include "ui/graph_preview.h"
#include "ui/guarded.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kv {

TStepsForm* StepsForm = nullptr;

namespace {

// The picture settings only, without the bitmaps.
CImage SettingsOf(const CImage& image)
{
    CImage copy;
    CopyPictureSettings(image, copy);
    return copy;
}

} // namespace

TStepsForm::TStepsForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("StepsForm"));
    setWindowTitle(QCoreApplication::translate("StepsForm", "Steps"));
    // The window grows, and its picture with it; it never gets smaller than at first.
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setFont(WindowFont());
    // Closing the main window still ends the program while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    CreateViews();
    CreateButtons();
    ConnectEvents();
    watch_.SpeedChanged();
    FitTexts();
    ShowMode();
    Follow();
    Arrange();
}

TStepsForm::~TStepsForm()
{
}

void TStepsForm::SetProject(CProject* project)
{
    project_ = project;
    Follow();
}

void TStepsForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
    QWidget::showEvent(event);
}

void TStepsForm::hideEvent(QHideEvent* event)
{
    watch_.Stop();
    QWidget::hideEvent(event);
}

void TStepsForm::closeEvent(QCloseEvent* event)
{
    bool close = false;
    Guarded(this, [this, &close] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    // A saved session was only looked at; the next showing is of the project again.
    if (opened_)
        stale_ = true;
    QWidget::closeEvent(event);
}

bool TStepsForm::FormCloseQuery()
{
    return session_.CloseQuery();
}

void TStepsForm::FormShow()
{
    Follow();
    if (stale_ && project_)
        Rebuild(*project_);
}

void TStepsForm::Follow()
{
    // The open project is the one followed; a project made anew since is new steps.
    if (!project_ || subscription_.Follows(project_))
        return;
    stale_ = true;
    subscription_ = project_->Listen([this, project = project_](ProjectChange) {
        if (isVisible())
            Guarded(this, [this, project] { Rebuild(*project); });
        else
            stale_ = true;
    });
}

void TStepsForm::Rebuild(const CProject& project)
{
    watch_.Stop();
    steps_ = RecordProjectSteps(project);
    settings_ = SettingsOf(project.Options.Image);
    settings_.ShowWeights = Weighted(steps_.task) && WeightsCheck->isChecked();
    const ShownView input = StepsSubject(project);
    subject_ = ShownView {};
    subject_.Task = input.Task;
    subject_.Input = true;
    if (input.Graph) {
        graph_ = *input.Graph;
        subject_.Graph = &graph_;
    } else if (input.Shared) {
        shared_ = *input.Shared;
        subject_.Shared = &shared_;
    }
    stale_ = false;
    opened_.reset();
    setWindowTitle(QCoreApplication::translate("StepsForm", "Steps"));
    session_.ShowMoves();
    ShowNewSteps();
}

void TStepsForm::ShowNewSteps()
{
    StepImage->SetTargets(PlanLayout(settings_, subject_, side_, side_), PictureEdges(subject_), VertexReach(settings_),
        EdgeReach(settings_));

    views_.Fill();
    // A move typed for the steps before is no move of these.
    MoveEdit->clear();
    watch_.Restart();
    SupportsCheck->setVisible(HasSupports(steps_.task));
    WeightsCheck->setVisible(Weighted(steps_.task));
    // New steps are practised from the start.
    practice_.Reset();
    if (Practising())
        practice_.Start(Predicting());
    ShowMode();
}

void TStepsForm::ShowStep(std::size_t index)
{
    watch_.Show(index);
}

void TStepsForm::FirstButtonClick()
{
    watch_.Pick(0);
}

void TStepsForm::BackButtonClick()
{
    if (watch_.Current() > 0)
        watch_.Pick(watch_.Current() - 1);
}

void TStepsForm::NextButtonClick()
{
    watch_.Pick(watch_.Current() + 1);
}

void TStepsForm::LastButtonClick()
{
    watch_.Pick(steps_.steps.empty() ? 0 : steps_.steps.size() - 1);
}

void TStepsForm::StepListChange()
{
    if (Practising()) {
        practice_.Show();
        return;
    }
    const int row = StepList->currentRow();
    if (row >= 0)
        watch_.Pick(std::size_t(row));
}

bool TStepsForm::Playing() const
{
    return watch_.Playing();
}

int TStepsForm::StepInterval() const
{
    return watch_.Interval();
}

void TStepsForm::PlayButtonClick()
{
    watch_.PlayOrPause();
}

void TStepsForm::PlayTimerTimer()
{
    watch_.Tick();
}

void TStepsForm::SpeedSliderChange()
{
    watch_.SpeedChanged();
}

void TStepsForm::CloseButtonClick()
{
    close();
}

bool TStepsForm::Practising() const
{
    return PracticeRadio->isChecked() || Predicting();
}

bool TStepsForm::Predicting() const
{
    return prediction_.On();
}

void TStepsForm::ModeRadioClick()
{
    watch_.Stop();
    MoveEdit->clear();
    // Coming back to Practice finds it where it was left; predictions are a session of their own.
    if (Practising() && prediction_.WantsFresh(practice_.Input()))
        practice_.Start(Predicting());
    ShowMode();
}

void TStepsForm::SupportsCheckClick()
{
    // The other grain asks other moves, so its practice starts afresh.
    MoveEdit->clear();
    if (practice_.Input()) {
        practice_.Start(Predicting());
        if (Practising())
            practice_.Show();
    }
}

void TStepsForm::WeightsCheckClick()
{
    settings_.ShowWeights = Weighted(steps_.task) && WeightsCheck->isChecked();
    if (Practising())
        practice_.Show();
    else
        watch_.Show(watch_.Current());
}

void TStepsForm::ShowMode()
{
    const bool practice = Practising();
    prediction_.ShowMode();
    for (QWidget* control : std::initializer_list<QWidget*> {
             FirstButton, BackButton, NextButton, LastButton, PlayButton, SpeedSlider, SpeedLabel })
        control->setVisible(!practice);
    for (QWidget* control : std::initializer_list<QWidget*> {
             ScoreLabel, ShowButton, UndoButton, RestartButton, MoveLabel, MoveEdit, SaveSessionButton })
        control->setVisible(practice);
    if (practice) {
        practice_.Show();
        return;
    }
    for (QWidget* control :
        std::initializer_list<QWidget*> { YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton })
        control->hide();
    views_.ListAll();
    VerdictLabel->clear();
    watch_.Show(watch_.Current());
}

const CBaseGraph& TStepsForm::PractisedGraph() const
{
    return subject_.Shared ? static_cast<const CBaseGraph&>(shared_) : graph_;
}

const PracticeSession* TStepsForm::Practice() const
{
    return Input() ? &Input()->Session() : nullptr;
}

const std::vector<int>& TStepsForm::Picked() const
{
    static const std::vector<int> none;
    return Input() ? Input()->Picked() : none;
}

const std::vector<MoveRecord>& TStepsForm::SessionMoves() const
{
    static const std::vector<MoveRecord> none;
    return Input() ? Input()->Moves() : none;
}

const std::optional<WhyQuestion>& TStepsForm::Why() const
{
    static const std::optional<WhyQuestion> none;
    return Input() ? Input()->Why() : none;
}

const std::optional<MoveVerdict>& TStepsForm::StandingVerdict() const
{
    static const std::optional<MoveVerdict> none;
    return Input() ? Input()->Standing() : none;
}

void TStepsForm::ShowWhy()
{
    worked_.ShowWhy();
}

void TStepsForm::WhyRadioClick(std::size_t option)
{
    worked_.Answer(option);
}

void TStepsForm::KeepPractice()
{
    if (PracticeInput* input = practice_.Input())
        input->MarkSaved();
}

void TStepsForm::StartWorkedExample(std::size_t count)
{
    worked_.Start(count);
}

void TStepsForm::YesButtonClick()
{
    practice_.Press(PracticeAction::Yes);
}

void TStepsForm::NoButtonClick()
{
    practice_.Press(PracticeAction::No);
}

void TStepsForm::DoneButtonClick()
{
    practice_.Press(PracticeAction::Done);
}

void TStepsForm::ClearButtonClick()
{
    practice_.Press(PracticeAction::Clear);
}

void TStepsForm::NoneLeftButtonClick()
{
    practice_.Press(PracticeAction::NoneLeft);
}

void TStepsForm::ShowButtonClick()
{
    practice_.Forward([](PracticeInput& input) { input.Show(); });
}

void TStepsForm::UndoButtonClick()
{
    practice_.Forward([](PracticeInput& input) { input.Undo(); });
}

void TStepsForm::RestartButtonClick()
{
    practice_.Forward([](PracticeInput& input) { input.Restart(); });
}

void TStepsForm::EdgeMenuChoose(int from, int to)
{
    practice_.ChooseEdge(from, to);
}

void TStepsForm::MoveEditReturn()
{
    practice_.TypeMove();
}

void TStepsForm::StepImageClick(QPoint at, const std::vector<PictureTarget>& targets)
{
    practice_.Click(at, targets);
}

bool TStepsForm::SaveSessionButtonClick()
{
    return session_.Save();
}

void TStepsForm::OpenSessionButtonClick()
{
    session_.OpenChosen();
}

void TStepsForm::OpenSession(const std::string& path)
{
    session_.Open(path);
}

void ShowSteps()
{
    Guarded(MainForm, [] {
        CProject* project = MainForm->OpenProject();
        if (!project || !project->Loaded()) {
            ShowMessage(MainForm, kNotLoadedMessage);
            return;
        }
        if (!StepsForm)
            StepsForm = new TStepsForm;
        StepsForm->SetProject(project);
        if (!StepsForm->isVisible()) {
            CentreOnScreen(*StepsForm);
            StepsForm->show();
        }
        StepsForm->raise();
        StepsForm->activateWindow();
    });
}

void ShowStepsInPractice()
{
    ShowSteps();
    Guarded(MainForm, [] {
        // A new project's steps are practised afresh already; Watch switches over to it.
        if (StepsForm && StepsForm->isVisible())
            StepsForm->PracticeRadio->setChecked(true);
    });
}

void ShowStepsWorked(int exercise)
{
    ShowStepsInPractice();
    Guarded(MainForm, [exercise] {
        if (StepsForm && StepsForm->isVisible() && StepsForm->Practice())
            StepsForm->StartWorkedExample(
                FadedWorkedSteps(exercise, static_cast<std::size_t>(StepsForm->Practice()->Score().Total)));
    });
}

void DestroySteps()
{
    delete StepsForm;
    StepsForm = nullptr;
}

} // namespace kv
