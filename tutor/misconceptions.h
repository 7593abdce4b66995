#pragma once

#include "model/CBaseGraph.h"
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "tutor/answer_verdict.h"
#include "tutor/practice_session.h"
#include "tutor/solution_steps.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A belief a student may hold in place of a task's method. Each is modelled by a method of its own
// that does what the belief says, and a student's moves or answer are matched against it.
enum class Misconception {
    // Task 1: the lightest edge of the whole graph; the lightest edge at the vertex added last; the
    // first edge of a tie in column order.
    KruskalOrder,
    NearestNeighbour,
    ColumnTies,
    // Task 2: only the smallest supports; the first support and no more; only supports that hold a
    // vertex of the highest degree.
    MinimumSupports,
    FirstSupportOnly,
    HighestDegreeSupport,
    // Task 3: back to the first part along an unmatched edge; the matching not flipped along the
    // paths found; no augmenting path looked for once no edge can be added.
    NotAlternating,
    PathNotFlipped,
    MaximalMatching,
    // Task 4: every vertex of degree 2 or more; exactly the neighbours of leaves; every vertex whose
    // removal leaves the graph in more than one piece.
    DegreeTwoJoint,
    LeafNeighbourJoint,
    WholeGraphComponents,
};

// The misconceptions modelled for task 1..4, in the order above; none for another number.
std::vector<Misconception> TaskMisconceptions(int task);
int MisconceptionTask(Misconception misconception);
// Its code at the wire: "kruskal-order", "nearest-neighbour", "column-ties", "minimum-supports",
// "first-support-only", "highest-degree-support", "not-alternating", "path-not-flipped",
// "maximal-matching", "degree-two-joint", "leaf-neighbour-joint", "whole-graph-components".
std::string_view MisconceptionCode(Misconception misconception);
// What the belief is and what the method does instead: "Kruskal's order: the lightest edge of the
// whole graph, not the lightest one leaving the tree".
std::string_view MisconceptionMeaning(Misconception misconception);
// Its short name, for a table's cell: "Kruskal's order", "Only the smallest supports".
std::string_view MisconceptionName(Misconception misconception);

// The misconception a student's wrong moves or wrong answer follow.
struct FoundPattern {
    Misconception What = Misconception::KruskalOrder;
    // "Your moves 3-5 follow Kruskal's order: ...", "Your answer follows ...".
    std::string Text;
    // Practice: the moves it explains, as indices into the session's Played().
    std::vector<std::size_t> Moves;
};

// The pattern behind a practice session's moves, said only when the evidence is unambiguous: some
// move went astray (wrong, or a tie taken otherwise than by this course's rule), one misconception
// of the task explains every such move and every step the student got right at the first try, and
// no other does. Moves that answer nothing asked are passed over, and so are right moves made after
// a wrong one at the same step (the feedback, not the belief, chose them). Task 2 is read a whole support at a time
// only. The moves are numbered in the order played, or by `lines` (one per played move: a move file's lines), which the
// sentence then names ("Your moves on lines 3-5 follow ...").
std::optional<FoundPattern> PracticePattern(const PracticeSession& session, const std::vector<int>& lines = {});

// The pattern behind a wrong answer to task 1..4 on `graph` (as CheckAnswer takes them): the one
// misconception whose own method gives exactly the answer. None for a right or unreadable answer.
std::optional<FoundPattern> AnswerPattern(
    int task, const CBaseGraph& graph, std::string_view answer, const AnswerVerdict& verdict);

// The edges Kruskal's method takes on the whole graph, in the order taken: lightest first, ties in
// row order, each edge that joins two pieces of the forest so far.
std::vector<StepEdge> KruskalEdges(const CStandartGraph& graph);

// The tree grown from vertex 1 by always adding the lightest edge at the vertex added last (ties to
// the lower outside vertex), going back to the vertex added before it when no edge leaves there.
std::vector<StepEdge> NearestNeighbourTree(const CStandartGraph& graph);

} // namespace kv
