#pragma once

#include "tutor/graph_editing.h"
#include "ui/graph_table_model.h"

#include <QString>

#include <functional>

class QAction;
class QObject;

namespace kv {

// The graph editor's edits, undone and redone from Edit, kept as the page keeps them
// (GraphEditStack): each change of the graph is one edit, and consecutive typed weights of one cell
// are one; the clean state is the graph as last opened, saved or used for a project.
class GraphEditHistory {
public:
    GraphEditHistory(GraphTableModel& model, QObject* parent);

    // Edit's Undo and Redo, captioned `undo` and `redo` followed by the edit's name, as the
    // application's other undo items are.
    QAction* UndoAction(const QString& undo);
    QAction* RedoAction(const QString& redo);
    // Calls `change` as an edit named `name`.
    void Edit(const QString& name, const std::function<void()>& change);
    // A typed weight went to cell `cell`, so that typing into it again is the same edit.
    void TypedInto(int cell);
    // Puts a whole graph in with `put`, which is no edit.
    void Load(const std::function<void()>& put);
    // The edits start afresh from the graph as it now is (opened, or the project's).
    void Forget();
    // Takes the model's change for an edit, unless it was a graph put in whole, an undo or a redo;
    // true for an undo or a redo, after which the controls follow the graph.
    bool Changed();
    // Whether there are edits that were neither saved nor used for a project.
    bool Modified() const;
    void MarkClean();

private:
    void Undo();
    void Redo();
    void Restore(const GraphEditState& state);
    // The items follow the stack: enabled when there is an edit to take, named for it.
    void ShowItems();

    GraphTableModel& model_;
    QObject* parent_;
    GraphEditStack edits_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    QString undoCaption_;
    QString redoCaption_;
    // The graph as the last change left it: what the next edit is undone to.
    GraphEditState last_;
    // What the edit under way is called, and the cell a typed weight went to (-1 for another edit).
    QString editName_;
    int editCell_ = -1;
    // Set while a whole graph is put in without being an edit (a file opened, the project's graph).
    bool loading_ = false;
    // Set while an edit is undone or redone.
    bool restoring_ = false;
};

} // namespace kv
