#pragma once

#include <QString>

#include <cstddef>

namespace kv {

class TStepsForm;

// Watch: the steps of the method shown one at a time, walked forward and back or played at the
// speed the slider sets.
class StepsWatch {
public:
    explicit StepsWatch(TStepsForm& form);

    // Shows step `index` (from 0), clamped to the steps there are.
    void Show(std::size_t index);
    // A step the student picks: shown, and the play stopped; nothing while practising, whose steps
    // ahead stay hidden.
    void Pick(std::size_t index);
    // Play starts the steps going by themselves (from the first when at the last); Pause stops them.
    void PlayOrPause();
    void Start();
    void Stop();
    // One tick of the play: the next step, and a stop at the last.
    void Tick();
    void SpeedChanged();
    bool Playing() const;
    // The play's pause between steps, in milliseconds.
    int Interval() const;
    std::size_t Current() const { return current_; }
    // New steps are watched from the first.
    void Restart() { current_ = 0; }

    // The speed slider's value as its label shows it.
    static QString SpeedText(int quarters);

private:
    TStepsForm& form_;
    std::size_t current_ = 0;
};

} // namespace kv
