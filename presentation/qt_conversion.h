#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace kv {

// The Qt colour for a colour value. A plain colour keeps its red, green and blue bytes; a system
// colour takes the matching role of the application's palette; clNone and clDefault stand for
// "no colour of its own" and take `fallback`, the role of the surface they are used on.
QColor ToQColor(TColor colour, QPalette::ColorRole fallback = QPalette::Base);

// The colour value of a Qt colour (alpha is dropped).
TColor FromQColor(const QColor& colour);

// Makes the classic Windows faces the product's settings and windows name draw with their metric
// twins on this system ("Courier New" with Liberation Mono, ...). The fonts themselves keep the
// names, so a setting stores the face it was given. ToQFont installs them; so do the windows.
void InstallFaceSubstitutions();

// The Qt font for a font setting: face (the classic Windows faces map to their metric twins on
// this system), pixel height, style. Never antialiased, so the picture is a bitmap of exact pixels.
QFont ToQFont(const FontRecord& font);

// A font setting from a Qt font and a colour; the character set is kept from `base`.
FontRecord FromQFont(const QFont& font, TColor colour, const FontRecord& base = FontRecord());

} // namespace kv
