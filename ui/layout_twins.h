#pragma once

#include <QWidget>

#include <initializer_list>

namespace kv {

// Makes the Alt keys of the controls' mnemonics work on either keyboard layout: Alt with the key
// that types the mnemonic's letter on the other layout (Alt+Ц beside Alt+W, Alt+G beside Alt+П)
// does what the mnemonic does. A button gets the mnemonic's own shortcut event (so that a window
// filtering it still sees it), a label focuses its buddy.
void AddLayoutTwins(QWidget& window, std::initializer_list<QWidget*> controls);

} // namespace kv
