#pragma once

#include "tutor/task_tutor.h"

namespace kv::test {

// A task the product does not carry, to show that a task is one module: "count the edges" of a
// general graph, one step per edge in row order, the answer the number of edges, each move the
// edge counted next. Registered by CountEdgesTutor() under kCountEdgesTask.
inline constexpr int kCountEdgesTask = 5;
const TaskTutor& CountEdgesTutor();

} // namespace kv::test
