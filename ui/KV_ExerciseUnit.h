#pragma once

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class CProject;

class TSpinEdit;

// The New-exercise dialog: a task, the graph's size, its density, a seed (a fresh one each time
// the dialog opens) and what the graph must exercise (the task's properties, each a check box;
// graphs are drawn from the seed until one has them all). OK starts the project "Exercise <seed>"
// (named in the window's language) from the graph these make, unsolved,
// as the New-project dialog starts one from a file; with "Open in Practice" checked the Steps window
// then opens on it in Practice, and with "Worked example" as a worked example whose steps shown
// fade from one exercise to the next (all, then half, then none).
class TExerciseForm final : public QDialog {
    Q_OBJECT
public:
    QLabel* TaskLabel;
    QComboBox* TaskComboBox;
    QLabel* VerticesLabel;
    TSpinEdit* VerticesEdit;
    QLabel* PartsLabel;
    TSpinEdit* FirstPartEdit;
    QLabel* AndLabel;
    TSpinEdit* SecondPartEdit;
    QLabel* DensityLabel;
    QDoubleSpinBox* DensityEdit;
    QLabel* SeedLabel;
    QLineEdit* SeedEdit;
    QPushButton* NewSeedButton;
    QLabel* ExercisingLabel;
    // The task's properties in their order, PropertyCheck1..4; those past the task's own are hidden.
    std::array<QCheckBox*, 6> PropertyChecks {};
    QCheckBox* PracticeCheck;
    // Open in Practice as a worked example, faded over the exercises made one after another.
    QCheckBox* WorkedCheck;
    QFrame* Bevel1;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    TExerciseForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);
    void FormShow();
    void OkButtonClick();
    void CancelButtonClick();
    void NewSeedButtonClick();
    // Task 3 is sized by its two parts, the other tasks by their vertex count.
    void TaskComboBoxChange();
    // The codes of the properties checked, in the task's order.
    std::vector<std::string> CheckedProperties() const;

    // The exercises made in a row as worked examples, this one counted once OK made it.
    int WorkedInARow = 0;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Widens the captions, boxes and buttons whose texts need it, and the dialog with them.
    void FitTexts();

    CProject* project_ = nullptr;
};

extern TExerciseForm* ExerciseForm;

// File > New exercise...: opens the dialog. Runs guarded, so a menu action may call it directly.
void NewExerciseClick();

} // namespace kv
