#pragma once

#include "tutor/practice_input.h"

#include <QPoint>

#include <functional>
#include <optional>
#include <vector>

class QPushButton;

namespace kv {

class TStepsForm;
struct PictureTarget;

// Practice: the student makes each step's move with the buttons, clicks on the picture and typed
// moves; the practice input judges them, and this shows what it made of each: the steps taken so
// far, the move buttons it offers, the prompt, the score and the verdict line.
class StepsPractice {
public:
    explicit StepsPractice(TStepsForm& form);

    // Makes the practice of the form's steps afresh, in the grain SupportsCheck chooses; none for
    // a task without a tutor or for no steps.
    void Start(bool predicting);
    // Takes over a practice already played (a saved session), with its moves.
    void Resume(PracticeSession&& practice, const std::vector<MoveRecord>& moves);
    void Reset() { input_.reset(); }
    PracticeInput* Input() { return input_ ? &*input_ : nullptr; }
    const PracticeInput* Input() const { return input_ ? &*input_ : nullptr; }

    // Shows the practice as it stands.
    void Show();
    // Hands a press, a click or a typed move to the practice and shows what it made of it; nothing
    // outside Practice or on a saved session, which is only looked at.
    void Forward(const std::function<void(PracticeInput&)>& event);
    void Press(PracticeAction action);
    // A click on the picture at `at`: where edges cross, a menu of them.
    void Click(QPoint at, const std::vector<PictureTarget>& targets);
    void ChooseEdge(int from, int to);
    void TypeMove();
    // The move buttons the practice offers now, in its order.
    const std::vector<QPushButton*>& Offered() const { return offered_; }

private:
    QPushButton* ButtonFor(PracticeAction action) const;
    // Puts the focus back on `pressed` after the move, or on the next step's first move.
    void KeepMoveFocus(QPushButton* pressed);
    void PlaceMoveButtons();
    // The verdict line: the standing verdict in its outcome's colour, or a word in the window's.
    void ShowLine();
    // Offers `choices` in the edge menu at `at` on the picture.
    void AskEdge(QPoint at, const std::vector<PictureTarget>& choices);

    TStepsForm& form_;
    std::optional<PracticeInput> input_;
    std::vector<QPushButton*> offered_;
};

} // namespace kv
