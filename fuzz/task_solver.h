#pragma once

#include "fuzz/fuzz_check.h"

namespace kv::fuzz {

// Solves a task without touching any view: through its Solve() where the task has one, otherwise
// through Run(), which with no Changed hook installed only computes the result.
template <typename Task> void SolveQuietly(Task& task)
{
    if constexpr (requires { task.Solve(); })
        task.Solve();
    else
        task.Run();
}

// Gives a fresh `task` a copy of `graph` and solves it; false when the task refused the graph.
template <typename Task, typename Graph> bool SolvedOn(Task& task, const Graph& graph)
{
    task.Reset();
    task.Graph = graph;
    return Accepted([&] { SolveQuietly(task); });
}

} // namespace kv::fuzz
