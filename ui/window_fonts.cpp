#include "ui/window_fonts.h"

#include "presentation/qt_conversion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

#include <algorithm>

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
    // The screen of the window the command came from (the window's parent, or the one active),
    // not the one under the mouse pointer.
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : QApplication::activeWindow();
    if (parent == &window || (parent && !parent->isVisible()))
        parent = nullptr;
    QScreen* screen = parent && parent->screen() ? parent->screen()
        : window.screen()                        ? window.screen()
                                                 : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Wholly on the screen: a window larger than it shrinks to it, as far as it can.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    const QSize room = available.size() - frame;
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(std::min(window.width(), std::max(room.width(), window.minimumWidth())),
            std::min(window.height(), std::max(room.height(), window.minimumHeight())));
    QRect placed = window.frameGeometry();
    placed.moveCenter(available.center());
    placed.moveLeft(std::max(available.left(), std::min(placed.left(), available.right() + 1 - placed.width())));
    placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() + 1 - placed.height())));
    window.move(placed.topLeft());
}

namespace {

// How far the ink of the widest line of `text` reaches, a single '&' (a mnemonic) taking no room
// when `mnemonics`.
int InkWidth(const QWidget& control, QString text, bool mnemonics)
{
    if (mnemonics) {
        QString drawn;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size())
                ++i;
            drawn += text[i];
        }
        text = drawn;
    }
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            widest = std::max(widest, control.fontMetrics().tightBoundingRect(line).right() + 1);
    return widest;
}

} // namespace

int CaptionWidth(const QWidget& control)
{
    int needed = 0;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        needed = InkWidth(*label, label->text(), label->buddy() != nullptr) + label->width()
            - label->contentsRect().width() + 2 * label->margin() + std::max(label->indent(), 0);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(&control)) {
        needed = InkWidth(*tool, tool->text(), true)
            + 2 * tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool) + tool->width()
            - tool->contentsRect().width();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button) ? QStyle::SE_CheckBoxContents
            : qobject_cast<const QRadioButton*>(button)                            ? QStyle::SE_RadioButtonContents
                                                                                   : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        needed = InkWidth(*button, button->text(), true) + button->width() - room;
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        // The style writes the chosen item a pixel inside each side of the edit field.
        const int room
            = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width()
            - 2;
        for (int i = 0; i < combo->count(); ++i)
            needed = std::max(needed, InkWidth(*combo, combo->itemText(i), false) + combo->width() - room);
    }
    return std::max(needed, control.width());
}

int GrowToCaption(QWidget& control, bool fromRight)
{
    const int growth = CaptionWidth(control) - control.width();
    if (growth > 0)
        control.setGeometry(
            fromRight ? control.x() - growth : control.x(), control.y(), control.width() + growth, control.height());
    return growth;
}

} // namespace kv
