#include "ui/graph_edit_history.h"

#include <QCoreApplication>
#include <QUndoCommand>
#include <QUndoStack>

#include <utility>

namespace kv {

namespace {

// One edit of the graph: the model as it was before and after. Consecutive typed weights of one
// cell are one edit.
class GraphEdit final : public QUndoCommand {
public:
    GraphEdit(GraphTableModel& model, bool& restoring, GraphTableModel::State before, GraphTableModel::State after,
        const QString& name, int cell)
        : QUndoCommand(name)
        , model_(model)
        , restoring_(restoring)
        , before_(std::move(before))
        , after_(std::move(after))
        , cell_(cell)
    {
    }

    int id() const override { return cell_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const GraphEdit*>(other);
        if (next->cell_ != cell_)
            return false;
        after_ = next->after_;
        return true;
    }
    void undo() override { Restore(before_); }
    // The edit is made before it is pushed; only a redo puts it back.
    void redo() override
    {
        if (!made_)
            Restore(after_);
        made_ = false;
    }

private:
    void Restore(const GraphTableModel::State& state)
    {
        restoring_ = true;
        model_.Restore(state);
        restoring_ = false;
    }

    GraphTableModel& model_;
    bool& restoring_;
    GraphTableModel::State before_;
    GraphTableModel::State after_;
    int cell_;
    bool made_ = true;
};

} // namespace

GraphEditHistory::GraphEditHistory(GraphTableModel& model, QObject* parent)
    : model_(model)
    , undo_(new QUndoStack(parent))
    , last_(model.Snapshot())
{
}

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
        loading_ = false;
        throw;
    }
    loading_ = false;
}

void GraphEditHistory::Forget()
{
    undo_->clear();
    last_ = model_.Snapshot();
}

bool GraphEditHistory::Changed()
{
    // An edit goes on the stack as it is made; undoing or redoing one restores the model, which is
    // no edit of its own, and neither is a graph put in whole.
    GraphTableModel::State now = model_.Snapshot();
    if (!loading_ && !restoring_) {
        const QString name
            = editName_.isEmpty() ? QCoreApplication::translate("GraphEditorForm", "Typed weight") : editName_;
        const int cell = editName_.isEmpty() ? editCell_ : -1;
        undo_->push(new GraphEdit(model_, restoring_, last_, now, name, cell));
    }
    last_ = std::move(now);
    editCell_ = -1;
    return restoring_;
}

bool GraphEditHistory::Modified() const
{
    return !undo_->isClean();
}

void GraphEditHistory::MarkClean()
{
    undo_->setClean();
}

} // namespace kv
