#pragma once

#include <cstddef>
#include <string>

namespace kv {

// How many of an exercise's steps a worked example shows before the student takes over, faded from
// one exercise to the next for a student who keeps going: every step for the first exercise (its
// number from 1), half of them (rounded down) for the second, none from the third on.
std::size_t FadedWorkedSteps(int exercise, std::size_t askingSteps);

class PracticeInput;

// Works the first `count` asking steps of a practice with their reasons and says so under the
// picture: how many of the method's steps the list now shows (more than the moves worked where
// the method reports steps between them), the rest the student's to make.
void StartWorkedExample(PracticeInput& input, std::size_t count);

} // namespace kv
