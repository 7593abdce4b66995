#pragma once

#include <QString>

namespace kv {

// Names a control after its role in the window and puts it at its place in its parent.
template <typename Widget> Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace kv
