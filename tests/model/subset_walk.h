#pragma once

#include "model/CSecondTask.h"

#include <cstdint>

namespace kv {

// The tests' and the benchmarks' way to the acceptance test that defines the supports list.
struct CSecondTaskAccess {
    using ChosenFlags = CSecondTask::ChosenFlags;

    static bool Accepts(const CSecondTask& task, const ChosenFlags& chosen)
    {
        return task.IsMaximalIndependent(chosen);
    }

    // The list as its definition reads it: every subset code from 0 to 2^n - 1 in ascending order,
    // vertex 1 the highest bit, through the acceptance test; `accepted` gets the chosen flags of
    // each set that passes. Code 0, the empty choice, passes only when every vertex has a loop; a
    // graph without vertices lists nothing. Only for graphs small enough to walk.
    template <typename Accepted> static void WalkSubsets(const CSecondTask& task, Accepted&& accepted)
    {
        const int n = task.Graph.Count;
        for (std::uint32_t code = 0; n > 0 && code < (std::uint32_t { 1 } << n); ++code) {
            ChosenFlags chosen {};
            for (int k = 1; k <= n; ++k)
                chosen[k] = (code >> (n - k)) & 1;
            if (Accepts(task, chosen))
                accepted(chosen);
        }
    }
};

} // namespace kv
