#pragma once

#include <cstddef>

namespace kv {

class TStepsForm;

// A worked example: a practice whose first steps are taken with their reasons before the student
// takes over; after each right move of the student's a "Why?" question offers three reasons, the
// method's and two that the task's misconceptions would give.
class StepsWorkedExample {
public:
    explicit StepsWorkedExample(TStepsForm& form);

    // Practice from the start with the first `count` asking steps worked; only in Practice.
    void Start(std::size_t count);
    // The Why? question standing, if any, below the list of steps.
    void ShowWhy();
    // One of the question's reasons chosen, from 0.
    void Answer(std::size_t option);
    // Places the standing question at the foot of the list of steps, `column` wide: each reason
    // wraps onto the lines it needs, and the list keeps what is left.
    void Arrange(int left, int column);

private:
    TStepsForm& form_;
};

} // namespace kv
