#include "tutor/tasks/supports/supports_check.h"

#include "model/CSecondTask.h"
#include "model/CStandartGraph.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_check_parts.h"
#include "tutor/answer_text.h"
#include "tutor/step_text.h"
#include "tutor/support_graph.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kv {

using namespace answer_check;

namespace {

void AddSupportFaults(const SupportGraph& g, VertexMask support, int line, std::vector<AnswerFault>& faults)
{
    if (g.IsMinimalSupport(support))
        return;
    // Each sentence has a pattern for the support as a whole answer and for the support on a line.
    const bool onLine = line != 0;
    const std::string set = SetName(support);
    const std::string lineNumber = std::to_string(line);
    std::vector<Edge> uncovered = g.Uncovered(support);
    // Loops are named apart: "neither end" says nothing of an edge with one end.
    std::vector<int> loops;
    std::erase_if(uncovered, [&](const Edge& e) {
        if (e.first != e.second)
            return false;
        loops.push_back(e.first);
        return true;
    });
    if (!uncovered.empty()) {
        const bool one = uncovered.size() == 1;
        const std::string_view pattern = onLine
            ? (one ? Tr(
                   "AnswerCheck", "The support on line %3 leaves the edge %1 uncovered: neither end of it is in %2.")
                   : Tr("AnswerCheck",
                       "The support on line %3 leaves the edges %1 uncovered: neither end of them is in %2."))
            : (one ? Tr("AnswerCheck", "The support leaves the edge %1 uncovered: neither end of it is in %2.")
                   : Tr("AnswerCheck", "The support leaves the edges %1 uncovered: neither end of them is in %2."));
        faults.push_back(AnswerFault { VerdictKind::UncoveredEdge, {}, uncovered,
            Format(pattern, { EdgeNames(uncovered), set, lineNumber }), line });
    }
    if (!loops.empty()) {
        const bool one = loops.size() == 1;
        const std::string_view pattern = onLine
            ? (one ? Tr("AnswerCheck",
                   "The support on line %3 leaves the loop at vertex %1 uncovered: only its own vertex covers a "
                   "loop, and %1 is not in %2.")
                   : Tr("AnswerCheck",
                       "The support on line %3 leaves the loops at vertices %1 uncovered: only its own vertex covers "
                       "a loop, and none of %1 is in %2."))
            : (one ? Tr("AnswerCheck",
                   "The support leaves the loop at vertex %1 uncovered: only its own vertex covers a loop, and %1 "
                   "is not in %2.")
                   : Tr("AnswerCheck",
                       "The support leaves the loops at vertices %1 uncovered: only its own vertex covers a loop, and "
                       "none of %1 is in %2."));
        std::vector<Edge> edges;
        for (const int v : loops)
            edges.emplace_back(v, v);
        faults.push_back(AnswerFault { VerdictKind::UncoveredEdge, {}, std::move(edges),
            Format(pattern, { VertexNames(loops), set, lineNumber }), line });
    }
    const VertexMask droppable = g.Enclosed(support);
    if (droppable != 0) {
        const std::vector<int> vertices = MaskVertices(droppable);
        std::string text;
        if (vertices.size() == 1) {
            const int v = vertices[0];
            const std::vector<Edge> edges = g.EdgesAt(v);
            const std::string_view pattern = edges.empty()
                ? (onLine
                        ? Tr("AnswerCheck", "Vertex %1 can be dropped from the support on line %3 %2: it has no edge.")
                        : Tr("AnswerCheck", "Vertex %1 can be dropped from the support %2: it has no edge."))
                : edges.size() == 1
                ? (onLine ? Tr("AnswerCheck",
                       "Vertex %1 can be dropped from the support on line %3 %2: its edge %4 has its other end "
                       "in the support.")
                          : Tr("AnswerCheck",
                              "Vertex %1 can be dropped from the support %2: its edge %4 has its other end in the "
                              "support."))
                : (onLine ? Tr("AnswerCheck",
                       "Vertex %1 can be dropped from the support on line %3 %2: each of its edges %4 has its "
                       "other end in the support.")
                          : Tr("AnswerCheck",
                              "Vertex %1 can be dropped from the support %2: each of its edges %4 has its other end in "
                              "the support."));
            text = Format(pattern, { std::to_string(v), set, lineNumber, EdgeNames(edges) });
        } else {
            const std::string_view pattern = onLine
                ? Tr("AnswerCheck",
                    "Vertices %1 can each be dropped from the support on line %3 %2: every edge at each of them has "
                    "its other end in the support.")
                : Tr("AnswerCheck",
                    "Vertices %1 can each be dropped from the support %2: every edge at each of them has its other "
                    "end in the support.");
            text = Format(pattern, { VertexNames(vertices), set, lineNumber });
        }
        faults.push_back(AnswerFault { VerdictKind::NotMinimal, vertices, {}, text, line });
    }
}

// Lines named in a "listed N times" note; the rest are counted.
constexpr std::size_t kNamedLines = 8;
// Notes on vertices written twice on one line; the rest are counted in one more note.
constexpr std::size_t kRepeatNotes = 100;

// The first few lines a set stands on, held in place.
class FirstLines {
public:
    void push_back(int line) { lines_[count_++] = line; }
    std::size_t size() const { return count_; }
    int operator[](std::size_t k) const { return lines_[k]; }
    const int* begin() const { return lines_.data(); }
    const int* end() const { return lines_.data() + count_; }

private:
    std::array<int, kNamedLines> lines_ {};
    std::size_t count_ = 0;
};

// A set of a Task 2 answer written on more than one line.
struct RepeatedSupport {
    FirstLines Lines;
    std::uint64_t Times = 0;
};

// Where a set of a Task 2 answer stands, however many lines it stands on: most sets stand on
// one, so the lines after the first are kept apart.
struct SupportLine {
    int First = 0;
    // 0 for a set written once, else 1 + its place among the repeated ones.
    std::uint32_t Again = 0;
};

// The place of each set in a list, found by the set: open addressing over indices into the list,
// so that a list of any length costs no allocation per set.
class MaskIndex {
public:
    // The place of `mask`, and whether it is new: then it takes the next place, size() - 1.
    std::pair<std::size_t, bool> Insert(VertexMask mask)
    {
        if ((keys_.size() + 1) * 2 > slots_.size())
            Grow();
        for (std::size_t at = Slot(mask);; at = (at + 1) & (slots_.size() - 1)) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0) {
                keys_.push_back(mask);
                slots_[at] = static_cast<std::uint32_t>(keys_.size());
                return { keys_.size() - 1, true };
            }
            if (keys_[slot - 1] == mask)
                return { slot - 1, false };
        }
    }
    // The place of `mask`, or none.
    std::optional<std::size_t> Find(VertexMask mask) const
    {
        if (slots_.empty())
            return std::nullopt;
        for (std::size_t at = Slot(mask);; at = (at + 1) & (slots_.size() - 1)) {
            const std::uint32_t slot = slots_[at];
            if (slot == 0)
                return std::nullopt;
            if (keys_[slot - 1] == mask)
                return slot - 1;
        }
    }
    // The sets in the order they came.
    const std::vector<VertexMask>& Keys() const { return keys_; }
    void Reserve(std::size_t count)
    {
        keys_.reserve(count);
        while (count * 2 > slots_.size())
            Grow();
    }

private:
    std::size_t Slot(VertexMask mask) const
    {
        std::uint64_t h
            = static_cast<std::uint64_t>(mask) ^ (static_cast<std::uint64_t>(mask >> 64) * 0x9E3779B97F4A7C15ULL);
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 29;
        return static_cast<std::size_t>(h) & (slots_.size() - 1);
    }
    void Grow()
    {
        slots_.assign(std::max<std::size_t>(16, slots_.size() * 2), 0);
        for (std::size_t k = 0; k < keys_.size(); ++k) {
            std::size_t at = Slot(keys_[k]);
            while (slots_[at] != 0)
                at = (at + 1) & (slots_.size() - 1);
            slots_[at] = static_cast<std::uint32_t>(k + 1);
        }
    }

    std::vector<VertexMask> keys_;
    std::vector<std::uint32_t> slots_;
};

// The answer's supports, each set once in the order of its first line (its mask at the same
// place in Index.Keys()), and how many lines the answer has.
struct SupportList {
    MaskIndex Index;
    std::vector<SupportLine> Sets;
    std::vector<RepeatedSupport> Repeated;
    std::uint64_t Lines = 0;

    VertexMask Set(std::size_t k) const { return Index.Keys()[k]; }
};

// The set on the line `tokens` is at, read token by token, with a note on each vertex written
// twice on it (`times` counts them, and is left all 0; `unnoted` counts the lines past the notes).
VertexMask ReadSupportTokens(AnswerTokens& tokens, int n, std::array<std::uint64_t, kMaxVertices + 1>& times,
    std::vector<int>& repeated, std::vector<std::string>& notes, std::uint64_t& unnoted)
{
    VertexMask set = 0;
    repeated.clear();
    for (AnswerToken token; tokens.Next(token);) {
        if (token.What == AnswerToken::Kind::Dash)
            throw AnswerSyntaxError(token.Line, token.Column,
                std::string(Tr("AnswerCheck", "'-' has no place in a support: list its vertices, as in 1 3")));
        const int v = AnswerVertex(token, n);
        // Only a vertex written again on its line is counted.
        if (HasVertex(set, v)) {
            if (times[v] == 0) {
                times[v] = 1;
                repeated.push_back(v);
            }
            ++times[v];
        }
        set |= VertexBit(v);
    }
    bool left = false;
    for (const int v : repeated) {
        left = notes.size() >= kRepeatNotes;
        // Counted outside the call: lupdate does not read an index within its count.
        const std::uint64_t written = times[v];
        if (!left)
            notes.push_back(Format(TrN("AnswerCheck",
                                       "Vertex %1 is written %2 time on line %3; it counts once.|"
                                       "Vertex %1 is written %2 times on line %3; it counts once.",
                                       nullptr, CountForm(written)),
                { std::to_string(v), GroupedCount(written), std::to_string(tokens.Line()) }));
    }
    if (left)
        ++unnoted;
    for (const int v : repeated)
        times[v] = 0;
    return set;
}

SupportList ReadSupports(std::string_view answer, int n, std::vector<std::string>& notes)
{
    SupportList list;
    // Room for a whole list of the task's own length at once, not grown by copies. A set takes two
    // bytes at least, a vertex and the line's end, which bounds the room without counting lines.
    const std::size_t room = std::min<std::size_t>(answer.size() / 2 + 1, std::size_t { 1 } << 16);
    list.Sets.reserve(room);
    list.Index.Reserve(room);
    std::array<std::uint64_t, kMaxVertices + 1> times {};
    std::vector<int> repeated;
    // Lines with a repeat left out of the notes.
    std::uint64_t unnoted = 0;
    AnswerTokens tokens(answer);
    for (;;) {
        VertexMask set = 0;
        // A line of plain vertex numbers is read in one pass; any other goes through the tokens,
        // which say what is wrong with it or note a vertex written twice.
        if (!tokens.NextPlainSet(n, set)) {
            if (!tokens.NextLine())
                break;
            set = ReadSupportTokens(tokens, n, times, repeated, notes, unnoted);
        }
        ++list.Lines;
        const int line = tokens.Line();
        const auto [at, fresh] = list.Index.Insert(set);
        if (fresh) {
            list.Sets.push_back(SupportLine { line, 0 });
            continue;
        }
        SupportLine& support = list.Sets[at];
        if (support.Again == 0) {
            RepeatedSupport& again = list.Repeated.emplace_back();
            again.Lines.push_back(support.First);
            again.Times = 1;
            support.Again = static_cast<std::uint32_t>(list.Repeated.size());
        }
        RepeatedSupport& again = list.Repeated[support.Again - 1];
        if (again.Lines.size() < kNamedLines)
            again.Lines.push_back(line);
        ++again.Times;
    }
    if (unnoted > 0)
        notes.push_back(Format(TrN("AnswerCheck",
                                   "Vertices are written more than once on %1 more line too; each counts once on its "
                                   "line.|Vertices are written more than once on %1 more lines too; each counts once "
                                   "on its line.",
                                   nullptr, CountForm(unnoted)),
            { GroupedCount(unnoted) }));
    return list;
}
void CheckSupportList(
    const CStandartGraph& graph, const SupportGraph& g, const SupportList& supports, AnswerVerdict& verdict)
{
    CSecondTask task;
    task.Reset();
    task.Graph = graph;
    // Each of the task's supports is looked up among the answer's as the search finds it: the sets
    // found stand in the report's order when their places in the answer rise with the report's.
    std::vector<bool> found(supports.Sets.size(), false);
    std::size_t listed = 0;
    std::size_t missing = 0;
    // The first three missing, in the report's order.
    std::vector<VertexMask> missed;
    bool inOrder = true;
    std::optional<std::size_t> last;
    task.SolveEach([&](VertexMask support) {
        ++listed;
        const std::optional<std::size_t> at = supports.Index.Find(support);
        if (!at) {
            if (missing++ < 3)
                missed.push_back(support);
            return;
        }
        found[*at] = true;
        inOrder = inOrder && (!last || *at > *last);
        last = at;
    });

    // Each set is checked at its first line, in the order the answer gives them.
    std::size_t wrong = 0;
    std::vector<std::string> unexplained;
    std::uint64_t unexplainedCount = 0;
    for (std::size_t k = 0; k < supports.Sets.size(); ++k) {
        const VertexMask set = supports.Set(k);
        const int first = supports.Sets[k].First;
        if (found[k] || g.IsMinimalSupport(set))
            continue;
        if (wrong++ < kExplainedFaults) {
            AddSupportFaults(g, set, first, verdict.Faults);
        } else {
            if (unexplained.size() < kNamedLines)
                unexplained.push_back(std::to_string(first));
            ++unexplainedCount;
        }
    }
    if (unexplainedCount > 0)
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "The supports on %1 more line, %2, are no minimal supports either; the "
                                           "first %3 are explained.|The supports on %1 more lines, %2, are no minimal "
                                           "supports either; the first %3 are explained.",
                                           nullptr, CountForm(unexplainedCount)),
            { GroupedCount(unexplainedCount), AndListText(unexplained, kNamedLines, unexplainedCount),
                std::to_string(kExplainedFaults) }));
    // A support written twice is still one support of the list, as an edge written twice is one edge.
    std::size_t repeated = 0;
    for (std::size_t k = 0; k < supports.Sets.size(); ++k) {
        if (supports.Sets[k].Again == 0 || repeated++ >= kExplainedFaults)
            continue;
        const RepeatedSupport& support = supports.Repeated[supports.Sets[k].Again - 1];
        std::vector<std::string> lines;
        for (const int line : support.Lines)
            lines.push_back(std::to_string(line));
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "The support %1 is listed %2 time, on lines %3; it counts once.|The "
                                           "support %1 is listed %2 times, on lines %3; it counts once.",
                                           nullptr, CountForm(support.Times)),
            { SetName(supports.Set(k)), GroupedCount(support.Times), AndListText(lines, kNamedLines, support.Times) }));
    }
    if (repeated > kExplainedFaults) {
        const std::size_t more = repeated - kExplainedFaults;
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "%1 more support is listed more than once too; the first %2 are named.|"
                                           "%1 more supports are listed more than once too; the first %2 are named.",
                                           nullptr, CountForm(more)),
            { GroupedCount(more), std::to_string(kExplainedFaults) }));
    }

    if (missing > 0) {
        std::vector<std::string> first;
        std::vector<std::vector<int>> sets;
        for (const VertexMask support : missed) {
            first.push_back(SetName(support));
            sets.push_back(MaskVertices(support));
        }
        // The form follows the count of the minimal supports there are.
        const long all = long(listed);
        const std::string text = missing == 1
            ? Format(TrN("AnswerCheck",
                         "1 of the %n minimal support is missing: %1.|1 of the %n minimal supports is missing: %1.",
                         nullptr, all),
                { first[0] })
            : missing <= 3 ? Format(TrN("AnswerCheck",
                                        "%1 of the %n minimal support are missing: %2.|%1 of the %n minimal "
                                        "supports are missing: %2.",
                                        nullptr, all),
                  { std::to_string(missing), AndListText(first) })
                           : Format(TrN("AnswerCheck",
                                        "%1 of the %n minimal support are missing; the first in the report's "
                                        "order are %2.|%1 of the %n minimal supports are missing; the first in "
                                        "the report's order are %2.",
                                        nullptr, all),
                               { std::to_string(missing), AndListText(first) });
        verdict.Faults.push_back(
            AnswerFault { VerdictKind::Missing, MaskVertices(missed[0]), {}, text, 0, std::move(sets) });
    }
    verdict.Capped = task.Capped;
    if (task.Capped)
        verdict.Notes.emplace_back(Tr("AnswerCheck",
            "The graph has more than 65535 minimal supports; the answer is compared with the first 65535, as the task "
            "lists them."));
    if (!inOrder)
        verdict.Notes.emplace_back(
            Tr("AnswerCheck", "The supports stand in another order than the report's; the order does not matter."));
}

} // namespace

AnswerVerdict CheckSupportsAnswer(const CStandartGraph& graph, std::string_view answer)
{
    if (auto refused = RefusedEncoding(2, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 2;
    const SupportGraph g(graph);
    SupportList supports;
    try {
        supports = ReadSupports(answer, g.Count, verdict.Notes);
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(2, error);
    }
    CheckSupportList(graph, g, supports, verdict);
    return verdict;
}

AnswerVerdict CheckOneSupportAnswer(const CStandartGraph& graph, std::string_view answer)
{
    if (auto refused = RefusedEncoding(2, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 2;
    const SupportGraph g(graph);
    SupportList supports;
    try {
        supports = ReadSupports(answer, g.Count, verdict.Notes);
        if (supports.Lines == 0)
            throw AnswerSyntaxError(1, 1,
                std::string(Tr("AnswerCheck",
                    "the answer names no support: write its vertices on one line, as in 1 3, or {} for the empty "
                    "one")));
        if (supports.Lines > 1) {
            // The second line is the first set's second, or the second set's first.
            const SupportLine& first = supports.Sets[0];
            const int second = supports.Sets.size() > 1
                    && (first.Again == 0 || supports.Sets[1].First < supports.Repeated[first.Again - 1].Lines[1])
                ? supports.Sets[1].First
                : supports.Repeated[first.Again - 1].Lines[1];
            throw AnswerSyntaxError(second, 1,
                std::string(Tr("AnswerCheck",
                    "one support is checked at a time, and this is a second line; check the whole list instead")));
        }
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(2, error);
    }
    AddSupportFaults(g, supports.Set(0), 0, verdict.Faults);
    return verdict;
}

} // namespace kv
