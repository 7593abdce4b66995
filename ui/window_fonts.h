#pragma once

#include <QFont>
#include <QWidget>

namespace kv {

// The windows' own font: the 8-point dialog face of the desktop (11 pixels high).
QFont WindowFont();

// A face by its classic name at a pixel height; the classic faces map to fonts of this system
// with similar metrics, so captions fit the boxes they were laid out for.
QFont ClassicFont(const char* face, int pixels, bool bold = false);

// Places a window in the middle of the screen of its parent (or of the active window), wholly on
// it: a window larger than the screen shrinks to it as far as its minimum size lets it.
void CentreOnScreen(QWidget& window);

// The width `control` (a label, a button, a check or radio box, a combo box) needs to show its
// caption, or every item, whole in its own font: its own width when that is enough. The windows
// are laid out for the English captions; a longer translation makes its control grow.
int CaptionWidth(const QWidget& control);
// Widens `control` to CaptionWidth, keeping its left edge, or its right edge when `fromRight`;
// returns by how much it grew.
int GrowToCaption(QWidget& control, bool fromRight = false);

} // namespace kv
