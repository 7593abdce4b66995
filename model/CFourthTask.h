#pragma once

#include "model/CBaseTask.h"
#include "model/CSet.h"
#include "model/CStandartGraph.h"
#include "model/fourth_task_observer.h"

#include <cstdint>

namespace kv {

// Task 4.16: every articulation point, by counting components with each vertex removed.
class CFourthTask : public CBaseTask {
public:
    CStandartGraph Graph;
    CSet Joints;
    std::uint8_t OutputView = 0;
    // Told each step of Solve (and so of Run) when set; not owned.
    FourthTaskObserver* Observer = nullptr;

    void Reset() override;
    void Run() override;

    // The joints of Run without notifying the owner; for the algorithms' own users.
    void Solve();
};

} // namespace kv
