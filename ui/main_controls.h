#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"

#include <QPalette>

#include <initializer_list>

class QGroupBox;
class QPushButton;
class QString;
class QToolButton;
class QWidget;

namespace kv {

// The main window's kinds of control, placed at their design positions.
// A tool-bar button: its picture from the resources above its caption, flat until pointed at.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const char* picture, int left);
// A push button of the main window's size.
QPushButton* PushButton(QWidget* parent, const char* name, const QString& caption, int left, int top);
// A flat group box without a title.
QGroupBox* PlainGroup(QWidget* parent, const char* name, int left, int top, int width, int height);

// Places the tool-bar buttons side by side from the bar's left, each grown to its caption, and
// returns by how much they overrun the bar (0 or less when they fit).
int LineUpToolButtons(const QWidget& bar, std::initializer_list<QToolButton*> buttons);
// Tab moves through `widgets` in their order.
void SetTabChain(std::initializer_list<QWidget*> widgets);

// Gives a view the font of a font setting (its face and size, drawn smoothly on screen), the
// setting's colour for the text and `backColor` behind it.
void SetViewStyle(
    QWidget& view, QPalette::ColorRole back, QPalette::ColorRole text, const FontRecord& font, TColor backColor);

} // namespace kv
