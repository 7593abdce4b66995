#pragma once

#include "presentation/answer_tiles.h"
#include "presentation/picture_plan.h"
#include "project/CProject.h"
#include "tutor/answer_verdict.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class CProject;

class CBaseGraph;

// The Check-answer dialog: the student writes an answer for the project's task, Check shows the
// verdict, the faults as a list and a picture of the answer on the input graph with the faults
// marked. The answer stays in its box until another project is started or opened. Checking never
// changes the project. The dialog does not block the main window, so the report can be read beside
// it, and it grows, its picture with it.
class TCheckAnswerForm final : public QDialog {
    Q_OBJECT
public:
    QLabel* HintLabel;
    QPlainTextEdit* AnswerEdit;
    // Task 2 only: the answer is one support, checked alone, not the list of all of them.
    QCheckBox* OneSupportCheck;
    QPushButton* CheckButton;
    QLabel* VerdictLabel;
    QListWidget* FaultList;
    QLabel* AnswerImage;
    QLabel* LegendLabel;
    // Task 1 only: each edge's weight on the picture (on at first).
    QCheckBox* WeightsCheck;
    QPushButton* CloseButton;

    // The picture's colours: the answer, every fault, and the fault chosen in the list.
    static constexpr TColor AnswerColor = clLime;
    static constexpr TColor FaultColor = clFuchsia;
    static constexpr TColor ChosenColor = clAqua;
    // The picture's side at the dialog's first and smallest size.
    static constexpr int kPictureSide = 328;
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 417;

    TCheckAnswerForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);
    ~TCheckAnswerForm() override;

    void FormShow();
    // The hint for the project's task, and the answer box cleared for another project.
    void ShowProject();
    void CheckButtonClick();
    void CloseButtonClick();
    // Marks the fault of the list's current row in the chosen colour.
    void FaultListChange();

    // The verdict of the last Check (an empty one before any Check on this project).
    const AnswerVerdict& Verdict() const { return verdict_; }
    // One part of the picture: a caption and its marks, layer over layer.
    using PictureTile = AnswerTile;
    // What the picture shows: one tile with the checked answer, the faults and the chosen fault
    // (none before a Check); for a chosen Task 2 fault that names supports, the answer's support
    // and each such support apart, a tile each.
    std::vector<PictureTile> PictureTiles() const;
    // The first tile's marks.
    std::vector<PictureMarks> PictureLayers() const;

    // The picture's side now.
    int PictureSide() const { return side_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The picture's name and description for a screen reader.
    void DescribeAnswer(const ShownView& subject, const std::vector<PictureTile>& tiles);
    // Listens to the open project, unless it already does.
    void Follow();
    // Widens the controls whose texts need it, and the dialog with them, once they are made.
    void FitTexts();
    // Puts the controls in their places for the dialog's size and the texts shown.
    void Arrange();
    void ClearVerdict();
    void DrawAnswer();

    // The open project, heard of so that a new one or a new input empties the answer box.
    ProjectSubscription subscription_;
    // The box holds an answer to the project as it is (false after a new project or input).
    bool answered_ = false;
    AnswerVerdict verdict_;
    // The answer as it was checked: the picture shows it even when the box has been edited since.
    std::string checkedText_;
    bool checked_ = false;
    int side_ = kPictureSide;

    CProject* project_ = nullptr;
};

extern TCheckAnswerForm* CheckAnswerForm;

// Task > Check answer...: refuses with the main window's message before a project is loaded,
// otherwise shows the dialog for the project's task, or brings it to the front. Runs guarded, so a
// menu action may call it directly.
void ShowCheckAnswer();

} // namespace kv
