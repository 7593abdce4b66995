#pragma once

#include <QSpinBox>
#include <QString>
#include <QStyledItemDelegate>

#include <functional>

namespace kv {

// Where the graph editor's inputs say why they refuse a text: its status line.
using Report = std::function<void(const QString&)>;

// A size box that lets any number be typed and, when it is outside the box's range, refuses it
// with the reason and keeps the size it had.
class SizeSpinBox : public QSpinBox {
public:
    SizeSpinBox(QWidget* parent, QString name, Report refused);

    // The extra words of the refusal, after the range ("n1 + n2 is at most 100").
    QString Why;

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    QString name_;
    Report refused_;
};

// The cell editor: a weight that is no whole number 0..255 is refused with the reason, the editor
// staying open on Enter, and is never stored.
class WeightDelegate : public QStyledItemDelegate {
public:
    WeightDelegate(QObject* parent, Report refused);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Report refused_;
};

} // namespace kv
