/*
 * Runs practice on the recorded steps of the joints method, one verdict for each removed vertex.
 * JointAsks picks the steps to ask about, JointAsk words the request, JointAnswer gives the right
 * move and JudgeJoint marks the learner's. They all read the FourthTaskStep kept in the step, so
 * nothing is solved again, and JointsPractice bundles them for the session.
 */
#include "tutor/tasks/joints/joints_tutor.h"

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

bool JointAsks(const Step& step, bool)
{
    // The base count is no decision about a vertex, so that step is not asked.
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

MoveVerdict JudgeJoint(const PracticeSession& session, const PracticeMove& move)
{
    const Step& step = session.Steps().steps[session.CurrentStep()];
    const auto& d = std::get<FourthTaskStep>(step.detail);
    const int v = d.vertex;
    const std::string vertex = std::to_string(v);
    const int named = move.Vertices[0];
    // The vertex is checked before the verdict: a right verdict on another vertex is still a wrong
    // move. The mark goes on the vertex that was due, not on the one named.
    if (named != v)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(Tr("PracticeSession", "Vertex %1 is removed next, not vertex %2."),
                              { vertex, std::to_string(move.Vertices[0]) })),
            { v });
    if (move.Yes == d.joint)
        return Marked(Right(step), { v });
    // The first recorded step has to be the base count, since its components are the whole
    // graph's. If the graph has 1 component and 2 without the vertex, answering "not a joint" gets
    // IsAJoint and both counts.
    const auto& base = std::get<FourthTaskStep>(session.Steps().steps.front().detail).components;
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

} // namespace

const SessionRules* JointsPractice(PracticeMode mode)
{
    static constexpr SessionRules kSteps { JointAsks, JointAsk, JointAnswer, JointExpected, JudgeJoint };
    return mode == PracticeMode::Steps ? &kSteps : nullptr;
}

} // namespace kv
