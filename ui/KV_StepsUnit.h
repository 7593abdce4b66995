#pragma once

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "presentation/CImage.h"
#include "presentation/picture_hits.h"
#include "presentation/shown_view.h"
#include "project/CProject.h"
#include "project/saved_session.h"
#include "tutor/practice_input.h"
#include "tutor/practice_run.h"
#include "tutor/practice_session.h"
#include "tutor/solution_steps.h"
#include "tutor/why_question.h"
#include "ui/steps_practice.h"
#include "ui/steps_prediction.h"
#include "ui/steps_session.h"
#include "ui/steps_views.h"
#include "ui/steps_watch.h"
#include "ui/steps_worked_example.h"

#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class QTimer;

namespace kv {

class CProject;
class TStepLegend;
class TStepPicture;
struct PictureTarget;

// The Steps window: the method of the project's task on its input graph, step by step, forward
// and back. Its picture is drawn by the product's picture code with the project's display
// settings and the step's marks; beside it the method's outline with the step's line
// highlighted, the method's state as a table and the numbered list of steps. It follows the
// project: a new or opened project, new display settings or a Run start it again at step 1.
//
// In Practice the student makes each step's move: an edge clicked (Task 1), a decision on the
// vertex asked or a whole support clicked (Task 2), the vertices of an augmenting path clicked
// (Task 3), a verdict on the vertex removed (Task 4). Only the steps taken so far are shown;
// every move is judged and explained in the verdict line, and the score counts the steps right
// first time. Switching to Watch and back keeps the practice where it was.
//
// Watch with "Ask me first" asks for each step's move, as Practice does, before the step is shown,
// and then shows the step whatever the prediction was, with its verdict; the score counts the
// predictions right first time.
//
// A worked example is a practice whose first steps are taken with their reasons before the
// student takes over; after each right move of the student's a "Why?" question offers three
// reasons, the method's and two that the task's misconceptions would give.
//
// A practice is saved as a session file (Save session...), and offered to be saved when the window
// closes on moves not saved; a saved session opens again (Open session...) read-only, in Practice
// as far as its moves went, until the project changes or the window is closed.
class TStepsForm : public QWidget {
    Q_OBJECT
public:
    // The picture's side at the window's first and smallest size; it grows with the window.
    static constexpr int kPictureSide = 475;
    static constexpr int kWidth = 891;
    static constexpr int kHeight = 680;
    // The play speed, in quarter seconds a step.
    static constexpr int kSlowest = 12;
    static constexpr int kFastest = 1;

    // Where the way of going through the steps is chosen: watching them or practising them.
    QGroupBox* ModeGroup;
    QRadioButton* WatchRadio;
    QRadioButton* PracticeRadio;
    // Watch: predict each step with the practice's moves before it is shown.
    QCheckBox* AskFirstCheck;
    // A worked example's "Why?" after a right move: the question and its three reasons.
    QGroupBox* WhyGroup;
    QLabel* WhyLabel;
    std::array<QRadioButton*, 3> WhyRadios {};
    // Each reason's whole text beside its button, wrapped; a click on it chooses the reason too.
    std::array<QLabel*, 3> WhyTexts {};
    // Task 2 only: practise a whole minimal support at a time instead of each decision.
    QCheckBox* SupportsCheck;
    // Task 1 only, in SupportsCheck's place: each edge's weight on the picture (on at first).
    QCheckBox* WeightsCheck;
    TStepPicture* StepImage;
    // What the marks of the picture shown mean.
    QLabel* LegendCaption;
    TStepLegend* LegendBox;
    QLabel* PositionLabel;
    QLabel* StepLabel;
    // A verdict or explanation about the step; empty while watching.
    QLabel* VerdictLabel;
    // Practice: "7 of 9 steps right first time".
    QLabel* ScoreLabel;
    QListWidget* OutlineList;
    // A saved session opened: its moves with their verdicts, in the outline's place.
    QListWidget* MovesList;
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
    // Practice's moves: a decision on the vertex asked (Task 2: take it / leave it out; Task 4: a
    // joint / not a joint), the clicked path or support handed in or cleared, nothing left.
    QPushButton* YesButton;
    QPushButton* NoButton;
    QPushButton* DoneButton;
    QPushButton* ClearButton;
    QPushButton* NoneLeftButton;
    QPushButton* ShowButton;
    QPushButton* UndoButton;
    QPushButton* RestartButton;
    // Where a click lands on edges that cross: which of them is meant.
    QMenu* EdgeMenu;
    // Practice: a move typed as a move file writes it ("2-5", "4 take", "{1, 3}", "2 5 1 6", "3 not",
    // "none"); Enter plays it.
    QLabel* MoveLabel;
    QLineEdit* MoveEdit;
    QPushButton* SaveSessionButton;
    QPushButton* OpenSessionButton;

    TStepsForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);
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
    void ModeRadioClick();
    void SupportsCheckClick();
    void WeightsCheckClick();
    void YesButtonClick();
    void NoButtonClick();
    void DoneButtonClick();
    void ClearButtonClick();
    void NoneLeftButtonClick();
    void ShowButtonClick();
    void UndoButtonClick();
    void RestartButtonClick();
    // One of the Why? question's reasons chosen, from 0.
    void WhyRadioClick(std::size_t option);
    // Practice from the start with the first `count` asking steps worked: shown with their
    // reasons, unscored. Practice must be chosen.
    void StartWorkedExample(std::size_t count);
    // The Why? question standing, if any.
    const std::optional<WhyQuestion>& Why() const;
    void MoveEditReturn();
    // A click on the picture at `at`: in Practice an edge played (or, where edges cross, a menu
    // of them), an edge's end, or a vertex added to the path or support being picked; what
    // selects nothing says what is expected.
    void StepImageClick(QPoint at, const std::vector<PictureTarget>& targets);
    // An edge chosen from EdgeMenu.
    void EdgeMenuChoose(int from, int to);
    // Saves the practice as a session file, asking the student's name the first time; false when
    // there is nothing to save or the student cancels.
    bool SaveSessionButtonClick();
    void OpenSessionButtonClick();
    // Shows the saved session in `path` read-only: its graph's steps in Practice, as far as its
    // moves went. A file that cannot be read, or whose moves do not give its score, changes nothing.
    void OpenSession(const std::string& path);
    // False when the student cancels closing on moves not saved.
    bool FormCloseQuery();

    // Records the steps of `project`'s task on its input and shows step 1.
    void Rebuild(const CProject& project);
    // Shows step `index` (from 0), clamped to the steps there are.
    void ShowStep(std::size_t index);

    const SolutionSteps& Steps() const { return steps_; }
    // The step shown, from 0.
    std::size_t Current() const { return watch_.Current(); }
    bool Playing() const;
    // Watching with "Ask me first": the moves are predictions, and every one shows its step.
    bool Predicting() const;
    // The outline line highlighted, from 1 (0 with no steps).
    int OutlineLine() const { return views_.OutlineLineShown(); }
    // The play's pause between steps, in milliseconds.
    int StepInterval() const;

    // Practice, or Watch with "Ask me first": each step's move is asked.
    bool Practising() const;
    // The practice under way; nullptr before Practice was first chosen for these steps, and for
    // a project without steps.
    const PracticeSession* Practice() const;
    // What the practice makes of the buttons, clicks and typed moves; nullptr when Practice() is.
    const PracticeInput* Input() const { return practice_.Input(); }
    // The vertices clicked so far for the path or the support, in the order clicked (a support's
    // in vertex order).
    const std::vector<int>& Picked() const;
    // The verdict the verdict line shows; none after a word about a click that made no move.
    const std::optional<MoveVerdict>& StandingVerdict() const;
    // The picture's side now: kPictureSide or more, as the window allows.
    int PictureSide() const { return side_; }
    // Every move of the practice in the order made, as a session file keeps them.
    const std::vector<MoveRecord>& SessionMoves() const;
    bool SessionUnsaved() const { return Input() && Input()->Unsaved(); }
    // The saved session shown read-only; none while the project's steps are shown.
    const std::optional<SavedSession>& OpenedSession() const { return opened_; }
    // The practice's moves are kept elsewhere (the course record): closing does not offer to save them.
    void KeepPractice();

signals:
    // A practice of the project's steps came to its end with the student's move (not a saved
    // session's, not a prediction's).
    void PracticeFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Lets the controls that use the arrow keys, Home and End have them before the window's keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class StepsWatch;
    friend class StepsPractice;
    friend class StepsPrediction;
    friend class StepsWorkedExample;
    friend class StepsSession;
    friend class StepsViews;

    // Puts the controls in their places for the window's size, the picture square and as large as
    // the window allows.
    void Arrange();
    // The step's text and the verdict line under the picture, for the step's text shown.
    void ArrangeTexts();
    // The row of buttons under the picture and the lists, for the move buttons offered.
    void ArrangeFoot();
    // Widens the controls whose texts need it (a translation may be longer than the English) and
    // the window with them, once they are all made.
    void FitTexts();
    // Shows the picture of `marks` and what they mean.
    void ShowPicture(const StepMarks& marks) { views_.Picture(marks); }
    void ShowState(const StepTable& table) { views_.State(table); }
    void ShowOutlineLine(int line) { views_.OutlineLine(line); }
    void ShowListUpTo(std::size_t shown) { views_.ListUpTo(shown); }
    // The constructor's parts: the picture, the lines and the lists; the buttons and the move box;
    // the events, keys and Tab order.
    void CreateViews();
    void CreateButtons();
    void ConnectEvents();
    // Listens to the project, unless it already does.
    void Follow();
    // Fills the lists and the picture's targets for steps_, settings_ and subject_, at step 1.
    void ShowNewSteps();
    void ShowMode();
    // The graph the steps walk over.
    const CBaseGraph& PractisedGraph() const;
    void ShowWhy();

    SolutionSteps steps_;
    // What the picture is drawn from: copies, so the window never points into a project that
    // has gone.
    CImage settings_;
    CStandartGraph graph_;
    CSharedGraph shared_;
    ShownView subject_;
    // The project changed while the window was hidden: it starts again when shown.
    bool stale_ = true;
    ProjectSubscription subscription_;
    int side_ = kPictureSide;
    QLabel* outlineCaption_ = nullptr;
    QLabel* stateCaption_ = nullptr;
    QLabel* stepsCaption_ = nullptr;
    std::optional<SavedSession> opened_;
    // The width of the column beside the picture at the window's smallest.
    int column_ = 400;
    StepsViews views_ { *this };
    StepsWatch watch_ { *this };
    StepsPractice practice_ { *this };
    StepsPrediction prediction_ { *this };
    StepsWorkedExample worked_ { *this };
    StepsSession session_ { *this };

    CProject* project_ = nullptr;
};

extern TStepsForm* StepsForm;

// Task > Steps... (F8): refuses with the main window's message before a project is loaded;
// otherwise makes the window at the first call and shows it, or brings it to the front. Runs
// guarded, so a menu action may call it directly.
void ShowSteps();
// The same, then Practice chosen at the start of a fresh practice of the project's steps: what
// New exercise... opens with "Open in Practice".
void ShowStepsInPractice();
// The same as a worked example, the steps worked faded for the `exercise`-th exercise in a row
// (from 1): all of them, then half, then none.
void ShowStepsWorked(int exercise);
// Destroys the Steps window, if it was made.
void DestroySteps();

} // namespace kv
