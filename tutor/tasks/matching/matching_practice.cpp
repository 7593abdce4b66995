/*
 * Decides which recorded steps the learner must answer and judges the answers. MatchingPractice
 * bundles the functions into one rules table for the session. Both the expected answer and the
 * verdict are read from the ThirdTaskStep detail of the current step. JudgePath returns at the
 * first test a path fails, and its later tests rely on what the earlier ones have established.
 */
#include "tutor/tasks/matching/matching_tutor.h"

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

// The greedy and labelling steps ask nothing. The two kinds asked are those that close an
// iteration, with a path flipped or with none left.
bool PathAsks(const Step& step, bool)
{
    return step.kind == ThirdStepKind::Augment || step.kind == ThirdStepKind::Maximal;
}

void PathAsk(const Step&, MoveRequest& request)
{
    // Both moves are offered whichever kind of step it is, so the request does not give away which
    // answer fits.
    request.Moves = { MoveKind::Path, MoveKind::NoneLeft };
    request.Prompt = Tr("PracticeSession",
        "Pick the vertices of an augmenting path, from a free first-part vertex to a free second-part vertex, or say "
        "that none is left.");
}

// The path is filled in only on Augment steps; a Maximal step has none, so its answer is that no
// path is left.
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

// The order of tests matters: length, direction, repeats, parts, edges, free ends, then
// alternation. The last ones read the path by position, which works only once the parts are known
// to alternate from a first-part start.
MoveVerdict JudgePath(const PracticeSession& session, const PracticeMove& move)
{
    const Step& step = session.Steps().steps[session.CurrentStep()];
    const auto& d = std::get<ThirdTaskStep>(step.detail);
    const bool augment = step.kind == ThirdStepKind::Augment;
    if (move.What == PracticeMove::Kind::NoneLeft) {
        // Saying that none is left is right only on a Maximal step. On an Augment step the
        // recorded path is shown as proof that one exists.
        if (!augment)
            return Right(step);
        return Marked(
            Wrong(VerdictKind::PathLeft,
                Format(Tr("PracticeSession", "An augmenting path is left: %1, from free vertex %2 to free vertex %3."),
                    { PathText(d.path), std::to_string(d.path.front()), std::to_string(d.path.back()) })),
            d.path, PathEdges(d.path));
    }
    std::vector<int> path = move.Vertices;
    // This comes first because the tests below read the path's front and back, which an empty list
    // does not have.
    if (path.size() < 2)
        return Marked(Wrong(VerdictKind::TooShort,
                          std::string(Tr("PracticeSession",
                              "A path needs two vertices at least: a free first-part and a free second-part vertex."))),
            path);
    // The parts are told apart by number alone: vertices 1 to FirstPart form the first part, and
    // higher numbers the second.
    const auto first = [&session](int v) { return v <= session.FirstPart(); };
    // A path entered from its far end is accepted: with a first part of 1 to 4, 6 1 5 2 is judged
    // as 2 5 1 6. Ends in the same part are left as they are for the test further down.
    if (!first(path.front()) && first(path.back()))
        std::reverse(path.begin(), path.end());
    // Vertex numbers index this array directly, so slot 0 stays unused and a number may not exceed
    // kMaxVertices.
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
    // Neighbours now alternate between the parts, so the ends share a part only when the number of
    // vertices is odd, as in 2 5 1. Past this test the path starts in the first part, ends in the
    // second and has an even length.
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
        // First-part vertices have the lower numbers, so the smaller end is the matrix row and the
        // larger the column.
        const int f = std::min(path[k], path[k + 1]);
        const int s = std::max(path[k], path[k + 1]);
        if (session.Matrix()[f][s] == 0)
            return Marked(Wrong(VerdictKind::NotAnEdge, NotAnEdgeText(f, s)), {}, { { f, s } });
    }
    // Partners come from the matching before the step, with 0 for a free vertex. The step's own
    // pairs already hold the flipped path, so by them both ends of the right answer would look
    // matched.
    std::array<int, kMaxVertices + 1> partner {};
    for (const StepEdge& p : d.pairsBefore) {
        partner[p.i] = p.j;
        partner[p.j] = p.i;
    }
    // The start is tested before the end, so when both are matched the verdict names the start.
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
    // A path that passes every test can be flipped to a larger matching, which contradicts a step
    // saying none is left. The steps and the graph then do not match, and the learner is not
    // blamed for it.
    if (!augment)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    // The comparison uses the path as turned round above, so the direction in which it was entered
    // does not matter.
    if (path == d.path)
        return Marked(Right(step), path, PathEdges(path));
    // Another augmenting path is an alternative and not a mistake. The marks show the recorded
    // path instead of the learner's, because the steps that follow continue from that one being
    // flipped.
    return Marked(Verdict(MoveVerdict::Outcome::Alternative, VerdictKind::OtherPath,
                      Format(Tr("PracticeSession",
                                 "%1 is an augmenting path too; labelling finds %2, and that is the path flipped."),
                          { PathText(path), PathText(d.path) })),
        d.path, PathEdges(d.path));
}

} // namespace

const SessionRules* MatchingPractice(PracticeMode mode)
{
    // The table is static, so the returned pointer stays valid. Modes other than Steps get null.
    static constexpr SessionRules kSteps { PathAsks, PathAsk, PathAnswer, PathExpected, JudgePath, true, true };
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
