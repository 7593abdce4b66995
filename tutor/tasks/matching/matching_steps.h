#pragma once

#include "model/CSharedGraph.h"
#include "tutor/solution_steps.h"

namespace kv {

// The steps of Ford and Fulkerson's labelling on the bipartite `graph`, as CThirdTask solves it on
// a copy: the "greedy" pass, an "augment" step per labelling iteration that reaches the sink, and
// the last iteration, "maximal", which proves the matching largest with a vertex cover of the same
// size. Each iteration's labels come first, a level at a time: "label-free" for the free first-part
// vertices (level 1), then a "label-level" per further level, up to the level that labels the sink
// or, when none does, one that can put no label. A graph without vertices gives the greedy step
// alone.
SolutionSteps RecordThirdTaskSteps(const CSharedGraph& graph);

} // namespace kv
