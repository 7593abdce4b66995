#pragma once

#include "model/CSet.h"

#include <array>
#include <cstdint>

namespace kv {

// What Ford and Fulkerson's labelling in CThirdTask::Solve reports. The transport network's nodes
// are 0 (the source), 1..n (the graph's vertices) and n + 1 (the sink).
class ThirdTaskObserver {
public:
    static constexpr int kNodes = kMaxVertices + 2;
    using NodeRow = std::array<std::uint8_t, kNodes>;
    using NodeTable = std::array<NodeRow, kNodes>;

    virtual ~ThirdTaskObserver() = default;

    // The greedy pass is over: matched[v] is the partner of vertex v, 0 when v is free.
    virtual void Greedy(const NodeRow& matched) = 0;
    // During a labelling: `node` has just been labelled `level` from node `from`, a node of level
    // level - 1 with an open arc to it (the source, 0, for the free first-part vertices of level 1).
    // The labels come level by level, each level's nodes in the order they are put; the sink's label,
    // when it comes, is the last.
    virtual void Label(int node, int level, int from) = 0;
    // One iteration's labelling is over: label[v] is the level of node v (0: unlabelled). `reached`
    // is the level whose node labelled the sink, 0 when the sink was not labelled and the matching
    // is therefore largest.
    virtual void Labelled(const NodeRow& label, int reached) = 0;
    // The augmenting path path[0] = source, path[1..reached] (vertices), path[reached + 1] = sink has
    // been flipped; blocked is the flow after it (an edge i-j, i in the first part, is matched when
    // blocked[i][j] is 1).
    virtual void Augmented(const NodeRow& path, int reached, const NodeTable& blocked) = 0;

protected:
    ThirdTaskObserver() = default;
    ThirdTaskObserver(const ThirdTaskObserver&) = default;
    ThirdTaskObserver& operator=(const ThirdTaskObserver&) = default;
};

} // namespace kv
