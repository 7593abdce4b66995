#pragma once

#include "tutor/misconceptions.h"

#include <array>
#include <string_view>

namespace kv {

// The exercise properties that put a misconception to the test: a graph with them lets no student
// who holds it walk the method right at every step.
struct Exposure {
    Misconception What = Misconception::KruskalOrder;
    // The codes of the task's properties, the unused ones empty.
    std::array<std::string_view, 3> Properties {};
    // Why such a graph comes next, as a sentence (English, looked up in the "Course" context):
    // "This graph has a trap for Kruskal's order".
    const char* Reason = "";
};

} // namespace kv
