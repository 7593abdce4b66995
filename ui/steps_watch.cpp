/*
 * Walks the Steps window through the form's steps, by hand or by timer. Show does the drawing: it
 * clamps the index, keeps it in current_ and refreshes the picture, texts, state, outline, list
 * and buttons from that step. Pick, Start and Tick go through it. No flag records a running play:
 * the form's PlayTimer is asked instead, so Start and Stop change the timer and the Play button's
 * text together.
 */
#include "ui/steps_watch.h"

#include "ui/KV_StepsUnit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace kv {

StepsWatch::StepsWatch(TStepsForm& form)
    : form_(form)
{
}

QString StepsWatch::SpeedText(int quarters)
{
    // The slider counts quarters of a second: 5 reads "1.25 s a step" here, and Interval makes
    // 1250 ms of it.
    return QCoreApplication::translate("StepsForm", "%1 s a step").arg(QString::number(quarters / 4.0));
}

void StepsWatch::Show(std::size_t index)
{
    const SolutionSteps& steps = form_.Steps();
    const std::size_t count = steps.steps.size();
    if (count == 0) {
        current_ = 0;
        form_.ShowPicture(StepMarks {});
        form_.PositionLabel->setText(QCoreApplication::translate("StepsForm", "No steps"));
        form_.StepLabel->clear();
        form_.ShowState(StepTable {});
        form_.ShowOutlineLine(0);
        for (QPushButton* button :
            { form_.FirstButton, form_.BackButton, form_.NextButton, form_.LastButton, form_.PlayButton })
            button->setEnabled(false);
        return;
    }
    // count is at least 1 here, so count - 1 cannot wrap; index 9 of 4 steps becomes 3, labelled 4
    // of 4.
    current_ = std::min(index, count - 1);
    const Step& step = std::as_const(steps.steps)[current_];
    form_.ShowPicture(step.marks);
    form_.PositionLabel->setText((steps.capped
            ? QCoreApplication::translate("StepsForm", "Step %1 of %2 (the search goes on past the last step shown)")
            : QCoreApplication::translate("StepsForm", "Step %1 of %2"))
                                     .arg(current_ + 1)
                                     .arg(count));
    form_.StepLabel->setText(QString::fromStdString(step.text));
    form_.ArrangeTexts();
    form_.ShowState(step.state);
    form_.ShowOutlineLine(step.line);
    {
        // Choosing the row from code must not send the list's change signals, which listeners
        // could not tell from a student's choice.
        const QSignalBlocker quiet(form_.StepList);
        form_.StepList->setCurrentRow(int(current_));
    }
    form_.StepList->scrollToItem(form_.StepList->currentItem());
    const bool first = current_ == 0;
    const bool last = current_ + 1 == count;
    form_.FirstButton->setEnabled(!first);
    form_.BackButton->setEnabled(!first);
    form_.NextButton->setEnabled(!last);
    form_.LastButton->setEnabled(!last);
    // Play stays enabled on the last step, because Start then goes back to the first.
    form_.PlayButton->setEnabled(count > 1);
}

void StepsWatch::Pick(std::size_t index)
{
    if (form_.Practising())
        return;
    Stop();
    Show(index);
}

bool StepsWatch::Playing() const
{
    return form_.PlayTimer->isActive();
}

int StepsWatch::Interval() const
{
    return form_.SpeedSlider->value() * 250;
}

void StepsWatch::PlayOrPause()
{
    if (Playing())
        Stop();
    else
        Start();
}

void StepsWatch::Start()
{
    const std::size_t count = form_.Steps().steps.size();
    if (form_.Practising() || count < 2)
        return;
    // Without this, a play started on the last step would end at its first tick.
    if (current_ + 1 >= count)
        Show(0);
    form_.PlayTimer->start(Interval());
    form_.PlayButton->setText(QCoreApplication::translate("StepsForm", "Pause"));
}

void StepsWatch::Stop()
{
    form_.PlayTimer->stop();
    form_.PlayButton->setText(QCoreApplication::translate("StepsForm", "Play"));
}

void StepsWatch::Tick()
{
    const std::size_t count = form_.Steps().steps.size();
    if (current_ + 1 < count)
        Show(current_ + 1);
    // Tested again because Show has moved current_: with 3 steps, the tick that shows the third
    // also stops the play, with no further interval to wait.
    if (current_ + 1 >= count)
        Stop();
}

void StepsWatch::SpeedChanged()
{
    form_.SpeedLabel->setText(SpeedText(form_.SpeedSlider->value()));
    // A stopped timer needs nothing, since Start reads the slider afresh.
    if (Playing())
        form_.PlayTimer->setInterval(Interval());
}

} // namespace kv
