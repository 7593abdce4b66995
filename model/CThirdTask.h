#pragma once

#include "model/CBaseTask.h"
#include "model/CSharedGraph.h"
#include "model/third_task_observer.h"

#include <cstdint>

namespace kv {

// Task 3.4: a largest matching of a bipartite graph by Ford and Fulkerson's labelling.
class CThirdTask : public CBaseTask {
public:
    CSharedGraph Graph;
    CSharedGraph Matching;
    std::uint8_t OutputView = 0;
    // Told each step of Solve (and so of Run) when set; not owned.
    ThirdTaskObserver* Observer = nullptr;

    void Reset() override;
    void Run() override;

    // The matching of Run without notifying the owner; for the algorithms' own users.
    void Solve();
};

} // namespace kv
