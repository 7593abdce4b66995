#pragma once

#include <QSpinBox>

namespace kv {

// A number box with arrows. Any number may be typed; when the box loses the focus a number
// outside the range is brought to the nearest bound and a text that is no number reads as the
// lower bound. The arrows step by 1 and stay in the range.
class TSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

} // namespace kv
