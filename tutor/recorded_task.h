#pragma once

#include "model/CSet.h"

#include <algorithm>
#include <cstdint>

namespace kv {

// Readies the copy of a task that a recorder watches: reset, given `graph` as its input, and its
// vertex count held within the model's bound, so a bad count can never make a recorder read past
// the matrices.
template <typename Task, typename Graph> void StartRecordedTask(Task& task, const Graph& graph)
{
    task.Reset();
    task.Graph = graph;
    task.Graph.Count = std::min<std::uint8_t>(graph.Count, kMaxVertices);
}

} // namespace kv
