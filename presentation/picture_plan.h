#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class CImage;
class CProject;

// One drawing operation of a picture. A layer step comes first in each layer that is drawn and
// sets that layer's colours (and, for edges, the line width); the steps after it draw with them.
struct PictureStep {
    enum Kind : std::uint8_t { EdgeLayer, Line, NumberLayer, Text, DiscLayer, Disc };
    Kind What = EdgeLayer;
    // Line: from (X1, Y1) to (X2, Y2). Text: top-left corner (X1, Y1). Disc: the two corners of the
    // box the ellipse is inscribed in, as computed (the right edge may come first).
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::string Label;

    bool operator==(const PictureStep&) const = default;
};

// The picture of the project's current view on a width x height bitmap, in drawing order. Empty
// when no view applies (nothing loaded, an unknown task, the view's data empty).
std::vector<PictureStep> PlanPicture(const CImage& image, const CProject* project, int width, int height);

} // namespace kv
