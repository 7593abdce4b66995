#pragma once

#include "model/CBaseGraph.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>

namespace kv {

using WeightMatrix = decltype(CBaseGraph::Matrix);

// The weight of the edge a-b, 0 for none, whichever way round the matrix holds it.
inline int PairWeight(const WeightMatrix& m, int a, int b)
{
    return std::max(m[a][b], m[b][a]);
}

// How many other vertices of 1..n share an edge with v (a loop does not count).
inline int PairDegree(const WeightMatrix& m, int n, int v)
{
    int degree = 0;
    for (int u = 1; u <= n; ++u)
        degree += u != v && PairWeight(m, u, v) != 0 ? 1 : 0;
    return degree;
}

// The one breadth-first walk the tutor's searches share. From the vertices of `starts`, in their
// order, `step(v, reach)` is called for each vertex v in the order reached, and calls `reach(w)` for
// each vertex it may go to from v; reach(w) is true when w was not reached before (it is then
// visited later). `step` returns false to end the walk there. Returns how many vertices were
// reached, the starts included.
template <typename Step> int WalkFromAll(std::span<const int> starts, Step step)
{
    std::array<bool, kMaxVertices + 1> seen {};
    std::deque<int> queue;
    int reached = 0;
    const auto reach = [&](int w) {
        if (seen[static_cast<std::size_t>(w)])
            return false;
        seen[static_cast<std::size_t>(w)] = true;
        ++reached;
        queue.push_back(w);
        return true;
    };
    for (const int start : starts)
        reach(start);
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        if (!step(v, reach))
            break;
    }
    return reached;
}

// The walk from the one vertex `start`.
template <typename Step> int WalkFrom(int start, Step step)
{
    const int starts[] { start };
    return WalkFromAll(starts, step);
}

} // namespace kv
