#pragma once

#include "presentation/picture_plan.h"

#include <QImage>

#include <vector>

namespace kv {

class CImage;

// Fills `bitmap` with the background colour of `image` and paints `plan` on it with the picture
// settings of `image`. The line width and the font the plan's layers leave on the drawing surface
// are kept in `image` (PenWidth, SurfaceFont) for the next picture, as one bitmap keeps them.
void PaintPlan(CImage& image, QImage& bitmap, const std::vector<PictureStep>& plan);

} // namespace kv
