#include "tutor/practice_input.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_marks.h"
#include "tutor/practice_move.h"
#include "tutor/practice_verdicts.h"
#include "tutor/predict_step.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace kv {

namespace {

// The verdict's text after its opening.
std::string Opened(MoveVerdict::Outcome what, const std::string& sentence)
{
    const std::string text = AfterColon(sentence);
    switch (what) {
    case MoveVerdict::Outcome::Right:
        return Format(Tr("PracticeInput", "Right: %1"), { text });
    case MoveVerdict::Outcome::Alternative:
        return Format(Tr("PracticeInput", "Also right: %1"), { text });
    case MoveVerdict::Outcome::Shown:
        return Format(Tr("PracticeInput", "Shown: %1"), { text });
    case MoveVerdict::Outcome::Wrong:
        break;
    }
    return Format(Tr("PracticeInput", "Wrong: %1"), { text });
}

} // namespace

const PracticeRules* PracticeRules::Of(int task, PracticeMode mode)
{
    const TaskTutor* tutor = TutorOf(task);
    return tutor ? tutor->InputRules(mode) : nullptr;
}

PracticeInput::PracticeInput(SolutionSteps steps, const CBaseGraph& graph, PracticeMode mode, bool predicting)
    : session_(std::move(steps), graph, mode)
    , rules_(PracticeRules::Of(session_.Task(), mode))
    , predicting_(predicting)
    , start_(session_.ShownSteps())
{
    Require();
}

PracticeInput::PracticeInput(PracticeSession session, std::vector<MoveRecord> moves)
    : session_(std::move(session))
    , rules_(PracticeRules::Of(session_.Task(), session_.Mode()))
    , start_(0)
    , moves_(std::move(moves))
{
    Require();
}

void PracticeInput::Require() const
{
    if (!rules_)
        throw std::invalid_argument(
            "Task " + std::to_string(session_.Task()) + " has no buttons or clicks to practise with");
}

void PracticeInput::Remember(
    std::string move, VerdictKind kind, bool correct, const std::string& text, const std::optional<PracticeMove>& taken)
{
    // Predictions are a session of their own, not the practice a session file keeps.
    if (predicting_)
        return;
    MoveRecord record;
    record.Line = int(moves_.size()) + 1;
    record.Move = std::move(move);
    record.Correct = correct;
    record.Kind = kind;
    record.Text = text;
    if (taken)
        record.Taken = MoveText(session_.Task(), *taken);
    moves_.push_back(std::move(record));
    unsaved_ = true;
}

std::vector<PracticeButton> PracticeInput::Buttons() const
{
    std::vector<PracticeButton> buttons = rules_->Buttons(session_.Finished() ? 0 : session_.Request().Vertex);
    const bool open = !session_.Finished();
    for (PracticeButton& button : buttons)
        button.Enabled = open && (button.Action != PracticeAction::Clear || !picked_.empty());
    return buttons;
}

std::string PracticeInput::Prompt() const
{
    std::string prompt = session_.Request().Prompt;
    if (predicting_ && !session_.Finished())
        prompt = Format(Tr("PracticeInput", "Before the step is shown: %1"), { AfterColon(prompt) });
    if (!session_.Finished())
        if (const std::string tail = rules_->PromptTail(picked_); !tail.empty())
            prompt += " " + tail;
    // Once the walk is done, what the wrong moves had in common, if one misconception explains them.
    if (session_.Finished())
        if (const auto pattern = PracticePattern(session_))
            prompt += " " + pattern->Text;
    return prompt;
}

void PracticeInput::WorkExample(std::size_t count)
{
    session_.WorkExample(count);
    worked_ = true;
    // The session file keeps the steps worked, so the moves after them read back as they were made;
    // they are no move of the student's to save.
    MoveRecord record;
    record.Line = 1;
    record.Move = "worked " + std::to_string(count);
    record.Kind = VerdictKind::Worked;
    // "1 steps worked" in English too, as session files have always said it.
    record.Text = TrN("PracticeInput", "%n steps worked|%n steps worked", nullptr, long(session_.WorkedSteps()));
    moves_.push_back(std::move(record));
}

bool PracticeInput::AnswerWhy(std::size_t option)
{
    if (!why_ || whyAnswered_)
        return false;
    whyAnswered_ = true;
    whyRight_ = option == why_->Right;
    line_ = WhyVerdict(*why_, option);
    return true;
}

std::string PracticeInput::Position() const
{
    if (session_.Finished())
        return TrN("PracticeInput", "All %n steps done", nullptr, long(session_.Steps().steps.size()));
    return Format(Tr("PracticeInput", "Move %1"), { std::to_string(session_.MovesMade() + 1) });
}

std::string MoveRecordVerdictLine(const MoveRecord& record)
{
    std::string line;
    switch (record.Kind) {
    case VerdictKind::CannotRead:
        line = Format(Tr("PracticeInput", "Cannot read the move: %1"), { record.Text });
        break;
    case VerdictKind::Undo:
    case VerdictKind::Restart:
    case VerdictKind::Worked:
    case VerdictKind::NotRead:
        line = record.Text;
        break;
    case VerdictKind::Shown:
        line = Opened(MoveVerdict::Outcome::Shown, record.Text);
        break;
    case VerdictKind::Tie:
    case VerdictKind::OtherPath:
        line = Opened(record.Correct ? MoveVerdict::Outcome::Alternative : MoveVerdict::Outcome::Wrong, record.Text);
        break;
    default:
        line = Opened(record.Correct ? MoveVerdict::Outcome::Right : MoveVerdict::Outcome::Wrong, record.Text);
        break;
    }
    return record.Move + ": " + line;
}

std::string PracticeInput::ScoreLine() const
{
    const PracticeScore score = session_.Score();
    return score.Answered == 0 ? std::string(Tr("PracticeInput", "No step answered yet")) : ScoreText(score);
}

StepMarks PracticeInput::Marks() const
{
    return PracticeMarks(session_, picked_, verdict_ ? &*verdict_ : nullptr);
}

void PracticeInput::Press(PracticeAction action)
{
    const int vertex = session_.Finished() ? 0 : session_.Request().Vertex;
    switch (action) {
    case PracticeAction::Yes:
    case PracticeAction::No:
        Play(PracticeMove::Decision(vertex, action == PracticeAction::Yes));
        return;
    case PracticeAction::Done:
        rules_->Done(*this);
        return;
    case PracticeAction::Clear:
        ForgetPicks();
        return;
    case PracticeAction::NoneLeft:
        Play(PracticeMove::NoneLeft());
        return;
    }
}

std::vector<PictureTarget> PracticeInput::Click(const std::vector<PictureTarget>& targets)
{
    if (session_.Finished()) {
        Say(std::string(Tr("PracticeInput", "Every step is done: Undo or Restart to practise again.")));
        return {};
    }
    return rules_->Click(*this, targets);
}

void PracticeInput::ChooseEdge(int from, int to)
{
    if (!session_.Finished())
        rules_->ChooseEdge(*this, from, to);
}

std::string PracticeInput::ChoiceLabel(const PictureTarget& edge) const
{
    const int a = std::min(edge.From, edge.To);
    const int b = std::max(edge.From, edge.To);
    const bool known = a >= 1 && b <= session_.VertexCount();
    if (known && Weighted(session_.Task()) && session_.Matrix()[a][b] != 0)
        return practice::Weighted(a, b, session_.Matrix()[a][b]);
    return std::to_string(edge.From) + "-" + std::to_string(edge.To);
}

bool PracticeInput::Type(std::string_view line)
{
    const ReadMove read = ReadPracticeMove(session_.Task(), session_.VertexCount(), line);
    if (read.What == ReadMove::Result::Unreadable) {
        Say(WithFullStop(Format(
            Tr("PracticeInput", "Cannot read the move: column %1: %2"), { std::to_string(read.Column), read.Reason })));
        return false;
    }
    if (read.What == ReadMove::Result::Blank) {
        Say(rules_->TypeHint());
        return false;
    }
    ForgetPicks();
    Play(read.Move);
    // A move that took its step is done with; one that did not stays to be mended.
    return verdict_ && verdict_->Taken;
}

void PracticeInput::Show()
{
    const PracticeMove answer = session_.Answer();
    const MoveVerdict verdict = session_.Show();
    Remember("show", verdict.Kind, verdict.IsCorrect(), verdict.Text,
        verdict.Taken ? std::optional<PracticeMove>(answer) : std::nullopt);
    Judged(verdict);
}

void PracticeInput::Undo()
{
    ForgetPicks();
    if (session_.Undo()) {
        const std::string said(
            Tr("PracticeInput", "The last step is taken back; the score keeps your first answer to it."));
        Remember("undo", VerdictKind::Undo, false, said, std::nullopt);
        Say(said);
    } else
        Say(std::string(Tr("PracticeInput", "Nothing to take back: no step is taken yet.")));
}

void PracticeInput::Restart()
{
    ForgetPicks();
    session_.Restart();
    const std::string said(Tr("PracticeInput", "Back at the start; the score keeps your first answer to each step."));
    Remember("restart", VerdictKind::Restart, false, said, std::nullopt);
    Say(said);
}

void PracticeInput::Play(const PracticeMove& move)
{
    const std::size_t asked = session_.CurrentStep();
    const PracticeMove answer = session_.Answer();
    const MoveVerdict verdict = predicting_ ? PredictStep(session_, move) : session_.Play(move);
    Remember(MoveText(session_.Task(), move), verdict.Kind, verdict.IsCorrect(), verdict.Text,
        verdict.Taken ? std::optional<PracticeMove>(answer) : std::nullopt);
    Judged(verdict);
    if (worked_ && verdict.What == MoveVerdict::Outcome::Right) {
        why_ = WhyAsked(session_, asked);
        whyAnswered_ = false;
    }
}

void PracticeInput::Say(std::string text)
{
    why_.reset();
    verdict_.reset();
    line_ = std::move(text);
}

void PracticeInput::ForgetPicks()
{
    picked_.clear();
    edgeClicks_.Forget();
}

void PracticeInput::Judged(const MoveVerdict& verdict)
{
    why_.reset();
    ForgetPicks();
    verdict_ = verdict;
    line_ = Opened(verdict.What, verdict.Text);
}

} // namespace kv
