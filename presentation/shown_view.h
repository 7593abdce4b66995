#pragma once

#include <cstdint>

namespace kv {

class CSet;
class CSharedGraph;
class CStandartGraph;

// The graph or vertex set that the picture and the status line show for the project's task and
// the view it is switched to: at most one of the three pointers is set.
struct ShownView {
    // A general graph: an input graph or the spanning tree.
    const CStandartGraph* Graph = nullptr;
    // A bipartite graph: the input graph of task 3 or its matching.
    const CSharedGraph* Shared = nullptr;
    // The members of a support or the articulation points.
    const CSet* Set = nullptr;
    // The task the view belongs to, and whether it is the task's input.
    std::uint8_t Task = 0;
    bool Input = false;
};

} // namespace kv
