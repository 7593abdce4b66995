#include "tutor/answer_check.h"

#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CThirdTask.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "platform/text_file.h"
#include "tutor/answer_text.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"
#include "tutor/support_graph.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace kv {

namespace {

using Edge = std::pair<int, int>;

// Faults of one kind explained one by one; the rest are counted in one more fault or note, so no
// answer gets a verdict out of proportion to the graph.
constexpr std::size_t kExplainedFaults = 100;
using Adjacency = std::array<VertexMask, kMaxVertices + 1>;

Edge Ordered(int a, int b)
{
    return a <= b ? Edge { a, b } : Edge { b, a };
}

std::string EdgeName(const Edge& e)
{
    return std::to_string(e.first) + "-" + std::to_string(e.second);
}

std::string VertexNames(const std::vector<int>& vertices)
{
    std::vector<std::string> names;
    for (const int v : vertices)
        names.push_back(std::to_string(v));
    return AndListText(names);
}

std::string EdgeNames(const std::vector<Edge>& edges)
{
    std::vector<std::string> names;
    for (const Edge& e : edges)
        names.push_back(EdgeName(e));
    return AndListText(names);
}

std::string NotEdgesText(const std::vector<Edge>& edges)
{
    return Format(edges.size() == 1 ? Tr("AnswerCheck", "%1 is not an edge of the graph.")
                                    : Tr("AnswerCheck", "%1 are not edges of the graph."),
        { EdgeNames(edges) });
}

std::string SetName(VertexMask mask)
{
    std::vector<std::string> names;
    for (const int v : MaskVertices(mask))
        names.push_back(std::to_string(v));
    std::string text;
    for (std::size_t k = 0; k < names.size() && k < 10; ++k)
        text += (k > 0 ? ", " : "") + names[k];
    if (names.size() > 10)
        text = Format(Tr("AnswerCheck", "%1 and %2 more"), { text, std::to_string(names.size() - 10) });
    return "{" + text + "}";
}

AnswerVerdict Unreadable(int task, const AnswerSyntaxError& error);

// An answer saved as UTF-16 is refused whole: read byte by byte it would only give a misleading
// reason.
std::optional<AnswerVerdict> RefusedEncoding(int task, std::string_view answer)
{
    if (!StartsAsUtf16(answer))
        return std::nullopt;
    // kUtf16TextMessage in the user's language.
    return Unreadable(
        task, AnswerSyntaxError(1, 1, std::string(Tr("AnswerCheck", "UTF-16 text: save the file as plain text"))));
}

AnswerVerdict Unreadable(int task, const AnswerSyntaxError& error)
{
    AnswerVerdict verdict;
    verdict.Task = task;
    verdict.Readable = false;
    verdict.Line = error.Line;
    verdict.Column = error.Column;
    verdict.Reason = error.what();
    return verdict;
}

// The vertices of `allowed` that `start` reaches over `near`, `start` included.
VertexMask Reach(const Adjacency& near, int start, VertexMask allowed)
{
    VertexMask reached = VertexBit(start);
    VertexMask frontier = reached;
    while (frontier != 0) {
        VertexMask grown = 0;
        for (VertexMask rest = frontier; rest != 0; rest &= rest - 1)
            grown |= near[LowestVertex(rest)];
        frontier = grown & allowed & ~reached;
        reached |= frontier;
    }
    return reached;
}

// The path from `from` to `to` over the tree or forest `near`, vertex by vertex; empty when they
// are not connected.
std::vector<int> ForestPath(const Adjacency& near, int from, int to)
{
    std::array<int, kMaxVertices + 1> parent {};
    std::vector<int> queue { from };
    parent[from] = from;
    for (std::size_t k = 0; k < queue.size() && parent[to] == 0; ++k)
        for (VertexMask rest = near[queue[k]]; rest != 0; rest &= rest - 1) {
            const int v = LowestVertex(rest);
            if (parent[v] == 0) {
                parent[v] = queue[k];
                queue.push_back(v);
            }
        }
    std::vector<int> path;
    if (parent[to] == 0)
        return path;
    for (int v = to; v != from; v = parent[v])
        path.push_back(v);
    path.push_back(from);
    std::reverse(path.begin(), path.end());
    return path;
}

std::vector<Edge> PathEdges(const std::vector<int>& path)
{
    std::vector<Edge> edges;
    for (std::size_t k = 1; k < path.size(); ++k)
        edges.push_back(Ordered(path[k - 1], path[k]));
    return edges;
}

// ---- Task 1

// The weight Prim's method reads for i-j: the upper triangle only.
int TreeWeight(const CStandartGraph& graph, int i, int j)
{
    return graph.Matrix[std::min(i, j)][std::max(i, j)];
}

bool IsTreeMatrix(const std::vector<const AnswerLine*>& rows, int n)
{
    auto rowsOfN = [&](std::size_t from) {
        for (std::size_t k = from; k < rows.size(); ++k)
            if (rows[k]->Tokens.size() != static_cast<std::size_t>(n))
                return false;
        return true;
    };
    if (rows.size() == static_cast<std::size_t>(n) + 1 && rows[0]->Tokens.size() == 1
        && rows[0]->Tokens[0].Value == static_cast<std::uint32_t>(n) && rowsOfN(1))
        return true;
    if (rows.size() != static_cast<std::size_t>(n) || !rowsOfN(0))
        return false;
    // Two rows of two numbers are a matrix only when a cell is 0: as pairs, 0 names no vertex.
    if (n != 2)
        return true;
    for (const AnswerLine* row : rows)
        for (const AnswerToken& token : row->Tokens)
            if (token.Value == 0)
                return true;
    return false;
}

// An edge of a matrix answer written with another weight than the graph gives it.
struct WrongWeight {
    Edge Where;
    // The weights the two cells hold, row i's first; one of them may be 0.
    int Given = 0;
    int Mirror = 0;
    int Weight = 0;
};

std::vector<Edge> ReadTreeMatrix(const std::vector<const AnswerLine*>& rows, const CStandartGraph& graph, int n,
    std::vector<std::string>& notes, std::vector<WrongWeight>& wrong)
{
    const std::size_t first = rows.size() == static_cast<std::size_t>(n) ? 0 : 1;
    std::array<std::array<int, kMaxVertices + 1>, kMaxVertices + 1> cell {};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const AnswerToken& token
                = rows[first + static_cast<std::size_t>(i) - 1]->Tokens[static_cast<std::size_t>(j) - 1];
            if (token.Value > 255)
                throw AnswerSyntaxError(
                    token.Line, token.Column, Format(Tr("AnswerCheck", "weight %1 is above 255"), { token.Text }));
            cell[i][j] = static_cast<int>(token.Value);
        }
    std::vector<Edge> edges;
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) {
            const int a = cell[i][j];
            const int b = cell[j][i];
            if (a == 0 && b == 0)
                continue;
            const Edge e { i, j };
            edges.push_back(e);
            const int weight = TreeWeight(graph, i, j);
            // A weight the graph does not give the edge makes the matrix another tree's; a cell left
            // 0 on one side only still names the edge.
            if (weight != 0 && ((a != 0 && a != weight) || (b != 0 && b != weight)))
                wrong.push_back(WrongWeight { e, a, b, weight });
            else if (a != b)
                notes.push_back(Format(Tr("AnswerCheck", "The matrix holds %1 in row %2 only; it counts as an edge."),
                    { EdgeName(e), std::to_string(a != 0 ? i : j) }));
        }
    return edges;
}

// Counts how often each pair is written, so that a pair written many times is said once.
class PairTally {
public:
    explicit PairTally(int count)
        : size_(static_cast<std::size_t>(count) + 1)
        , times_(size_ * size_, 0)
    {
    }

    // True the first time `e` is written.
    bool Add(const Edge& e)
    {
        std::uint64_t& times = times_[static_cast<std::size_t>(e.first) * size_ + static_cast<std::size_t>(e.second)];
        if (++times == 2)
            repeated_.push_back(e);
        return times == 1;
    }

    // "1-2 is written 3 times; it counts once." for each pair written more than once, in the
    // order of their second writing.
    void AddNotes(std::vector<std::string>& notes) const
    {
        for (const Edge& e : repeated_) {
            const std::uint64_t times
                = times_[static_cast<std::size_t>(e.first) * size_ + static_cast<std::size_t>(e.second)];
            notes.push_back(Format(
                TrN("AnswerCheck", "%1 is written %2 time; it counts once.|%1 is written %2 times; it counts once.",
                    nullptr, CountForm(times)),
                { EdgeName(e), GroupedCount(times) }));
        }
    }

private:
    std::size_t size_;
    std::vector<std::uint64_t> times_;
    std::vector<Edge> repeated_;
};

// Whether the answer has the shape of a weight matrix: no dash, and n rows of n numbers, or n + 1
// lines with one number first. Only as many lines are looked at as a matrix has, and the numbers
// are counted, not read.
bool HasMatrixShape(std::string_view answer, int n)
{
    const auto width = static_cast<std::size_t>(n);
    AnswerTokens scan(answer);
    std::vector<std::size_t> rows;
    while (scan.NextLine()) {
        if (scan.Dashed())
            return false;
        const std::size_t numbers = scan.CountLeft(width + 1);
        if (numbers == 0)
            continue;
        if (rows.size() == width + 1)
            return false;
        rows.push_back(numbers);
    }
    const std::size_t first = rows.size() == width + 1 ? 1 : 0;
    if (rows.size() != width + first || (first == 1 && rows[0] != 1))
        return false;
    return std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
        [width](std::size_t numbers) { return numbers == width; });
}

std::vector<Edge> ReadTreeEdges(std::string_view answer, const CStandartGraph& graph, int n,
    std::vector<std::string>& notes, std::vector<WrongWeight>& wrong)
{
    if (n >= 1 && HasMatrixShape(answer, n)) {
        std::vector<AnswerLine> lines;
        AnswerLines reader(answer);
        for (AnswerLine line; reader.Next(line);)
            if (!line.Tokens.empty())
                lines.push_back(line);
        std::vector<const AnswerLine*> rows;
        for (const AnswerLine& line : lines)
            rows.push_back(&line);
        if (IsTreeMatrix(rows, n))
            return ReadTreeMatrix(rows, graph, n, notes, wrong);
    }
    std::vector<Edge> edges;
    PairTally tally(n);
    ForEachAnswerPair(answer, n, [&](int a, int b) {
        const Edge e = Ordered(a, b);
        if (tally.Add(e))
            edges.push_back(e);
    });
    tally.AddNotes(notes);
    return edges;
}

// The edges Prim's method takes, in the order it takes them.
class TakenEdges final : public FirstTaskObserver {
public:
    std::vector<Edge> Order;
    void Joined(int) override { }
    void Looked(int, int, int, int, bool) override { }
    void Took(int i, int j, int) override { Order.emplace_back(i, j); }
    void Stuck() override { }
};

struct Exchange {
    Edge Add { 0, 0 };
    Edge Remove { 0, 0 };
    int Gain = 0;
    std::vector<int> Cycle;
};

// The exchange that lowers the tree's weight most (the first in row order among equals): a graph
// edge e outside the tree and the heaviest tree edge f on the tree path between e's ends.
Exchange BestExchange(const CStandartGraph& graph, const Adjacency& tree, VertexMask component, int n)
{
    Exchange best;
    for (int r = 1; r <= n; ++r) {
        if (!HasVertex(component, r))
            continue;
        std::array<int, kMaxVertices + 1> parent {};
        std::array<int, kMaxVertices + 1> heavy {};
        std::array<Edge, kMaxVertices + 1> heavyEdge {};
        std::vector<int> queue { r };
        parent[r] = r;
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const int u = queue[k];
            for (VertexMask rest = tree[u]; rest != 0; rest &= rest - 1) {
                const int v = LowestVertex(rest);
                if (parent[v] != 0)
                    continue;
                parent[v] = u;
                const int w = TreeWeight(graph, u, v);
                heavy[v] = heavy[u];
                heavyEdge[v] = heavyEdge[u];
                if (w > heavy[v]) {
                    heavy[v] = w;
                    heavyEdge[v] = Ordered(u, v);
                }
                queue.push_back(v);
            }
        }
        for (int j = r + 1; j <= n; ++j) {
            const int w = TreeWeight(graph, r, j);
            if (w == 0 || HasVertex(tree[r], j) || parent[j] == 0 || heavy[j] - w <= best.Gain)
                continue;
            best.Add = { r, j };
            best.Remove = heavyEdge[j];
            best.Gain = heavy[j] - w;
            best.Cycle.clear();
            for (int v = j; v != r; v = parent[v])
                best.Cycle.push_back(v);
            best.Cycle.push_back(r);
            std::reverse(best.Cycle.begin(), best.Cycle.end());
        }
    }
    return best;
}

// ---- Task 2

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

// The first few lines a set stands on, held in place: a list of many sets costs no allocation
// per set.
class FirstLines {
public:
    void push_back(int line) { lines_[count_++] = line; }
    std::size_t size() const { return count_; }
    int front() const { return lines_[0]; }
    int operator[](std::size_t k) const { return lines_[k]; }
    const int* begin() const { return lines_.data(); }
    const int* end() const { return lines_.data() + count_; }

private:
    std::array<int, kNamedLines> lines_ {};
    std::size_t count_ = 0;
};

// One set of a Task 2 answer, however many lines it stands on.
struct SupportLine {
    VertexMask Set = 0;
    // The lines it stands on: the first few of them, and how many in all.
    FirstLines Lines;
    std::uint64_t Times = 0;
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

// The answer's supports, each set once in the order of its first line, and how many lines the
// answer has.
struct SupportList {
    std::vector<SupportLine> Sets;
    std::uint64_t Lines = 0;
};

SupportList ReadSupports(std::string_view answer, int n, std::vector<std::string>& notes)
{
    SupportList list;
    // Room for a whole list of the task's own length at once, not grown by copies.
    const std::size_t lines = static_cast<std::size_t>(std::count(answer.begin(), answer.end(), '\n')) + 1;
    list.Sets.reserve(std::min<std::size_t>(lines, std::size_t { 1 } << 16));
    MaskIndex index;
    index.Reserve(std::min<std::size_t>(lines, std::size_t { 1 } << 16));
    std::array<std::uint64_t, kMaxVertices + 1> times {};
    std::vector<int> repeated;
    // Lines with a repeat left out of the notes.
    std::uint64_t unnoted = 0;
    AnswerTokens tokens(answer);
    while (tokens.NextLine()) {
        VertexMask set = 0;
        repeated.clear();
        for (AnswerToken token; tokens.Next(token);) {
            if (token.What == AnswerToken::Kind::Dash)
                throw AnswerSyntaxError(token.Line, token.Column,
                    std::string(Tr("AnswerCheck", "'-' has no place in a support: list its vertices, as in 1 3")));
            const int v = token.Value >= 1 && token.Value <= static_cast<std::uint32_t>(n)
                ? static_cast<int>(token.Value)
                : AnswerVertex(token, n);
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
        ++list.Lines;
        const auto [at, fresh] = index.Insert(set);
        if (fresh)
            list.Sets.push_back(SupportLine { set, {}, 0 });
        SupportLine& support = list.Sets[at];
        if (support.Lines.size() < kNamedLines)
            support.Lines.push_back(tokens.Line());
        ++support.Times;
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
    SolveOnCopy(task, graph);
    std::vector<VertexMask> listed;
    listed.reserve(task.Supports.size());
    for (const CSet& set : task.Supports) {
        VertexMask mask = 0;
        for (int v = 1; v <= g.Count; ++v)
            if (set.Items[v] != 0)
                mask |= VertexBit(v);
        listed.push_back(mask);
    }
    MaskIndex place;
    place.Reserve(listed.size());
    for (const VertexMask mask : listed)
        place.Insert(mask);

    // Each set is checked at its first line, in the order the answer gives them.
    std::vector<bool> named(listed.size(), false);
    std::vector<std::size_t> order;
    std::size_t wrong = 0;
    std::vector<std::string> unexplained;
    std::uint64_t unexplainedCount = 0;
    for (const SupportLine& support : supports.Sets) {
        if (const auto found = place.Find(support.Set)) {
            named[*found] = true;
            order.push_back(*found);
            continue;
        }
        if (g.IsMinimalSupport(support.Set))
            continue;
        if (wrong++ < kExplainedFaults) {
            AddSupportFaults(g, support.Set, support.Lines.front(), verdict.Faults);
        } else {
            if (unexplained.size() < kNamedLines)
                unexplained.push_back(std::to_string(support.Lines.front()));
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
    for (const SupportLine& support : supports.Sets) {
        if (support.Times < 2 || repeated++ >= kExplainedFaults)
            continue;
        std::vector<std::string> lines;
        for (const int line : support.Lines)
            lines.push_back(std::to_string(line));
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "The support %1 is listed %2 time, on lines %3; it counts once.|The "
                                           "support %1 is listed %2 times, on lines %3; it counts once.",
                                           nullptr, CountForm(support.Times)),
            { SetName(support.Set), GroupedCount(support.Times), AndListText(lines, kNamedLines, support.Times) }));
    }
    if (repeated > kExplainedFaults) {
        const std::size_t more = repeated - kExplainedFaults;
        verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                           "%1 more support is listed more than once too; the first %2 are named.|"
                                           "%1 more supports are listed more than once too; the first %2 are named.",
                                           nullptr, CountForm(more)),
            { GroupedCount(more), std::to_string(kExplainedFaults) }));
    }

    std::vector<std::size_t> missing;
    for (std::size_t k = 0; k < listed.size(); ++k)
        if (!named[k])
            missing.push_back(k);
    if (!missing.empty()) {
        std::vector<std::string> first;
        std::vector<std::vector<int>> sets;
        for (std::size_t k = 0; k < missing.size() && k < 3; ++k) {
            first.push_back(SetName(listed[missing[k]]));
            sets.push_back(MaskVertices(listed[missing[k]]));
        }
        // The form follows the count of the minimal supports there are.
        const long all = long(listed.size());
        const std::string text = missing.size() == 1
            ? Format(TrN("AnswerCheck",
                         "1 of the %n minimal support is missing: %1.|1 of the %n minimal supports is missing: %1.",
                         nullptr, all),
                { first[0] })
            : missing.size() <= 3 ? Format(TrN("AnswerCheck",
                                               "%1 of the %n minimal support are missing: %2.|%1 of the %n minimal "
                                               "supports are missing: %2.",
                                               nullptr, all),
                  { std::to_string(missing.size()), AndListText(first) })
                                  : Format(TrN("AnswerCheck",
                                               "%1 of the %n minimal support are missing; the first in the report's "
                                               "order are %2.|%1 of the %n minimal supports are missing; the first in "
                                               "the report's order are %2.",
                                               nullptr, all),
                                      { std::to_string(missing.size()), AndListText(first) });
        verdict.Faults.push_back(
            AnswerFault { VerdictKind::Missing, MaskVertices(listed[missing[0]]), {}, text, 0, std::move(sets) });
    }
    verdict.Capped = task.Capped;
    if (task.Capped)
        verdict.Notes.emplace_back(Tr("AnswerCheck",
            "The graph has more than 65535 minimal supports; the answer is compared with the first 65535, as the task "
            "lists them."));
    if (!std::is_sorted(order.begin(), order.end()))
        verdict.Notes.emplace_back(
            Tr("AnswerCheck", "The supports stand in another order than the report's; the order does not matter."));
}

// ---- Task 3

struct MatchingGraph {
    int Count = 0;
    int First = 0;
    const CSharedGraph& Graph;

    explicit MatchingGraph(const CSharedGraph& graph)
        : Count(graph.VertexCount())
        , First(graph.FirstPartCount())
        , Graph(graph)
    {
    }

    bool IsFirst(int v) const { return v <= First; }
    bool Joined(int i, int j) const { return Graph.Matrix[i][j] != 0; }
};

// Breadth first from every unmatched first-part vertex, over unmatched edges to the second part and
// matched edges back. Returns an augmenting path, from its first-part end to its second-part end,
// or an empty one; `reached` gets every vertex the search reached.
std::vector<int> AugmentingPath(
    const MatchingGraph& g, const std::array<int, kMaxVertices + 1>& mate, VertexMask& reached, bool stopAtPath)
{
    std::array<int, kMaxVertices + 1> parent {};
    std::vector<int> queue;
    reached = 0;
    for (int i = 1; i <= g.First; ++i)
        if (mate[i] == 0) {
            queue.push_back(i);
            reached |= VertexBit(i);
        }
    std::vector<int> path;
    for (std::size_t k = 0; k < queue.size(); ++k) {
        const int u = queue[k];
        for (int w = g.First + 1; w <= g.Count; ++w) {
            if (!g.Joined(u, w) || mate[u] == w || HasVertex(reached, w))
                continue;
            reached |= VertexBit(w);
            parent[w] = u;
            if (mate[w] == 0) {
                if (path.empty()) {
                    for (int v = w; v != 0; v = parent[v])
                        path.push_back(v);
                    std::reverse(path.begin(), path.end());
                }
                if (stopAtPath)
                    return path;
                continue;
            }
            const int p = mate[w];
            if (!HasVertex(reached, p)) {
                reached |= VertexBit(p);
                parent[p] = w;
                queue.push_back(p);
            }
        }
    }
    return path;
}

// ---- Task 4

// The components the method floods without each vertex (index 0: the whole graph), in the order
// it floods them.
class FloodedComponents final : public FourthTaskObserver {
public:
    std::array<std::vector<VertexMask>, kMaxVertices + 1> Parts;
    void Component(int removed, VertexMask vertices) override { Parts[std::size_t(removed)].push_back(vertices); }
    void Counted(int, int, bool) override { }
};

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

namespace {

// The matrix's cells that give an edge another weight than the graph's, as one fault.
AnswerFault WrongWeightFault(const std::vector<WrongWeight>& wrong)
{
    std::vector<std::string> items;
    std::vector<Edge> edges;
    for (const WrongWeight& w : wrong) {
        const std::string cells = w.Given == w.Mirror || w.Mirror == 0 ? std::to_string(w.Given)
            : w.Given == 0                                             ? std::to_string(w.Mirror)
                           : Format(Tr("AnswerCheck", "%1 in row %2 and %3 in row %4"),
                               { std::to_string(w.Given), std::to_string(w.Where.first), std::to_string(w.Mirror),
                                   std::to_string(w.Where.second) });
        // One item of the list the sentence below names.
        items.push_back(Format(Tr("AnswerCheck", "%1 the weight %2 (the graph's edge weighs %3)"),
            { EdgeName(w.Where), cells, std::to_string(w.Weight) }));
        edges.push_back(w.Where);
    }
    return AnswerFault { VerdictKind::WrongWeight, {}, edges,
        Format(Tr("AnswerCheck", "The matrix gives %1; a tree's matrix holds each edge with the graph's weight."),
            { AndListText(items) }),
        0 };
}

// A spanning tree without faults of form: heavier than the lightest (a fault, with the exchange
// that lightens it), or another lightest tree than Prim's (a note).
void JudgeTreeWeight(const CStandartGraph& graph, const Adjacency& tree, const std::vector<Edge>& kept,
    VertexMask component, int n, AnswerVerdict& verdict)
{
    // Prim's method itself says the order it takes the tree's edges in.
    CFirstTask task;
    TakenEdges taken;
    SolveOnCopy(task, graph, &taken);
    const auto lightest = static_cast<int>(task.Tree.TotalWeight);
    int weight = 0;
    for (const Edge& e : kept)
        weight += TreeWeight(graph, e.first, e.second);
    if (weight > lightest) {
        const Exchange swap = BestExchange(graph, tree, component, n);
        const int added = TreeWeight(graph, swap.Add.first, swap.Add.second);
        const int removed = TreeWeight(graph, swap.Remove.first, swap.Remove.second);
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotMinimal, {}, { swap.Add, swap.Remove },
            Format(Tr("AnswerCheck",
                       "The tree weighs %1, but the lightest weighs %2. Adding %3 (weight %4) closes the cycle %5, %6; "
                       "removing %7 (weight %8) from it leaves a spanning tree that weighs %9."),
                { std::to_string(weight), std::to_string(lightest), EdgeName(swap.Add), std::to_string(added),
                    VertexListText(swap.Cycle, swap.Cycle.size()), std::to_string(swap.Cycle.front()),
                    EdgeName(swap.Remove), std::to_string(removed), std::to_string(weight - swap.Gain) }),
            0 });
        return;
    }
    const std::vector<Edge>& prim = taken.Order;
    for (std::size_t k = 0; k < prim.size(); ++k)
        if (!HasVertex(tree[prim[k].first], prim[k].second)) {
            verdict.Notes.push_back(Format(Tr("AnswerCheck",
                                               "This is a lightest spanning tree (weight %1), though not the one "
                                               "Prim's method from vertex 1 builds: its step %2 takes %3 (weight %4), "
                                               "which this tree does not hold."),
                { std::to_string(lightest), std::to_string(k + 1), EdgeName(prim[k]),
                    std::to_string(TreeWeight(graph, prim[k].first, prim[k].second)) }));
            break;
        }
}

} // namespace

AnswerVerdict CheckTreeAnswer(const CStandartGraph& graph, std::string_view answer)
{
    if (auto refused = RefusedEncoding(1, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 1;
    verdict.Capped = false;
    const int n = graph.VertexCount();
    std::vector<Edge> given;
    std::vector<WrongWeight> wrong;
    try {
        given = ReadTreeEdges(answer, graph, n, verdict.Notes, wrong);
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(1, error);
    }

    Adjacency near {};
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (TreeWeight(graph, i, j) != 0) {
                near[i] |= VertexBit(j);
                near[j] |= VertexBit(i);
            }
    const VertexMask all = FirstVertices(n);
    const VertexMask component = n >= 1 ? Reach(near, 1, all) : 0;
    if (component != all)
        verdict.Notes.push_back(Format(Tr("AnswerCheck",
                                           "The graph is not connected: the tree asked for spans vertex 1's "
                                           "component, %1, as the task builds it."),
            { SetName(component) }));

    std::vector<Edge> notEdges;
    std::vector<Edge> outside;
    std::vector<AnswerFault> cycles;
    Adjacency tree {};
    std::vector<Edge> kept;
    for (const Edge& e : given) {
        const auto [a, b] = e;
        if (a == b) {
            if (graph.Matrix[a][a] == 0)
                notEdges.push_back(e);
            else
                cycles.push_back(AnswerFault { VerdictKind::Cycle, { a }, { e },
                    Format(
                        Tr("AnswerCheck",
                            "%1 is a loop, a cycle by itself; a tree has no cycle, and the task never takes a loop."),
                        { EdgeName(e) }),
                    0 });
            continue;
        }
        if (TreeWeight(graph, a, b) == 0) {
            notEdges.push_back(e);
            continue;
        }
        if (!HasVertex(component, a)) {
            outside.push_back(e);
            continue;
        }
        const std::vector<int> path = ForestPath(tree, a, b);
        if (!path.empty()) {
            std::vector<Edge> edges = PathEdges(path);
            edges.push_back(e);
            cycles.push_back(AnswerFault { VerdictKind::Cycle, path, edges,
                Format(Tr("AnswerCheck", "%1 closes the cycle %2, %3 with the edges before it; a tree has no cycle."),
                    { EdgeName(e), VertexListText(path, path.size()), std::to_string(a) }),
                0 });
            continue;
        }
        tree[a] |= VertexBit(b);
        tree[b] |= VertexBit(a);
        kept.push_back(e);
    }
    if (!notEdges.empty())
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotAnEdge, {}, notEdges, NotEdgesText(notEdges), 0 });
    if (!wrong.empty())
        verdict.Faults.push_back(WrongWeightFault(wrong));
    // Each cycle is explained for the first edges that close one; an answer that names every pair
    // of the graph would otherwise be answered by thousands of paths.
    if (cycles.size() > kExplainedFaults) {
        std::vector<Edge> more;
        for (std::size_t k = kExplainedFaults; k < cycles.size(); ++k)
            more.push_back(cycles[k].Edges.back());
        cycles.resize(kExplainedFaults);
        cycles.push_back(AnswerFault { VerdictKind::Cycle, {}, more,
            Format(more.size() == 1
                    ? Tr("AnswerCheck", "%1 also closes a cycle with the edges before it; a tree has no cycle.")
                    : Tr("AnswerCheck", "%1 also close cycles with the edges before them; a tree has no cycle."),
                { EdgeNames(more) }),
            0 });
    }
    verdict.Faults.insert(verdict.Faults.end(), cycles.begin(), cycles.end());
    if (!outside.empty())
        verdict.Faults.push_back(AnswerFault { VerdictKind::OutsideComponent, {}, outside,
            Format(outside.size() == 1 ? Tr("AnswerCheck",
                       "%1 lies outside vertex 1's component %2; the tree asked for spans that "
                       "component only.")
                                       : Tr("AnswerCheck",
                                           "%1 lie outside vertex 1's component %2; the tree asked for spans that "
                                           "component only."),
                { EdgeNames(outside), SetName(component) }),
            0 });
    const VertexMask unreached = n >= 1 ? component & ~Reach(tree, 1, component) : 0;
    if (unreached != 0) {
        const std::vector<int> vertices = MaskVertices(unreached);
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotSpanning, vertices, {},
            Format(vertices.size() == 1 ? Tr("AnswerCheck",
                       "The edges do not reach vertex %1 from vertex 1, though the graph joins "
                       "it to vertex 1; a spanning tree reaches every vertex of vertex 1's "
                       "component.")
                                        : Tr("AnswerCheck",
                                            "The edges do not reach vertices %1 from vertex 1, though the graph "
                                            "joins them to vertex 1; a spanning tree reaches every vertex of vertex "
                                            "1's component."),
                { VertexNames(vertices) }),
            0 });
    }
    if (!verdict.Faults.empty())
        return verdict;

    JudgeTreeWeight(graph, tree, kept, component, n, verdict);
    return verdict;
}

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
            const FirstLines& first = supports.Sets[0].Lines;
            const int second = supports.Sets.size() > 1 && (first.size() < 2 || supports.Sets[1].Lines[0] < first[1])
                ? supports.Sets[1].Lines[0]
                : first[1];
            throw AnswerSyntaxError(second, 1,
                std::string(Tr("AnswerCheck",
                    "one support is checked at a time, and this is a second line; check the whole list instead")));
        }
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(2, error);
    }
    AddSupportFaults(g, supports.Sets[0].Set, 0, verdict.Faults);
    return verdict;
}

AnswerVerdict CheckMatchingAnswer(const CSharedGraph& graph, std::string_view answer)
{
    if (auto refused = RefusedEncoding(3, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 3;
    verdict.Capped = false;
    const MatchingGraph g(graph);
    std::vector<Edge> pairs;
    PairTally tally(g.Count);
    try {
        ForEachAnswerPair(answer, g.Count, [&](int a, int b) {
            const Edge e = Ordered(a, b);
            if (tally.Add(e))
                pairs.push_back(e);
        });
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(3, error);
    }
    tally.AddNotes(verdict.Notes);

    std::vector<Edge> wrongPart;
    std::vector<Edge> notEdges;
    std::vector<Edge> kept;
    std::array<std::vector<Edge>, kMaxVertices + 1> at {};
    for (const Edge& e : pairs) {
        if (g.IsFirst(e.first) == g.IsFirst(e.second))
            wrongPart.push_back(e);
        else if (!g.Joined(e.first, e.second))
            notEdges.push_back(e);
        else {
            kept.push_back(e);
            at[e.first].push_back(e);
            at[e.second].push_back(e);
        }
    }
    if (!wrongPart.empty()) {
        std::vector<int> ends;
        for (const Edge& e : wrongPart) {
            ends.push_back(e.first);
            if (e.second != e.first)
                ends.push_back(e.second);
        }
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
        verdict.Faults.push_back(AnswerFault { VerdictKind::WrongPart, ends, wrongPart,
            Format(wrongPart.size() == 1 ? Tr("AnswerCheck",
                       "%1 has both ends in one part; a pair joins a first-part vertex "
                       "(1..%2) to a second-part vertex (%3..%4).")
                                         : Tr("AnswerCheck",
                                             "%1 have both ends in one part; a pair joins a first-part vertex "
                                             "(1..%2) to a second-part vertex (%3..%4)."),
                { EdgeNames(wrongPart), std::to_string(g.First), std::to_string(g.First + 1),
                    std::to_string(g.Count) }),
            0 });
    }
    if (!notEdges.empty())
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotAnEdge, {}, notEdges, NotEdgesText(notEdges), 0 });
    for (int v = 1; v <= g.Count; ++v) {
        const std::vector<Edge>& pairsAt = at[v];
        if (pairsAt.size() > 1)
            verdict.Faults.push_back(AnswerFault { VerdictKind::SharedVertex, { v }, pairsAt,
                Format(TrN("AnswerCheck",
                           "Vertex %1 is in %n pair, %2; in a matching each vertex is in one pair at most.|"
                           "Vertex %1 is in %n pairs, %2; in a matching each vertex is in one pair at most.",
                           nullptr, long(pairsAt.size())),
                    { std::to_string(v), EdgeNames(pairsAt) }),
                0 });
    }
    if (!verdict.Faults.empty())
        return verdict;

    CThirdTask task;
    SolveOnCopy(task, graph);
    const int largest = task.Matching.EdgeCount;
    std::array<int, kMaxVertices + 1> mate {};
    for (const Edge& e : kept) {
        mate[e.first] = e.second;
        mate[e.second] = e.first;
    }
    VertexMask reached = 0;
    if (static_cast<int>(kept.size()) < largest) {
        const std::vector<int> path = AugmentingPath(g, mate, reached, true);
        // Counted outside the call: lupdate does not read an expression within its count.
        const long larger = long(kept.size()) + 1;
        verdict.Faults.push_back(AnswerFault { VerdictKind::NotLargest, path, PathEdges(path),
            Format(TrN("AnswerCheck",
                       "A larger matching exists: the path %1 joins two unmatched vertices, %2 and %3, by edges that "
                       "are in turn outside and inside the matching; swapping them gives %n pair instead of %4 (the "
                       "largest has %5).|A larger matching exists: the path %1 joins two unmatched vertices, %2 and "
                       "%3, by edges that are in turn outside and inside the matching; swapping them gives %n pairs "
                       "instead of %4 (the largest has %5).",
                       nullptr, larger),
                { VertexListText(path, path.size()), std::to_string(path.front()), std::to_string(path.back()),
                    std::to_string(kept.size()), std::to_string(largest) }),
            0 });
        return verdict;
    }
    if (largest == 0) {
        verdict.Notes.emplace_back(Tr("AnswerCheck", "The graph has no edge, so the largest matching is empty."));
        return verdict;
    }
    AugmentingPath(g, mate, reached, false);
    const VertexMask first = FirstVertices(g.First);
    const VertexMask cover = (first & ~reached) | (reached & ~first & FirstVertices(g.Count));
    verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                       "No matching has more than %n pair: the vertices %1 touch every edge, and each "
                                       "pair needs one of them to itself.|No matching has more than %n pairs: the "
                                       "vertices %1 touch every edge, and each pair needs one of them to itself.",
                                       nullptr, long(kept.size())),
        { VertexNames(MaskVertices(cover)) }));
    std::vector<Edge> theirs;
    for (int i = 1; i <= g.First; ++i)
        for (int j = g.First + 1; j <= g.Count; ++j)
            if (task.Matching.Matrix[i][j] != 0)
                theirs.emplace_back(i, j);
    std::vector<Edge> mine = kept;
    std::sort(mine.begin(), mine.end());
    if (mine != theirs)
        verdict.Notes.push_back(
            Format(Tr("AnswerCheck", "The task's method finds another largest matching: %1."), { EdgeNames(theirs) }));
    return verdict;
}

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
                const int v = AnswerVertex(token, n);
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
        for (const VertexMask part : floods.Parts[std::size_t(v)])
            if ((part & near[v]) != 0)
                pieces.push_back(SetName(part));
        verdict.Faults.push_back(AnswerFault { VerdictKind::Missing, { v }, {},
            Format(
                Tr("AnswerCheck", "Vertex %1 is a joint and is not listed: removing it splits its component into %2."),
                { std::to_string(v), AndListText(pieces) }),
            0 });
    }
    if (verdict.Faults.empty() && joints == 0)
        verdict.Notes.emplace_back(Tr(
            "AnswerCheck", "The graph has no joint: removing any one vertex leaves no more components than before."));
    return verdict;
}

AnswerVerdict CheckAnswer(int task, const CBaseGraph& graph, std::string_view answer)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        throw std::invalid_argument("no answer check for task " + std::to_string(task));
    return tutor->CheckAnswer(graph, answer);
}

std::vector<std::pair<int, int>> ReadTreeAnswer(const CStandartGraph& graph, std::string_view answer)
{
    std::vector<std::string> notes;
    std::vector<WrongWeight> wrong;
    return ReadTreeEdges(answer, graph, graph.VertexCount(), notes, wrong);
}

} // namespace kv
