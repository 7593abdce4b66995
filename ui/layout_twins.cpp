#include "ui/layout_twins.h"

#include "tutor/practice_move.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QShortcut>

namespace kv {

namespace {

// The letter after the caption's single '&', or a null character.
QChar MnemonicOf(const QString& caption)
{
    for (qsizetype k = 0; k + 1 < caption.size(); ++k) {
        if (caption[k] != QLatin1Char('&'))
            continue;
        if (caption[k + 1] != QLatin1Char('&'))
            return caption[k + 1];
        ++k;
    }
    return {};
}

// The key that types `letter` on the other layout, as a key code: an upper-case letter, or the
// punctuation key itself.
int TwinKey(QChar letter)
{
    const QString twin = QString::fromStdString(OtherKeyboardLayout(QString(letter.toLower()).toStdString()));
    if (twin.size() != 1 || twin[0] == letter.toLower())
        return 0;
    return int(twin[0].toUpper().unicode());
}

} // namespace

void AddLayoutTwins(QWidget& window, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        auto* label = qobject_cast<QLabel*>(control);
        const QChar letter = MnemonicOf(button ? button->text() : label ? label->text() : QString());
        const int key = letter.isNull() ? 0 : TwinKey(letter);
        if (key == 0)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(int(Qt::ALT) | key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, control, [control, button, label, letter] {
            if (!control->isVisible() || !control->isEnabled())
                return;
            if (label) {
                if (QWidget* buddy = label->buddy())
                    buddy->setFocus(Qt::ShortcutFocusReason);
                return;
            }
            QShortcutEvent event(QKeySequence(int(Qt::ALT) | int(letter.toUpper().unicode())), 0);
            if (!QCoreApplication::sendEvent(button, &event)) {
                button->setFocus(Qt::ShortcutFocusReason);
                button->click();
            }
        });
    }
}

} // namespace kv
