#pragma once

#include "platform/colour.h"
#include "presentation/shown_view.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kv {

class CImage;
class CProject;

// One drawing operation of a picture. A layer step comes first in each layer that is drawn and
// sets that layer's colours (and, for edges, the line width); the steps after it draw with them.
struct PictureStep {
    enum Kind : std::uint8_t { EdgeLayer, Line, NumberLayer, Text, DiscLayer, Disc, MarkEdgeLayer, MarkDiscLayer };
    Kind What = EdgeLayer;
    // Line: from (X1, Y1) to (X2, Y2). Text: top-left corner (X1, Y1). Disc: the two corners of the
    // box the ellipse is inscribed in, as computed (the right edge may come first).
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::string Label;
    // The colour of a mark layer; the other layers take theirs from the picture settings.
    TColor Color = 0;

    bool operator==(const PictureStep&) const = default;
};

// Marks drawn over a picture, after its own layers: say, the edges and the vertex a step of a
// method has just chosen. Vertices are numbered as the picture numbers them (for a bipartite
// graph, the second part follows the first); a mark on a vertex the picture does not have is
// left out. Edge marks are drawn with the picture's edge width, vertex marks with its radius.
struct PictureMarks {
    std::vector<std::pair<int, int>> Edges;
    std::vector<int> Vertexes;
    TColor EdgeColor = clLime;
    TColor VertexColor = clLime;
};

// The picture of `subject` drawn with the settings `image` on a width x height bitmap, in drawing
// order. Empty when the subject holds nothing to draw. The subject's Task and Input only choose
// how far the numbers are lifted above their vertices, as in the project's own views.
std::vector<PictureStep> PlanPicture(
    const CImage& image, const ShownView& subject, int width, int height, const PictureMarks& marks = {});

// The picture of the project's current view (nothing without a project, for an unknown task or
// view, or when the view's data is empty).
std::vector<PictureStep> PlanPicture(const CImage& image, const CProject* project, int width, int height);

} // namespace kv
