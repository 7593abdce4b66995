/*
 * Records a run of the solver as a list of explained steps. RecordFirstTaskSteps passes a Recorder
 * to the solver as its observer; the callbacks keep the tree and its crossing edges up to date,
 * and Took and Stuck each append a step. A step shows the state after it, which is known only once
 * later callbacks have come, so it stays open until the next step or Finish closes it. Finish must
 * follow the solve, since it reads the solved task.
 */
#include "tutor/tasks/prim/prim_steps.h"

#include "model/CFirstTask.h"
#include "platform/catalogue.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// Steps refer to these lines by number, counted from 1: start is 1, add 3, stuck 4 and done 6.
// Moving a line means changing those numbers too.
constexpr const char* kOutline[] = {
    KV_TR_NOOP("FirstTaskSteps",
        "Start with vertex 1 alone in the tree: this course's program grows the tree from vertex 1, while the task's "
        "description starts from the lightest edge of the whole graph; both give a tree of the same weight, by other "
        "steps."),
    KV_TR_NOOP("FirstTaskSteps", "Look at every edge with one end in the tree and the other outside it."),
    KV_TR_NOOP("FirstTaskSteps", "Add the lightest of them, the first in row order on a tie, with its outside end."),
    KV_TR_NOOP("FirstTaskSteps",
        "If no edge leaves the tree, the vertices left outside cannot be reached from vertex 1: stop."),
    KV_TR_NOOP("FirstTaskSteps", "Repeat from line 2 until every vertex is in the tree."),
    KV_TR_NOOP("FirstTaskSteps", "The weight of the tree is the sum of the weights of its edges."),
};

std::vector<std::string> Outline()
{
    std::vector<std::string> lines;
    for (const char* line : kOutline)
        lines.emplace_back(Tr("FirstTaskSteps", line));
    return lines;
}

class Recorder final : public FirstTaskObserver {
public:
    explicit Recorder(int n)
        : n_(n)
    {
        // For a graph with vertices the text stays empty here, because the edges leaving vertex 1
        // have not been reported yet; CloseLast writes it.
        Step start;
        start.kind = FirstStepKind::Start;
        start.line = 1;
        start.detail = FirstTaskStep {};
        if (n_ == 0)
            start.text = Tr("FirstTaskSteps", "The graph has no vertex, so there is no tree to grow.");
        result_.steps.push_back(std::move(start));
    }

    void Joined(int v) override
    {
        inTree_[v] = true;
        // Edges to `v` now have both ends in the tree and stop crossing. With 1-2 and 1-3
        // crossing, the joining of 2 leaves only 1-3.
        std::erase_if(crossing_, [v](const Crossing& c) { return c.outside == v; });
    }

    // `outside` is the end not yet in the tree. The solver decides whether the edge is the
    // lightest for that vertex; the recorder only keeps the latest one so flagged.
    void Looked(int outside, int i, int j, int weight, bool lightest) override
    {
        crossing_.push_back({ outside, { i, j, weight } });
        if (lightest)
            best_[outside] = { i, j, weight };
    }

    void Took(int i, int j, int weight) override
    {
        // The step before must be closed first: the new edge is not in `treeEdges_` yet, and that
        // step is still the last in the list.
        CloseLast();
        Step step = PassStep(FirstStepKind::Add, 3);
        auto& detail = std::get<FirstTaskStep>(step.detail);
        detail.edge = { i, j, weight };
        treeWeight_ += weight;
        treeEdges_.push_back({ i, j });
        // Replaces the weight set by PassStep, which did not include this edge yet.
        detail.treeWeight = treeWeight_;
        // Works only while the new vertex is still outside, so Took must come before its Joined.
        // With both ends in, this would always name `j`.
        const int joining = inTree_[i] ? j : i;

        // The edge taken is counted too, so only a count above 1 is a tie: weights 4, 4 and 7 with
        // a 4 taken give 2.
        int ties = 0;
        for (const WeightedEdge& e : detail.scanned)
            if (e.weight == weight)
                ++ties;
        const std::string pass = std::to_string(++passes_);
        const std::string edge = EdgeText(i, j);
        const std::string edgeWeight = std::to_string(weight);
        const std::string joins = std::to_string(joining);
        const std::string treeWeight = std::to_string(treeWeight_);
        if (detail.scanned.size() == 1)
            step.text = Format(Tr("FirstTaskSteps",
                                   "Pass %1: the only crossing edge, %2 (weight %3), brings in vertex %4, and the "
                                   "tree weighs %5."),
                { pass, edge, edgeWeight, joins, treeWeight });
        else if (ties > 1)
            step.text = Format(Tr("FirstTaskSteps",
                                   "Pass %1: of %6 crossing edges, %2 (weight %3) is the lightest, the first in row "
                                   "order of the %7 edges of that weight; it brings in vertex %4, and the tree weighs "
                                   "%5."),
                { pass, edge, edgeWeight, joins, treeWeight, std::to_string(detail.scanned.size()),
                    std::to_string(ties) });
        else
            step.text = Format(Tr("FirstTaskSteps",
                                   "Pass %1: of %6 crossing edges, %2 (weight %3) is the lightest; it brings in "
                                   "vertex %4, and the tree weighs %5."),
                { pass, edge, edgeWeight, joins, treeWeight, std::to_string(detail.scanned.size()) });
        step.marks.actedEdges.push_back({ i, j });
        step.marks.actedVertices.push_back(joining);
        // The edge taken is already marked as acted, so it is left out here. Its ends must come in
        // the same order as Looked gave them.
        for (const WeightedEdge& e : detail.scanned)
            if (e.i != i || e.j != j)
                step.marks.lookedEdges.push_back({ e.i, e.j });
        result_.steps.push_back(std::move(step));
        // Left open until the joining vertex and its edges have been reported.
        closed_ = false;
    }

    void Stuck() override
    {
        CloseLast();
        Step step = PassStep(FirstStepKind::Stuck, 4);
        std::vector<int> outside;
        for (int v = 1; v <= n_; ++v)
            if (!inTree_[v])
                outside.push_back(v);
        // The unreachable vertices are marked, as there is no edge to show.
        step.marks.lookedVertices = outside;
        // Finding nothing counts as a pass: after three added edges this is pass 4.
        step.text = Format(outside.size() == 1
                ? Tr("FirstTaskSteps",
                    "Pass %1: no edge leaves the tree, so vertex %2 cannot be reached from vertex 1 and stays outside "
                    "the tree.")
                : Tr("FirstTaskSteps",
                    "Pass %1: no edge leaves the tree, so vertices %2 cannot be reached from vertex 1 and stay outside "
                    "the tree."),
            { std::to_string(++passes_), VertexListText(outside) });
        result_.steps.push_back(std::move(step));
        closed_ = false;
        stuck_ = true;
    }

    // Ends the recording and moves the result out, so the recorder must not be used afterwards.
    SolutionSteps Finish(const CFirstTask& task)
    {
        CloseLast();
        closed_ = true;
        result_.task = 1;
        result_.outline = Outline();
        // Without vertices there is no tree to sum up, so the start step stands alone, with no
        // done step.
        if (n_ == 0) {
            result_.steps.resize(1);
            return std::move(result_);
        }
        Step done;
        done.kind = FirstStepKind::Done;
        done.line = 6;
        FirstTaskStep detail;
        detail.treeWeight = static_cast<int>(task.Tree.TotalWeight);
        done.detail = detail;
        // No later step will close this one, so its marks and table are filled in right here.
        SettleTree(done);
        const std::string weight = std::to_string(task.Tree.TotalWeight);
        // No edge means either a graph of one vertex or a vertex 1 that nothing leaves; the two
        // get different words.
        if (task.Tree.EdgeCount == 0)
            done.text = n_ == 1 ? Tr("FirstTaskSteps", "The tree is vertex 1 alone, of weight 0.")
                                : Tr("FirstTaskSteps", "The tree is vertex 1 alone, of weight 0: no edge leaves it.");
        else if (stuck_)
            done.text = Format(TrN("FirstTaskSteps",
                                   "The tree spans the vertices reachable from vertex 1: %n edge of total weight "
                                   "%1.|The tree spans the vertices reachable from vertex 1: %n edges of total weight "
                                   "%1.",
                                   nullptr, task.Tree.EdgeCount),
                { weight });
        else
            done.text = Format(TrN("FirstTaskSteps",
                                   "The tree spans the graph: %n edge of total weight %1.|The tree spans the graph: "
                                   "%n edges of total weight %1.",
                                   nullptr, task.Tree.EdgeCount),
                { weight });
        done.state = Table();
        result_.steps.push_back(std::move(done));
        return std::move(result_);
    }

private:
    struct Crossing {
        // Kept beside the edge so that Joined can drop edges by vertex without working out which
        // end is outside.
        int outside = 0;
        WeightedEdge edge;
    };

    // A step of a pass: the crossing edges it chooses from, in row order.
    Step PassStep(FirstStepKind kind, int line)
    {
        // Takes the crossing edges as they stand now, so it must run before the chosen edge's
        // vertex joins.
        Step step;
        step.kind = kind;
        step.line = line;
        FirstTaskStep detail;
        detail.scanned = ScannedNow();
        detail.treeWeight = treeWeight_;
        step.detail = std::move(detail);
        return step;
    }

    std::vector<WeightedEdge> ScannedNow() const
    {
        std::vector<WeightedEdge> scanned;
        scanned.reserve(crossing_.size());
        for (const Crossing& c : crossing_)
            scanned.push_back(c.edge);
        // Looked reports edges in the solver's order; sorting by `i`, then `j`, turns 2-4, 1-5,
        // 1-3 into 1-3, 1-5, 2-4.
        std::sort(scanned.begin(), scanned.end(),
            [](const WeightedEdge& a, const WeightedEdge& b) { return a.i != b.i ? a.i < b.i : a.j < b.j; });
        return scanned;
    }

    // The tree as it stands, settled: its vertices and its edges.
    void SettleTree(Step& step) const
    {
        for (int v = 1; v <= n_; ++v)
            if (inTree_[v])
                step.marks.settledVertices.push_back(v);
        step.marks.settledEdges = treeEdges_;
    }

    StepTable Table() const
    {
        StepTable table;
        table.headers = { std::string(Tr("FirstTaskSteps", "Vertex")), std::string(Tr("FirstTaskSteps", "In tree")),
            std::string(Tr("FirstTaskSteps", "Lightest crossing edge")) };
        // The column of lightest crossing edges would reveal the next move.
        table.givingAway = { 2 };
        table.rows.reserve(static_cast<std::size_t>(n_));
        const std::string_view yes = Tr("FirstTaskSteps", "yes");
        const std::string_view no = Tr("FirstTaskSteps", "no");
        for (int v = 1; v <= n_; ++v) {
            std::string lightest;
            // A vertex in the tree gets an empty cell and one with no crossing edge a dash. What
            // `best_` holds for vertices already in the tree is out of date but not read.
            if (!inTree_[v])
                lightest = best_[v].weight != 0
                    ? EdgeText(best_[v].i, best_[v].j) + " (" + std::to_string(best_[v].weight) + ")"
                    : "-";
            table.rows.push_back(TableRow(std::to_string(v), inTree_[v] ? yes : no, std::move(lightest)));
        }
        return table;
    }

    // The last step's state is the one after it, once the vertex it brought in has joined.
    void CloseLast()
    {
        // A closed step is not filled twice, which would double its marks. An empty graph has no
        // vertex 1 to mark.
        if (closed_ || n_ == 0)
            return;
        closed_ = true;
        Step& last = result_.steps.back();
        if (last.kind == FirstStepKind::Start) {
            auto& detail = std::get<FirstTaskStep>(last.detail);
            // By now vertex 1 has joined and its edges have been looked at, so the start step can
            // list and count them.
            detail.scanned = ScannedNow();
            last.marks.actedVertices = { 1 };
            for (const WeightedEdge& e : detail.scanned)
                last.marks.lookedEdges.push_back({ e.i, e.j });
            const auto leaving = static_cast<long>(detail.scanned.size());
            last.text = leaving == 0
                ? std::string(Tr("FirstTaskSteps", "Start the tree at vertex 1, of weight 0; no edge leaves it."))
                : TrN("FirstTaskSteps",
                    "Start the tree at vertex 1, of weight 0; %n edge leaves it.|Start the tree at vertex 1, of "
                    "weight 0; %n edges leave it.",
                    nullptr, leaving);
        }
        SettleTree(last);
        last.state = Table();
        // The picture shows the same moment as the table: beside each vertex still outside, the
        // weight of its lightest crossing edge once the step's vertex has joined.
        for (int v = 1; v <= n_; ++v)
            if (!inTree_[v] && best_[v].weight != 0)
                last.marks.labels.push_back({ v, std::to_string(best_[v].weight) });
        last.marks.labelsGiveAway = true;
    }

    int n_;
    SolutionSteps result_;
    // Indexed by vertex number from 1; slot 0 is unused.
    std::array<bool, kMaxVertices + 1> inTree_ {};
    // Weight 0 means that no crossing edge has been seen for the vertex.
    std::array<WeightedEdge, kMaxVertices + 1> best_ {};
    // One outside vertex can have several entries, one for each edge reported to it.
    std::vector<Crossing> crossing_;
    std::vector<StepEdge> treeEdges_;
    int treeWeight_ = 0;
    int passes_ = 0;
    // False while the last step waits for its state, the one after it.
    bool closed_ = false;
    // Tells Finish to speak of the reachable vertices and not of the whole graph.
    bool stuck_ = false;
};

} // namespace

SolutionSteps RecordFirstTaskSteps(const CStandartGraph& graph)
{
    CFirstTask task;
    Recorder recorder(graph.VertexCount());
    // The recorder is a local passed by pointer, and it outlives the solve.
    SolveOnCopy(task, graph, &recorder);
    return recorder.Finish(task);
}

} // namespace kv
