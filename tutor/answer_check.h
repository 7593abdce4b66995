#pragma once

#include "model/CBaseGraph.h"
#include "tutor/answer_verdict.h"

#include <string_view>

namespace kv {

// The check of a student's answer against a task's input graph, as the task holds it (read, made
// symmetric). Each task's own check lives in its tutor folder (tasks/<task>/<task>_check.h); the
// expected results come from the tasks themselves, run on a copy of the graph, and the graph itself
// is never changed. An answer that cannot be read gives a verdict that says where, never an
// exception.

// The check of `task`, through its tutor; `graph` must be of the kind the task reads
// (std::invalid_argument otherwise, as for a number no task has).
AnswerVerdict CheckAnswer(int task, const CBaseGraph& graph, std::string_view answer);

} // namespace kv
