#pragma once

#include "presentation/picture_plan.h"

#include <emscripten/val.h>

#include <vector>

namespace kv {

// The page's pictures, for the bindings kept in files of their own: the display settings a
// project starts with, and {svg, back, width, height} of a plan as the page shows it.
PictureSettings PageInitialPicture();
emscripten::val PagePicture(const std::vector<PictureStep>& plan, const PictureSettings& look);

} // namespace kv
