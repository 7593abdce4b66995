#pragma once

#include <QString>

class QWidget;

namespace kv {

// A control's text as it is shown: the mnemonic marks taken out ("&Move:" shows "Move:").
QString ShownText(const QString& text);

// The width a push button, check box, radio button or label needs to show its text whole in its
// own font and style (a label's on one line); another control's width as it is. The windows that
// place their controls by hand give each at least this, so that a longer translation widens the
// control instead of being cut.
int FittingWidth(const QWidget& control);

} // namespace kv
