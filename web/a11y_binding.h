#pragma once

#include "presentation/picture_plan.h"
#include "presentation/shown_view.h"

#include <emscripten/val.h>

#include <string>

namespace kv {

// Gives a picture object of the page what a screen reader and the keyboard need: {name,
// description} in the user's language, and keys: {centres: [[x, y]], edges: [{from, to, x, y}]},
// the vertices' centres and a point on each edge that a click hits as that edge alone.
void DescribePictureObject(emscripten::val& picture, const PictureSettings& image, const ShownView& subject,
    const std::string& name, const std::string& description);

// The picture settings the page starts with.
PictureSettings PageInitialPictureSettings();

} // namespace kv
