#pragma once

#include "presentation/picture_plan.h"
#include "presentation/shown_view.h"

#include <utility>
#include <vector>

namespace kv {

// What a click on a picture lands on: a vertex, an edge (From < To), or nothing (all 0).
struct PictureTarget {
    int Vertex = 0;
    int From = 0;
    int To = 0;
    bool operator==(const PictureTarget&) const = default;
};

// The edges `subject` draws, as (i, j) with i < j in the picture's numbering, in row order.
std::vector<std::pair<int, int>> PictureEdges(const ShownView& subject);

// The vertex whose centre is nearest (x, y) within `reach` pixels; failing that, the edge whose
// midpoint is nearest within `reach`; failing that, nothing. A tie goes to the lower number.
PictureTarget TargetAt(
    const PictureLayout& layout, const std::vector<std::pair<int, int>>& edges, int x, int y, int reach);

} // namespace kv
