#include "tests/tutor/eager_second_task_steps.h"

#include "tutor/tasks/supports/supports_steps.h"

#include "model/CSecondTask.h"
#include "platform/catalogue.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace kv {

namespace {

constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// The partial solutions shown, in the text and the table, by their last values: a longer tuple
// is no easier to read, and every step would carry it.
constexpr std::size_t kShownValues = 30;

constexpr const char* kOutline[] = {
    KV_TR_NOOP(
        "SecondTaskSteps", "Decide the vertices in order 1, 2, ..., n, growing the partial solution <x1, ..., xk>."),
    KV_TR_NOOP("SecondTaskSteps", "Leave vertex k out first (xk = 0)."),
    KV_TR_NOOP("SecondTaskSteps", "Later take it (xk = 1): its neighbours can no longer be taken."),
    KV_TR_NOOP(
        "SecondTaskSteps", "Enter a choice only when the partial solution can still end in a maximal independent set."),
    KV_TR_NOOP("SecondTaskSteps",
        "With every vertex decided, the chosen set is a maximal independent set; its complement is a minimal "
        "support."),
    KV_TR_NOOP("SecondTaskSteps", "Go back to the last vertex left out and take it instead."),
    KV_TR_NOOP("SecondTaskSteps", "When no choice is left to go back to, every minimal support has been found."),
};

std::vector<std::string> Outline(const CStandartGraph& graph)
{
    std::vector<std::string> lines;
    for (const char* line : kOutline)
        lines.emplace_back(Tr("SecondTaskSteps", line));
    for (int v = 1; v <= graph.Count; ++v)
        if (graph.Matrix[v][v] != 0) {
            lines.front() = Tr("SecondTaskSteps",
                "Decide the vertices in order 1, 2, ..., n, growing the partial solution <x1, ..., xk>; pass over "
                "each vertex with a loop: only it covers its loop, so it is in every support, never taken and never "
                "in need of a chosen neighbour.");
            break;
        }
    return lines;
}

// The start step's sentence on the graph's loops, empty without one; the whole start step when
// every vertex has a loop.
std::string LoopsText(const CStandartGraph& graph, int n)
{
    std::vector<std::string> looped;
    for (int v = 1; v <= n; ++v)
        if (graph.Matrix[v][v] != 0)
            looped.push_back(std::to_string(v));
    if (looped.empty())
        return {};
    if (looped.size() == static_cast<std::size_t>(n))
        return std::string(Tr("SecondTaskSteps",
            "Every vertex has a loop, which only it covers: each is passed over, never taken and never in need of a "
            "chosen neighbour, so there is nothing to decide and the one minimal support is every vertex."));
    return Format(looped.size() == 1 ? Tr("SecondTaskSteps",
                      "Vertex %1 has a loop, which only it covers: it is passed over, never "
                      "taken and never in need of a chosen neighbour, and it is in every "
                      "minimal support.")
                                     : Tr("SecondTaskSteps",
                                         "Vertices %1 have a loop, which only each covers: they are passed over, "
                                         "never taken and never in need of a chosen neighbour, and they are in "
                                         "every minimal support."),
        { AndListText(looped, kShownValues) });
}

std::string CappedLine()
{
    return Format(Tr("SecondTaskSteps",
                      "Past the first %1 steps the search goes on unshown, from the state of the last step, until no "
                      "choice is left."),
        { std::to_string(kMaxSecondTaskSteps) });
}

// Why a vertex is taken, in the take step's sentence.
enum class TakeReason { Free, Forced, StrandsItself, StrandsAnother };
// How many of its later neighbours a take shuts out.
enum class ShutOut { None, One, Several };

// "Vertex %1 taken...": %1 the vertex, %2 the partial solution, %3 the chosen set, %4 the neighbours
// shut out, %5 the clause that tells which vertex leaving it out strands.
constexpr const char* kTaken[4][3] = {
    {
        KV_TR_NOOP("SecondTaskSteps", "Vertex %1 taken: %2, chosen %3."),
        KV_TR_NOOP("SecondTaskSteps", "Vertex %1 taken: %2, chosen %3; its neighbour %4 can no longer be taken."),
        KV_TR_NOOP("SecondTaskSteps", "Vertex %1 taken: %2, chosen %3; its neighbours %4 can no longer be taken."),
    },
    {
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3; its "
            "neighbour %4 can no longer be taken."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since leaving it out cannot end in a maximal independent set: %2, chosen %3; its "
            "neighbours %4 can no longer be taken."),
    },
    {
        KV_TR_NOOP("SecondTaskSteps", "Vertex %1 taken, since left out %5: %2, chosen %3."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since left out %5: %2, chosen %3; its neighbour %4 can no longer be taken."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since left out %5: %2, chosen %3; its neighbours %4 can no longer be taken."),
    },
    {
        KV_TR_NOOP("SecondTaskSteps", "Vertex %1 taken, since with it left out %5: %2, chosen %3."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since with it left out %5: %2, chosen %3; its neighbour %4 can no longer be taken."),
        KV_TR_NOOP("SecondTaskSteps",
            "Vertex %1 taken, since with it left out %5: %2, chosen %3; its neighbours %4 can no longer be taken."),
    },
};

// The sentences and table words of every step, looked up once for a recording: a search records
// up to kMaxSecondTaskSteps steps.
struct StepWords {
    std::string_view leftOut = Tr("SecondTaskSteps", "Vertex %1 left out: %2, chosen %3.");
    std::string_view backTake
        = Tr("SecondTaskSteps", "Back to vertex %1 with %2: every set with it left out has been found; next, take it.");
    std::string_view backFurther = Tr("SecondTaskSteps",
        "Back to vertex %1 with %2: every set with it left out has been found; taking it cannot end in a maximal "
        "independent set, so go back further.");
    std::string_view found = Tr(
        "SecondTaskSteps", "Every vertex is decided: %1 is a maximal independent set, so minimal support %2 is %3.");
    std::string_view support = Tr("SecondTaskSteps", "Support %1");
    std::string_view state = Tr("SecondTaskSteps", "State");
    std::string_view value = Tr("SecondTaskSteps", "Value");
    std::string_view chosenSet = Tr("SecondTaskSteps", "Chosen set");
    std::string_view taken[4][3];

    StepWords()
    {
        for (std::size_t r = 0; r < 4; ++r)
            for (std::size_t n = 0; n < 3; ++n)
                taken[r][n] = Tr("SecondTaskSteps", kTaken[r][n]);
    }
};

class Recorder final : public SecondTaskObserver {
public:
    Recorder(const CStandartGraph& graph, int n)
        : graph_(graph)
        , n_(n)
        , strands_(graph.Matrix, n)
    {
        Step start = MakeStep(SecondStepKind::Start, 1);
        if (n_ == 0)
            start.text
                = Tr("SecondTaskSteps", "The graph has no vertex, so there is nothing to decide and no support.");
        else if (n_ == 1)
            start.text = Tr(
                "SecondTaskSteps", "Start with the empty partial solution < >: vertex 1 is the only one to decide.");
        else
            start.text = Format(n_ == 2 ? Tr("SecondTaskSteps",
                                    "Start with the empty partial solution < >: vertices 1 and %1 are decided in "
                                    "order, each left out first and taken later.")
                                        : Tr("SecondTaskSteps",
                                            "Start with the empty partial solution < >: vertices 1 to %1 are decided "
                                            "in order, each left out first and taken later."),
                { std::to_string(n_) });
        const std::string loops = LoopsText(graph, n_);
        bool allLooped = n_ > 0;
        for (int v = 1; v <= n_; ++v)
            allLooped = allLooped && graph.Matrix[v][v] != 0;
        if (allLooped)
            start.text = loops;
        else if (!loops.empty())
            start.text += " " + loops;
        ReserveSteps();
        result_.steps.push_back(std::move(start));
    }

    bool LeftOut(int v) override
    {
        if (Full())
            return false;
        decisions_.push_back({ v, false });
        Step step = MakeStep(SecondStepKind::Leave, 2, v);
        Detail(step).vertex = v;
        step.marks.actedVertices = { v };
        step.text = Format(words_.leftOut, { std::to_string(v), Partial(step), Chosen(step) });
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Taken(int v, bool onlyChoice) override
    {
        if (Full())
            return false;
        TakeReason why = TakeReason::Free;
        std::string stranding;
        if (onlyChoice) {
            const StrandedVertex stranded = strands_.Find(ChosenNow(), v);
            const bool itself = stranded.Vertex == v && stranded.Forced.empty();
            why = stranded.Vertex == 0 ? TakeReason::Forced
                : itself               ? TakeReason::StrandsItself
                                       : TakeReason::StrandsAnother;
            stranding = StrandedText(stranded, v);
        }
        decisions_.push_back({ v, true });
        Step step = MakeStep(SecondStepKind::Take, onlyChoice ? 4 : 3, v);
        Detail(step).vertex = v;
        Detail(step).onlyChoice = onlyChoice;
        step.marks.actedVertices = { v };
        // The neighbours after v are shut out by taking it; those before it are decided already,
        // and looped ones are never taken.
        std::vector<int>& shut = step.marks.lookedVertices;
        for (int u = v + 1; u <= n_; ++u)
            if ((graph_.Matrix[v][u] != 0 || graph_.Matrix[u][v] != 0) && graph_.Matrix[u][u] == 0) {
                shut.push_back(u);
                step.marks.lookedEdges.push_back({ v, u });
            }
        const ShutOut shutOut = shut.empty() ? ShutOut::None : shut.size() == 1 ? ShutOut::One : ShutOut::Several;
        step.text = Format(words_.taken[static_cast<std::size_t>(why)][static_cast<std::size_t>(shutOut)],
            { std::to_string(v), Partial(step), Chosen(step), shut.empty() ? std::string() : VertexListText(shut),
                stranding });
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Back(int v, bool canTake) override
    {
        if (Full())
            return false;
        while (!decisions_.empty() && decisions_.back().first >= v)
            decisions_.pop_back();
        Step step = MakeStep(SecondStepKind::Back, 6, v - 1);
        Detail(step).vertex = v;
        Detail(step).canTake = canTake;
        step.marks.actedVertices = { v };
        step.text = Format(canTake ? words_.backTake : words_.backFurther, { std::to_string(v), Partial(step) });
        result_.steps.push_back(std::move(step));
        return true;
    }

    bool Found(const CSet& support, int index) override
    {
        if (Full())
            return false;
        Step step = MakeStep(SecondStepKind::Found, 5, n_);
        SecondTaskStep& detail = Detail(step);
        for (int v = 1; v <= n_; ++v)
            if (support.Items[v] != 0)
                detail.support.push_back(v);
        detail.index = index;
        step.marks.foundVertices = detail.support;
        const std::string number = std::to_string(index);
        step.state.rows.push_back(TableRow(Format(words_.support, { number }), VertexSetText(detail.support, kWhole)));
        step.text = Format(words_.found, { VertexSetText(detail.chosen), number, VertexSetText(detail.support) });
        result_.steps.push_back(std::move(step));
        found_ = index;
        return true;
    }

    SolutionSteps Finish()
    {
        result_.task = 2;
        result_.outline = Outline(graph_);
        if (n_ == 0)
            return std::move(result_);
        // A search stopped at the step limit is shown where it stands, with the line that says it
        // goes on; a finished one has undone every decision.
        int decided = 0;
        if (result_.capped) {
            result_.outline.push_back(CappedLine());
            decided = Detail(result_.steps.back()).decided;
        } else {
            decisions_.clear();
        }
        Step done = MakeStep(SecondStepKind::Done, result_.capped ? 8 : 7, decided);
        if (result_.capped)
            done.text = Format(Tr("SecondTaskSteps",
                                   "Only the first %1 steps are shown: the search goes on past here, and the report "
                                   "lists every minimal support."),
                { std::to_string(kMaxSecondTaskSteps) });
        else if (found_ == 0)
            done.text = Tr("SecondTaskSteps",
                "No choice is left: no maximal independent set exists, so the graph has no minimal support.");
        else
            done.text = TrN("SecondTaskSteps",
                "No choice is left: the search found %n maximal independent set, so the graph has %n minimal "
                "support.|No choice is left: the search found %n maximal independent sets, so the graph has %n "
                "minimal supports.",
                nullptr, found_);
        done.state.rows.push_back(
            TableRow(std::string(Tr("SecondTaskSteps", "Supports found")), std::to_string(found_)));
        result_.steps.push_back(std::move(done));
        return std::move(result_);
    }

private:
    std::vector<int> ChosenNow() const
    {
        std::vector<int> chosen;
        for (const auto& [v, isTaken] : decisions_)
            if (isTaken)
                chosen.push_back(v);
        return chosen;
    }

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
    Step MakeStep(SecondStepKind kind, int line, int k = 0) const
    {
        Step step;
        step.kind = kind;
        step.line = line;
        SecondTaskStep detail;
        detail.decided = k;
        std::array<bool, kMaxVertices + 1> taken {};
        detail.chosen.reserve(decisions_.size());
        for (const auto& [v, isTaken] : decisions_)
            if (isTaken) {
                taken[static_cast<std::size_t>(v)] = true;
                detail.chosen.push_back(v);
            }
        step.marks.settledVertices = detail.chosen;
        step.state.headers = TableRow(words_.state, words_.value);
        step.state.rows.push_back(TableRow("<x1, ..., xk>", PartialText(taken, k, kShownValues)));
        step.state.rows.push_back(TableRow(words_.chosenSet, VertexSetText(detail.chosen, kWhole)));
        step.detail = std::move(detail);
        return step;
    }

    // "<1, 0, 1>" for x1..xk; past `shown` values only the last ones, after "...", since the last
    // is the one just decided.
    static std::string PartialText(const std::array<bool, kMaxVertices + 1>& taken, int k, std::size_t shown)
    {
        if (k == 0)
            return "< >";
        const auto count = static_cast<std::size_t>(k);
        const std::size_t from = count > shown + 1 ? count - shown : 0;
        std::string text;
        text.reserve(3 * (count - from) + 8);
        text += from > 0 ? "<..., " : "<";
        for (std::size_t v = from + 1; v <= count; ++v) {
            if (v > from + 1)
                text += ", ";
            text += taken[v] ? '1' : '0';
        }
        text += '>';
        return text;
    }

    static const std::string& Partial(const Step& step) { return step.state.rows[0][1]; }
    static std::string Chosen(Step& step) { return VertexSetText(Detail(step).chosen); }

    // Steps are many on larger graphs; reserving their room untouched costs no memory until used.
    void ReserveSteps()
    {
        if (n_ >= 16)
            result_.steps.reserve(kMaxSecondTaskSteps);
    }

    const CStandartGraph& graph_;
    int n_;
    StrandFinder strands_;
    const StepWords words_;
    SolutionSteps result_;
    // The decisions on the way down, in ascending vertex order: (vertex, taken).
    std::vector<std::pair<int, bool>> decisions_;
    int found_ = 0;
};

} // namespace

SolutionSteps RecordSecondTaskStepsEagerly(const CStandartGraph& graph)
{
    CSecondTask task;
    Recorder recorder(graph, graph.VertexCount());
    SolveOnCopy(task, graph, &recorder);
    return recorder.Finish();
}

} // namespace kv
