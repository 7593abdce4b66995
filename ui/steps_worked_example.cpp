#include "ui/steps_worked_example.h"

#include "tutor/practice_input.h"
#include "ui/KV_StepsUnit.h"
#include "ui/steps_practice.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace kv {

StepsWorkedExample::StepsWorkedExample(TStepsForm& form)
    : form_(form)
{
}

void StepsWorkedExample::Start(std::size_t count)
{
    if (!form_.Practising() || form_.Predicting())
        return;
    StepsPractice& practice = form_.practice_;
    practice.Start(false);
    PracticeInput* input = practice.Input();
    if (!input)
        return;
    input->WorkExample(count);
    const std::size_t worked = input->Session().WorkedSteps();
    const QString line = input->Session().Finished()
        ? QCoreApplication::translate("StepsForm", "A worked example: every step is shown with its reason in the list.")
        : worked == 1 ? QCoreApplication::translate("StepsForm",
              "A worked example: the first step is shown with its reason in the list; make the rest, and "
              "say why after each right move.")
                      : QCoreApplication::translate("StepsForm",
                          "A worked example: the first %n steps are shown with their reasons in the list; make the "
                          "rest, and say why after each right move.",
                          nullptr, int(worked));
    input->Say(line.toStdString());
    practice.Show();
}

void StepsWorkedExample::ShowWhy()
{
    const PracticeInput* input = form_.Input();
    const std::optional<WhyQuestion>& why = input ? input->Why() : std::optional<WhyQuestion> {};
    if (!why) {
        if (form_.WhyGroup->isVisible()) {
            form_.WhyGroup->hide();
            form_.Arrange();
        }
        return;
    }
    form_.WhyLabel->setText(QString::fromStdString(why->Prompt));
    for (std::size_t k = 0; k < form_.WhyRadios.size(); ++k) {
        QRadioButton* radio = form_.WhyRadios[k];
        if (!input->WhyAnswered()) {
            // Unchecked, a radio button of a group needs its group's exclusivity off for a moment.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        radio->setEnabled(!input->WhyAnswered());
        radio->setText(QString::fromStdString(why->Options[k]));
        radio->setToolTip(QString::fromStdString(why->Options[k]));
    }
    if (!form_.WhyGroup->isVisible()) {
        // The list of steps makes room for the question.
        form_.WhyGroup->show();
        form_.Arrange();
    }
}

void StepsWorkedExample::Answer(std::size_t option)
{
    form_.practice_.Forward([option](PracticeInput& input) { input.AnswerWhy(option); });
}

} // namespace kv
