/*
 * Scans the upper triangle of a general graph's matrix row by row and turns that order into
 * recorded steps, practice verdicts and reasons. RecordSteps stores each edge in its step's marks,
 * and the practice functions and WhyReasons read it back from there instead of scanning again.
 * CheckAnswer stands apart: it recounts the matrix and compares totals. The tutor holds no state,
 * so one const object can be shared.
 */
#include "count_edges_task.h"

#include "model/CStandartGraph.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"
#include "tutor/practice_verdicts.h"
#include "tutor/step_legend.h"
#include "tutor/step_text.h"
#include "tutor/why_question.h"

#include <array>
#include <charconv>
#include <string>

namespace kv::test {

namespace {

// The values index kCodes, so both must keep the same order: Count is 0 and reads "count", Done is
// 1 and reads "done".
enum class CountKind : std::uint8_t { Count, Done };
constexpr std::array<std::string_view, 2> kCodes { "count", "done" };

StepKind Kind(CountKind kind)
{
    return StepKind(kCountEdgesTask, static_cast<std::uint8_t>(kind));
}

int EdgeCount(const CBaseGraph& graph)
{
    int count = 0;
    // Vertices are numbered from 1. Starting j at i counts an edge stored at both [i][j] and
    // [j][i] once.
    for (int i = 1; i <= graph.VertexCount(); ++i)
        for (int j = i; j <= graph.VertexCount(); ++j)
            count += graph.Matrix[i][j] != 0 ? 1 : 0;
    return count;
}

// Done must not be asked: it carries no acted edge, and Answer and Judge call front(), which is
// undefined on an empty list.
bool Asks(const Step& step, bool)
{
    return step.kind == Kind(CountKind::Count);
}

void Ask(const Step&, MoveRequest& request)
{
    request.Moves = { PracticeMove::Kind::Edge };
    request.Prompt = "Name the edge counted next, in row order.";
}

PracticeMove Answer(const Step& step)
{
    const StepEdge& e = step.marks.actedEdges.front();
    return PracticeMove::Edge(e.i, e.j);
}

std::string Expected(int)
{
    return "This step asks for an edge.";
}

MoveVerdict Judge(const PracticeSession& session, const PracticeMove& move)
{
    const Step& step = session.Steps().steps[session.CurrentStep()];
    const StepEdge& e = step.marks.actedEdges.front();
    // Puts the smaller end first, as RecordSteps does, so a move 3-1 equals the step's edge 1-3.
    const StepEdge named { std::min(move.Vertices[0], move.Vertices[1]), std::max(move.Vertices[0], move.Vertices[1]) };
    if (named == e)
        return practice::Right(step);
    return practice::Marked(
        practice::Wrong(VerdictKind::NotNext, "Edge " + EdgeText(e.i, e.j) + " comes first."), {}, { named });
}

constexpr LegendMeaning kLegend[] = { { MarkRole::Acted, "edge counted", nullptr } };

constexpr SessionRules kRules { Asks, Ask, Answer, Expected, Judge };
constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Edge, {}, {}, {}, {}, {}, "", "" };

class CountEdges final : public TaskTutor {
public:
    int Number() const override { return kCountEdgesTask; }
    bool Bipartite() const override { return false; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override
    {
        // A bipartite graph ends here with std::invalid_argument, before any step is recorded.
        const CStandartGraph& general = GeneralGraph(graph);
        SolutionSteps steps;
        steps.task = kCountEdgesTask;
        steps.outline = { "Count the edges one at a time, in row order." };
        int counted = 0;
        for (int i = 1; i <= general.VertexCount(); ++i)
            for (int j = i; j <= general.VertexCount(); ++j)
                if (general.Matrix[i][j] != 0) {
                    // The increment runs while the text is built, so the number includes this
                    // edge: with edges 1-2, 1-3, 2-3 and 3-4, the last text is "Edge 3-4 counted:
                    // 4 so far."
                    Step step { "Edge " + EdgeText(i, j) + " counted: " + std::to_string(++counted) + " so far.",
                        Kind(CountKind::Count), 1, {}, {}, PlainStep {} };
                    step.marks.actedEdges = { { i, j } };
                    steps.steps.push_back(std::move(step));
                }
        // Added even when no edge was found, so the steps are never empty. It has no marks and
        // therefore needs no legend.
        steps.steps.push_back(
            { "The graph has " + std::to_string(counted) + " edges.", Kind(CountKind::Done), 2, {}, {}, PlainStep {} });
        return steps;
    }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        const int edges = EdgeCount(GeneralGraph(graph));
        AnswerVerdict verdict;
        verdict.Task = kCountEdgesTask;
        int said = 0;
        const auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), said);
        // Text that doesn't start with a number, such as "four", and a number too large for int
        // are unreadable rather than wrong; "3" for four edges is readable and gets a fault.
        if (error != std::errc() || end == answer.data()) {
            verdict.Readable = false;
            verdict.Line = verdict.Column = 1;
            verdict.Reason = "the answer is one number";
        } else if (said != edges) {
            verdict.Faults.push_back({ VerdictKind::Missing, {}, {}, "The graph has another number of edges." });
        }
        return verdict;
    }
    std::string_view AnswerHint() const override { return "The number of edges."; }
    std::string_view MoveHint() const override { return "a move names an edge, such as 1-2"; }
    bool HasSupports() const override { return false; }
    bool Weighted() const override { return false; }
    std::span<const std::string_view> StepKindCodes() const override { return kCodes; }
    const MoveGrammar& Moves() const override { return kMoves; }
    const SessionRules* Practice(PracticeMode mode) const override
    {
        // Null means the mode is not offered: a PracticeSession in Supports mode throws for this
        // task.
        return mode == PracticeMode::Steps ? &kRules : nullptr;
    }
    const PracticeRules* InputRules(PracticeMode) const override { return nullptr; }
    std::span<const LegendMeaning> Legend() const override { return kLegend; }
    std::vector<WhyReason> WhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt) const override
    {
        const Step& step = session.Steps().steps[s];
        if (step.kind != Kind(CountKind::Count))
            return {};
        const StepEdge& e = step.marks.actedEdges.front();
        prompt = "Why is " + EdgeText(e.i, e.j) + " counted next?";
        // The right reason comes first and carries no misconception; WhyAsked moves its place with
        // the step.
        return { { "It is the next edge in row order.", std::nullopt },
            { "It is the lightest edge left.", Misconception::KruskalOrder },
            { "It touches the edge counted last.", Misconception::NearestNeighbour } };
    }
};

} // namespace

const TaskTutor& CountEdgesTutor()
{
    // Built on the first call and alive until the program ends, so the address kept by the tutor
    // table stays valid.
    static const CountEdges tutor;
    return tutor;
}

} // namespace kv::test
