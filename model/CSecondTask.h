#pragma once

#include "model/CBaseTask.h"
#include "model/CSet.h"
#include "model/CStandartGraph.h"

#include <cstdint>
#include <vector>

namespace kv {

// Task 2.1: every minimal support (inclusion-minimal vertex cover) of a graph.
class CSecondTask : public CBaseTask {
public:
    CStandartGraph Graph;
    std::vector<CSet> Supports;
    std::uint16_t Current = 0;
    std::uint16_t SupportCount = 0;

    void Reset() override;
    void Run() override;
};

}  // namespace kv
