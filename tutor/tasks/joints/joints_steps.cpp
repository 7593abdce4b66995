/*
 * Turns a run of the joints solver into the steps a learner reads. While the solver works, it
 * reports to Recorder: Component collects the components of one flood, and Counted closes that
 * flood into a step with its text, marks and table. The report for the whole graph has to come
 * first, since later texts quote its count. Verdicts build up from step to step, so each table
 * shows what is known so far. RecordFourthTaskSteps runs the solver and takes the result once at
 * the end.
 */
#include "tutor/tasks/joints/joints_steps.h"

#include "model/CFourthTask.h"
#include "platform/catalogue.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <cstdint>

namespace kv {

namespace {

constexpr const char* kOutline[] = {
    KV_TR_NOOP("FourthTaskSteps", "Count the components of the whole graph: the base count."),
    KV_TR_NOOP("FourthTaskSteps", "Remove the next vertex r, r = 1, ..., n, with its edges."),
    KV_TR_NOOP(
        "FourthTaskSteps", "Count the components of what is left, flooding from the lowest vertex not yet reached."),
    KV_TR_NOOP(
        "FourthTaskSteps", "If there are more components than the base count, r is a joint; otherwise it is not."),
    KV_TR_NOOP("FourthTaskSteps", "Put r back and go on with the next vertex."),
};

std::vector<std::string> Outline()
{
    std::vector<std::string> lines;
    for (const char* line : kOutline)
        lines.emplace_back(Tr("FourthTaskSteps", line));
    return lines;
}

// What the table says of a vertex in its last column.
enum class Tested : std::uint8_t { NotYet, NotAJoint, Joint };

class Recorder final : public FourthTaskObserver {
public:
    Recorder(const CStandartGraph& graph, int n)
        : graph_(graph)
        , n_(n)
        , verdict_(static_cast<std::size_t>(n) + 1, Tested::NotYet)
        , yes_(Tr("FourthTaskSteps", "yes"))
        , no_(Tr("FourthTaskSteps", "no"))
        , removed_(Tr("FourthTaskSteps", "removed"))
    {
    }

    // The removed vertex is ignored here because Counted names it when the flood is over.
    void Component(int, VertexMask vertices) override { components_.push_back(MaskVertices(vertices)); }

    // Builds one step from the components gathered since the last call. On the path 1-2-3 the base
    // step finds one component; removing 2 leaves {1} and {3}, and 2 is more than 1, so the step
    // calls vertex 2 a joint.
    void Counted(int removed, int count, bool joint) override
    {
        Step step;
        step.line = removed == 0 ? 1 : 4;
        step.kind = removed == 0 ? FourthStepKind::Base : FourthStepKind::Remove;
        FourthTaskStep detail;
        detail.vertex = removed;
        detail.joint = joint;
        std::vector<std::string> sets;
        for (const auto& c : components_)
            sets.push_back(VertexSetText(c));
        const std::string listed = ListText(sets, 6);
        const std::string vertex = std::to_string(removed);
        if (removed == 0) {
            base_ = count;
            if (n_ == 0)
                step.text = Tr("FourthTaskSteps", "The graph has no vertex: no component, and no vertex to remove.");
            else
                step.text = Format(TrN("FourthTaskSteps",
                                       "The whole graph has %n component: %1; this is the base count.|The whole graph "
                                       "has %n components: %1; this is the base count.",
                                       nullptr, count),
                    { listed });
        } else {
            // Set before the table is built below, so the row of the removed vertex already shows
            // this step's verdict.
            verdict_[static_cast<std::size_t>(removed)] = joint ? Tested::Joint : Tested::NotAJoint;
            const std::string baseCount = std::to_string(base_);
            // No component is left only when the one vertex is removed, which is then no joint.
            if (count == 0)
                step.text = Format(Tr("FourthTaskSteps",
                                       "Without vertex %1: no component, not more than the base count %2, so vertex "
                                       "%1 is not a joint."),
                    { vertex, baseCount });
            else if (joint)
                step.text = Format(TrN("FourthTaskSteps",
                                       "Without vertex %1: %n component (%2), more than the base count %3, so vertex "
                                       "%1 is a joint.|Without vertex %1: %n components (%2), more than the base "
                                       "count %3, so vertex %1 is a joint.",
                                       nullptr, count),
                    { vertex, listed, baseCount });
            else
                step.text = Format(TrN("FourthTaskSteps",
                                       "Without vertex %1: %n component (%2), not more than the base count %3, so "
                                       "vertex %1 is not a joint.|Without vertex %1: %n components (%2), not more "
                                       "than the base count %3, so vertex %1 is not a joint.",
                                       nullptr, count),
                    { vertex, listed, baseCount });
            step.marks.actedVertices = { removed };
            // An entry in either direction counts as an edge, and the smaller end is written
            // first: removing 3 with neighbours 1 and 5 marks {1, 3} and {3, 5}. Each u comes up
            // once, so no edge is marked twice.
            for (int u = 1; u <= n_; ++u)
                if (u != removed && (graph_.Matrix[removed][u] != 0 || graph_.Matrix[u][removed] != 0))
                    step.marks.actedEdges.push_back({ std::min(u, removed), std::max(u, removed) });
        }

        // Component numbers start at 1 in the order of the floods. The 0 stays for a vertex in no
        // component, which is the removed one, and its row shows a word instead.
        std::vector<int> number(static_cast<std::size_t>(n_) + 1, 0);
        for (std::size_t c = 0; c < components_.size(); ++c)
            for (int v : components_[c]) {
                number[static_cast<std::size_t>(v)] = static_cast<int>(c) + 1;
                step.marks.labels.push_back({ v, std::to_string(c + 1) });
            }
        // The labels were added component by component: {1, 3} and {2} give 1, 3, 2, which the
        // sort turns into vertex order.
        std::sort(step.marks.labels.begin(), step.marks.labels.end(),
            [](const VertexLabel& a, const VertexLabel& b) { return a.vertex < b.vertex; });
        step.state.headers = TableRow(
            Tr("FourthTaskSteps", "Vertex"), Tr("FourthTaskSteps", "Component"), Tr("FourthTaskSteps", "Joint"));
        step.state.rows.reserve(static_cast<std::size_t>(n_));
        // Marks every joint found up to now as settled, not just this step's. In the base step
        // removed is 0, so no row reads as removed, and the last column is empty throughout.
        for (int v = 1; v <= n_; ++v) {
            const auto at = static_cast<std::size_t>(v);
            if (verdict_[at] == Tested::Joint)
                step.marks.settledVertices.push_back(v);
            const std::string_view said = verdict_[at] == Tested::Joint ? yes_
                : verdict_[at] == Tested::NotAJoint                     ? no_
                                                                        : std::string_view {};
            step.state.rows.push_back(
                TableRow(std::to_string(v), v == removed ? std::string(removed_) : std::to_string(number[at]), said));
        }
        // The components are handed over last, after the text, labels and numbers have read them.
        // A moved-from vector has no promised content, so the clear is what makes the next flood
        // start empty.
        detail.components = std::move(components_);
        components_.clear();
        step.detail = std::move(detail);
        result_.steps.push_back(std::move(step));
    }

    // Moves the steps out, so it is to be called once, after the solver has finished.
    SolutionSteps Take()
    {
        result_.task = 4;
        result_.outline = Outline();
        return std::move(result_);
    }

private:
    // Kept by reference for the edges of the removed vertex, so the graph has to outlive the
    // recorder.
    const CStandartGraph& graph_;
    int n_;
    SolutionSteps result_;
    // Components of the flood in progress, emptied at the end of each Counted.
    std::vector<std::vector<int>> components_;
    // Indexed by vertex, with slot 0 unused; entries are kept between steps.
    std::vector<Tested> verdict_;
    // The table's words, looked up once: every step has a row for every vertex.
    std::string_view yes_;
    // Being views, these words rely on the catalogue's text staying in place while the recorder
    // works.
    std::string_view no_;
    std::string_view removed_;
    // Count of the whole graph, set by the call with removed 0 and quoted by the later ones.
    int base_ = 0;
};

} // namespace

SolutionSteps RecordFourthTaskSteps(const CStandartGraph& graph)
{
    CFourthTask task;
    Recorder recorder(graph, graph.VertexCount());
    // The recorder is filled during this call, so its result is complete only when the call
    // returns.
    SolveOnCopy(task, graph, &recorder);
    return recorder.Take();
}

} // namespace kv
