#pragma once

namespace kv {

class PracticeInput;
class TStepsForm;

// Watch with "Ask me first": each step's move is asked as Practice asks it, before the step is
// shown, and the step is then shown whatever the prediction was. Predictions are a practice of
// their own, scored but never saved.
class StepsPrediction {
public:
    explicit StepsPrediction(TStepsForm& form);

    // Watching with "Ask me first".
    bool On() const;
    // Whether the mode chosen needs a practice other than `input`: none yet, or one of predictions
    // where practice is asked (or the other way round).
    bool WantsFresh(const PracticeInput* input) const;
    // "Ask me first" belongs to Watch, and is greyed in Practice.
    void ShowMode();
    // Says that predictions are not saved, and returns true, while predicting.
    bool RefusesSave();

private:
    TStepsForm& form_;
};

} // namespace kv
