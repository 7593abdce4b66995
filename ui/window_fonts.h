#pragma once

#include <QFont>
#include <QWidget>

namespace kv {

// The windows' own font: the 8-point dialog face of the desktop (11 pixels high).
QFont WindowFont();

// A face by its classic name at a pixel height; the classic faces map to fonts of this system
// with similar metrics, so captions fit the boxes they were laid out for.
QFont ClassicFont(const char* face, int pixels, bool bold = false);

// Places a window in the middle of the screen it is on.
void CentreOnScreen(QWidget& window);

} // namespace kv
