#pragma once

#include "model/vertex_mask.h"

namespace kv {

// What CFourthTask::Solve reports as it counts the components of the graph, first whole
// (removed = 0), then without each vertex r = 1..n in turn.
class FourthTaskObserver {
public:
    virtual ~FourthTaskObserver() = default;

    // The next component of the graph without `removed`, flooded from its lowest vertex.
    virtual void Component(int removed, VertexMask vertices) = 0;
    // The components of the graph without `removed` are counted; for removed >= 1 `joint` says the
    // count is above that of the whole graph.
    virtual void Counted(int removed, int components, bool joint) = 0;

protected:
    FourthTaskObserver() = default;
    FourthTaskObserver(const FourthTaskObserver&) = default;
    FourthTaskObserver& operator=(const FourthTaskObserver&) = default;
};

} // namespace kv
