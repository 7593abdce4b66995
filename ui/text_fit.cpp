#include "ui/text_fit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace kv {

QString ShownText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        // "&&" shows one '&'; a lone '&' marks the next letter.
        if (text[k] == QLatin1Char('&') && k + 1 < text.size())
            ++k;
        shown += text[k];
    }
    return shown;
}

int FittingWidth(const QWidget& control)
{
    const QFontMetrics metrics(control.font());
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const QStyle* style = button->style();
        // The style's own size for a push button has a floor wider than the windows' small buttons.
        return metrics.horizontalAdvance(ShownText(button->text()))
            + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
            + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    if (qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control))
        return control.sizeHint().width();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const QMargins margins = label->contentsMargins();
        const int indent = label->indent() > 0 ? label->indent() : 0;
        const QString text = label->buddy() ? ShownText(label->text()) : label->text();
        return metrics.horizontalAdvance(text) + margins.left() + margins.right() + 2 * label->margin() + indent + 1;
    }
    return control.width();
}

} // namespace kv
