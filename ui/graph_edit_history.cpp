/*
 * Turns changes of the graph model into undoable edits, each kept as the state before and the
 * state after. Edit, TypedInto and Load only leave a name, a cell or a flag; Changed reads them
 * and pushes the edit, so it has to run before they are cleared. Undo and Redo go through Restore,
 * which puts a stored state back with recording off.
 */
#include "ui/graph_edit_history.h"

#include <QAction>
#include <QCoreApplication>

#include <utility>

namespace kv {

GraphEditHistory::GraphEditHistory(GraphTableModel& model, QObject* parent)
    : model_(model)
    , parent_(parent)
    , last_(model.Snapshot())
{
}

QAction* GraphEditHistory::UndoAction(const QString& undo)
{
    undoCaption_ = undo;
    undoItem_ = new QAction(parent_);
    QObject::connect(undoItem_, &QAction::triggered, parent_, [this] { Undo(); });
    ShowItems();
    return undoItem_;
}

QAction* GraphEditHistory::RedoAction(const QString& redo)
{
    redoCaption_ = redo;
    redoItem_ = new QAction(parent_);
    QObject::connect(redoItem_, &QAction::triggered, parent_, [this] { Redo(); });
    ShowItems();
    return redoItem_;
}

// `name` must not be empty, as Changed takes an empty one for a typed weight. It is cleared on an
// exception too, or the next typed weight would be recorded under it.
void GraphEditHistory::Edit(const QString& name, const std::function<void()>& change)
{
    editName_ = name;
    editCell_ = -1;
    try {
        change();
    } catch (...) {
        editName_.clear();
        throw;
    }
    editName_.clear();
}

void GraphEditHistory::TypedInto(int cell)
{
    if (editName_.isEmpty())
        editCell_ = cell;
}

void GraphEditHistory::Load(const std::function<void()>& put)
{
    loading_ = true;
    try {
        put();
    } catch (...) {
        // Left set, the flag would keep later edits off the stack.
        loading_ = false;
        throw;
    }
    loading_ = false;
}

void GraphEditHistory::Forget()
{
    edits_.Clear();
    last_ = model_.Snapshot();
    ShowItems();
}

bool GraphEditHistory::Changed()
{
    // An edit goes on the stack as it is made; undoing or redoing one restores the model, which is
    // no edit of its own, and neither is a graph put in whole.
    GraphEditState now = model_.Snapshot();
    if (!loading_ && !restoring_) {
        const QString name
            = editName_.isEmpty() ? QCoreApplication::translate("GraphEditorForm", "Typed weight") : editName_;
        const int cell = editName_.isEmpty() ? editCell_ : -1;
        // Two weights typed into cell 7 both arrive with cell 7, which lets the stack join them; a
        // paste arrives as "Paste" with -1.
        edits_.Push(name.toStdString(), last_, now, cell);
        ShowItems();
    }
    // Done after a load, an undo or a redo as well, so the next edit starts from the graph they
    // left.
    last_ = std::move(now);
    editCell_ = -1;
    return restoring_;
}

bool GraphEditHistory::Modified() const
{
    return edits_.Modified();
}

void GraphEditHistory::MarkClean()
{
    edits_.MarkClean();
}

void GraphEditHistory::Undo()
{
    if (!edits_.CanUndo())
        return;
    Restore(edits_.Undo());
}

void GraphEditHistory::Redo()
{
    if (!edits_.CanRedo())
        return;
    Restore(edits_.Redo());
}

void GraphEditHistory::Restore(const GraphEditState& state)
{
    // A copy: the model's change hands the stack's own states on to the picture and the controls.
    const GraphEditState put = state;
    restoring_ = true;
    try {
        model_.Restore(put);
    } catch (...) {
        restoring_ = false;
        // The stack moved before the model was asked, so the items need refreshing on failure too.
        ShowItems();
        throw;
    }
    restoring_ = false;
    ShowItems();
}

void GraphEditHistory::ShowItems()
{
    const auto show = [](QAction* item, const QString& caption, bool enabled, const std::string& name) {
        // The first item made gets here while the other is still null.
        if (!item)
            return;
        item->setEnabled(enabled);
        item->setText(name.empty() ? caption : caption + QLatin1Char(' ') + QString::fromStdString(name));
    };
    show(undoItem_, undoCaption_, edits_.CanUndo(), edits_.UndoName());
    show(redoItem_, redoCaption_, edits_.CanRedo(), edits_.RedoName());
}

} // namespace kv
