#include "tutor/second_task_steps.h"

#include "model/CSecondTask.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kv {

namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

const std::vector<std::string>& Outline()
{
    static const std::vector<std::string> lines {
        "Decide the vertices in order 1, 2, ..., n, growing the partial solution <x1, ..., xk>.",
        "Leave vertex k out first (xk = 0).",
        "Later take it (xk = 1): its neighbours can no longer be taken.",
        "Enter a choice only when the partial solution can still end in a maximal independent set.",
        "With every vertex decided, the chosen set is a maximal independent set; its complement is a minimal "
        "support.",
        "Go back to the last vertex left out and take it instead.",
        "When no choice is left to go back to, every minimal support has been found.",
    };
    return lines;
}

class Recorder final : public SecondTaskObserver {
public:
    Recorder(const CStandartGraph& graph, int n)
        : graph_(graph)
        , n_(n)
    {
        Step start = MakeStep("start", 1);
        start.text = n_ == 0
            ? "The graph has no vertex, so there is nothing to decide and no support."
            : "Start with the empty partial solution < >: vertices 1 " + std::string(n_ == 2 ? "and " : "to ")
                + std::to_string(n_) + " are decided in order, each left out first and taken later.";
        if (n_ == 1)
            start.text = "Start with the empty partial solution < >: vertex 1 is the only one to decide.";
        result_.steps.push_back(std::move(start));
    }

    bool LeftOut(int v) override
    {
        if (Full())
            return false;
        decisions_.push_back({ v, false });
        Step step = MakeStep("leave", 2, v);
        Detail(step).vertex = v;
        step.marks.actedVertices = { v };
        step.text = "Vertex " + std::to_string(v) + " left out: " + Partial(step) + ", chosen " + Chosen(step) + ".";
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Taken(int v, bool onlyChoice) override
    {
        if (Full())
            return false;
        decisions_.push_back({ v, true });
        Step step = MakeStep("take", onlyChoice ? 4 : 3, v);
        Detail(step).vertex = v;
        Detail(step).onlyChoice = onlyChoice;
        step.marks.actedVertices = { v };
        std::vector<int> shut;
        for (int u = v + 1; u <= n_; ++u)
            if (graph_.Matrix[v][u] != 0 || graph_.Matrix[u][v] != 0) {
                shut.push_back(u);
                step.marks.lookedVertices.push_back(u);
                step.marks.lookedEdges.push_back({ v, u });
            }
        step.text = "Vertex " + std::to_string(v) + " taken"
            + (onlyChoice ? ", since leaving it out cannot end in a maximal independent set" : "") + ": "
            + Partial(step) + ", chosen " + Chosen(step);
        if (!shut.empty())
            step.text += "; " + std::string(shut.size() == 1 ? "its neighbour " : "its neighbours ")
                + VertexListText(shut) + " can no longer be taken";
        step.text += ".";
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Back(int v, bool canTake) override
    {
        if (Full())
            return false;
        while (!decisions_.empty() && decisions_.back().first >= v)
            decisions_.pop_back();
        Step step = MakeStep("back", 6, v - 1);
        Detail(step).vertex = v;
        Detail(step).canTake = canTake;
        step.marks.actedVertices = { v };
        step.text = "Back to vertex " + std::to_string(v) + " with " + Partial(step)
            + ": every set with it left out has been found; "
            + (canTake ? "next, take it." : "taking it cannot end in a maximal independent set, so go back further.");
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Found(const CSet& support, int index) override
    {
        if (Full())
            return false;
        Step step = MakeStep("found", 5, n_);
        SecondTaskStep& detail = Detail(step);
        for (int v = 1; v <= n_; ++v)
            if (support.Items[v] != 0)
                detail.support.push_back(v);
        detail.index = index;
        step.marks.actedVertices = detail.support;
        step.state.rows.push_back({ "Support " + std::to_string(index), VertexSetText(detail.support, kWhole) });
        step.text = "Every vertex is decided: " + VertexSetText(detail.chosen)
            + " is a maximal independent set, so minimal support " + std::to_string(index) + " is "
            + VertexSetText(detail.support) + ".";
        result_.steps.push_back(std::move(step));
        found_ = index;
        return true;
    }

    SolutionSteps Finish()
    {
        result_.task = 2;
        result_.outline = Outline();
        if (n_ == 0)
            return std::move(result_);
        decisions_.clear();
        Step done = MakeStep("done", 7);
        if (result_.capped)
            done.text = "Only the first " + std::to_string(kMaxSecondTaskSteps)
                + " steps are shown: the search goes on past here, and the report lists every minimal support.";
        else if (found_ == 0)
            done.text = "No choice is left: no maximal independent set exists, so the graph has no minimal support.";
        else
            done.text = "No choice is left: the search found " + CountText(found_, "maximal independent set")
                + ", so the graph has " + CountText(found_, "minimal support") + ".";
        done.state.rows.push_back({ "Supports found", std::to_string(found_) });
        result_.steps.push_back(std::move(done));
        return std::move(result_);
    }

private:
    static SecondTaskStep& Detail(Step& step) { return std::get<SecondTaskStep>(step.detail); }

    // The recorder keeps the last place free for the step that says the search goes on.
    bool Full()
    {
        if (result_.steps.size() + 1 < kMaxSecondTaskSteps)
            return false;
        result_.capped = true;
        return true;
    }

    // A step with the partial solution as it stands, x1..xk: every vertex below the lowest
    // undecided one is decided, left out, taken or shut out by a taken neighbour.
    Step MakeStep(const char* kind, int line, int k = 0) const
    {
        Step step;
        step.kind = kind;
        step.line = line;
        SecondTaskStep detail;
        detail.partial.assign(static_cast<std::size_t>(k), 0);
        for (const auto& [v, taken] : decisions_)
            if (taken) {
                detail.partial[static_cast<std::size_t>(v - 1)] = 1;
                detail.chosen.push_back(v);
            }
        step.marks.settledVertices = detail.chosen;
        for (int v = 1; v <= k; ++v)
            step.marks.labels.push_back({ v, std::to_string(detail.partial[static_cast<std::size_t>(v - 1)]) });
        step.state.headers = { "State", "Value" };
        step.state.rows.push_back({ "Partial solution", PartialText(detail.partial, kWhole) });
        step.state.rows.push_back({ "Chosen set", VertexSetText(detail.chosen, kWhole) });
        step.detail = std::move(detail);
        return step;
    }

    static std::string PartialText(const std::vector<int>& partial, std::size_t shown)
    {
        std::vector<std::string> items;
        items.reserve(partial.size());
        for (int x : partial)
            items.push_back(x == 1 ? "1" : "0");
        return items.empty() ? "< >" : "<" + ListText(items, shown) + ">";
    }

    static std::string Partial(Step& step) { return PartialText(Detail(step).partial, 30); }
    static std::string Chosen(Step& step) { return VertexSetText(Detail(step).chosen); }

    const CStandartGraph& graph_;
    int n_;
    SolutionSteps result_;
    // The decisions on the way down, in ascending vertex order: (vertex, taken).
    std::vector<std::pair<int, bool>> decisions_;
    int found_ = 0;
};

} // namespace

SolutionSteps RecordSecondTaskSteps(const CStandartGraph& graph)
{
    CSecondTask task;
    task.Reset();
    task.Graph = graph;
    task.Graph.Count = std::min<std::uint8_t>(graph.Count, kMaxVertices);
    Recorder recorder(task.Graph, task.Graph.Count);
    task.Observer = &recorder;
    task.Solve();
    return recorder.Finish();
}

} // namespace kv
