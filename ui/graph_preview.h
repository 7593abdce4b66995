#pragma once

#include "presentation/CImage.h"
#include "project/CProject.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The picture of a graph that is not the open project's: the graph editor's live drawing. It is
// drawn by the product's own picture code, as task `task` shows its input, with given display
// settings, so it looks as the main window will show the graph.
class GraphPreview {
public:
    QImage Bitmap;
    // Where each vertex is drawn: vertex k at Centres[k - 1], whether or not discs are shown.
    std::vector<QPoint> Centres;
    // How far from a centre a click still hits the vertex.
    int HitRadius = 0;
    // What the picture draws, in words, for a screen reader.
    std::string Description;

    // Redraws Bitmap at width x height for `general` (tasks 1, 2, 4) or `shared` (task 3).
    void Draw(const CImage& settings, std::uint8_t task, const CStandartGraph& general, const CSharedGraph& shared,
        int width, int height);

private:
    // A project of its own gives the picture code a task whose input is the edited graph.
    CProject project_;
    // The drawing surface's settings and the state it keeps between pictures.
    CImage surface_;
};

// The settings the Options dialog starts with, for a picture drawn while no project exists.
CImage InitialPictureSettings();

} // namespace kv
