#pragma once

#include "model/CSet.h"

namespace kv {

// What the ordered search of CSecondTask::Solve reports as it decides the vertices in ascending
// order, "left out" before "taken". The search enters a choice only when the partial set can still
// be completed into a maximal independent set. Each call returns false to end the search there,
// which leaves the list incomplete.
class SecondTaskObserver {
public:
    virtual ~SecondTaskObserver() = default;

    // Vertex v is left out of the partial independent set.
    virtual bool LeftOut(int v) = 0;
    // Vertex v is taken into the partial set; `onlyChoice` when leaving it out could not be completed.
    virtual bool Taken(int v, bool onlyChoice) = 0;
    // Every set with v left out below this point has been listed, and the search is back at the
    // choice for v with the decisions after it undone; `canTake` says whether taking v comes next
    // (when it cannot, the search goes back further).
    virtual bool Back(int v, bool canTake) = 0;
    // Every vertex is decided: `support`, the complement of the chosen set, is the index-th in the list.
    virtual bool Found(const CSet& support, int index) = 0;

protected:
    SecondTaskObserver() = default;
    SecondTaskObserver(const SecondTaskObserver&) = default;
    SecondTaskObserver& operator=(const SecondTaskObserver&) = default;
};

} // namespace kv
