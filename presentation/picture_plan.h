#pragma once

#include "platform/colour.h"
#include "presentation/picture_settings.h"
#include "presentation/shown_view.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kv {

// One drawing operation of a picture. A layer step comes first in each layer that is drawn and
// sets that layer's colours (and, for edges, the line width); the steps after it draw with them.
struct PictureStep {
    enum Kind : std::uint8_t {
        EdgeLayer,
        Line,
        NumberLayer,
        Text,
        DiscLayer,
        Disc,
        MarkEdgeLayer,
        MarkDiscLayer,
        MarkTextLayer,
        // The edge weights, in the number font on an opaque box, over everything else.
        WeightLayer,
        // A loop: a circle outline drawn with the edge layer's pen, unfilled, inscribed in the box
        // of the two corners (as a disc's).
        Loop
    };
    Kind What = EdgeLayer;
    // Line: from (X1, Y1) to (X2, Y2). Text: top-left corner (X1, Y1). Disc and Loop: the two
    // corners of the box the ellipse is inscribed in, as computed (the right edge may come first).
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::string Label;
    // The colour of a mark layer; the other layers take theirs from the picture settings.
    TColor Color = 0;
    // A mark layer's line width (edges: the lines, discs: the outline); 0 keeps the picture's
    // edge width for edges and the width set last for discs.
    int Width = 0;
    // A mark edge layer draws dashed lines; a mark disc layer draws rings, its discs unfilled.
    bool Dashed = false;
    bool Hollow = false;
    // A mark edge layer draws dotted lines (of the two, dotted wins); a mark disc layer of rings,
    // dotted rings.
    bool Dotted = false;

    bool operator==(const PictureStep&) const = default;
};

// Marks drawn over a picture, after its own layers: say, the edges and the vertex a step of a
// method has just chosen. Vertices are numbered as the picture numbers them (for a bipartite
// graph, the second part follows the first); a mark on a vertex the picture does not have is
// left out. An edge (v, v) is a loop, drawn where the picture draws v's loop (never in columns). Unless told otherwise,
// edge marks are drawn with the picture's edge width, vertex marks as discs of its radius.
struct PictureMarks {
    std::vector<std::pair<int, int>> Edges;
    std::vector<int> Vertexes;
    TColor EdgeColor = clLime;
    TColor VertexColor = clLime;
    // The edge marks' line width (0: the picture's) and whether they are dashed or dotted (dotted
    // marks draw dotted rings too).
    int EdgeWidth = 0;
    bool Dashed = false;
    bool Dotted = false;
    // How many pixels the vertex marks' radius exceeds the picture's; Ring draws only their
    // outline, RingWidth pixels wide (0: the width set last).
    int Grow = 0;
    bool Ring = false;
    int RingWidth = 0;
    // Short texts beside vertices (a level, a component number) in the number font, on the side
    // of the vertex away from its number.
    std::vector<std::pair<int, std::string>> Labels {};
    TColor LabelColor = clWhite;
};

// Where a picture puts its vertices: vertex k's centre at Centres[k - 1], whether or not the
// discs are shown.
struct PictureLayout {
    struct Point {
        int X = 0;
        int Y = 0;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> Centres;
};

// The picture of `subject` drawn with the settings `image` on a width x height bitmap, in drawing
// order. Empty when the subject holds nothing to draw. A loop (a non-zero diagonal entry of a graph
// on a circle) is a small circle touching its vertex on the outer side, after the edge lines; it
// leans aside, clockwise first, as far as it must to clear the vertex's number, the other vertices
// and numbers and the picture's border. With image.ShowWeights and the edges shown, each edge's
// weight is written beside it, a loop's beyond the loop, after the marks. The subject's Task and Input only choose
// how far the numbers are lifted above their vertices, as in the project's own views.
std::vector<PictureStep> PlanPicture(
    const PictureSettings& image, const ShownView& subject, int width, int height, const PictureMarks& marks = {});

// The same picture with several layers of marks, each drawn over the ones before it.
std::vector<PictureStep> PlanPicture(const PictureSettings& image, const ShownView& subject, int width, int height,
    const std::vector<PictureMarks>& layers);

// The vertex centres of the picture PlanPicture draws for `subject` at width x height.
PictureLayout PlanLayout(const PictureSettings& image, const ShownView& subject, int width, int height);

} // namespace kv
