#include "ui/window_fonts.h"

#include "presentation/qt_conversion.h"

#include <QGuiApplication>
#include <QScreen>

namespace kv {

QFont ClassicFont(const char* face, int pixels, bool bold)
{
    InstallFaceSubstitutions();
    QFont font(QString::fromLatin1(face));
    font.setPixelSize(pixels);
    font.setBold(bold);
    if (QString::fromLatin1(face) == QLatin1String("Impact")) {
        font.setBold(true);
        font.setStretch(QFont::Condensed);
    }
    return font;
}

QFont WindowFont()
{
    return ClassicFont("MS Sans Serif", 11);
}

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace kv
