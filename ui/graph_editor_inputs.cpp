/*
 * Refuses sizes and weights that are out of range, passing the reason to a Report callback and
 * leaving the stored value alone. The size box lets a wrong number stand while it is typed and
 * corrects it when editing ends. The cell delegate tests a weight with
 * GraphTableModel::ParseWeight, both on Enter and on commit.
 */
#include "ui/graph_editor_inputs.h"

#include "ui/graph_table_model.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace kv {

SizeSpinBox::SizeSpinBox(QWidget* parent, QString name, Report refused)
    : QSpinBox(parent)
    , name_(std::move(name))
    , refused_(std::move(refused))
{
    // With tracking off, value() keeps the last accepted size during typing, and fixup() needs
    // that size to put it back.
    setKeyboardTracking(false);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

QValidator::State SizeSpinBox::validate(QString& input, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    if (state != QValidator::Invalid)
        return state;
    // An out-of-range number must be let in here to be refused with a reason later: with a range
    // of 1 to 100, 150 becomes Intermediate and reaches fixup(), while letters stay Invalid and
    // cannot be typed.
    bool isNumber = false;
    input.trimmed().toLongLong(&isNumber);
    return isNumber ? QValidator::Intermediate : QValidator::Invalid;
}

void SizeSpinBox::fixup(QString& input) const
{
    bool isNumber = false;
    input.trimmed().toLongLong(&isNumber);
    // Empty text is no number, so the old size returns without a report.
    if (isNumber && refused_) {
        // One sentence for each case, so a translation words each whole.
        const QString reason = Why.isEmpty()
            ? QCoreApplication::translate("GraphEditorForm", "%1 is refused: %2 is %3 to %4")
                  .arg(input.trimmed().left(20), name_)
                  .arg(minimum())
                  .arg(maximum())
            : QCoreApplication::translate("GraphEditorForm", "%1 is refused: %2 is %3 to %4, as %5")
                  .arg(input.trimmed().left(20), name_)
                  .arg(minimum())
                  .arg(maximum())
                  .arg(Why);
        refused_(reason);
    }
    input = QString::number(value());
}

WeightDelegate::WeightDelegate(QObject* parent, Report refused)
    : QStyledItemDelegate(parent)
    , refused_(std::move(refused))
{
}

QWidget* WeightDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("CellEdit"));
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    return editor;
}

void WeightDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::EditRole).toString());
}

void WeightDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    QString reason;
    const auto weight = GraphTableModel::ParseWeight(line->text(), reason);
    // A commit that does not come from Enter, such as on loss of focus, has not passed the test in
    // eventFilter().
    if (!weight) {
        refused_(reason);
        return;
    }
    // An equal weight, such as 07 typed over 7, leaves the model alone and raises no GraphChanged.
    if (index.data(Qt::EditRole).toInt() != *weight)
        model->setData(index, int(*weight), Qt::EditRole);
}

bool WeightDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* line = qobject_cast<QLineEdit*>(object);
        if (line && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            QString reason;
            // Returning true swallows the key before the base class can commit and close the
            // editor.
            if (!GraphTableModel::ParseWeight(line->text(), reason)) {
                refused_(reason);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace kv
