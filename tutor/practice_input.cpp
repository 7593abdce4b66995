#include "tutor/practice_input.h"

#include "platform/catalogue.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_marks.h"
#include "tutor/practice_move.h"
#include "tutor/predict_step.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

std::string VertexList(const std::vector<int>& vertices)
{
    std::string text;
    for (const int v : vertices)
        text += (text.empty() ? "" : ", ") + std::to_string(v);
    return text;
}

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

// "Edges cross there: choose 1-3 or 2-4 from the menu."
std::string CrossingWord(const std::vector<PictureTarget>& choices)
{
    std::string names;
    for (const PictureTarget& edge : choices) {
        const std::string name = std::to_string(edge.From) + "-" + std::to_string(edge.To);
        names = names.empty() ? name : Format(Tr("PracticeInput", "%1 or %2"), { names, name });
    }
    return Format(Tr("PracticeInput", "Edges cross there: choose %1 from the menu."), { names });
}

// Task 1: an edge is clicked, or its two ends one after the other; the one button says that none
// leaves the tree.
class EdgeRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No edge leaves")) } };
    }
    std::string PromptTail(const std::vector<int>&) const override
    {
        return std::string(Tr("PracticeInput", "Click the edge, or its two ends one after the other."));
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 2-5, or none, then press Enter."));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        std::vector<int>& picked = input.PickedVertices();
        const EdgeClicks::Result click = input.EdgeEnds().Click(targets);
        switch (click.What) {
        case EdgeClicks::Result::Kind::Edge:
            input.Play(PracticeMove::Edge(click.Edge.first, click.Edge.second));
            return {};
        case EdgeClicks::Result::Kind::Ask:
            picked.clear();
            input.Say(CrossingWord(targets));
            return targets;
        case EdgeClicks::Result::Kind::FirstEnd:
            picked = { click.Vertex };
            input.Say(Format(Tr("PracticeInput", "Vertex %1 is one end: click the edge's other end."),
                { std::to_string(click.Vertex) }));
            return {};
        case EdgeClicks::Result::Kind::Forgotten:
            picked.clear();
            input.Say(Format(
                Tr("PracticeInput", "Vertex %1 is let go: click the edge Prim's method adds next, or its two ends."),
                { std::to_string(click.Vertex) }));
            return {};
        case EdgeClicks::Result::Kind::Nothing:
            break;
        }
        input.Say(picked.empty()
                ? std::string(
                    Tr("PracticeInput", "Nothing is there: click the edge Prim's method adds next, or its two ends."))
                : Format(Tr("PracticeInput", "Nothing is there: click the other end of the edge from vertex %1."),
                    { std::to_string(picked.front()) }));
        return {};
    }
    void ChooseEdge(PracticeInput& input, int from, int to) const override { input.Play(PracticeMove::Edge(from, to)); }
};

// Task 2, one decision at a time: the method leaves a vertex out before it takes it.
class DecisionRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int vertex) const override
    {
        if (vertex == 0)
            return { { PracticeAction::No, std::string(Tr("PracticeInput", "Leave out")) },
                { PracticeAction::Yes, std::string(Tr("PracticeInput", "Take")) } };
        const std::string v = std::to_string(vertex);
        return { { PracticeAction::No, Format(Tr("PracticeInput", "Leave %1 out"), { v }) },
            { PracticeAction::Yes, Format(Tr("PracticeInput", "Take %1"), { v }) } };
    }
    std::string PromptTail(const std::vector<int>&) const override { return {}; }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 4 leave or 4 take, then press Enter."));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>&) const override
    {
        input.Say(Format(Tr("PracticeInput", "Answer with the buttons below: leave vertex %1 out, or take it."),
            { std::to_string(input.Session().Request().Vertex) }));
        return {};
    }
};

// Task 2, a whole support at a time: the vertices clicked make a set, handed in with Done.
class SupportRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Done, std::string(Tr("PracticeInput", "Done")) },
            { PracticeAction::Clear, std::string(Tr("PracticeInput", "Clear")) },
            { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No support left")) } };
    }
    std::string PromptTail(const std::vector<int>& picked) const override
    {
        std::string tail(Tr("PracticeInput", "Click them, then Done."));
        if (!picked.empty()) {
            tail += ' ';
            tail += Format(Tr("PracticeInput", "Your set: {%1}."), { VertexList(picked) });
        }
        return tail;
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as {1, 3}, or none, then press Enter."));
    }
    void Done(PracticeInput& input) const override
    {
        // An empty set is a support too, of a graph without edges.
        input.Play(PracticeMove::Support(input.Picked()));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        const int vertex = targets.empty() ? 0 : targets.front().Vertex;
        if (vertex == 0) {
            input.Say(std::string(
                Tr("PracticeInput", "Nothing is picked: click the vertices of the next minimal support, then Done.")));
            return {};
        }
        std::vector<int>& picked = input.PickedVertices();
        const auto at = std::lower_bound(picked.begin(), picked.end(), vertex);
        if (at != picked.end() && *at == vertex)
            picked.erase(at);
        else
            picked.insert(at, vertex);
        return {};
    }
};

// Task 3: the vertices of a path clicked in order, handed in with Done.
class PathRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Done, std::string(Tr("PracticeInput", "Done")) },
            { PracticeAction::Clear, std::string(Tr("PracticeInput", "Clear")) },
            { PracticeAction::NoneLeft, std::string(Tr("PracticeInput", "No path left")) } };
    }
    std::string PromptTail(const std::vector<int>& picked) const override
    {
        std::string tail(Tr("PracticeInput", "Click them in order, then Done."));
        if (!picked.empty()) {
            tail += ' ';
            tail += Format(Tr("PracticeInput", "Your path: %1."), { VertexList(picked) });
        }
        return tail;
    }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 2 5 1 6, or none, then press Enter."));
    }
    void Done(PracticeInput& input) const override
    {
        if (input.Picked().empty())
            input.Say(std::string(Tr("PracticeInput",
                "Click the vertices of an augmenting path first, from a free first-part vertex to a free second-part "
                "vertex; or press No path left.")));
        else
            input.Play(PracticeMove::Path(input.Picked()));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>& targets) const override
    {
        if (targets.size() > 1) {
            // Of edges that cross, those that go on from the path's last vertex are meant.
            const std::vector<int>& picked = input.Picked();
            std::vector<PictureTarget> onward;
            for (const PictureTarget& edge : targets)
                if (!picked.empty() && (edge.From == picked.back() || edge.To == picked.back()))
                    onward.push_back(edge);
            if (onward.size() == 1) {
                Extend(input, onward.front());
                return {};
            }
            const std::vector<PictureTarget>& choices = onward.empty() ? targets : onward;
            input.Say(CrossingWord(choices));
            return choices;
        }
        Extend(input, targets.empty() ? PictureTarget {} : targets.front());
        return {};
    }
    void ChooseEdge(PracticeInput& input, int from, int to) const override { Extend(input, { 0, from, to }); }

private:
    // A vertex, or an edge that goes on from the path's last vertex, added to the path.
    static void Extend(PracticeInput& input, const PictureTarget& target)
    {
        std::vector<int>& picked = input.PickedVertices();
        if (target.Vertex != 0) {
            // A second click on the last vertex takes it back.
            if (!picked.empty() && picked.back() == target.Vertex)
                picked.pop_back();
            else
                picked.push_back(target.Vertex);
        } else if (target.From != 0 && picked.empty()) {
            picked = { target.From, target.To };
        } else if (target.From != 0 && (picked.back() == target.From || picked.back() == target.To)) {
            picked.push_back(picked.back() == target.From ? target.To : target.From);
        } else if (target.From != 0) {
            input.Say(
                Format(Tr("PracticeInput", "That edge does not go on from vertex %1: click the path's next vertex."),
                    { std::to_string(picked.back()) }));
        } else {
            input.Say(std::string(Tr("PracticeInput",
                "Nothing is there: click the vertices of an augmenting path one after another, then Done.")));
        }
    }
};

// Task 4: a verdict on the vertex removed.
class JointRules final : public PracticeRules {
public:
    std::vector<PracticeButton> Buttons(int) const override
    {
        return { { PracticeAction::Yes, std::string(Tr("PracticeInput", "Joint")) },
            { PracticeAction::No, std::string(Tr("PracticeInput", "Not a joint")) } };
    }
    std::string PromptTail(const std::vector<int>&) const override { return {}; }
    std::string TypeHint() const override
    {
        return std::string(Tr("PracticeInput", "Type a move, such as 3 joint or 3 not, then press Enter."));
    }
    std::vector<PictureTarget> Click(PracticeInput& input, const std::vector<PictureTarget>&) const override
    {
        input.Say(Format(Tr("PracticeInput", "Answer with the buttons below: is vertex %1 a joint?"),
            { std::to_string(input.Session().Request().Vertex) }));
        return {};
    }
};

const EdgeRules kEdgeRules;
const DecisionRules kDecisionRules;
const SupportRules kSupportRules;
const PathRules kPathRules;
const JointRules kJointRules;

} // namespace

const PracticeRules* PracticeRules::Of(int task, PracticeMode mode)
{
    static constexpr std::array<const PracticeRules*, 5> byTask { nullptr, &kEdgeRules, &kDecisionRules, &kPathRules,
        &kJointRules };
    if (task < 0 || task >= int(byTask.size()))
        return nullptr;
    // Task 2 alone is practised a whole support at a time.
    return mode == PracticeMode::Supports && HasSupports(task) ? &kSupportRules : byTask[std::size_t(task)];
}

PracticeInput::PracticeInput(SolutionSteps steps, const CBaseGraph& graph, PracticeMode mode, bool predicting)
    : session_(std::move(steps), graph, mode)
    , rules_(PracticeRules::Of(session_.Task(), mode))
    , predicting_(predicting)
    , start_(session_.ShownSteps())
{
}

PracticeInput::PracticeInput(PracticeSession session, std::vector<MoveRecord> moves)
    : session_(std::move(session))
    , rules_(PracticeRules::Of(session_.Task(), session_.Mode()))
    , start_(0)
    , moves_(std::move(moves))
{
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

bool PracticeInput::Type(std::string_view line)
{
    const ReadMove read = ReadPracticeMove(session_.Task(), session_.VertexCount(), line);
    if (read.What == ReadMove::Result::Unreadable) {
        Say(Format(
            Tr("PracticeInput", "Cannot read the move: column %1: %2"), { std::to_string(read.Column), read.Reason }));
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
