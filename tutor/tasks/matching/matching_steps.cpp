/*
 * Turns a run of the matching solver into a list of explained steps with text, picture marks and a
 * state table. RecordThirdTaskSteps passes a Recorder to the solver as its observer, and the
 * solver's calls drive it. Greedy sets the first matching; then in each iteration Label calls
 * gather labels, Labelled turns them into level steps, and either Labelled adds the closing
 * Maximal step or Augmented records the flip. The current matching, labels and iteration count are
 * kept between calls, so the calls must come in that order. Take hands over the result at the end.
 */
#include "tutor/tasks/matching/matching_steps.h"

#include "model/CThirdTask.h"
#include "platform/catalogue.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"

#include <algorithm>

namespace kv {

namespace {

std::vector<std::string> Outline()
{
    return {
        std::string(
            Tr("ThirdTaskSteps", "Greedy pass: each first-part vertex in turn takes its lowest free neighbour.")),
        std::string(Tr("ThirdTaskSteps", "Label 1 every first-part vertex that is still free.")),
        std::string(Tr("ThirdTaskSteps",
            "From the vertices of level k, label k + 1 the unlabelled vertices reached along an unmatched edge from "
            "the first part or a matched edge from the second part; a free second-part vertex reaches the sink.")),
        std::string(Tr("ThirdTaskSteps",
            "If the sink is labelled, walk back from it through the lowest vertex of each level: an augmenting path.")),
        std::string(Tr("ThirdTaskSteps",
            "Flip the path: its unmatched edges join the matching and its matched edges leave it; go back to line 2.")),
        std::string(Tr("ThirdTaskSteps",
            "If the sink is not labelled, the matching is largest: the unlabelled first-part vertices and the labelled "
            "second-part vertices cover every edge and are as many as the matching's edges.")),
    };
}

std::string PairsText(const std::vector<StepEdge>& pairs)
{
    std::vector<std::string> texts;
    texts.reserve(pairs.size());
    for (const StepEdge& p : pairs)
        texts.push_back(EdgeText(p.i, p.j));
    return ListText(texts);
}

// "5", "5 and 7", "1, 5 and 7": every item named, the last joined as the language joins it.
std::string AndList(const std::vector<std::string>& items)
{
    // Short lists return early, because taking the last item off an empty list would step before
    // its beginning.
    if (items.size() <= 1)
        return items.empty() ? std::string() : items.front();
    const std::vector<std::string> head(items.begin(), items.end() - 1);
    return Format(Tr("ThirdTaskSteps", "%1 and %2"), { ListText(head, head.size()), items.back() });
}

std::string Number(int value)
{
    return std::to_string(value);
}

// One level of a labelling as its step shows it.
struct Level {
    // The label number that this level's vertices share; level 1 holds the free first-part
    // vertices.
    int level = 0;
    // The vertices in the order they were labelled, each with the vertex its label came from, or 0
    // when it came from none.
    std::vector<LabelOrigin> labelled;
    // The free second-part vertex that labels the sink at this level's end, 0 when none does.
    int sinkFrom = 0;
};

class Recorder final : public ThirdTaskObserver {
public:
    Recorder(const CSharedGraph& graph, int n, int first)
        : graph_(graph)
        , n_(n)
        , first_(first)
    {
    }

    // Expected once, before any labelling: it fills the matching that later steps start from, and
    // the labels are still empty.
    void Greedy(const NodeRow& matched) override
    {
        // Only first-part entries are read, so each pair is taken once and with its lower vertex
        // first. The other code here relies on that order when it looks edges up.
        for (int i = 1; i <= first_; ++i)
            if (matched[i] != 0)
                pairs_.push_back({ i, matched[i] });
        Step step = MakeStep(ThirdStepKind::Greedy, 1);
        for (const StepEdge& p : pairs_) {
            step.marks.actedEdges.push_back(p);
            step.marks.actedVertices.push_back(p.i);
            step.marks.actedVertices.push_back(p.j);
        }
        std::sort(step.marks.actedVertices.begin(), step.marks.actedVertices.end());
        if (n_ == 0)
            step.text = Tr("ThirdTaskSteps", "The graph has no vertex, so the matching is empty.");
        else if (pairs_.empty())
            step.text = Tr("ThirdTaskSteps",
                "Greedy pass: no first-part vertex has a free neighbour, so the matching starts empty.");
        else
            step.text = Format(TrN("ThirdTaskSteps",
                                   "Greedy pass: each first-part vertex takes its lowest free neighbour, giving %n "
                                   "pair: %1.|Greedy pass: each first-part vertex takes its lowest free neighbour, "
                                   "giving %n pairs: %1.",
                                   nullptr, long(pairs_.size())),
                { PairsText(pairs_) });
        // The matching before the greedy pass is empty.
        Finish(step, {});
    }

    // Labels are only collected here. A level's step needs all its vertices, and whether the sink
    // is reached is known only when Labelled is called.
    void Label(int node, int level, int from) override { put_.push_back({ node, level, from }); }

    // Ends one labelling pass, where a nonzero reached means that the sink was labelled. The count
    // goes up first because the texts of the level steps quote it, so the first pass is iteration
    // 1.
    void Labelled(const NodeRow& label, int reached) override
    {
        ++iterations_;
        RecordLevels(reached != 0);
        // The collected labels are dropped once recorded; otherwise the next iteration would show
        // them again.
        put_.clear();
        // The labels are read again from the solver's finished row, in vertex order and without
        // the sink, whose number is above n. They stay in place for the Maximal step here or for
        // the flip step in Augmented.
        labels_.clear();
        for (int v = 1; v <= n_; ++v)
            if (label[v] != 0)
                labels_.push_back({ v, Number(label[v]) });
        // With the sink reached, the iteration's last step is left to Augmented.
        if (reached != 0)
            return;
        Step step = MakeStep(ThirdStepKind::Maximal, 6);
        // A vertex joins the cover when it is in the first part and unlabelled, or in the second
        // part and labelled. With first part 1 and 2, edges 1-3 and 2-3 and matching 1-3, the
        // labels reach 2, 3 and 1, so the cover is 3 alone: one vertex for one matched edge.
        std::vector<int> cover;
        for (int v = 1; v <= n_; ++v)
            if ((v <= first_) == (label[v] == 0))
                cover.push_back(v);
        step.marks.foundVertices = cover;
        if (pairs_.empty())
            step.text = Format(Tr("ThirdTaskSteps",
                                   "Iteration %1: the labels do not reach the sink and the graph has no edge, so the "
                                   "empty matching is largest."),
                { Number(iterations_) });
        else
            step.text = Format(TrN("ThirdTaskSteps",
                                   "Iteration %1: the labels do not reach the sink, so the matching of %n edge is "
                                   "largest: the unlabelled first-part and labelled second-part vertices %2 cover "
                                   "every edge and are as many.|Iteration %1: the labels do not reach the sink, so "
                                   "the matching of %n edges is largest: the unlabelled first-part and labelled "
                                   "second-part vertices %2 cover every edge and are as many.",
                                   nullptr, long(pairs_.size())),
                { Number(iterations_), VertexSetText(cover) });
        // The cover is moved away here, so this must follow the text and the marks, which still
        // read it.
        std::get<ThirdTaskStep>(step.detail).cover = std::move(cover);
        // The closing step changes no pair, so the matching is the same before and after it.
        Finish(step, pairs_);
    }

    void Augmented(const NodeRow& path, int reached, const NodeTable& blocked) override
    {
        // The old matching is copied before it is rebuilt, because it tells which path edges leave
        // and is stored as the matching before the step.
        const std::vector<StepEdge> before = pairs_;
        pairs_.clear();
        // The flipped matching is read from the solver's table and not worked out from the path:
        // an edge of the graph marked 1 there counts as matched. The loops give the pairs in
        // ascending order with the first-part vertex first.
        for (int i = 1; i <= first_; ++i)
            for (int j = first_ + 1; j <= n_; ++j)
                if (graph_.Matrix[i][j] != 0 && blocked[i][j] == 1)
                    pairs_.push_back({ i, j });
        Step step = MakeStep(ThirdStepKind::Augment, 5);
        auto& detail = std::get<ThirdTaskStep>(step.detail);
        // The path is stored from index 1 to reached. Its first vertex has no edge behind it, so
        // edges are taken from the second vertex on.
        for (int k = 1; k <= reached; ++k) {
            const int v = path[k];
            detail.path.push_back(v);
            step.marks.actedVertices.push_back(v);
            if (k == 1)
                continue;
            // The path's edges that were matched leave the matching; the others join it.
            const StepEdge edge { std::min<int>(v, path[k - 1]), std::max<int>(v, path[k - 1]) };
            // For path 2 5 1 6 with 1-5 matched before, edge 1-5 leaves while 2-5 and 1-6 join, so
            // the matching grows by one pair.
            const bool matched = std::find(before.begin(), before.end(), edge) != before.end();
            (matched ? step.marks.leavingEdges : step.marks.joiningEdges).push_back(edge);
        }
        step.text = Format(TrN("ThirdTaskSteps",
                               "Iteration %1: the labels reach the sink along the path %2; flipping it gives %n "
                               "pair: %3.|Iteration %1: the labels reach the sink along the path %2; flipping it "
                               "gives %n pairs: %3.",
                               nullptr, long(pairs_.size())),
            { Number(iterations_), VertexListText(detail.path), PairsText(pairs_) });
        Finish(step, before);
    }

    // Moves the result out, so it is to be called once, after the solver has finished.
    SolutionSteps Take()
    {
        result_.task = 3;
        result_.outline = Outline();
        // For a graph without vertices only the greedy step is kept, whose text already says that
        // the matching is empty.
        if (n_ == 0)
            result_.steps.resize(std::min<std::size_t>(result_.steps.size(), 1));
        return std::move(result_);
    }

private:
    // One Label call, held until Labelled ends the pass. The node may be the sink, numbered n + 1.
    struct Put {
        int node;
        int level;
        int from;
    };

    // The iteration's labels a level at a time, as they were put: level 1, then each further level
    // up to the one that reaches the sink or, when `reached` is false, the first that puts no label.
    // A sink labelled with no other label of its level is told with the level before.
    void RecordLevels(bool reached)
    {
        // The sink takes the number after the last vertex, so it is never mixed up with a vertex
        // of the graph.
        const int sink = n_ + 1;
        std::vector<Level> levels;
        for (const Put& put : put_) {
            // A new level opens when the number differs from the one before, so the labels must
            // have been put level by level; a level that came back later would be split in two.
            if (levels.empty() || levels.back().level != put.level)
                levels.push_back({ put.level, {}, 0 });
            if (put.node == sink)
                levels.back().sinkFrom = put.from;
            else
                levels.back().labelled.push_back({ put.node, put.from });
        }
        // When no first-part vertex is free, no label of level 1 was put. An empty level 1 is
        // added so that the iteration still opens with a step saying so.
        if (levels.empty() || levels.front().level != 1)
            levels.insert(levels.begin(), { 1, {}, 0 });
        // A last level without vertices holds the sink alone. If 6 was labelled at level 4 and the
        // sink at level 5 from 6, level 4 takes over sinkFrom = 6 and level 5 is dropped.
        if (levels.size() > 1 && levels.back().labelled.empty()) {
            levels[levels.size() - 2].sinkFrom = levels.back().sinkFrom;
            levels.pop_back();
        }
        // A failed search ends with an empty level, which tells the learner that nothing more can
        // be labelled. It is not added when level 1 is itself empty, as that step already says
        // that nothing is labelled.
        if (!reached && !levels.back().labelled.empty())
            levels.push_back({ levels.back().level + 1, {}, 0 });

        // The previous iteration's labels go first. The list then grows one level at a time, so
        // each step shows the labels up to its own level and none from later ones.
        labels_.clear();
        for (const Level& level : levels) {
            for (const LabelOrigin& l : level.labelled)
                labels_.push_back({ l.vertex, Number(level.level) });
            // Each level is appended behind the earlier ones, so the whole list is sorted again to
            // keep it in vertex order.
            std::sort(labels_.begin(), labels_.end(),
                [](const VertexLabel& a, const VertexLabel& b) { return a.vertex < b.vertex; });
            RecordLevel(level);
        }
    }

    void RecordLevel(const Level& level)
    {
        const bool free = level.level == 1;
        Step step = MakeStep(free ? ThirdStepKind::LabelFree : ThirdStepKind::LabelLevel, free ? 2 : 3);
        auto& detail = std::get<ThirdTaskStep>(step.detail);
        detail.level = level.level;
        detail.labelled = level.labelled;
        detail.sinkFrom = level.sinkFrom;
        std::vector<std::string> items;
        for (const LabelOrigin& l : level.labelled) {
            // A label with an origin also marks the edge it came along, lower vertex first, and is
            // written as in "5 from 2". Free vertices have no origin and are listed by number
            // alone.
            if (l.from != 0) {
                step.marks.lookedEdges.push_back({ std::min(l.vertex, l.from), std::max(l.vertex, l.from) });
                items.push_back(Format(Tr("ThirdTaskSteps", "%1 from %2"), { Number(l.vertex), Number(l.from) }));
            } else {
                items.push_back(Number(l.vertex));
            }
        }
        // Beyond level 1, the part of the level's first vertex picks the wording for the whole
        // level: second-part vertices were reached along unmatched edges, first-part ones back
        // along matched edges.
        const std::string number = Number(level.level);
        const std::string list = AndList(items);
        const std::string sinkFrom = Number(level.sinkFrom);
        if (free && items.empty())
            step.text = Format(
                Tr("ThirdTaskSteps", "Iteration %1, level 1: no first-part vertex is free, so nothing is labelled."),
                { Number(iterations_) });
        else if (free)
            // One pattern for one vertex and one for several, however many: no count is written.
            step.text = Format(items.size() == 1
                    ? Tr("ThirdTaskSteps", "Iteration %1, level 1: the free first-part vertex %2 is labelled 1.")
                    : Tr("ThirdTaskSteps", "Iteration %1, level 1: the free first-part vertices %2 are labelled 1."),
                { Number(iterations_), list });
        else if (items.empty())
            step.text = Format(
                Tr("ThirdTaskSteps", "Level %1: no new vertex can be labelled, so the labels do not reach the sink."),
                { number });
        else if (level.labelled.front().vertex > first_)
            step.text = level.sinkFrom == 0
                ? Format(
                    Tr("ThirdTaskSteps", "Level %1: unmatched edges from the first part label %2."), { number, list })
                : Format(Tr("ThirdTaskSteps",
                             "Level %1: unmatched edges from the first part label %2; %3 is free, so the labels "
                             "reach the sink."),
                    { number, list, sinkFrom });
        else
            step.text = level.sinkFrom == 0
                ? Format(
                    Tr("ThirdTaskSteps", "Level %1: matched edges back to the first part label %2."), { number, list })
                : Format(Tr("ThirdTaskSteps",
                             "Level %1: matched edges back to the first part label %2; then the free vertex %3 "
                             "labels the sink."),
                    { number, list, sinkFrom });
        Finish(step, pairs_);
    }

    // A step with this iteration's labels beside the labelled vertices, which it looks at.
    Step MakeStep(ThirdStepKind kind, int line) const
    {
        // The labels are copied at the time of the call, so they must be up to date before a step
        // is made.
        Step step;
        step.kind = kind;
        step.line = line;
        ThirdTaskStep detail;
        detail.labels = labels_;
        step.marks.labels = labels_;
        for (const VertexLabel& l : labels_)
            step.marks.lookedVertices.push_back(l.vertex);
        step.detail = std::move(detail);
        return step;
    }

    // Completes the step with the matching before and after it, and its state table.
    void Finish(Step& step, std::vector<StepEdge> before)
    {
        // The matching after the step is taken from pairs_, so a caller that changes the matching
        // must do so before this call and pass the old one in.
        auto& detail = std::get<ThirdTaskStep>(step.detail);
        detail.pairsBefore = std::move(before);
        detail.pairs = pairs_;
        step.marks.settledEdges = pairs_;
        for (const StepEdge& p : pairs_) {
            step.marks.settledVertices.push_back(p.i);
            step.marks.settledVertices.push_back(p.j);
        }
        std::sort(step.marks.settledVertices.begin(), step.marks.settledVertices.end());

        // Indexed by vertex number with slot 0 unused. A 0 means no partner and is shown as a dash
        // in the table.
        std::vector<int> partner(static_cast<std::size_t>(n_) + 1, 0);
        for (const StepEdge& p : pairs_) {
            partner[static_cast<std::size_t>(p.i)] = p.j;
            partner[static_cast<std::size_t>(p.j)] = p.i;
        }
        // Vertices without a label keep the dash, so the table has a row for every vertex.
        std::vector<std::string> level(static_cast<std::size_t>(n_) + 1, "-");
        for (const VertexLabel& l : labels_)
            level[static_cast<std::size_t>(l.vertex)] = l.text;
        step.state.headers = { std::string(Tr("ThirdTaskSteps", "Vertex")), std::string(Tr("ThirdTaskSteps", "Part")),
            std::string(Tr("ThirdTaskSteps", "Label")), std::string(Tr("ThirdTaskSteps", "Partner")) };
        const std::string firstPart(Tr("ThirdTaskSteps", "first"));
        const std::string secondPart(Tr("ThirdTaskSteps", "second"));
        step.state.rows.reserve(static_cast<std::size_t>(n_));
        for (int v = 1; v <= n_; ++v) {
            const auto at = static_cast<std::size_t>(v);
            step.state.rows.push_back(TableRow(Number(v), v <= first_ ? firstPart : secondPart, level[at],
                partner[at] != 0 ? Number(partner[at]) : "-"));
        }
        // The step is moved into the result, so the caller may not read it afterwards.
        result_.steps.push_back(std::move(step));
    }

    // Held by reference, so the graph must outlive the recorder; Augmented reads its matrix during
    // the run.
    const CSharedGraph& graph_;
    int n_;
    int first_;
    SolutionSteps result_;
    // The current matching, first-part vertex first in each pair. Greedy fills it and Augmented
    // replaces it.
    std::vector<StepEdge> pairs_;
    // The labels that new steps will show, in vertex order once a level or a pass is complete.
    std::vector<VertexLabel> labels_;
    std::vector<Put> put_;
    // Counts labelling passes, including the last one that fails to reach the sink.
    int iterations_ = 0;
};

} // namespace

SolutionSteps RecordThirdTaskSteps(const CSharedGraph& graph)
{
    CThirdTask task;
    Recorder recorder(graph, graph.VertexCount(), graph.FirstPartCount());
    // The solver calls the recorder while it runs, so the steps are complete only once this
    // returns and Take has to come after it.
    SolveOnCopy(task, graph, &recorder);
    return recorder.Take();
}

} // namespace kv
