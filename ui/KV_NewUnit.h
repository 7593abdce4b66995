#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class CProject;

// The New-project dialog: a name, a task and an input graph file; OK starts the project.
class TNewForm final : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* NameEdit;
    QLabel* Label4;
    QComboBox* TaskComboBox;
    QPushButton* AboutTaskButton;
    QLabel* Label3;
    QLineEdit* FileEdit;
    QPushButton* BrowseButton;
    QFrame* Bevel1;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    TNewForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);
    void OkButtonClick();
    void CancelButtonClick();
    void BrowseButtonClick();
    void AboutTaskButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    CProject* project_ = nullptr;
};

extern TNewForm* NewForm;

// The default project name as the windows show it, "Untitled" in the user's language; the name
// box's text when OK is pressed is the name kept, as a typed one is.
QString ShownInitialName();

} // namespace kv
