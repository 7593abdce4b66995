#include "presentation/step_marks.h"

#include <algorithm>

namespace kv {

namespace {

// Two fifths of the colour, three fifths of the background.
TColor Faded(TColor colour, TColor background)
{
    auto mix = [](TColor x, TColor y, int shift) {
        return std::uint8_t((2 * ((x >> shift) & 0xFFu) + 3 * ((y >> shift) & 0xFFu)) / 5);
    };
    return RGB(mix(colour, background, 0), mix(colour, background, 8), mix(colour, background, 16));
}

std::vector<std::pair<int, int>> Pairs(const std::vector<StepEdge>& edges)
{
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve(edges.size());
    for (const StepEdge& e : edges)
        pairs.emplace_back(e.i, e.j);
    return pairs;
}

} // namespace

PictureSettings FadedPictureSettings(const PictureSettings& image, PlainColour plain)
{
    PictureSettings faded = image;
    const TColor back = plain(image.BackColor);
    faded.VertexColor = Faded(plain(image.VertexColor), back);
    faded.EdgeColor = Faded(plain(image.EdgeColor), back);
    return faded;
}

PictureMarks MarkStyle(const PictureSettings& image, MarkRole role)
{
    const int width = std::max(int(image.EdgeWidth), 1);
    PictureMarks style;
    switch (role) {
    case MarkRole::Settled:
        style.EdgeColor = image.EdgeColor;
        style.VertexColor = image.VertexColor;
        style.EdgeWidth = width;
        style.RingWidth = 1;
        break;
    case MarkRole::Acted:
        style.EdgeColor = style.VertexColor = StepPictureColors::Acted;
        style.EdgeWidth = width + 2;
        style.Grow = 1;
        style.RingWidth = 1;
        break;
    case MarkRole::Looked:
        style.EdgeColor = style.VertexColor = StepPictureColors::Looked;
        style.EdgeWidth = std::max(width - 1, 1);
        style.Dashed = true;
        style.Grow = 4;
        style.Ring = true;
        style.RingWidth = 2;
        break;
    case MarkRole::Joining:
        style.EdgeColor = style.VertexColor = StepPictureColors::Joining;
        style.EdgeWidth = width + 2;
        style.RingWidth = 1;
        break;
    case MarkRole::Leaving:
        style.EdgeColor = style.VertexColor = StepPictureColors::Leaving;
        style.EdgeWidth = width + 1;
        style.Dashed = true;
        style.RingWidth = 1;
        break;
    case MarkRole::Found:
        style.EdgeColor = style.VertexColor = StepPictureColors::Found;
        style.EdgeWidth = width + 2;
        style.Grow = 3;
        style.Ring = true;
        style.RingWidth = 3;
        break;
    case MarkRole::Picked:
        style.EdgeColor = style.VertexColor = StepPictureColors::Picked;
        style.EdgeWidth = width + 2;
        style.Grow = 1;
        style.RingWidth = 1;
        break;
    case MarkRole::Wrong:
        style.EdgeColor = style.VertexColor = StepPictureColors::Wrong;
        style.EdgeWidth = width + 2;
        style.Dotted = true;
        style.Grow = 5;
        style.Ring = true;
        style.RingWidth = 2;
        break;
    case MarkRole::Label:
        style.LabelColor = StepPictureColors::Label;
        break;
    }
    return style;
}

std::vector<PictureMarks> StepMarkLayers(const PictureSettings& image, const StepMarks& marks)
{
    const auto edges = [&image](MarkRole role, const std::vector<StepEdge>& marked) {
        PictureMarks layer = MarkStyle(image, role);
        layer.Edges = Pairs(marked);
        return layer;
    };
    const auto vertices = [&image](MarkRole role, const std::vector<int>& marked) {
        PictureMarks layer = MarkStyle(image, role);
        layer.Vertexes = marked;
        return layer;
    };
    std::vector<PictureMarks> layers {
        edges(MarkRole::Settled, marks.settledEdges),
        edges(MarkRole::Looked, marks.lookedEdges),
        edges(MarkRole::Acted, marks.actedEdges),
        edges(MarkRole::Joining, marks.joiningEdges),
        edges(MarkRole::Leaving, marks.leavingEdges),
        vertices(MarkRole::Settled, marks.settledVertices),
        vertices(MarkRole::Acted, marks.actedVertices),
        vertices(MarkRole::Looked, marks.lookedVertices),
        MarkStyle(image, MarkRole::Label),
        vertices(MarkRole::Found, marks.foundVertices),
        edges(MarkRole::Picked, marks.pickedEdges),
        vertices(MarkRole::Picked, marks.pickedVertices),
        edges(MarkRole::Wrong, marks.wrongEdges),
        vertices(MarkRole::Wrong, marks.wrongVertices),
    };
    PictureMarks& labels = layers[8];
    for (const VertexLabel& label : marks.labels)
        labels.Labels.emplace_back(label.vertex, label.text);
    return layers;
}

std::vector<PictureStep> PlanStepPicture(const PictureSettings& image, PlainColour plain, const ShownView& subject,
    const StepMarks& marks, int width, int height)
{
    return PlanPicture(FadedPictureSettings(image, plain), subject, width, height, StepMarkLayers(image, marks));
}

} // namespace kv
