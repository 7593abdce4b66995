/*
 * Turns button presses, picture clicks and typed moves into calls on one optional PracticeInput,
 * and writes its answers back to the form's widgets. Start or Resume puts that input in place, and
 * Show must follow to draw it. Moves go through Forward, which refuses them outside practice or on
 * an opened session, applies the event and then calls Show. Show redraws the picture, texts, state
 * table and buttons from the input as it then stands.
 */
#include "ui/steps_practice.h"

#include "presentation/picture_hits.h"
#include "tutor/task_tutor.h"
#include "ui/KV_StepsUnit.h"
#include "ui/guarded.h"
#include "ui/step_picture_view.h"
#include "ui/text_fit.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <string_view>
#include <utility>

namespace kv {

namespace {

// The verdict line's colour for each outcome.
QColor ColourOf(MoveVerdict::Outcome what)
{
    // Wrong leaves the switch for the red below, so a value outside the list also gets a colour.
    switch (what) {
    case MoveVerdict::Outcome::Right:
        return QColor(0, 128, 0);
    case MoveVerdict::Outcome::Alternative:
        return QColor(0, 96, 160);
    case MoveVerdict::Outcome::Shown:
        return QColor(96, 96, 96);
    case MoveVerdict::Outcome::Wrong:
        break;
    }
    return QColor(192, 0, 0);
}

} // namespace

StepsPractice::StepsPractice(TStepsForm& form)
    : form_(form)
{
}

void StepsPractice::Start(bool predicting)
{
    // The old practice goes first: the early return below then leaves none, and Show says "No
    // steps".
    input_.reset();
    form_.VerdictLabel->clear();
    form_.ShowWhy();
    const SolutionSteps& steps = form_.Steps();
    const TaskTutor* tutor = TutorOf(steps.task);
    if (!tutor || steps.steps.empty())
        return;
    // A tick alone is not enough: a task whose tutor has no supports is practised by steps even
    // with the box checked.
    const PracticeMode mode
        = tutor->HasSupports() && form_.SupportsCheck->isChecked() ? PracticeMode::Supports : PracticeMode::Steps;
    input_.emplace(steps, form_.PractisedGraph(), mode, predicting);
}

void StepsPractice::Resume(PracticeSession&& practice, const std::vector<MoveRecord>& moves)
{
    input_.emplace(std::move(practice), moves);
}

void StepsPractice::Show()
{
    const SolutionSteps& steps = form_.Steps();
    if (!input_) {
        form_.ShowPicture(StepMarks {});
        form_.PositionLabel->setText(QCoreApplication::translate("StepsForm", "No steps"));
        form_.StepLabel->clear();
        form_.ScoreLabel->clear();
        form_.ShowState(StepTable {});
        form_.ShowOutlineLine(0);
        PlaceMoveButtons();
        return;
    }
    const PracticeSession& practice = input_->Session();
    const std::size_t shown = practice.ShownSteps();
    // ShownSteps is a count, so with 3 steps shown the last is at index 2; null stands for none
    // shown yet.
    const Step* last = shown > 0 ? &std::as_const(steps.steps)[shown - 1] : nullptr;
    form_.ShowPicture(input_->Marks());
    form_.PositionLabel->setText(QString::fromStdString(input_->Position()));
    form_.StepLabel->setText(QString::fromStdString(input_->Prompt()));
    form_.ArrangeTexts();
    form_.ScoreLabel->setText(QString::fromStdString(input_->ScoreLine()));
    // While a move is still to be made, the last step's state goes through WithoutNextMove; the
    // full state appears only once the practice is finished.
    form_.ShowState(!last ? StepTable {} : practice.Finished() ? last->state : WithoutNextMove(*last).state);
    form_.ShowOutlineLine(last ? last->line : 0);
    form_.ShowListUpTo(shown);
    PlaceMoveButtons();
    // ShowLine dereferences input_ unchecked, so it may only be called past the test for an empty
    // input_ above.
    ShowLine();
}

QPushButton* StepsPractice::ButtonFor(PracticeAction action) const
{
    switch (action) {
    case PracticeAction::Yes:
        return form_.YesButton;
    case PracticeAction::No:
        return form_.NoButton;
    case PracticeAction::Done:
        return form_.DoneButton;
    case PracticeAction::Clear:
        return form_.ClearButton;
    case PracticeAction::NoneLeft:
        break;
    }
    return form_.NoneLeftButton;
}

void StepsPractice::PlaceMoveButtons()
{
    // Without a practice the list is empty, so the move buttons stay hidden and Show, Undo,
    // Restart and Save are disabled.
    const std::vector<PracticeButton> offered = input_ ? input_->Buttons() : std::vector<PracticeButton> {};
    // All five are hidden first, since this step may offer fewer buttons than the last one did.
    for (QPushButton* button :
        { form_.YesButton, form_.NoButton, form_.DoneButton, form_.ClearButton, form_.NoneLeftButton })
        button->setVisible(false);
    offered_.clear();
    for (const PracticeButton& offer : offered) {
        QPushButton* button = ButtonFor(offer.Action);
        button->setText(QString::fromStdString(offer.Label));
        button->resize(std::max(button->minimumWidth(), FittingWidth(*button)), button->height());
        button->setEnabled(offer.Enabled);
        button->setVisible(form_.Practising());
        // The order of the offer is kept, because KeepMoveFocus takes the first usable button in
        // offered_.
        offered_.push_back(button);
    }
    form_.ArrangeFoot();
    // A saved session is only looked at.
    const bool opened = form_.OpenedSession().has_value();
    const bool open = input_ && input_->CanShow() && !opened;
    for (const PracticeButton& offer : offered)
        ButtonFor(offer.Action)->setEnabled(offer.Enabled && !opened);
    form_.ShowButton->setEnabled(open);
    const bool moved = input_ && input_->CanGoBack() && !opened;
    form_.UndoButton->setEnabled(moved);
    form_.RestartButton->setEnabled(moved);
    // Save needs a practice with at least one move, no opened session and no predicting;
    // StepsSession::Save tests for these cases again.
    form_.SaveSessionButton->setEnabled(input_ && !input_->Moves().empty() && !opened && !form_.Predicting());
    form_.MoveEdit->setEnabled(!opened);
    form_.SupportsCheck->setEnabled(!opened);
}

void StepsPractice::ShowLine()
{
    const std::optional<MoveVerdict>& verdict = input_->Standing();
    // Starting from the form's palette each time brings back the window's own colour when there is
    // neither an answer nor a verdict. An answered why wins over the verdict: a right move with a
    // wrong why is shown in red.
    QPalette palette = form_.palette();
    if (input_->WhyAnswered())
        palette.setColor(QPalette::WindowText,
            ColourOf(input_->WhyRight() ? MoveVerdict::Outcome::Right : MoveVerdict::Outcome::Wrong));
    else if (verdict)
        palette.setColor(QPalette::WindowText, ColourOf(verdict->What));
    form_.VerdictLabel->setPalette(palette);
    form_.VerdictLabel->setText(QString::fromStdString(input_->Line()));
    form_.ShowWhy();
}

void StepsPractice::Forward(const std::function<void(PracticeInput&)>& event)
{
    if (!input_ || !form_.Practising() || form_.OpenedSession())
        return;
    // Read before the event, so that PracticeFinished is emitted only by the move that ends the
    // practice and not by later input. It comes after Show, when the window already has the final
    // state.
    const bool finished = input_->Session().Finished();
    event(*input_);
    Show();
    if (!finished && input_ && input_->Session().Finished() && !form_.Predicting())
        emit form_.PracticeFinished();
}

void StepsPractice::Press(PracticeAction action)
{
    QPushButton* pressed = ButtonFor(action);
    // Asked before Forward, whose redraw hides the buttons and so moves the focus.
    const bool focused = pressed->hasFocus();
    Forward([action](PracticeInput& input) { input.Press(action); });
    // The buttons are laid out again for the next step, and a hidden button passes the focus on to
    // the next in the chain (Show or Undo), where a second Space would take a step for the student.
    // The focus stays on the button pressed, or goes to the first move the next step offers.
    if (focused)
        KeepMoveFocus(pressed);
}

void StepsPractice::KeepMoveFocus(QPushButton* pressed)
{
    if (pressed->isVisible() && pressed->isEnabled()) {
        pressed->setFocus(Qt::OtherFocusReason);
        return;
    }
    // PlaceMoveButtons has just refilled offered_ for the next step, so its first usable button is
    // that step's first move.
    for (QPushButton* button : offered_)
        if (button->isVisible() && button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    // Nothing is left to press: the move box, never a button that takes or undoes a step.
    form_.MoveEdit->setFocus(Qt::OtherFocusReason);
}

void StepsPractice::AskEdge(QPoint at, const std::vector<PictureTarget>& choices)
{
    QMenu* menu = form_.EdgeMenu;
    menu->clear();
    for (const PictureTarget& edge : choices) {
        QAction* action = menu->addAction(QString::fromStdString(input_->ChoiceLabel(edge)));
        // popup returns at once and the choice comes later, so the edge is captured by value; a
        // reference into choices would be dangling by then.
        QObject::connect(action, &QAction::triggered, &form_,
            [this, edge] { Guarded(&form_, [this, edge] { form_.EdgeMenuChoose(edge.From, edge.To); }); });
    }
    menu->popup(form_.StepImage->mapToGlobal(at));
}

void StepsPractice::ChooseEdge(int from, int to)
{
    // Forward tests the mode again here, since the menu can stay open after the click that raised
    // it.
    Forward([from, to](PracticeInput& input) { input.ChooseEdge(from, to); });
}

void StepsPractice::TypeMove()
{
    // The view passed to Type points into these bytes, so they are held until Forward, which runs
    // the event at once, returns. When Forward refuses, the typed text is left as it was.
    const QByteArray line = form_.MoveEdit->text().toUtf8();
    Forward([this, &line](PracticeInput& input) {
        if (input.Type(std::string_view(line.data(), std::size_t(line.size()))))
            form_.MoveEdit->clear();
        else
            // A move that was wrong or could not be read is replaced by what is typed next.
            form_.MoveEdit->selectAll();
    });
}

void StepsPractice::Click(QPoint at, const std::vector<PictureTarget>& targets)
{
    // Forward would drop this click silently, so the explanation is given to the input directly
    // and shown by Show.
    if (input_ && form_.Practising() && form_.OpenedSession()) {
        input_->Say(QCoreApplication::translate(
            "StepsForm", "This saved session is only shown: Practice on the project to make moves.")
                        .toStdString());
        Show();
        return;
    }
    // Filled inside Forward and left empty when it refuses, so the menu opens only for a click
    // that needs a choice, and after the redraw.
    std::vector<PictureTarget> choices;
    Forward([&](PracticeInput& input) { choices = input.Click(targets); });
    if (!choices.empty())
        AskEdge(at, choices);
}

} // namespace kv
