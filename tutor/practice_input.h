#pragma once

#include "model/CBaseGraph.h"
#include "tutor/practice_click.h"
#include "tutor/practice_run.h"
#include "tutor/practice_session.h"
#include "tutor/solution_steps.h"
#include "tutor/why_question.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// What a button of the practice offers.
enum class PracticeAction {
    // A decision on the vertex asked: take it (Task 2) or call it a joint (Task 4); No the opposite.
    Yes,
    No,
    // Hand in the vertices clicked (a path, a support); forget them.
    Done,
    Clear,
    // Nothing is left to add, augment or find.
    NoneLeft,
};

// One move button as the step offers it, in the order they stand.
struct PracticeButton {
    PracticeAction Action = PracticeAction::NoneLeft;
    std::string Label;
    bool Enabled = false;
    bool operator==(const PracticeButton&) const = default;
};

class PracticeRules;

// A session file's record as Practice's verdict line words it: "1-2: Right: ...", "show: Shown: ...".
std::string MoveRecordVerdictLine(const MoveRecord& record);

// The practice as a window shows it, without the window: the session, the vertices clicked so far
// towards an edge, a path or a support, the line under the picture, and what each button, click
// and typed move means for the task and the step. The window lays it out, draws Marks() and
// forwards its events here.
class PracticeInput {
public:
    // Practises `steps`, recorded on `graph` (as PracticeSession takes them). With `predicting`
    // each move is a prediction of the step, which is then shown whatever was said.
    PracticeInput(
        SolutionSteps steps, const CBaseGraph& graph, PracticeMode mode = PracticeMode::Steps, bool predicting = false);
    // A session as a session file left it, with its records: only looked at.
    PracticeInput(PracticeSession session, std::vector<MoveRecord> moves);

    const PracticeSession& Session() const { return session_; }
    // What a session file keeps of the practice: every move, Show, Undo, Restart and the steps
    // worked, in order (predictions keep nothing); whether some are not saved yet.
    const std::vector<MoveRecord>& Moves() const { return moves_; }
    bool Unsaved() const { return unsaved_; }
    void MarkSaved() { unsaved_ = false; }
    void MarkDiscarded() { unsaved_ = false; }
    bool Predicting() const { return predicting_; }
    // A worked example: the first `count` asking steps taken with their reasons, and a Why?
    // question after each right move of the student's.
    void WorkExample(std::size_t count);
    bool Worked() const { return worked_; }
    // The Why? question standing after a right move of a worked example, if any.
    const std::optional<WhyQuestion>& Why() const { return why_; }
    // Chooses reason `option` (from 0) of the standing question; the line says whether it was the
    // method's. False when no question stands.
    bool AnswerWhy(std::size_t option);
    // The standing question was answered: its reasons can no longer be chosen.
    bool WhyAnswered() const { return whyAnswered_; }
    // The last Why? answer was the method's reason.
    bool WhyRight() const { return whyRight_; }

    // The move buttons of the task and mode, with the step's labels ("Leave 3 out", "Take 3").
    std::vector<PracticeButton> Buttons() const;
    bool CanShow() const { return !session_.Finished(); }
    // Undo and Restart: a step was taken since the start.
    bool CanGoBack() const { return session_.ShownSteps() > start_; }
    // The step's question, what to click, and the path or set clicked so far.
    std::string Prompt() const;
    // The score line: "7 of 9 steps right first time", or that nothing is answered yet.
    std::string ScoreLine() const;
    // The position line: the move asked, counting the student's moves ("Move 3"), since the
    // method's own step numbers would tell how far the move reaches; once finished, how many steps
    // the method took.
    std::string Position() const;

    // The vertices clicked so far, in the order clicked (a support's in vertex order).
    const std::vector<int>& Picked() const { return picked_; }
    // The verdict the line shows while it stands (until the next move, a word, Undo or Restart).
    const std::optional<MoveVerdict>& Standing() const { return verdict_; }
    // The line under the picture: a verdict with its opening ("Right: ", "Wrong: ", ...) or a word
    // about a click, a press or a typed line that made no move.
    const std::string& Line() const { return line_; }

    // The picture's marks, as PracticeMarks draws the practice.
    StepMarks Marks() const;

    void Press(PracticeAction action);
    // A click on the picture that landed on `targets` (as TargetsAt finds them). Where edges cross
    // and the click could mean several, they are returned for the student to choose one from, and
    // the choice comes back through ChooseEdge; otherwise nothing is returned.
    std::vector<PictureTarget> Click(const std::vector<PictureTarget>& targets);
    void ChooseEdge(int from, int to);
    // How the menu of crossing edges names `edge`: with its weight where the task has weights.
    std::string ChoiceLabel(const PictureTarget& edge) const;
    // A move typed in the answer syntax; true when it took its step (the box is then done with).
    bool Type(std::string_view line);
    void Show();
    void Undo();
    void Restart();

    // What the rules of a task do to the practice.
    void Play(const PracticeMove& move);
    void Say(std::string text);
    // Forgets the vertices clicked so far and an edge's end waiting for the other.
    void ForgetPicks();
    std::vector<int>& PickedVertices() { return picked_; }
    EdgeClicks& EdgeEnds() { return edgeClicks_; }

private:
    void Judged(const MoveVerdict& verdict);
    // Keeps a record of the practice for its session file.
    void Remember(std::string move, VerdictKind kind, bool correct, const std::string& text,
        const std::optional<PracticeMove>& taken);

    PracticeSession session_;
    // Throws std::invalid_argument when the task has no rules for its buttons and clicks.
    void Require() const;
    const PracticeRules* rules_;
    bool predicting_ = false;
    bool worked_ = false;
    std::optional<WhyQuestion> why_;
    bool whyAnswered_ = false;
    bool whyRight_ = false;
    // What ShownSteps() is before any step is taken, so Undo knows when it has nothing to undo.
    std::size_t start_ = 0;
    std::vector<int> picked_;
    EdgeClicks edgeClicks_;
    std::optional<MoveVerdict> verdict_;
    std::string line_;
    std::vector<MoveRecord> moves_;
    bool unsaved_ = false;
};

// What the buttons and clicks of one task (and, for Task 2, one mode) mean in practice.
class PracticeRules {
public:
    virtual ~PracticeRules() = default;
    // The move buttons, labelled for the step's vertex (0 when none is asked).
    virtual std::vector<PracticeButton> Buttons(int vertex) const = 0;
    // What Prompt() adds to the step's question while the walk is open: whole sentences, or nothing.
    virtual std::string PromptTail(const std::vector<int>& picked) const = 0;
    // The word on a blank typed line: how to type a move of the task, with one written out (in the
    // move syntax, which is the same in every language).
    virtual std::string TypeHint() const = 0;
    virtual void Done(PracticeInput&) const { }
    // The edges to choose from, or none when the click was dealt with.
    virtual std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const = 0;
    virtual void ChooseEdge(PracticeInput&, int, int) const { }

    // The rules of practising `task` in `mode`, as its tutor gives them; nullptr for a number no
    // task has, or a task and mode without them.
    static const PracticeRules* Of(int task, PracticeMode mode);
};

} // namespace kv
