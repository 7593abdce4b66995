#include "tutor/practice_session.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"
#include "tutor/support_graph.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

namespace {

MoveVerdict Verdict(MoveVerdict::Outcome what, VerdictKind kind, std::string text)
{
    MoveVerdict verdict;
    verdict.What = what;
    verdict.Kind = kind;
    verdict.Text = std::move(text);
    return verdict;
}

MoveVerdict Wrong(VerdictKind kind, std::string text)
{
    return Verdict(MoveVerdict::Outcome::Wrong, kind, std::move(text));
}

// The kinds of verdict that answer nothing the step asks, and so leave the score alone.
bool Unscored(VerdictKind kind)
{
    return kind == VerdictKind::NotExpected || kind == VerdictKind::WrongVertex || kind == VerdictKind::NotAVertex
        || kind == VerdictKind::Finished;
}

std::string Weighted(int i, int j, int weight)
{
    return Format(Tr("PracticeSession", "%1 (weight %2)"), { EdgeText(i, j), std::to_string(weight) });
}

std::string NotAnEdgeText(int i, int j)
{
    return Format(Tr("PracticeSession", "%1 is not an edge of the graph."), { EdgeText(i, j) });
}

std::string PathText(const std::vector<int>& path)
{
    return VertexListText(path, path.size());
}

std::string SetText(const std::vector<int>& vertices)
{
    return VertexSetText(vertices, vertices.size());
}

std::string ComponentsText(const std::vector<std::vector<int>>& components)
{
    if (components.empty())
        return std::string(Tr("PracticeSession", "no component"));
    std::vector<std::string> sets;
    for (const auto& c : components)
        sets.push_back(VertexSetText(c));
    return Format(TrN("PracticeSession", "%n component (%1)|%n components (%1)", nullptr, long(components.size())),
        { ListText(sets, 6) });
}

const TaskTutor& Checked(int task, const CBaseGraph& graph)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        throw std::invalid_argument("there is no task " + std::to_string(task) + " to practise");
    if (!tutor->Reads(graph))
        throw std::invalid_argument(tutor->Bipartite() ? "Task 3 is practised on a bipartite graph"
                                                       : "Tasks 1, 2 and 4 are practised on a general graph");
    return *tutor;
}

SolutionSteps Record(int task, const CBaseGraph& graph)
{
    return Checked(task, graph).RecordSteps(graph);
}

} // namespace

// What practising one task (Task 2 in one of its two grains) means to a session: which steps ask
// for a move, what they ask, the method's own move, what a move of another kind should have
// been, and how a move is judged. One entry each, chosen in Rules().
struct PracticeSession::TaskRules {
    bool (*AsksMove)(const Step& step, bool capped);
    void (*Ask)(const Step& step, MoveRequest& request);
    PracticeMove (*Answer)(const Step& step);
    // "This step asks for ...", the sentence a move of another kind gets.
    std::string (*Expected)(int vertex);
    MoveVerdict (PracticeSession::*Judge)(const PracticeMove& move) const;
    // On a bipartite graph an edge is a path of one edge.
    bool EdgeIsPath = false;
    // The steps before a move's step lead up to it and are taken with the move (Task 3's labels
    // would show the path before it is asked).
    bool LeadUp = false;
};

namespace {

using MoveKind = PracticeMove::Kind;

bool TreeAsks(const Step& step, bool)
{
    return step.kind == FirstStepKind::Add || step.kind == FirstStepKind::Stuck;
}

void TreeAsk(const Step&, MoveRequest& request)
{
    request.Moves = { MoveKind::Edge, MoveKind::NoneLeft };
    request.Prompt
        = Tr("PracticeSession", "Pick the edge Prim's method adds next, or say that no edge leaves the tree.");
}

PracticeMove TreeAnswer(const Step& step)
{
    const auto& d = std::get<FirstTaskStep>(step.detail);
    return step.kind == FirstStepKind::Add ? PracticeMove::Edge(d.edge.i, d.edge.j) : PracticeMove::NoneLeft();
}

std::string TreeExpected(int)
{
    return std::string(Tr("PracticeSession", "This step asks for an edge, or that no edge leaves the tree."));
}

bool DecisionAsks(const Step& step, bool)
{
    // A take after a step back is that step's consequence, not a decision of its own.
    return step.kind == SecondStepKind::Leave || step.kind == SecondStepKind::Back
        || (step.kind == SecondStepKind::Take && std::get<SecondTaskStep>(step.detail).onlyChoice);
}

void DecisionAsk(const Step& step, MoveRequest& request)
{
    request.Moves = { MoveKind::Decision };
    request.Vertex = std::get<SecondTaskStep>(step.detail).vertex;
    request.Prompt = Format(step.kind == SecondStepKind::Back
            ? Tr("PracticeSession", "Back at vertex %1, left out so far: can it be taken now?")
            : Tr("PracticeSession", "Vertex %1 is decided next: is it left out or taken?"),
        { std::to_string(request.Vertex) });
}

PracticeMove SecondAnswer(const Step& step)
{
    const auto& d = std::get<SecondTaskStep>(step.detail);
    if (step.kind == SecondStepKind::Found)
        return PracticeMove::Support(d.support);
    if (step.kind == SecondStepKind::Done)
        return PracticeMove::NoneLeft();
    return PracticeMove::Decision(
        d.vertex, step.kind == SecondStepKind::Take || (step.kind == SecondStepKind::Back && d.canTake));
}

std::string DecisionExpected(int vertex)
{
    return Format(Tr("PracticeSession", "This step asks for a decision on vertex %1: leave it out or take it."),
        { std::to_string(vertex) });
}

bool SupportAsks(const Step& step, bool capped)
{
    return step.kind == SecondStepKind::Found || (step.kind == SecondStepKind::Done && !capped);
}

void SupportAsk(const Step&, MoveRequest& request)
{
    request.Moves = { MoveKind::Support, MoveKind::NoneLeft };
    request.Prompt = Tr("PracticeSession", "Pick the vertices of the next minimal support, or say that none is left.");
}

std::string SupportExpected(int)
{
    return std::string(
        Tr("PracticeSession", "This step asks for the vertices of the next minimal support, or that none is left."));
}

bool PathAsks(const Step& step, bool)
{
    return step.kind == ThirdStepKind::Augment || step.kind == ThirdStepKind::Maximal;
}

void PathAsk(const Step&, MoveRequest& request)
{
    request.Moves = { MoveKind::Path, MoveKind::NoneLeft };
    request.Prompt = Tr("PracticeSession",
        "Pick the vertices of an augmenting path, from a free first-part vertex to a free second-part vertex, or say "
        "that none is left.");
}

PracticeMove PathAnswer(const Step& step)
{
    const auto& d = std::get<ThirdTaskStep>(step.detail);
    return step.kind == ThirdStepKind::Augment ? PracticeMove::Path(d.path) : PracticeMove::NoneLeft();
}

std::string PathExpected(int)
{
    return std::string(
        Tr("PracticeSession", "This step asks for the vertices of an augmenting path, or that none is left."));
}

bool JointAsks(const Step& step, bool)
{
    return step.kind == FourthStepKind::Remove;
}

void JointAsk(const Step& step, MoveRequest& request)
{
    request.Moves = { MoveKind::Decision };
    request.Vertex = std::get<FourthTaskStep>(step.detail).vertex;
    request.Prompt
        = Format(Tr("PracticeSession", "Vertex %1 is removed: is it a joint?"), { std::to_string(request.Vertex) });
}

PracticeMove JointAnswer(const Step& step)
{
    const auto& d = std::get<FourthTaskStep>(step.detail);
    return PracticeMove::Decision(d.vertex, d.joint);
}

std::string JointExpected(int vertex)
{
    return Format(Tr("PracticeSession", "This step asks for a verdict on vertex %1: a joint or not."),
        { std::to_string(vertex) });
}

} // namespace

const PracticeSession::TaskRules& PracticeSession::Rules() const
{
    // By task from 1; Task 2 a whole support at a time stands last.
    static const TaskRules byTask[] = {
        { TreeAsks, TreeAsk, TreeAnswer, TreeExpected, &PracticeSession::JudgeTree },
        { DecisionAsks, DecisionAsk, SecondAnswer, DecisionExpected, &PracticeSession::JudgeDecision },
        { PathAsks, PathAsk, PathAnswer, PathExpected, &PracticeSession::JudgePath, true, true },
        { JointAsks, JointAsk, JointAnswer, JointExpected, &PracticeSession::JudgeJoint },
        { SupportAsks, SupportAsk, SecondAnswer, SupportExpected, &PracticeSession::JudgeSupport },
    };
    return mode_ == PracticeMode::Supports ? byTask[4] : byTask[steps_.task - 1];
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
    Checked(steps_.task, graph);
    if (mode_ == PracticeMode::Supports && !HasSupports(steps_.task))
        throw std::invalid_argument("only Task 2 is practised a whole support at a time");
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
    return (this->*Rules().Judge)(asked);
}

namespace {

MoveVerdict Right(const Step& step)
{
    return Verdict(MoveVerdict::Outcome::Right, VerdictKind::Right, step.text);
}

MoveVerdict Marked(MoveVerdict verdict, std::vector<int> vertices, std::vector<StepEdge> edges = {})
{
    verdict.Vertices = std::move(vertices);
    verdict.Edges = std::move(edges);
    return verdict;
}

std::vector<StepEdge> PathEdges(const std::vector<int>& path)
{
    std::vector<StepEdge> edges;
    for (std::size_t k = 1; k < path.size(); ++k)
        edges.push_back({ std::min(path[k - 1], path[k]), std::max(path[k - 1], path[k]) });
    return edges;
}

} // namespace

MoveVerdict PracticeSession::JudgeTree(const PracticeMove& move) const
{
    const std::size_t at = groups_[done_].At;
    const Step& step = steps_.steps[at];
    const auto& d = std::get<FirstTaskStep>(step.detail);
    if (move.What == PracticeMove::Kind::NoneLeft) {
        if (step.kind == FirstStepKind::Stuck)
            return Right(step);
        return Wrong(VerdictKind::EdgeLeft,
            TrN("PracticeSession", "Not yet: %n edge still leaves the tree.|Not yet: %n edges still leave the tree.",
                nullptr, long(d.scanned.size())));
    }
    const int a = std::min(move.Vertices[0], move.Vertices[1]);
    const int b = std::max(move.Vertices[0], move.Vertices[1]);
    if (a == b)
        return Marked(Wrong(VerdictKind::NotAnEdge,
                          Format(Tr("PracticeSession", "%1 is a loop, and a tree has none."), { EdgeText(a, b) })),
            { a });
    const int w = matrix_[a][b];
    if (w == 0)
        return Marked(Wrong(VerdictKind::NotAnEdge, NotAnEdgeText(a, b)), { a, b });
    std::array<bool, kMaxVertices + 1> tree {};
    tree[1] = true;
    for (std::size_t k = 0; k < at; ++k)
        if (steps_.steps[k].kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(steps_.steps[k].detail).edge;
            tree[e.i] = tree[e.j] = true;
        }
    if (tree[a] == tree[b] && !tree[a] && std::count(tree.begin(), tree.end(), true) == 1 && LightestEdge(w)) {
        // The task's own description starts Prim's method from the graph's lightest edge.
        return Marked(
            Wrong(VerdictKind::NotCrossing,
                Format(Tr("PracticeSession",
                           "%1 is the lightest edge of the whole graph, but it does not leave the tree: "
                           "neither of its ends is in it. This course's program grows the tree from vertex "
                           "1; starting from the lightest edge gives a tree of the same weight, but not these "
                           "steps."),
                    { Weighted(a, b, w) })),
            {}, { { a, b } });
    }
    if (tree[a] == tree[b])
        return Marked(
            Wrong(VerdictKind::NotCrossing,
                Format(tree[a] ? Tr("PracticeSession", "%1 does not leave the tree: both its ends are in it.")
                               : Tr("PracticeSession", "%1 does not leave the tree: neither of its ends is in it."),
                    { Weighted(a, b, w) })),
            {}, { { a, b } });
    const WeightedEdge& e = d.edge;
    if (step.kind != FirstStepKind::Add || w < e.weight)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    if (a == e.i && b == e.j)
        return Marked(Right(step), {}, { { a, b } });
    if (w > e.weight)
        return Marked(Wrong(VerdictKind::Heavier,
                          Format(Tr("PracticeSession", "%1 is lighter than your %2."),
                              { Weighted(e.i, e.j, e.weight), Weighted(a, b, w) })),
            {}, { { e.i, e.j }, { a, b } });
    return Marked(Verdict(MoveVerdict::Outcome::Alternative, VerdictKind::Tie,
                      Format(Tr("PracticeSession",
                                 "%1 is as light as %2, so Prim's method may add either; this course's rule adds the "
                                 "first in row order, %3, and that is the edge added."),
                          { Weighted(a, b, w), Weighted(e.i, e.j, e.weight), EdgeText(e.i, e.j) })),
        {}, { { e.i, e.j } });
}

bool PracticeSession::LightestEdge(int weight) const
{
    for (int i = 1; i < count_; ++i)
        for (int j = i + 1; j <= count_; ++j)
            if (matrix_[i][j] != 0 && matrix_[i][j] < weight)
                return false;
    return true;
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

MoveVerdict PracticeSession::JudgeDecision(const PracticeMove& move) const
{
    const std::size_t at = groups_[done_].At;
    const Step& step = steps_.steps[at];
    const auto& d = std::get<SecondTaskStep>(step.detail);
    const int v = d.vertex;
    const std::string vertex = std::to_string(v);
    const int named = move.Vertices[0];
    if (named != v && named >= 1 && named <= count_ && matrix_[named][named] != 0)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(step.kind == SecondStepKind::Back
                                  ? Tr("PracticeSession",
                                      "Vertex %2 has a loop, which only it covers: it is in every support, so the "
                                      "search passes over it, never taking it and never asking it for a chosen "
                                      "neighbour. The search goes back to vertex %1.")
                                  : Tr("PracticeSession",
                                      "Vertex %2 has a loop, which only it covers: it is in every support, so the "
                                      "search passes over it, never taking it and never asking it for a chosen "
                                      "neighbour. Vertex %1 is decided next."),
                              { vertex, std::to_string(named) })),
            { v });
    if (named != v)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(step.kind == SecondStepKind::Back
                                  ? Tr("PracticeSession", "The search goes back to vertex %1, not to vertex %2.")
                                  : Tr("PracticeSession", "Vertex %1 is decided next, not vertex %2."),
                              { vertex, std::to_string(move.Vertices[0]) })),
            { v });
    const bool take = step.kind == SecondStepKind::Take || (step.kind == SecondStepKind::Back && d.canTake);
    if (move.Yes == take)
        return Marked(Right(step), { v });
    // The first set found after the step completes it: the search enters a branch only when it can.
    std::string example;
    for (std::size_t k = at + 1; k < steps_.steps.size(); ++k)
        if (const Step later = steps_.steps.Brief(k); later.kind == SecondStepKind::Found) {
            example = SetText(std::get<SecondTaskStep>(later.detail).chosen);
            break;
        }
    std::vector<int> chosen = d.chosen;
    if (step.kind == SecondStepKind::Leave)
        return Marked(Wrong(VerdictKind::CanLeave,
                          Format(example.empty()
                                  ? Tr("PracticeSession",
                                      "Vertex %1 can be left out, and the method leaves a vertex out before it takes "
                                      "it: with it left out the search still ends in a maximal independent set.")
                                  : Tr("PracticeSession",
                                      "Vertex %1 can be left out, and the method leaves a vertex out before it takes "
                                      "it: with it left out the search still ends in a maximal independent set, such "
                                      "as %2."),
                              { vertex, example })),
            { v });
    if (step.kind == SecondStepKind::Take) {
        std::erase(chosen, v);
        return Marked(
            Wrong(VerdictKind::CannotLeave,
                Format(Tr("PracticeSession", "Vertex %1 cannot be left out: %2"), { vertex, Blocked(chosen, v) })),
            { v });
    }
    if (d.canTake)
        return Marked(Wrong(VerdictKind::CanTake,
                          Format(example.empty()
                                  ? Tr("PracticeSession",
                                      "Vertex %1 can be taken now: with it taken the search still ends in a maximal "
                                      "independent set.")
                                  : Tr("PracticeSession",
                                      "Vertex %1 can be taken now: with it taken the search still ends in a maximal "
                                      "independent set, such as %2."),
                              { vertex, example })),
            { v });
    chosen.insert(std::upper_bound(chosen.begin(), chosen.end(), v), v);
    return Marked(Wrong(VerdictKind::CannotTake,
                      Format(Tr("PracticeSession", "Vertex %1 cannot be taken: %2"), { vertex, Blocked(chosen, v) })),
        { v });
}

MoveVerdict PracticeSession::JudgeSupport(const PracticeMove& move) const
{
    const Step& step = Current();
    const auto& d = std::get<SecondTaskStep>(step.detail);
    const bool found = step.kind == SecondStepKind::Found;
    if (move.What == PracticeMove::Kind::NoneLeft) {
        if (!found)
            return Right(step);
        return Wrong(VerdictKind::SupportLeft,
            Format(
                Tr("PracticeSession", "Not yet: minimal support %1 is still to come."), { std::to_string(d.index) }));
    }
    std::vector<int> set = move.Vertices;
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    if (found && set == d.support)
        return Marked(Right(step), set);
    const SupportGraph rules(matrix_, count_);
    VertexMask support = 0;
    for (const int v : set)
        support |= VertexBit(v);
    if (const auto uncovered = rules.Uncovered(support); !uncovered.empty()) {
        const auto [u, w] = uncovered.front();
        const std::string a = std::to_string(u);
        return Marked(
            Wrong(VerdictKind::UncoveredEdge,
                u == w ? Format(
                    Tr("PracticeSession", "The loop at vertex %1 is left uncovered: %1 is not in your set."), { a })
                       : Format(Tr("PracticeSession", "Edge %1 is left uncovered: neither %2 nor %3 is in your set."),
                           { EdgeText(u, w), a, std::to_string(w) })),
            {}, { { u, w } });
    }
    // A vertex of the support without a loop and without a neighbour outside it could be dropped.
    if (const VertexMask enclosed = rules.Enclosed(support); enclosed != 0) {
        const int s = LowestVertex(enclosed);
        const std::string vertex = std::to_string(s);
        return Marked(
            Wrong(VerdictKind::NotMinimal,
                Format(rules.Near[s] != 0 ? Tr("PracticeSession",
                           "Vertex %1 could be dropped: every edge at it has its other end in your set.")
                                          : Tr("PracticeSession", "Vertex %1 could be dropped: no edge meets it."),
                    { vertex })),
            { s });
    }
    int index = 0;
    for (std::size_t k = 0; k < steps_.steps.size(); ++k) {
        const Step other = steps_.steps.Brief(k);
        if (other.kind == SecondStepKind::Found && std::get<SecondTaskStep>(other.detail).support == set)
            index = std::get<SecondTaskStep>(other.detail).index;
    }
    if (index != 0 && (!found || index < d.index))
        return Marked(
            Wrong(VerdictKind::AlreadyFound,
                Format(found ? Tr("PracticeSession",
                           "%1 is minimal support %2, found already; the next one comes after it in "
                           "the list.")
                             : Tr("PracticeSession", "%1 is minimal support %2, found already, and no other is left."),
                    { SetText(set), std::to_string(index) })),
            set);
    if (!found)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    return Marked(Wrong(VerdictKind::NotNext,
                      Format(Tr("PracticeSession",
                                 "%1 is a minimal support, but minimal support %2, %3, comes before it in the list."),
                          { SetText(set), std::to_string(d.index), SetText(d.support) })),
        d.support);
}

MoveVerdict PracticeSession::JudgePath(const PracticeMove& move) const
{
    const Step& step = Current();
    const auto& d = std::get<ThirdTaskStep>(step.detail);
    const bool augment = step.kind == ThirdStepKind::Augment;
    if (move.What == PracticeMove::Kind::NoneLeft) {
        if (!augment)
            return Right(step);
        return Marked(
            Wrong(VerdictKind::PathLeft,
                Format(Tr("PracticeSession", "An augmenting path is left: %1, from free vertex %2 to free vertex %3."),
                    { PathText(d.path), std::to_string(d.path.front()), std::to_string(d.path.back()) })),
            d.path, PathEdges(d.path));
    }
    std::vector<int> path = move.Vertices;
    if (path.size() < 2)
        return Marked(Wrong(VerdictKind::TooShort,
                          std::string(Tr("PracticeSession",
                              "A path needs two vertices at least: a free first-part and a free second-part vertex."))),
            path);
    const auto first = [this](int v) { return v <= firstPart_; };
    if (!first(path.front()) && first(path.back()))
        std::reverse(path.begin(), path.end());
    std::array<bool, kMaxVertices + 1> seen {};
    for (const int v : path) {
        if (seen[v])
            return Marked(
                Wrong(VerdictKind::RepeatedVertex,
                    Format(Tr("PracticeSession", "Vertex %1 appears twice, and a path visits each vertex once."),
                        { std::to_string(v) })),
                { v });
        seen[v] = true;
    }
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        if (first(path[k]) == first(path[k + 1]))
            return Marked(Wrong(VerdictKind::WrongPart,
                              Format(first(path[k])
                                      ? Tr("PracticeSession",
                                          "%1 and %2 are both in the first part, and every edge joins the two parts.")
                                      : Tr("PracticeSession",
                                          "%1 and %2 are both in the second part, and every edge joins the two parts."),
                                  { std::to_string(path[k]), std::to_string(path[k + 1]) })),
                { path[k], path[k + 1] });
    if (first(path.front()) == first(path.back()))
        return Marked(Wrong(VerdictKind::WrongPart,
                          std::string(first(path.front())
                                  ? Tr("PracticeSession",
                                      "The path starts and ends in the first part, but an augmenting path runs from "
                                      "a free first-part vertex to a free second-part vertex.")
                                  : Tr("PracticeSession",
                                      "The path starts and ends in the second part, but an augmenting path runs from "
                                      "a free first-part vertex to a free second-part vertex."))),
            { path.front(), path.back() });
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const int f = std::min(path[k], path[k + 1]);
        const int s = std::max(path[k], path[k + 1]);
        if (matrix_[f][s] == 0)
            return Marked(Wrong(VerdictKind::NotAnEdge, NotAnEdgeText(f, s)), {}, { { f, s } });
    }
    std::array<int, kMaxVertices + 1> partner {};
    for (const StepEdge& p : d.pairsBefore) {
        partner[p.i] = p.j;
        partner[p.j] = p.i;
    }
    for (const bool start : { true, false }) {
        const int v = start ? path.front() : path.back();
        if (partner[v] != 0)
            return Marked(Wrong(VerdictKind::EndNotFree,
                              Format(start ? Tr("PracticeSession",
                                         "Vertex %1 is matched (with %2), so the path cannot start there: it "
                                         "must start at a free first-part vertex.")
                                           : Tr("PracticeSession",
                                               "Vertex %1 is matched (with %2), so the path cannot end there: it "
                                               "must end at a free second-part vertex."),
                                  { std::to_string(v), std::to_string(partner[v]) })),
                { v, partner[v] });
    }
    // Leaving the first part the path takes an unmatched edge; that holds by itself, since the first
    // vertex is free and every later first-part vertex is matched along the edge it was reached by.
    for (std::size_t k = 1; k + 1 < path.size(); k += 2)
        if (partner[path[k]] != path[k + 1])
            return Marked(Wrong(VerdictKind::NotAlternating,
                              Format(Tr("PracticeSession",
                                         "%1 is not in the matching, but an augmenting path goes from the second part "
                                         "back to the first only along matched edges."),
                                  { EdgeText(path[k + 1], path[k]) })),
                {}, { { path[k + 1], path[k] } });
    if (!augment)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    if (path == d.path)
        return Marked(Right(step), path, PathEdges(path));
    return Marked(Verdict(MoveVerdict::Outcome::Alternative, VerdictKind::OtherPath,
                      Format(Tr("PracticeSession",
                                 "%1 is an augmenting path too; labelling finds %2, and that is the path flipped."),
                          { PathText(path), PathText(d.path) })),
        d.path, PathEdges(d.path));
}

MoveVerdict PracticeSession::JudgeJoint(const PracticeMove& move) const
{
    const Step& step = Current();
    const auto& d = std::get<FourthTaskStep>(step.detail);
    const int v = d.vertex;
    const std::string vertex = std::to_string(v);
    const int named = move.Vertices[0];
    if (named != v)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(Tr("PracticeSession", "Vertex %1 is removed next, not vertex %2."),
                              { vertex, std::to_string(move.Vertices[0]) })),
            { v });
    if (move.Yes == d.joint)
        return Marked(Right(step), { v });
    const auto& base = std::get<FourthTaskStep>(steps_.steps.front().detail).components;
    return Marked(Wrong(d.joint ? VerdictKind::IsAJoint : VerdictKind::NotAJoint,
                      Format(d.joint ? Tr("PracticeSession",
                                 "Without vertex %1 the graph has %2, more than the whole graph's %3, so "
                                 "vertex %1 is a joint.")
                                     : Tr("PracticeSession",
                                         "Without vertex %1 the graph has %2, not more than the whole graph's %3, so "
                                         "vertex %1 is not a joint."),
                          { vertex, ComponentsText(d.components), ComponentsText(base) })),
        { v });
}

} // namespace kv
