/*
 * Records a run of the task 2 solver and turns it into explained steps on demand.
 * RecordSecondTaskSteps passes a Recorder to the solver as its observer; the callbacks follow the
 * decisions made and append one small StepRecord each, until the step limit makes them refuse.
 * Finish closes the recording and moves the records into a SecondStepMaker, which builds the
 * sentence, table and marks of a step only when that step is asked for.
 */
#include "tutor/tasks/supports/supports_steps.h"

#include "model/CSecondTask.h"
#include "platform/catalogue.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

namespace kv {

namespace {

// Passed as the length limit for sets in the table, so that they are not shortened there.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();
// The partial solutions shown, in the text and the table, by their last values: a longer tuple
// is no easier to read, and every step would carry it.
constexpr std::size_t kShownValues = 30;

// Records point at these lines by number, counted from 1: Start 1, Leave 2, a free Take 3, a
// forced Take 4, Found 5, Back 6 and Done 7. Reordering or inserting lines means changing the
// numbers passed in Recorder as well.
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

// The first line of the outline on a graph with a loop, which says how loops are decided.
constexpr const char* kLoopedFirstLine = KV_TR_NOOP("SecondTaskSteps",
    "Decide the vertices in order 1, 2, ..., n, growing the partial solution <x1, ..., xk>; pass over each vertex "
    "with a loop: only it covers its loop, so it is in every support, never taken and never in need of a chosen "
    "neighbour.");

std::vector<std::string> Outline(bool looped)
{
    std::vector<std::string> lines;
    for (const char* line : kOutline)
        lines.emplace_back(Tr("SecondTaskSteps", line));
    // The first line is replaced and not added to, which keeps the line numbers held in the
    // records valid.
    if (looped)
        lines.front() = Tr("SecondTaskSteps", kLoopedFirstLine);
    return lines;
}

// The vertices of `graph` with a loop.
VertexMask LoopedVertices(const CStandartGraph& graph, int n)
{
    VertexMask looped = 0;
    // Vertices count from 1, and the loop of v is the diagonal entry of the matrix.
    for (int v = 1; v <= n; ++v)
        if (graph.Matrix[v][v] != 0)
            looped |= VertexBit(v);
    return looped;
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

// What a step is, without its text, table or marks: a search records up to kMaxSecondTaskSteps
// steps, and only those shown are made whole.
struct StepRecord {
    // The vertices chosen after the step.
    VertexMask chosen = 0;
    // found: the minimal support.
    VertexMask support = 0;
    // found: the support's number; done: how many were found.
    int index = 0;
    // Decides which of the fields here carry a meaning; the others keep their defaults.
    SecondStepKind kind = SecondStepKind::Start;
    // The outline line to point at, counted from 1.
    std::uint8_t line = 1;
    // Stays 0 for the steps that concern no single vertex: Start, Found and Done.
    std::uint8_t vertex = 0;
    // Vertices 1 to this number are decided after the step, which fixes the length of the partial
    // solution shown.
    std::uint8_t decided = 0;
    // take: leaving the vertex out was not possible.
    bool onlyChoice = false;
    // back: the vertex can be taken next; if false, the search goes back further.
    bool canTake = false;
};

// Builds steps from the records without caching, so asking twice for a step does the work twice,
// and callers who need little should ask for little. The index is used unchecked and must be below
// Size().
class SecondStepMaker final : public StepMaker {
public:
    SecondStepMaker(const CStandartGraph& graph, int n, bool capped, std::vector<StepRecord> records)
        : matrix_(graph.Matrix)
        , n_(n)
        , capped_(capped)
        , looped_(LoopedVertices(graph, n))
        , strands_(graph.Matrix, n)
        , records_(std::move(records))
    {
    }

    std::size_t Size() const override { return records_.size(); }
    Step Make(std::size_t k) const override { return Build(records_[k], Part::Whole); }
    std::string Text(std::size_t k) const override { return Build(records_[k], Part::Text).text; }
    Step Brief(std::size_t k) const override { return Build(records_[k], Part::Brief); }
    Step Unmarked(std::size_t k) const override { return Build(records_[k], Part::Unmarked); }

private:
    // Brief stops at the detail fields, Text adds the sentence, Unmarked the table as well, and
    // Whole also the marks on the picture.
    enum class Part { Brief, Text, Unmarked, Whole };

    // The step of `record`, as much of it as `part` asks for. Every step shows the
    // partial solution as it stands, x1..xk: every vertex below the lowest undecided one is
    // decided, left out, taken or shut out by a taken neighbour.
    Step Build(const StepRecord& record, Part part) const
    {
        Step step;
        step.kind = record.kind;
        step.line = record.line;
        SecondTaskStep& detail = step.detail.emplace<SecondTaskStep>();
        detail.decided = record.decided;
        // The chosen set, and for a Found step its support and number, are filled in before the
        // early return below, because the practice judges read them from Brief steps.
        detail.chosen = MaskVertices(record.chosen);
        if (record.kind == SecondStepKind::Found) {
            detail.support = MaskVertices(record.support);
            detail.index = record.index;
        }
        // The fields are copied here because a Brief step returns before the switch that would set
        // them. In the fuller parts each kind of step sets just the fields that concern it.
        if (part == Part::Brief) {
            detail.vertex = record.vertex;
            detail.onlyChoice = record.onlyChoice;
            detail.canTake = record.canTake;
            return step;
        }
        const bool whole = part == Part::Whole;
        const bool table = whole || part == Part::Unmarked;
        const std::string partial = PartialText(record.chosen, record.decided, kShownValues);
        if (whole)
            step.marks.settledVertices = detail.chosen;
        // The two general rows go in first, so the rows that Found and Done add in the switch come
        // below them.
        if (table) {
            step.state.headers = TableRow(Tr("SecondTaskSteps", "State"), Tr("SecondTaskSteps", "Value"));
            step.state.rows.push_back(TableRow("<x1, ..., xk>", partial));
            step.state.rows.push_back(
                TableRow(Tr("SecondTaskSteps", "Chosen set"), VertexSetText(detail.chosen, kWhole)));
        }
        const int v = record.vertex;
        switch (record.kind) {
        case SecondStepKind::Start:
            step.text = StartText();
            break;
        case SecondStepKind::Leave:
            detail.vertex = v;
            if (whole)
                step.marks.actedVertices = { v };
            step.text = Format(Tr("SecondTaskSteps", "Vertex %1 left out: %2, chosen %3."),
                { std::to_string(v), partial, VertexSetText(detail.chosen) });
            break;
        case SecondStepKind::Take:
            TakeStep(record, partial, whole, step);
            break;
        case SecondStepKind::Back:
            // The record counts v - 1 vertices as decided, so the partial solution stops short of
            // v. Back at vertex 3, with 1 taken and 2 left out, it reads <1, 0>.
            detail.vertex = v;
            detail.canTake = record.canTake;
            if (whole)
                step.marks.actedVertices = { v };
            step.text = Format(record.canTake ? Tr("SecondTaskSteps",
                                   "Back to vertex %1 with %2: every set with it left out has been "
                                   "found; next, take it.")
                                              : Tr("SecondTaskSteps",
                                                  "Back to vertex %1 with %2: every set with it left out has been "
                                                  "found; taking it cannot end in a maximal independent set, so go "
                                                  "back further."),
                { std::to_string(v), partial });
            break;
        case SecondStepKind::Found: {
            const std::string number = std::to_string(record.index);
            if (whole)
                step.marks.foundVertices = detail.support;
            if (table) {
                step.state.rows.push_back(TableRow(
                    Format(Tr("SecondTaskSteps", "Support %1"), { number }), VertexSetText(detail.support, kWhole)));
            }
            step.text = Format(Tr("SecondTaskSteps",
                                   "Every vertex is decided: %1 is a maximal independent set, so minimal support %2 "
                                   "is %3."),
                { VertexSetText(detail.chosen), number, VertexSetText(detail.support) });
            break;
        }
        case SecondStepKind::Done:
            // For this step the index holds the number of supports found, not the number of one
            // support.
            step.text = DoneText(record.index);
            if (table)
                step.state.rows.push_back(
                    TableRow(std::string(Tr("SecondTaskSteps", "Supports found")), std::to_string(record.index)));
            break;
        }
        return step;
    }

    // Picks the sentence by two separate questions: why the vertex is taken and how many later
    // neighbours that shuts out. The marks are filled only for a whole step, but the list of
    // neighbours is needed for the text in any case.
    void TakeStep(const StepRecord& record, const std::string& partial, bool whole, Step& step) const
    {
        const int v = record.vertex;
        SecondTaskStep& detail = std::get<SecondTaskStep>(step.detail);
        detail.vertex = v;
        detail.onlyChoice = record.onlyChoice;
        TakeReason why = TakeReason::Free;
        std::string stranding;
        if (record.onlyChoice) {
            // Why leaving v out strands a vertex is asked of the set chosen before v was taken.
            const StrandedVertex stranded = strands_.Find(record.chosen & ~VertexBit(v), v);
            // Vertex 0 in the result means that no stranded vertex can be named, so the general
            // reason is given. The wording about v itself needs Forced to be empty too; with v
            // stranded but Forced not empty, the sentence for another vertex is used.
            const bool itself = stranded.Vertex == v && stranded.Forced.empty();
            why = stranded.Vertex == 0 ? TakeReason::Forced
                : itself               ? TakeReason::StrandsItself
                                       : TakeReason::StrandsAnother;
            stranding = StrandedText(stranded, v);
        }
        // The neighbours after v are shut out by taking it; those before it are decided already,
        // and looped ones are never taken anyway.
        std::vector<int> shut;
        // An entry in either direction counts as an edge, so the two matrix cells need not agree.
        // When vertex 2 is taken with neighbours 1, 3 and 5, and 5 has a loop, only 3 is listed.
        for (int u = v + 1; u <= n_; ++u)
            if ((matrix_[v][u] != 0 || matrix_[u][v] != 0) && !HasVertex(looped_, u)) {
                shut.push_back(u);
                if (whole)
                    step.marks.lookedEdges.push_back({ v, u });
            }
        const ShutOut shutOut = shut.empty() ? ShutOut::None : shut.size() == 1 ? ShutOut::One : ShutOut::Several;
        // The enumerators serve as row and column of kTaken, so their order must match the table.
        // A free take that shuts out two neighbours uses row 0, column 2. Arguments a sentence has
        // no place for are passed as empty strings, to keep the numbering of the others.
        step.text
            = Format(Tr("SecondTaskSteps", kTaken[static_cast<std::size_t>(why)][static_cast<std::size_t>(shutOut)]),
                { std::to_string(v), partial, VertexSetText(detail.chosen),
                    shut.empty() ? std::string() : VertexListText(shut), stranding });
        if (whole) {
            step.marks.actedVertices = { v };
            // The list is moved away, so this has to come after the text and the count have used
            // it.
            step.marks.lookedVertices = std::move(shut);
        }
    }

    // Adds the remark about loops to the plain opening when there are some. If every vertex has a
    // loop, the plain opening is left out altogether, since it would announce decisions that are
    // never made. A graph without vertices has no loops and so takes the plain path.
    std::string StartText() const
    {
        if (looped_ == 0)
            return PlainStartText();
        const std::vector<int> looped = MaskVertices(looped_);
        std::vector<std::string> names;
        for (const int v : looped)
            names.push_back(std::to_string(v));
        if (looped.size() == static_cast<std::size_t>(n_))
            return std::string(Tr("SecondTaskSteps",
                "Every vertex has a loop, which only it covers: each is passed over, never taken and never in need of "
                "a chosen neighbour, so there is nothing to decide and the one minimal support is every vertex."));
        const std::string loops
            = Format(looped.size() == 1 ? Tr("SecondTaskSteps",
                         "Vertex %1 has a loop, which only it covers: it is passed over, never taken and never in "
                         "need of a chosen neighbour, and it is in every minimal support.")
                                        : Tr("SecondTaskSteps",
                                            "Vertices %1 have a loop, which only each covers: they are passed over, "
                                            "never taken and never in need of a chosen neighbour, and they are in "
                                            "every minimal support."),
                { AndListText(names, kShownValues) });
        return Concat({ PlainStartText(), " ", loops });
    }

    // Graphs with no, one or two vertices get sentences of their own, since "vertices 1 to n"
    // would read wrongly for them.
    std::string PlainStartText() const
    {
        if (n_ == 0)
            return std::string(
                Tr("SecondTaskSteps", "The graph has no vertex, so there is nothing to decide and no support."));
        if (n_ == 1)
            return std::string(Tr(
                "SecondTaskSteps", "Start with the empty partial solution < >: vertex 1 is the only one to decide."));
        return Format(n_ == 2 ? Tr("SecondTaskSteps",
                          "Start with the empty partial solution < >: vertices 1 and %1 are decided in "
                          "order, each left out first and taken later.")
                              : Tr("SecondTaskSteps",
                                  "Start with the empty partial solution < >: vertices 1 to %1 are decided "
                                  "in order, each left out first and taken later."),
            { std::to_string(n_) });
    }

    std::string DoneText(int found) const
    {
        // This comes before any use of the count, because a capped recording has counted only the
        // supports found up to the limit, and giving that number as the total would be false.
        if (capped_)
            return Format(Tr("SecondTaskSteps",
                              "Only the first %1 steps are shown: the search goes on past here, and the report "
                              "lists every minimal support."),
                { std::to_string(kMaxSecondTaskSteps) });
        if (found == 0)
            return std::string(Tr("SecondTaskSteps",
                "No choice is left: no maximal independent set exists, so the graph has no minimal support."));
        // The translatable text holds the singular and the plural form, parted by a bar, and the
        // count selects between them.
        return TrN("SecondTaskSteps",
            "No choice is left: the search found %n maximal independent set, so the graph has %n minimal "
            "support.|No choice is left: the search found %n maximal independent sets, so the graph has %n "
            "minimal supports.",
            nullptr, found);
    }

    // "<1, 0, 1>" for x1..xk; past `shown` values only the last ones, after "...", since the last
    // is the one just decided.
    static std::string PartialText(VertexMask taken, int k, std::size_t shown)
    {
        // No vertex is decided yet, as at the start or on going back to vertex 1.
        if (k == 0)
            return "< >";
        const auto count = static_cast<std::size_t>(k);
        // Dots in place of a single value would save nothing, so the cut begins at two values over
        // the limit. With a limit of 30, 31 values are shown whole, while 32 give from = 2 and the
        // text starts at x3.
        const std::size_t from = count > shown + 1 ? count - shown : 0;
        std::string text;
        // Three characters a value, for the digit and its separator, plus the brackets and the
        // dots, so the string need not grow while it is filled.
        text.reserve(3 * (count - from) + 8);
        text += from > 0 ? "<..., " : "<";
        for (std::size_t v = from + 1; v <= count; ++v) {
            if (v > from + 1)
                text += ", ";
            text += HasVertex(taken, static_cast<int>(v)) ? '1' : '0';
        }
        text += '>';
        return text;
    }

    WeightMatrix matrix_;
    int n_;
    bool capped_;
    // Worked out once on construction, because the opening text and each take consult it.
    VertexMask looped_;
    StrandFinder strands_;
    std::vector<StepRecord> records_;
};

// Mirrors the search while the solver runs. Every callback asks Full() before it changes anything,
// so after a refusal the decisions and the chosen set still match the last recorded step, and
// Finish can show the search where it stopped. Returning false tells the solver that the step was
// not recorded.
class Recorder final : public SecondTaskObserver {
public:
    Recorder(const CStandartGraph& graph, int n)
        : graph_(graph)
        , n_(n)
    {
        // Steps are many on larger graphs; reserving their room untouched costs no memory until used.
        if (n_ >= 16)
            records_.reserve(kMaxSecondTaskSteps);
        // Because this record is made before any callback, the list is never empty when Finish
        // reads its last element.
        records_.push_back(Record(SecondStepKind::Start, 1));
    }

    bool LeftOut(int v) override
    {
        if (Full())
            return false;
        // A vertex left out changes no bit of the chosen set, but it is still listed, so that Back
        // can undo the decisions in order.
        decisions_.push_back({ v, false });
        // The vertex also serves as the number of decided vertices. If 5 is left out right after 3
        // was taken, vertex 4 counts as decided and shows as 0.
        StepRecord record = Record(SecondStepKind::Leave, 2, v);
        record.vertex = static_cast<std::uint8_t>(v);
        records_.push_back(record);
        return true;
    }

    bool Taken(int v, bool onlyChoice) override
    {
        if (Full())
            return false;
        decisions_.push_back({ v, true });
        // The bit is set before the record is made, because Record copies the chosen set and a
        // step shows the state after it.
        chosen_ |= VertexBit(v);
        StepRecord record = Record(SecondStepKind::Take, onlyChoice ? 4 : 3, v);
        record.vertex = static_cast<std::uint8_t>(v);
        record.onlyChoice = onlyChoice;
        records_.push_back(record);
        return true;
    }

    bool Back(int v, bool canTake) override
    {
        if (Full())
            return false;
        // Undoes v itself and all that was decided after it; if v is taken next, Taken lists it
        // anew. With 1 taken, 2 left out and 4 taken, Back(2) drops 4 and its bit, then 2, which
        // leaves {1} chosen and one vertex decided.
        while (!decisions_.empty() && decisions_.back().first >= v) {
            if (decisions_.back().second)
                chosen_ &= ~VertexBit(decisions_.back().first);
            decisions_.pop_back();
        }
        StepRecord record = Record(SecondStepKind::Back, 6, v - 1);
        record.vertex = static_cast<std::uint8_t>(v);
        record.canTake = canTake;
        records_.push_back(record);
        return true;
    }

    bool Found(const CSet& support, int index) override
    {
        if (Full())
            return false;
        // The full vertex count is passed as decided, since a set is complete only when no vertex
        // is open. The chosen set in the record is the independent set, and the support is stored
        // next to it.
        StepRecord record = Record(SecondStepKind::Found, 5, n_);
        for (int v = 1; v <= n_; ++v)
            if (support.Items[v] != 0)
                record.support |= VertexBit(v);
        record.index = index;
        records_.push_back(record);
        // Keeps the latest number, which Finish then reports as the total.
        found_ = index;
        return true;
    }

    // To be called once, after the solver has returned, since it moves the records out. A graph
    // without vertices keeps just its Start step and gets no Done step.
    SolutionSteps Finish()
    {
        SolutionSteps result;
        result.task = 2;
        result.outline = Outline(LoopedVertices(graph_, n_) != 0);
        result.capped = capped_;
        if (n_ != 0) {
            // A search stopped at the step limit is shown where it stands, with the line that says
            // it goes on; a finished one has undone every decision.
            int decided = 0;
            if (capped_) {
                result.outline.push_back(CappedLine());
                decided = records_.back().decided;
            } else {
                // Record copies the chosen set, so it is emptied first; the closing step of a
                // finished search then shows no decisions and no chosen vertices.
                decisions_.clear();
                chosen_ = 0;
            }
            StepRecord done = Record(SecondStepKind::Done, capped_ ? 8 : 7, decided);
            done.index = found_;
            records_.push_back(done);
        }
        // The step list shares ownership of the maker, so the records live on after the recorder
        // is gone.
        result.steps = StepList(std::make_shared<const SecondStepMaker>(graph_, n_, capped_, std::move(records_)));
        return result;
    }

private:
    // The recorder keeps the last place free for the step that says the search goes on.
    bool Full()
    {
        // With a limit of 10, nine records may be stored and the tenth place goes to the closing
        // step. The capped flag is set only when a step is actually refused, so a search that ends
        // with exactly nine records still counts as finished.
        if (records_.size() + 1 < kMaxSecondTaskSteps)
            return false;
        capped_ = true;
        return true;
    }

    // A step with the decisions as they stand and vertices 1..k decided.
    StepRecord Record(SecondStepKind kind, int line, int k = 0) const
    {
        // The vertex, the flags, the support and the index keep their defaults here; each callback
        // fills in those that belong to its kind of step.
        StepRecord record;
        record.kind = kind;
        record.line = static_cast<std::uint8_t>(line);
        record.decided = static_cast<std::uint8_t>(k);
        record.chosen = chosen_;
        return record;
    }

    // Held by reference and read again in Finish, so the graph must outlive the recorder.
    const CStandartGraph& graph_;
    int n_;
    std::vector<StepRecord> records_;
    bool capped_ = false;
    // The decisions on the way down, in ascending vertex order: (vertex, taken).
    std::vector<std::pair<int, bool>> decisions_;
    // The vertices taken among them.
    VertexMask chosen_ = 0;
    // Remains 0 when the search finds nothing, which DoneText words as a graph without a minimal
    // support.
    int found_ = 0;
};

} // namespace

SolutionSteps RecordSecondTaskSteps(const CStandartGraph& graph)
{
    CSecondTask task;
    // The solver reports to this object through a pointer, so it has to exist before the solve
    // starts and may be finished only once the solve is over.
    Recorder recorder(graph, graph.VertexCount());
    SolveOnCopy(task, graph, &recorder);
    return recorder.Finish();
}

} // namespace kv
