#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

class TSpinEdit;

// The New-exercise dialog: a task, the graph's size, its density and a seed (a fresh one each time
// the dialog opens). OK starts the project "Exercise <seed>" from the graph these make, unsolved,
// as the New-project dialog starts one from a file; with "Open in Practice" checked the Steps window
// then opens on it in Practice.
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
    QCheckBox* PracticeCheck;
    QFrame* Bevel1;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    TExerciseForm();
    void FormShow();
    void OkButtonClick();
    void CancelButtonClick();
    void NewSeedButtonClick();
    // Task 3 is sized by its two parts, the other tasks by their vertex count.
    void TaskComboBoxChange();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TExerciseForm* ExerciseForm;

// File > New exercise...: opens the dialog. Runs guarded, so a menu action may call it directly.
void NewExerciseClick();

} // namespace kv
