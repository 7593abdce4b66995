#pragma once

#include "ui/learn_course.h"

#include <QWidget>

#include <string>

class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv {

// Task > Learn...: a course of exercises chosen for the student. It shows the student's name, a
// table of the four tasks (walks, properties met, the last misconception named, mastered, the
// next review) and the next exercise with the reason it was chosen. Start draws that exercise,
// makes it the project's input and opens the Steps window in Practice on it (a worked example
// where the course says so, whole supports where the task has them). The walk is recorded in the
// course record kept in the settings when it is finished, and also when the Steps window is closed
// or the next exercise is started on a walk with moves that was not finished (it then counts as a
// walk with slips). The window stays usable beside the Steps window, as the other tool windows do.
class TLearnForm : public QWidget {
    Q_OBJECT
public:
    QLabel* StudentLabel;
    // The name the saved sessions carry; kept as the Steps window keeps it.
    QLineEdit* StudentEdit;
    QTableWidget* ProgressTable;
    // "Next: Task 1, a worked example" and, below it, why this exercise was chosen.
    QLabel* NextLabel;
    QLabel* ReasonLabel;
    QPushButton* StartButton;
    QPushButton* SaveProgressButton;
    QPushButton* OpenProgressButton;
    QPushButton* CloseButton;

    TLearnForm();

    const LearnCourse& Course() const { return course_; }

    // Shows the progress and the next exercise as the record and the clock stand.
    void FormShow();
    void StartButtonClick();
    void SaveProgressButtonClick();
    void OpenProgressButtonClick();
    // Makes the course record in `path` the kept one, asking first when one is kept; a file that
    // is no course record changes nothing.
    void OpenProgress(const std::string& path);
    void CloseButtonClick();
    void StudentEditDone();

protected:
    void showEvent(QShowEvent* event) override;
    // Sees the Steps window closing, to record a walk left unfinished.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The practice of the Steps window, when it is the walk the course gave.
    bool OnGivenWalk() const;
    // Records the walk the Steps window stands at, finished or not.
    void RecordWalk();
    void PracticeFinished();
    // An unfinished walk with the student's moves in it is recorded; one without is forgotten.
    void RecordUnfinished();
    void ShowProgress();

    LearnCourse course_;
};

extern TLearnForm* LearnForm;

// Makes the Learn window at the first call and shows it, or brings it to the front. Runs guarded.
void ShowLearn();
void DestroyLearn();

} // namespace kv
