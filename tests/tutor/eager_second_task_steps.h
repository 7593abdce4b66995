#pragma once

#include "model/CStandartGraph.h"
#include "tutor/solution_steps.h"

namespace kv {

// The Task 2 recorder as it was when it made every step whole while the search ran: the oracle
// the steps made when asked for are compared with.
SolutionSteps RecordSecondTaskStepsEagerly(const CStandartGraph& graph);

} // namespace kv
