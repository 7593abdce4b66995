#pragma once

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

} // namespace kv::fuzz
