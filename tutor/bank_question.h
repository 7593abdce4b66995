#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kv {

// One answer a course system grades by itself. Fractions are percentages from the values Moodle
// offers a teacher, so that its importers take them as they stand.
struct BankChoice {
    std::string Text;
    std::string Fraction;
};

// One question of a bank's exercise, as a task asks it about its graph.
struct BankQuestion {
    enum class Kind { Numerical, SingleChoice, MultipleChoice };
    Kind What = Kind::Numerical;
    std::string Name;
    // Plain sentences; the graph's picture and matrix follow them.
    std::string Text;
    // Numerical: the one right number.
    long Number = 0;
    std::vector<BankChoice> Choices;
};

// Moodle's grade values for a share of 1/k of the marks, as its question forms write them; none for
// a share it does not offer.
std::optional<std::string> BankShareOf(int k);

} // namespace kv
