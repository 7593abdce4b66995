/*
 * Starts a practice with its first steps already worked, and puts the standing "Why?" question on
 * the form. The question and whether it is answered live in PracticeInput; ShowWhy copies them to
 * the widgets, and Answer sends the chosen option back through the practice. ShowWhy sets the
 * texts before it asks the form to lay itself out, because the heights Arrange computes depend on
 * them.
 */
#include "ui/steps_worked_example.h"

#include "tutor/practice_input.h"
#include "tutor/worked_example.h"
#include "ui/KV_StepsUnit.h"
#include "ui/steps_practice.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <algorithm>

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
    // The input is fetched after the practice has started, so the worked steps go into the new
    // run; without one there is nothing to work.
    if (!input)
        return;
    StartWorkedExample(*input, count);
    practice.Show();
}

void StepsWorkedExample::ShowWhy()
{
    const PracticeInput* input = form_.Input();
    // One arm is a temporary, so the conditional yields a temporary too, and the reference keeps
    // it alive to the end of the method.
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
        // Once answered, the student's choice stays checked and the buttons are only disabled;
        // until then each call clears them.
        if (!input->WhyAnswered()) {
            // Unchecked, a radio button of a group needs its group's exclusivity off for a moment.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        radio->setEnabled(!input->WhyAnswered());
        // The reason's whole text is the button's name, which a screen reader says on Tab, and
        // the label beside it, which wraps.
        const QString reason = QString::fromStdString(why->Options[k]);
        radio->setAccessibleName(reason);
        form_.WhyTexts[k]->setText(reason);
        form_.WhyTexts[k]->setEnabled(!input->WhyAnswered());
    }
    // The list of steps makes room for the question, as tall as its texts are now.
    form_.WhyGroup->show();
    form_.Arrange();
}

void StepsWorkedExample::Arrange(int left, int column)
{
    constexpr int margin = 8;
    constexpr int button = 30;
    const int inner = column - 2 * margin;
    // heightForWidth gives -1 for a label with no content, so the minimum keeps a line's room.
    const int prompt = std::max(16, form_.WhyLabel->heightForWidth(inner));
    int y = 16;
    form_.WhyLabel->setGeometry(margin, y, inner, prompt);
    y += prompt + 2;
    for (std::size_t k = 0; k < form_.WhyRadios.size(); ++k) {
        QLabel* text = form_.WhyTexts[k];
        const int h = std::max(18, text->heightForWidth(inner - button));
        form_.WhyRadios[k]->setGeometry(margin, y, button, 18);
        text->setGeometry(margin + button, y + 1, inner - button, h);
        y += h + 4;
    }
    const int height = y + 2;
    QListWidget* list = form_.StepList;
    // The old bottom edge is read before the list shrinks. A list 200 high and a question of 120
    // leave the list 76, a gap of 4, and the question ending at that edge. A list held at its
    // minimum of 40 pushes the question below the edge instead. The height comes off the list's
    // present one, so the list must be laid out in full before each call.
    const int bottom = list->y() + list->height();
    list->setGeometry(left, list->y(), column, std::max(40, list->height() - height - 4));
    form_.WhyGroup->setGeometry(left, std::max(list->y() + list->height() + 4, bottom - height), column, height);
}

void StepsWorkedExample::Answer(std::size_t option)
{
    form_.practice_.Forward([option](PracticeInput& input) { input.AnswerWhy(option); });
}

} // namespace kv
