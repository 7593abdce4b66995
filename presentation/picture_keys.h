#pragma once

#include "presentation/picture_plan.h"
#include "presentation/shown_view.h"

#include <vector>

namespace kv {

// Where the keyboard takes a picture's focus: each vertex's centre, and for each edge a point of
// its line that a click hits as that edge alone, so that picking an edge by keys never lands on a
// vertex or on an edge that crosses it.
struct PictureKeys {
    struct Edge {
        int From = 0;
        int To = 0;
        int X = 0;
        int Y = 0;
        bool operator==(const Edge&) const = default;
    };
    // Vertex k's centre at Centres[k - 1].
    std::vector<PictureLayout::Point> Centres;
    // The edges drawn, i < j, in row order; loops are left out (they are never picked).
    std::vector<Edge> Edges;
};

// The keyboard's points of the picture PlanPicture draws for `subject` at width x height, read
// with the reaches the clicks are read with.
PictureKeys PlanKeys(const PictureSettings& image, const ShownView& subject, int width, int height);

} // namespace kv
