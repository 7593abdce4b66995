#pragma once

#include "platform/colour.h"

#include <string>

namespace kv {

// The text of a colour in a project file: its name when the colour has one, otherwise "$" and
// eight upper-case hexadecimal digits.
std::string ColorToString(TColor color);

// Reads a colour text: a colour name in any letter case, or an integer ("$1F", "0x1f", "x1F",
// "255", "-1", with optional leading blanks and sign). Anything else throws ConvertError.
TColor StringToColor(const std::string& text);

} // namespace kv
