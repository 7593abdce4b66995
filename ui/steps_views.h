#pragma once

#include "tutor/solution_steps.h"

#include <cstddef>

namespace kv {

class TStepsForm;

// What the Steps window shows of a step beside the walk: its picture with the legend of its
// marks, the method's outline with the step's line highlighted, the method's state as a table,
// and the numbered list of steps (in Practice only those taken so far).
class StepsViews {
public:
    explicit StepsViews(TStepsForm& form);

    // Fills the outline and the list of steps for the form's steps, every row shown.
    void Fill();
    void Picture(const StepMarks& marks);
    void State(const StepTable& table);
    // Highlights outline line `line` (from 1; 0 for none).
    void OutlineLine(int line);
    int OutlineLineShown() const { return outlineLine_; }
    // Shows the rows of the list of steps before `shown` only, the last of them chosen.
    void ListUpTo(std::size_t shown);
    // Shows every row of the list again.
    void ListAll();

private:
    TStepsForm& form_;
    int outlineLine_ = 0;
    // The rows of the list of steps from this one on are hidden.
    std::size_t listShown_ = 0;
};

} // namespace kv
