#pragma once

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "presentation/CImage.h"
#include "presentation/shown_view.h"
#include "tutor/solution_steps.h"

#include <QWidget>

#include <cstddef>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTimer;

namespace kv {

class CProject;
class TStepPicture;

// The Steps window: the method of the project's task on its input graph, step by step, forward
// and back. Its picture is drawn by the product's picture code with the project's display
// settings and the step's marks; beside it the method's outline with the step's line
// highlighted, the method's state as a table and the numbered list of steps. It follows the
// project: a new or opened project, new display settings or a Run start it again at step 1.
class TStepsForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPictureSide = 475;
    // The play speed, in quarter seconds a step.
    static constexpr int kSlowest = 12;
    static constexpr int kFastest = 1;

    // Where the way of going through the steps is chosen (today: watching them).
    QGroupBox* ModeGroup;
    QRadioButton* WatchRadio;
    TStepPicture* StepImage;
    QLabel* PositionLabel;
    QLabel* StepLabel;
    // A verdict or explanation about the step; empty while watching.
    QLabel* VerdictLabel;
    QListWidget* OutlineList;
    QTableWidget* StateTable;
    QListWidget* StepList;
    QPushButton* FirstButton;
    QPushButton* BackButton;
    QPushButton* NextButton;
    QPushButton* LastButton;
    QPushButton* PlayButton;
    QSlider* SpeedSlider;
    QLabel* SpeedLabel;
    QPushButton* CloseButton;
    QTimer* PlayTimer;

    TStepsForm();
    ~TStepsForm() override;

    void FormShow();
    void FirstButtonClick();
    void BackButtonClick();
    void NextButtonClick();
    void LastButtonClick();
    // Play starts the steps going by themselves (from the first when at the last); Pause stops them.
    void PlayButtonClick();
    // One tick of the play: the next step, and a stop at the last.
    void PlayTimerTimer();
    void SpeedSliderChange();
    void StepListChange();
    void CloseButtonClick();

    // Records the steps of `project`'s task on its input and shows step 1.
    void Rebuild(const CProject& project);
    // Shows step `index` (from 0), clamped to the steps there are.
    void ShowStep(std::size_t index);

    const SolutionSteps& Steps() const { return steps_; }
    // The step shown, from 0.
    std::size_t Current() const { return current_; }
    bool Playing() const;
    // The outline line highlighted, from 1 (0 with no steps).
    int OutlineLine() const { return outlineLine_; }
    // The play's pause between steps, in milliseconds.
    int StepInterval() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void StartPlaying();
    void StopPlaying();
    // A step the student picks stops the play.
    void Pick(std::size_t index);
    void ShowState(const StepTable& table);
    void ShowOutlineLine(int line);
    void ProjectRedrawn(const CProject& project);

    SolutionSteps steps_;
    std::size_t current_ = 0;
    int outlineLine_ = 0;
    // What the picture is drawn from: copies, so the window never points into a project that
    // has gone.
    CImage settings_;
    CStandartGraph graph_;
    CSharedGraph shared_;
    ShownView subject_;
    // The project changed while the window was hidden: it starts again when shown.
    bool stale_ = true;
    int listener_ = 0;
};

extern TStepsForm* StepsForm;

// Task > Steps... (F8): refuses with the main window's message before a project is loaded;
// otherwise makes the window at the first call and shows it, or brings it to the front. Runs
// guarded, so a menu action may call it directly.
void ShowSteps();
// Destroys the Steps window, if it was made.
void DestroySteps();

} // namespace kv
