#pragma once

#include "model/CBaseGraph.h"
#include "tutor/practice_move.h"
#include "tutor/solution_steps.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// A task is practised a step at a time; a task whose result is a list of supports also one whole
// minimal support at a time.
enum class PracticeMode { Steps, Supports };

// What a practice session says of one move.
struct MoveVerdict {
    enum class Outcome {
        Right,
        // Right for the method in general but not the step this product takes (a tie, another
        // augmenting path); the product's own step is taken.
        Alternative,
        Wrong,
        // Show took the step for the student.
        Shown,
    };
    Outcome What = Outcome::Wrong;
    // Right, Tie, OtherPath or Shown; for a wrong move what is wrong; and for a move that answers
    // nothing asked (not scored) NotExpected, WrongVertex, NotAVertex or Finished.
    VerdictKind Kind = VerdictKind::NotExpected;
    // Sentences in the method's terms, in the user's language: for a right or shown move the step's own text.
    std::string Text;
    // The step was taken: the walk moved on.
    bool Taken = false;
    // What the verdict is about, for the picture to mark: the edge or vertices at fault, the
    // lighter edge, the path left, ...
    std::vector<int> Vertices;
    std::vector<StepEdge> Edges;

    bool IsCorrect() const { return What == Outcome::Right || What == Outcome::Alternative; }
};

// Right first time counts the steps whose first answer was right; going back keeps every step's
// first answer, so the score of a step is never lost or improved by doing it again.
struct PracticeScore {
    int RightFirstTime = 0;
    // Steps answered or shown at least once.
    int Answered = 0;
    int Shown = 0;
    // Steps that ask for a move in the whole walk, less those a worked example took.
    int Total = 0;
};

// "7 of 9 steps right first time" (of the steps answered so far).
std::string ScoreText(const PracticeScore& score);

// What the current step asks for.
struct MoveRequest {
    // The kinds of move that answer it; empty once the walk is finished.
    std::vector<PracticeMove::Kind> Moves;
    // Task 2 decisions and Task 4: the vertex the step is about; 0 otherwise.
    int Vertex = 0;
    // One sentence that asks for the move without giving it away.
    std::string Prompt;
};

class PracticeSession;

// What practising a task (in one of its modes) means to a session: which steps ask for a move,
// what they ask, the method's own move, what a move of another kind should have been, and how a
// move is judged. Each task's tutor holds its own (TaskTutor::Practice).
struct SessionRules {
    // `capped`: the steps stop short of the method's end.
    bool (*AsksMove)(const Step& step, bool capped);
    void (*Ask)(const Step& step, MoveRequest& request);
    PracticeMove (*Answer)(const Step& step);
    // "This step asks for ...", the sentence a move of another kind gets.
    std::string (*Expected)(int vertex);
    // Judges a move of a kind the step asks for, on vertices of the graph, at session.CurrentStep().
    MoveVerdict (*Judge)(const PracticeSession& session, const PracticeMove& move);
    // On a bipartite graph an edge is a path of one edge.
    bool EdgeIsPath = false;
    // The steps before a move's step lead up to it and are taken with the move (labels that would
    // show the path before it is asked).
    bool LeadUp = false;
};

// A move as the session judged it, kept so that the pattern behind a session's wrong moves can be
// read afterwards.
struct PlayedMove {
    // The step the move was about: CurrentStep() when it was played.
    std::size_t Step = 0;
    PracticeMove Move;
    MoveVerdict::Outcome What = MoveVerdict::Outcome::Wrong;
    // False for a move that answers nothing the step asks (another vertex, a kind of move not asked).
    bool Scored = false;
};

// A walk through a task's recorded steps in which the student makes each step's move. Steps that
// ask nothing (the start, a support found, ...) are taken with the step they belong to. A right
// move takes the step; a wrong one is explained and the step waits.
class PracticeSession {
public:
    // Records the steps of the task on `graph` (of the kind the task reads), as the task holds it.
    // Throws std::invalid_argument for a number no task has, a graph of the wrong kind, or a mode
    // the task is not practised in.
    PracticeSession(int task, const CBaseGraph& graph, PracticeMode mode = PracticeMode::Steps);
    // The same from steps already recorded for `graph`.
    PracticeSession(SolutionSteps steps, const CBaseGraph& graph, PracticeMode mode = PracticeMode::Steps);

    int Task() const { return steps_.task; }
    PracticeMode Mode() const { return mode_; }
    int VertexCount() const { return count_; }
    // Whether i and j (vertices of the graph) are joined by an edge.
    bool IsEdge(int i, int j) const { return Edge(i, j); }
    const SolutionSteps& Steps() const { return steps_; }

    // How many of Steps().steps are taken: the walk so far is that prefix of them.
    std::size_t ShownSteps() const;
    // The step the next move is about, an index into Steps().steps; Steps().steps.size() when finished.
    std::size_t CurrentStep() const;
    bool Finished() const { return done_ == groups_.size(); }
    // How many moves are made so far (with the worked ones): the steps taken with one move each
    // count once, whatever the method reports between them.
    std::size_t MovesMade() const { return done_; }
    MoveRequest Request() const;
    // The move this product makes at the current step; NoneLeft when finished.
    PracticeMove Answer() const;

    // Judges `move` at the current step and takes the step when the move is right.
    MoveVerdict Play(const PracticeMove& move);
    // Takes the current step for the student, counted as shown.
    MoveVerdict Show();
    // Goes back before the last step taken; false when none was.
    bool Undo();
    // Goes back to the start (past a worked example); the score stays.
    void Restart();
    // A worked example: before any move, the first `count` steps that ask a move are taken as the
    // method takes them, with their reasons, and neither scored nor undone; the student does the
    // rest.
    void WorkExample(std::size_t count);
    std::size_t WorkedSteps() const { return worked_; }

    PracticeScore Score() const;

    // Every move played, in order, up to kMaxPlayedMoves of them; going back or restarting keeps
    // them. PlayedCut() tells that later moves were played but not kept.
    static constexpr std::size_t kMaxPlayedMoves = 10000;
    const std::vector<PlayedMove>& Played() const { return played_; }
    bool PlayedCut() const { return playedCut_; }
    // The input graph's matrix as the session holds it, and Task 3's first part (0 otherwise).
    const auto& Matrix() const { return matrix_; }
    int FirstPart() const { return firstPart_; }
    // Task 2: why deciding vertex v with `chosen` taken so far can end in no maximal independent
    // set, naming the vertex that would be left with no chosen neighbour.
    std::string Blocked(const std::vector<int>& chosen, int v) const;

private:
    enum class FirstAnswer : std::uint8_t { None, Right, Wrong, Shown };
    // The steps taken with one move: [Begin, End), the one asking for it at At.
    struct Group {
        std::size_t Begin = 0;
        std::size_t At = 0;
        std::size_t End = 0;
    };

    const SessionRules& Rules() const;
    void Plan();
    bool AsksMove(const Step& step) const;
    MoveVerdict Judge(const PracticeMove& move) const;
    const Step& Current() const { return steps_.steps[groups_[done_].At]; }
    bool Edge(int i, int j) const { return matrix_[i][j] != 0 || matrix_[j][i] != 0; }

    SolutionSteps steps_;
    PracticeMode mode_;
    int count_ = 0;
    int firstPart_ = 0;
    const SessionRules* rules_ = nullptr;
    std::array<std::array<std::uint8_t, kMaxVertices + 1>, kMaxVertices + 1> matrix_ {};
    std::size_t lead_ = 0;
    std::vector<Group> groups_;
    std::size_t done_ = 0;
    std::size_t worked_ = 0;
    std::vector<FirstAnswer> first_;
    std::vector<PlayedMove> played_;
    bool playedCut_ = false;
};

} // namespace kv
