#include "tutor/practice_session.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/practice_verdicts.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"
#include "tutor/support_graph.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

namespace {

using namespace practice;

const TaskTutor& Checked(int task, const CBaseGraph& graph)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        throw std::invalid_argument("there is no task " + std::to_string(task) + " to practise");
    if (!tutor->Reads(graph))
        throw std::invalid_argument("Task " + std::to_string(task) + " is practised on a "
            + (tutor->Bipartite() ? "bipartite" : "general") + " graph");
    return *tutor;
}

SolutionSteps Record(int task, const CBaseGraph& graph)
{
    return Checked(task, graph).RecordSteps(graph);
}

} // namespace

const SessionRules& PracticeSession::Rules() const
{
    return *rules_;
}

std::string ScoreText(const PracticeScore& score)
{
    return Format(TrN("PracticeSession", "%1 of %n step right first time|%1 of %n steps right first time", nullptr,
                      score.Answered),
        { std::to_string(score.RightFirstTime) });
}

PracticeSession::PracticeSession(int task, const CBaseGraph& graph, PracticeMode mode)
    : PracticeSession(Record(task, graph), graph, mode)
{
}

PracticeSession::PracticeSession(SolutionSteps steps, const CBaseGraph& graph, PracticeMode mode)
    : steps_(std::move(steps))
    , mode_(mode)
{
    rules_ = Checked(steps_.task, graph).Practice(mode_);
    if (!rules_)
        throw std::invalid_argument(
            "Task " + std::to_string(steps_.task) + " is not practised a whole support at a time");
    count_ = graph.VertexCount();
    if (const auto* shared = dynamic_cast<const CSharedGraph*>(&graph))
        firstPart_ = shared->FirstPart;
    matrix_ = graph.Matrix;
    Plan();
}

bool PracticeSession::AsksMove(const Step& step) const
{
    return Rules().AsksMove(step, steps_.capped);
}

// In step mode the steps that ask nothing follow the move they belong to (a support found after
// the last decision); a whole support is asked before the search's steps towards it are shown, and
// an augmenting path before the labels that find it.
void PracticeSession::Plan()
{
    const StepList& steps = steps_.steps;
    std::vector<std::size_t> asking;
    for (std::size_t k = 0; k < steps.size(); ++k)
        if (AsksMove(steps.Brief(k)))
            asking.push_back(k);
    groups_.clear();
    if (asking.empty()) {
        lead_ = steps.size();
    } else if (mode_ == PracticeMode::Steps && !Rules().LeadUp) {
        lead_ = asking.front();
        for (std::size_t g = 0; g < asking.size(); ++g)
            groups_.push_back({ asking[g], asking[g], g + 1 < asking.size() ? asking[g + 1] : steps.size() });
    } else {
        lead_ = asking.front() > 0 ? 1 : 0;
        for (std::size_t g = 0; g < asking.size(); ++g)
            groups_.push_back({ g == 0 ? lead_ : asking[g - 1] + 1, asking[g], asking[g] + 1 });
        groups_.back().End = steps.size();
    }
    done_ = 0;
    first_.assign(groups_.size(), FirstAnswer::None);
}

std::size_t PracticeSession::ShownSteps() const
{
    return done_ == 0 ? lead_ : groups_[done_ - 1].End;
}

std::size_t PracticeSession::CurrentStep() const
{
    return Finished() ? steps_.steps.size() : groups_[done_].At;
}

MoveRequest PracticeSession::Request() const
{
    MoveRequest request;
    if (Finished()) {
        request.Prompt = Tr("PracticeSession", "Every step is done.");
        return request;
    }
    Rules().Ask(Current(), request);
    return request;
}

PracticeMove PracticeSession::Answer() const
{
    return Finished() ? PracticeMove::NoneLeft() : Rules().Answer(Current());
}

MoveVerdict PracticeSession::Play(const PracticeMove& move)
{
    if (Finished())
        return Wrong(
            VerdictKind::Finished, std::string(Tr("PracticeSession", "Every step is done; no move is left to make.")));
    MoveVerdict verdict = Judge(move);
    // No student makes this many moves; a file of them is kept from growing the log without end.
    if (played_.size() < kMaxPlayedMoves)
        played_.push_back({ CurrentStep(), move, verdict.What, !Unscored(verdict.Kind) });
    else
        playedCut_ = true;
    if (!Unscored(verdict.Kind) && first_[done_] == FirstAnswer::None)
        first_[done_] = verdict.IsCorrect() ? FirstAnswer::Right : FirstAnswer::Wrong;
    if (verdict.IsCorrect()) {
        verdict.Taken = true;
        ++done_;
    }
    return verdict;
}

MoveVerdict PracticeSession::Show()
{
    if (Finished())
        return Wrong(
            VerdictKind::Finished, std::string(Tr("PracticeSession", "Every step is done; nothing is left to show.")));
    MoveVerdict verdict = Verdict(MoveVerdict::Outcome::Shown, VerdictKind::Shown, Current().text);
    if (first_[done_] == FirstAnswer::None)
        first_[done_] = FirstAnswer::Shown;
    verdict.Taken = true;
    ++done_;
    return verdict;
}

bool PracticeSession::Undo()
{
    if (done_ <= worked_)
        return false;
    --done_;
    return true;
}

void PracticeSession::Restart()
{
    done_ = worked_;
}

void PracticeSession::WorkExample(std::size_t count)
{
    if (done_ != 0)
        return;
    worked_ = done_ = std::min(count, groups_.size());
}

PracticeScore PracticeSession::Score() const
{
    PracticeScore score;
    // The steps of a worked example are the program's, not the student's to score.
    score.Total = static_cast<int>(groups_.size() - worked_);
    for (const FirstAnswer answer : first_) {
        score.Answered += answer != FirstAnswer::None ? 1 : 0;
        score.RightFirstTime += answer == FirstAnswer::Right ? 1 : 0;
        score.Shown += answer == FirstAnswer::Shown ? 1 : 0;
    }
    return score;
}

MoveVerdict PracticeSession::Judge(const PracticeMove& move) const
{
    const MoveRequest request = Request();
    // On a bipartite graph an edge is a path of one edge.
    PracticeMove asked = move;
    if (Rules().EdgeIsPath && asked.What == PracticeMove::Kind::Edge)
        asked.What = PracticeMove::Kind::Path;
    if (std::find(request.Moves.begin(), request.Moves.end(), asked.What) == request.Moves.end()
        || (asked.What == PracticeMove::Kind::Edge && asked.Vertices.size() != 2)
        || (asked.What == PracticeMove::Kind::Decision && asked.Vertices.size() != 1)) {
        return Wrong(VerdictKind::NotExpected, Rules().Expected(request.Vertex));
    }
    for (const int v : asked.Vertices)
        if (v < 1 || v > count_) {
            MoveVerdict verdict = Wrong(VerdictKind::NotAVertex,
                count_ == 0 ? std::string(Tr("PracticeSession", "The graph has no vertex."))
                            : Format(Tr("PracticeSession", "%1 is not a vertex of the graph: its vertices are 1..%2."),
                                { std::to_string(v), std::to_string(count_) }));
            return verdict;
        }
    return Rules().Judge(*this, asked);
}

// Why deciding vertex v with `chosen` taken so far can end in no maximal independent set: one
// sentence for each shape of the reason StrandFinder gives.
std::string PracticeSession::Blocked(const std::vector<int>& chosen, int v) const
{
    const StrandedVertex stranded = StrandFinder(matrix_, count_).Find(chosen, v);
    if (stranded.Vertex == 0)
        return std::string(Tr("PracticeSession",
            "however the vertices after it are decided, some vertex would stay out with no chosen neighbour, so the "
            "set could never be maximal."));
    const std::string out = std::to_string(stranded.Vertex);
    if (stranded.Forced.empty())
        return stranded.Vertex == v
            ? std::string(Tr("PracticeSession",
                "it would have no chosen neighbour, and none of its neighbours can still be taken, so the set could "
                "never be maximal."))
            : Format(Tr("PracticeSession",
                         "vertex %1 would stay out and would have no chosen neighbour, and none of its neighbours can "
                         "still be taken, so the set could never be maximal."),
                { out });
    if (stranded.Forced.size() == 1)
        return Format(Tr("PracticeSession",
                          "vertex %2 would have to be taken, the last neighbour left for vertex %3, and then vertex %1 "
                          "would stay out and would have no chosen neighbour, and none of its neighbours can still be "
                          "taken, so the set could never be maximal."),
            { out, std::to_string(stranded.Forced[0]), std::to_string(stranded.ForcedFor[0]) });
    return Format(Tr("PracticeSession",
                      "vertices %2 would have to be taken in turn, each the last neighbour left for a vertex without a "
                      "chosen one, and then vertex %1 would stay out and would have no chosen neighbour, and none of "
                      "its neighbours can still be taken, so the set could never be maximal."),
        { out, VertexListText(stranded.Forced, stranded.Forced.size()) });
}

} // namespace kv
