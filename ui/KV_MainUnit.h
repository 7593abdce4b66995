#pragma once

#include "presentation/window_ports.h"
#include "project/saved_session.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QString;
class QToolButton;

namespace kv {

class CProject;
class NoticeBar;
class ReportView;

// The exercise last started from New exercise..., by its graph: a session practised on that graph
// names its seed and what it was drawn from.
struct ExerciseNote {
    std::uint64_t Seed = 0;
    std::string GraphHash;
    std::optional<SessionExercise> Drawn;
};

// The main window: the menu bar above the client area, which holds the tool bar with the project
// commands, the report on the left, and the picture with its status line and view buttons on the
// right.
class TMainForm final : public QWidget, public MainWindowPort {
    Q_OBJECT
public:
    QMenuBar* MainMenu;
    // Every control below the menu bar, at the same places whatever the menu bar's height.
    QWidget* ClientArea;
    QFrame* ToolBar;
    QToolButton* NewButton;
    QToolButton* OpenButton;
    QToolButton* SaveButton;
    QToolButton* RunButton;
    QToolButton* OptionButton;
    QToolButton* AboutButton;
    QGroupBox* ResultGroup;
    ReportView* ResultEdit;
    // What a run wants known (the supports listed only in part), above the report.
    NoticeBar* ResultNotice;
    QPushButton* SaveOutputButton;
    QGroupBox* GraphGroup;
    QLabel* GraphImage;
    QLabel* GraphStatusBar;
    QPushButton* SaveImageButton;
    QPushButton* ViewInputButton;
    QPushButton* ViewOutputButton;

    TMainForm();
    ~TMainForm() override;

    // The project the window holds: made when the window is first shown, gone when it closes.
    CProject* OpenProject() const { return project_.get(); }
    // An exercise made with `seed` was started on the graph of hash `graphHash`.
    void NoteExerciseSeed(std::uint64_t seed, const std::string& graphHash);
    // The same, with what the exercise was drawn from (its options carry the seed).
    void NoteExercise(const SessionExercise& drawn, const std::string& graphHash);
    const std::optional<ExerciseNote>& LastExercise() const { return lastExercise_; }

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
    // Prints the report through the standard print dialog, one printed line per report line.
    void PrintEditorButtonClick();
    // Runs Task 1 when it is the project's task.
    void RunButton1Click();
    // The menu's own commands.
    void QuitClick();
    void CopyPictureClick();
    void CopyReportClick();
    // The teaching commands: a seeded exercise, the graph editor, the method's steps, checking a
    // student's answer.
    void NewExerciseItemClick();
    void EditGraphItemClick();
    void StepsItemClick();
    void CheckAnswerItemClick();
    // Task > Learn...: the course of exercises the program chooses for the student.
    void LearnItemClick();
    // Settings > Edge weights: writes each edge's weight on the main picture, or not; the choice is
    // kept for the next start.
    void EdgeWeightsItemClick();
    // Settings > Language...: the language the windows speak from the next start on.
    void LanguageItemClick();
    void AboutTask1Click();
    void AboutTask2Click();
    void AboutTask3Click();
    void AboutTask4Click();

    // Whether `path` is a file the window opens when it is given on the command line or dropped:
    // a project file (.kvp) or an input graph (.txt).
    static bool OpensFile(const QString& path);
    // Starts the New-project dialog with an input graph (.txt) in FileEdit, or opens any other
    // file as Open opens a project file.
    void OpenGivenFile(const QString& path);

    // The main window's side of the views.
    void ShowPicture(const QImage& picture) override;
    void DescribePicture(const std::string& name, const std::string& description) override;
    void SetReportLines(const ReportLines& lines) override;
    void SetStatusCaption(const std::string& caption) override;
    void SetReportStyle(const FontRecord& font, TColor backColor) override;
    void SetStatusStyle(const FontRecord& font, TColor backColor) override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The action the menu table made under `name` ("RunItem"); nullptr for none.
    QAction* Action(const char* name) const;

    // Hands the project to every window that works on it.
    void HandProject();

    // The menu items by name, kept for the buttons that share them.
    std::map<std::string, QAction*, std::less<>> actions_;
    std::unique_ptr<CProject> project_;
    std::optional<ExerciseNote> lastExercise_;
};

extern TMainForm* MainForm;

// Creates the eight windows in their order: the main window, the New-project dialog, the About
// box, the Options dialog and the four task descriptions. All are hidden.
void CreateForms();
// Destroys the windows in the reverse order (and the project, if the main window still holds it).
void DestroyForms();

} // namespace kv
