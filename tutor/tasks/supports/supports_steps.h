#pragma once

#include "model/CStandartGraph.h"
#include "tutor/solution_steps.h"

#include <cstddef>

namespace kv {

// The most steps recorded for Task 2, the last of them saying that the search goes on.
constexpr std::size_t kMaxSecondTaskSteps = 20000;

// The steps of the search for maximal independent sets on `graph`, as CSecondTask solves it on a
// copy: a "start" step, then each "leave", "take" and "back" of the search and each set "found"
// with its support and number in the list, then a "done" step. Past kMaxSecondTaskSteps - 1 steps
// recording stops, `capped` is set and the done step says that the search goes on. A graph
// without vertices gives the start step alone. The search records each step compactly; its text,
// table and marks are made when the list is read, in the language in use then.
SolutionSteps RecordSecondTaskSteps(const CStandartGraph& graph);

} // namespace kv
