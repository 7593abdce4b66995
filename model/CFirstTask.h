#pragma once

#include "model/CBaseTask.h"
#include "model/CStandartGraph.h"
#include "model/first_task_observer.h"

#include <cstdint>

namespace kv {

// Task 1.9: a minimum spanning tree by Prim's method, grown from vertex 1.
class CFirstTask : public CBaseTask {
public:
    CStandartGraph Graph;
    CStandartGraph Tree;
    std::uint8_t OutputView = 0;
    // Told each step of Solve (and so of Run) when set; not owned.
    FirstTaskObserver* Observer = nullptr;

    void Reset() override;
    void Run() override;

    // The tree of Run without notifying the owner; for the algorithms' own users.
    void Solve();
};

} // namespace kv
