#pragma once

#include "presentation/window_ports.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QToolButton;

namespace kv {

// The main window: the tool bar with the project commands, the report on the left, the picture
// with its status line and view buttons on the right.
class TMainForm : public QWidget, public MainWindowPort {
    Q_OBJECT
public:
    QFrame* ToolBar;
    QToolButton* NewButton;
    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* RunButton;
    QToolButton* OptionButton;
    QToolButton* AboutButton;
    QGroupBox* ResultGroup;
    QPlainTextEdit* ResultEdit;
    QPushButton* SaveOutputButton;
    QGroupBox* GraphGroup;
    QLabel* GraphImage;
    QLabel* GraphStatusBar;
    QPushButton* SaveImageButton;
    QPushButton* ViewInputButton;
    QPushButton* ViewOutputButton;

    TMainForm();
    ~TMainForm() override;

    void FormShow();
    void FormClose();
    void NewButtonClick();
    void OpenButtonClick();
    void SaveButtonClick();
    void RunButtonClick();
    void OptionButtonClick();
    void AboutButtonClick();
    void SaveOutputButtonClick();
    void SaveImageButtonClick();
    void ViewInputButtonClick();
    void ViewOutputButtonClick();
    // Sends the report to the default printer, one printed line per report line.
    void PrintEditorButtonClick();
    // Runs Task 1 when it is the project's task.
    void RunButton1Click();

    // Prints the report's lines on `printer`, one line each, starting a new page when one is full.
    void PrintReport(QPrinter& printer);

    // The main window's side of the views.
    void ShowPicture(const QImage& picture) override;
    void SetReportLines(const std::vector<std::string>& lines) override;
    void SetStatusCaption(const std::string& caption) override;
    void SetReportStyle(const FontRecord& font, TColor backColor) override;
    void SetStatusStyle(const FontRecord& font, TColor backColor) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

extern TMainForm* MainForm;

// Creates the eight windows in their order: the main window, the New-project dialog, the About
// box, the Options dialog and the four task descriptions. All are hidden.
void CreateForms();
// Destroys the windows in the reverse order (and the project, if the main window still holds it).
void DestroyForms();

} // namespace kv
