#pragma once

#include "ui/graph_edit_history.h"
#include "ui/graph_editor_files.h"
#include "ui/graph_picture_edits.h"
#include "ui/graph_preview.h"
#include "ui/graph_table_model.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QMenuBar;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace kv {

class CProject;

class GraphTableModel;
class TGraphPicture;

// The Graph editor: an input graph made or changed as a table of weights beside its live picture;
// it is saved as a graph file or started as a new project. Non-modal, one instance; it grows,
// the picture with it.
class TGraphEditorForm final : public QWidget {
    Q_OBJECT
public:
    // The picture's side at the window's first and smallest size.
    static constexpr int kPictureSide = 475;
    static constexpr int kWidth = 911;
    // The menu bar's height; the window's controls stand below it.
    static constexpr int kMenuHeight = 22;
    static constexpr int kHeight = 566 + kMenuHeight;

    QLabel* KindLabel;
    QComboBox* KindComboBox;
    QLabel* SizeLabel;
    QSpinBox* SizeSpinEdit;
    QLabel* FirstPartLabel;
    QSpinBox* FirstPartSpinEdit;
    QLabel* SecondPartLabel;
    QSpinBox* SecondPartSpinEdit;
    QTableView* GraphTable;
    QLabel* WeightLabel;
    QSpinBox* WeightSpinEdit;
    QLabel* HintLabel;
    TGraphPicture* GraphPicture;
    QPushButton* RandomButton;
    QPushButton* OpenButton;
    QPushButton* SaveAsButton;
    QLabel* TaskLabel;
    QComboBox* TaskComboBox;
    QPushButton* UseButton;
    // Each edge's weight on the picture, for Task 1, whose method reads them (on at first).
    QCheckBox* WeightsCheck;
    QLabel* StatusBar;
    QMenuBar* MenuBar;
    QAction* UndoItem;
    QAction* RedoItem;
    // Ctrl+V outside a box being typed into: the clipboard's graph file or edge list.
    QAction* PasteItem;

    TGraphEditorForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);
    ~TGraphEditorForm() override;

    GraphTableModel& Graph() { return *model_; }
    // Whether there are edits that were neither saved nor used for a project.
    bool Modified() const;
    // The task the picture is drawn for and a new project would get: 1, 2 or 4, or 3.
    std::uint8_t ChosenTask() const;

    // Starts with the input graph of the open project's task, when one is loaded.
    void StartFromProject();

    void KindComboBoxChange();
    void SizeSpinEditChange();
    void PartsSpinEditChange();
    void TaskComboBoxChange();
    void GraphPictureClick(int vertex);
    void RandomButtonClick();
    void OpenButtonClick();
    // True when the graph was written.
    bool SaveAsButtonClick();
    void UseButtonClick();
    void PasteItemClick();
    // Asks about unsaved edits; true when the window may close.
    bool FormCloseQuery();
    // Asks about unsaved edits before Open... or Random... replaces them; true when they may go
    // (saved, or discarded: they stay unsaved until the new graph is in).
    bool MayReplaceEdits();

    // Draws the picture of the edited graph again (once per change).
    void RedrawPicture();
    // Puts a message in the window's status line.
    void SetStatus(const QString& text);
    // The picture's side now.
    int PictureSide() const { return side_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GraphEditorFiles;
    friend class GraphPictureEdits;

    void GraphChanged();
    // The menu bar over the controls, with Edit's Undo and Redo; the controls' events.
    void CreateMenu();
    void ConnectEvents();
    // Calls `change` as an edit named `name`, for the stack of edits.
    void Edit(const QString& name, const std::function<void()>& change);
    // The graph's edits start afresh from the graph as it now is (opened, or the project's).
    void ForgetEdits();
    void SyncControls();
    void ShowTotals();

    GraphTableModel* model_;
    GraphPreview preview_;
    GraphEditHistory history_;
    GraphEditorFiles files_ { *this };
    GraphPictureEdits pictureEdits_ { *this };
    int side_ = kPictureSide;

    CProject* project_ = nullptr;
};

extern TGraphEditorForm* GraphEditorForm;

// Opens the Graph editor (File > Edit graph...): made at the first call; shown from hidden it
// starts with the open project's input graph; brought to the front when already open.
void ShowGraphEditor();
// Destroys the Graph editor, if it was made; nothing is asked.
void DestroyGraphEditor();

} // namespace kv
