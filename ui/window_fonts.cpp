#include "ui/window_fonts.h"

#include <QGuiApplication>
#include <QScreen>

#include <mutex>

namespace kv {

namespace {

void InstallSubstitutions()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        // A heavy, narrow display face for the product name.
        QFont::insertSubstitutions(QStringLiteral("Impact"),
            { QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                QStringLiteral("DejaVu Sans") });
    });
}

} // namespace

QFont ClassicFont(const char* face, int pixels, bool bold)
{
    InstallSubstitutions();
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
