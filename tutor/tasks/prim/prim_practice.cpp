/*
 * Runs the practice of choosing the next tree edge: which recorded steps ask for a move, what the
 * right move is, and how a given move is judged. The functions are gathered into one SessionRules
 * table that PrimPractice returns. Judging relies on the recorded steps for the expected edge and
 * the tree so far, and on the session's matrix for the weights.
 */
#include "tutor/tasks/prim/prim_tutor.h"

#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/practice_verdicts.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"
#include "tutor/support_graph.h"

#include <algorithm>

namespace kv {

namespace {

using namespace practice;
using MoveKind = PracticeMove::Kind;

// Start and done steps take no move; only adding an edge or finding none is a decision.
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

// Call it for an add or stuck step only: any other kind would also yield NoneLeft.
PracticeMove TreeAnswer(const Step& step)
{
    const auto& d = std::get<FirstTaskStep>(step.detail);
    return step.kind == FirstStepKind::Add ? PracticeMove::Edge(d.edge.i, d.edge.j) : PracticeMove::NoneLeft();
}

std::string TreeExpected(int)
{
    return std::string(Tr("PracticeSession", "This step asks for an edge, or that no edge leaves the tree."));
}

// Scans the pairs above the diagonal, numbered from 1, where 0 means no edge. An equal weight does
// not count against it: with edges of weight 3, 3 and 5, both edges of weight 3 pass.
bool LightestEdge(const PracticeSession& session, int weight)
{
    for (int i = 1; i < session.VertexCount(); ++i)
        for (int j = i + 1; j <= session.VertexCount(); ++j)
            if (session.Matrix()[i][j] != 0 && session.Matrix()[i][j] < weight)
                return false;
    return true;
}

// The tests go from the plainest mistake to the finest: none left, loop, missing edge, not
// crossing, then weight. Each later test relies on the earlier ones having passed.
MoveVerdict JudgeTree(const PracticeSession& session, const PracticeMove& move)
{
    const std::size_t at = session.CurrentStep();
    const Step& step = session.Steps().steps[at];
    const auto& d = std::get<FirstTaskStep>(step.detail);
    if (move.What == PracticeMove::Kind::NoneLeft) {
        if (step.kind == FirstStepKind::Stuck)
            return Right(step);
        // The recorded crossing edges of this step give the count in the message.
        return Wrong(VerdictKind::EdgeLeft,
            TrN("PracticeSession", "Not yet: %n edge still leaves the tree.|Not yet: %n edges still leave the tree.",
                nullptr, long(d.scanned.size())));
    }
    // Sorted ends allow the later comparison with the recorded edge, which expects its smaller end
    // in `i`.
    const int a = std::min(move.Vertices[0], move.Vertices[1]);
    const int b = std::max(move.Vertices[0], move.Vertices[1]);
    if (a == b)
        return Marked(Wrong(VerdictKind::NotAnEdge,
                          Format(Tr("PracticeSession", "%1 is a loop, and a tree has none."), { EdgeText(a, b) })),
            { a });
    const int w = session.Matrix()[a][b];
    if (w == 0)
        return Marked(Wrong(VerdictKind::NotAnEdge, NotAnEdgeText(a, b)), { a, b });
    // The tree before this step is rebuilt from vertex 1 and the earlier add steps. Marking both
    // ends is enough, as one of them was already in.
    std::array<bool, kMaxVertices + 1> tree {};
    tree[1] = true;
    for (std::size_t k = 0; k < at; ++k)
        if (session.Steps().steps[k].kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(session.Steps().steps[k].detail).edge;
            tree[e.i] = tree[e.j] = true;
        }
    // This must precede the general test below, which would catch the same edge with a plainer
    // message. A count of one means vertex 1 is still alone, so this answers only a first move.
    if (tree[a] == tree[b] && !tree[a] && std::count(tree.begin(), tree.end(), true) == 1 && LightestEdge(session, w)) {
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
    // The edge crosses, so a stuck step or a heavier recorded edge contradicts the matrix: steps
    // and graph do not match.
    if (step.kind != FirstStepKind::Add || w < e.weight)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    if (a == e.i && b == e.j)
        return Marked(Right(step), {}, { { a, b } });
    // With a recorded edge of weight 3, a crossing edge of weight 5 ends here, and both edges are
    // marked for comparison.
    if (w > e.weight)
        return Marked(Wrong(VerdictKind::Heavier,
                          Format(Tr("PracticeSession", "%1 is lighter than your %2."),
                              { Weighted(e.i, e.j, e.weight), Weighted(a, b, w) })),
            {}, { { e.i, e.j }, { a, b } });
    // Only an equal weight is left. The move counts as an alternative, and the mark goes to the
    // recorded edge, because that is the one the tree takes.
    return Marked(Verdict(MoveVerdict::Outcome::Alternative, VerdictKind::Tie,
                      Format(Tr("PracticeSession",
                                 "%1 is as light as %2, so Prim's method may add either; this course's rule adds the "
                                 "first in row order, %3, and that is the edge added."),
                          { Weighted(a, b, w), Weighted(e.i, e.j, e.weight), EdgeText(e.i, e.j) })),
        {}, { { e.i, e.j } });
}

} // namespace

const SessionRules* PrimPractice(PracticeMode mode)
{
    // The functions stand in the order of SessionRules' fields, so a new one must go in its
    // matching place.
    static constexpr SessionRules kSteps { TreeAsks, TreeAsk, TreeAnswer, TreeExpected, JudgeTree };
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
