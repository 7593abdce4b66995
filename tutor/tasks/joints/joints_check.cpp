/*
 * Judges a typed list of joints against the joints the solver finds. CheckJointsAnswer reads the
 * answer into a vertex mask, then solves the graph with FloodedComponents watching, so the counts
 * and pieces quoted in the messages come from the same run as the joints. Two mask differences
 * give the faults: first the listed vertices that are no joints, then the joints not listed.
 * Repeats become notes, not faults, and an unreadable answer returns before the graph is solved.
 */
#include "tutor/tasks/joints/joints_check.h"

#include "model/CFourthTask.h"
#include "model/CStandartGraph.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_check_parts.h"
#include "tutor/answer_text.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kv {

using namespace answer_check;

namespace {

// The components the method floods without each vertex (index 0: the whole graph), in the order
// it floods them.
class FloodedComponents final : public FourthTaskObserver {
public:
    std::array<std::vector<VertexMask>, kMaxVertices + 1> Parts;
    void Component(int removed, VertexMask vertices) override { Parts[std::size_t(removed)].push_back(vertices); }
    // The counts are read later as the sizes of the lists in Parts, so nothing is kept here.
    void Counted(int, int, bool) override { }
};

// Gives each vertex the mask of its neighbours. A nonzero entry in either direction makes both
// ends neighbours, and the diagonal is skipped, so a loop does not make a vertex its own
// neighbour.
Adjacency JointAdjacency(const CStandartGraph& graph, int n)
{
    Adjacency near {};
    for (int u = 1; u <= n; ++u)
        for (int v = 1; v <= n; ++v)
            if (u != v && graph.Matrix[u][v] != 0) {
                near[u] |= VertexBit(v);
                near[v] |= VertexBit(u);
            }
    return near;
}

} // namespace

AnswerVerdict CheckJointsAnswer(const CStandartGraph& graph, std::string_view answer)
{
    if (auto refused = RefusedEncoding(4, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 4;
    verdict.Capped = false;
    const int n = graph.VertexCount();
    VertexMask given = 0;
    std::array<std::uint64_t, kMaxVertices + 1> times {};
    std::vector<int> repeated;
    try {
        AnswerTokens tokens(answer);
        while (tokens.NextLine())
            for (AnswerToken token; tokens.Next(token);) {
                if (token.What == AnswerToken::Kind::Dash)
                    throw AnswerSyntaxError(token.Line, token.Column,
                        std::string(
                            Tr("AnswerCheck", "'-' has no place in a list of joints: list the vertices, as in 2 5")));
                // v indexes times and picks a bit of the mask, so it has to be a vertex of the
                // graph, 1 to n.
                const int v = AnswerVertex(token, n);
                // Testing for exactly 2 lists a vertex once however often it recurs: 3 5 3 3 puts
                // 3 in repeated once, while times[3] goes on to 3 for the note.
                if (++times[v] == 2)
                    repeated.push_back(v);
                given |= VertexBit(v);
            }
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(4, error);
    }
    for (const int v : repeated) {
        const std::uint64_t written = times[v];
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "Vertex %1 is written %2 time; it counts once.|Vertex %1 is written %2 "
                                           "times; it counts once.",
                                           nullptr, CountForm(written)),
            { std::to_string(v), GroupedCount(written) }));
    }

    // The method's own floods give the components without each vertex.
    CFourthTask task;
    FloodedComponents floods;
    SolveOnCopy(task, graph, &floods);
    VertexMask joints = 0;
    for (int v = 1; v <= n; ++v)
        if (task.Joints.Items[v] != 0)
            joints |= VertexBit(v);

    const Adjacency near = JointAdjacency(graph, n);
    const std::size_t base = floods.Parts[0].size();
    // Removing a vertex without neighbours lowers the count, so the count without v can be below
    // the base as well as equal to it.
    for (const int v : MaskVertices(given & ~joints)) {
        const std::size_t without = floods.Parts[std::size_t(v)].size();
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotAJoint, { v }, {},
            Format(TrN("AnswerCheck",
                       "Vertex %1 is not a joint: without it the graph has %n component, and with it %2; a joint is a "
                       "vertex whose removal raises the count.|Vertex %1 is not a joint: without it the graph has %n "
                       "components, and with it %2; a joint is a vertex whose removal raises the count.",
                       nullptr, long(without)),
                { std::to_string(v), std::to_string(base) }),
            0 });
    }
    for (const int v : MaskVertices(joints & ~given)) {
        std::vector<std::string> pieces;
        // Only pieces that touch a neighbour of v come from its own component. With edges 1-2, 2-3
        // and 4-5, removing 2 leaves {1}, {3} and {4, 5}; the message names the first two, as {4,
        // 5} was apart already.
        for (const VertexMask part : floods.Parts[std::size_t(v)])
            if ((part & near[v]) != 0)
                pieces.push_back(SetName(part));
        verdict.Faults.push_back(AnswerFault { VerdictKind::Missing, { v }, {},
            Format(
                Tr("AnswerCheck", "Vertex %1 is a joint and is not listed: removing it splits its component into %2."),
                { std::to_string(v), AndListText(pieces) }),
            0 });
    }
    // No joint and no fault together mean that the answer listed no vertex, so this note confirms
    // an empty answer.
    if (verdict.Faults.empty() && joints == 0)
        verdict.Notes.emplace_back(Tr(
            "AnswerCheck", "The graph has no joint: removing any one vertex leaves no more components than before."));
    return verdict;
}

} // namespace kv
