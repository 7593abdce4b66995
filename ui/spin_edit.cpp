#include "ui/spin_edit.h"

#include <algorithm>

namespace kv {

TSpinEdit::TSpinEdit(QWidget* parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(false);
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // Digits that lie outside the range are kept until the box is left; fixup brings them in.
    const QString text = input.trimmed();
    bool isNumber = false;
    text.toLongLong(&isNumber);
    return isNumber || text.isEmpty() || text == QLatin1String("-") ? QValidator::Intermediate : QValidator::Invalid;
}

void TSpinEdit::fixup(QString& input) const
{
    bool isNumber = false;
    const long long number = input.trimmed().toLongLong(&isNumber);
    const long long value = isNumber ? std::clamp<long long>(number, minimum(), maximum()) : minimum();
    input = QString::number(value);
}

} // namespace kv
