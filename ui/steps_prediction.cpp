/*
 * Tells whether moves are being predicted rather than practised, reading the form's buttons afresh
 * on each call and keeping no state of its own.
 */
#include "ui/steps_prediction.h"

#include "tutor/practice_input.h"
#include "ui/KV_StepsUnit.h"
#include "ui/user_prompts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>

namespace kv {

StepsPrediction::StepsPrediction(TStepsForm& form)
    : form_(form)
{
}

bool StepsPrediction::On() const
{
    return form_.WatchRadio->isChecked() && form_.AskFirstCheck->isChecked();
}

bool StepsPrediction::WantsFresh(const PracticeInput* input) const
{
    // An input made with predicting off is out of date once On() turns true, and the reverse.
    return !input || input->Predicting() != On();
}

void StepsPrediction::ShowMode()
{
    form_.AskFirstCheck->setEnabled(!form_.PracticeRadio->isChecked());
}

bool StepsPrediction::RefusesSave()
{
    if (!On())
        return false;
    Prompts().Message(&form_,
        QCoreApplication::translate("StepsForm", "Predictions are not saved: choose Practice to save a session."));
    return true;
}

} // namespace kv
