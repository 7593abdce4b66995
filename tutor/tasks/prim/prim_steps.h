#pragma once

#include "model/CStandartGraph.h"
#include "tutor/solution_steps.h"

namespace kv {

// The steps of Prim's method on `graph`, as CFirstTask solves it on a copy: a "start" step at
// vertex 1, an "add" step per pass that takes an edge, a "stuck" step when a pass finds none, and
// a "done" step with the tree's weight. A graph without vertices gives the start step alone.
SolutionSteps RecordFirstTaskSteps(const CStandartGraph& graph);

} // namespace kv
