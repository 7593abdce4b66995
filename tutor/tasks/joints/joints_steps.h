#pragma once

#include "model/CStandartGraph.h"
#include "tutor/solution_steps.h"

namespace kv {

// The steps of the search for joints on `graph`, as CFourthTask solves it on a copy: the "base"
// count of components of the whole graph, then a "remove" step per vertex r = 1..n with the
// components left without r and the verdict.
SolutionSteps RecordFourthTaskSteps(const CStandartGraph& graph);

} // namespace kv
