/*
 * Judges an answer that names a spanning tree. The text is read as a weight matrix when it has
 * that shape and as pairs otherwise, and either way becomes a list of edges. CheckTreeAnswer adds
 * these one by one to a forest, setting aside those that are no edges, lie in another component or
 * close a cycle. Only an answer without faults goes on to JudgeTreeWeight, which compares it with
 * the tree Prim's method builds. Adjacency holds one vertex mask per vertex, counted from 1.
 */
#include "tutor/tasks/prim/prim_check.h"

#include "model/CFirstTask.h"
#include "model/CStandartGraph.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_check_parts.h"
#include "tutor/answer_text.h"
#include "tutor/graph_walk.h"
#include "tutor/recorded_task.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kv {

using namespace answer_check;

namespace {

// The vertices of `allowed` that `start` reaches over `near`, `start` included.
VertexMask Reach(const Adjacency& near, int start, VertexMask allowed)
{
    VertexMask reached = VertexBit(start);
    WalkFrom(start, [&](int v, auto reach) {
        // rest &= rest - 1 clears the lowest set bit, so each turn handles one neighbour: 1100
        // becomes 1000, then 0. Masking with `allowed` keeps the walk from passing through
        // vertices outside it; `start` itself is not tested.
        for (VertexMask rest = near[std::size_t(v)] & allowed; rest != 0; rest &= rest - 1)
            if (const int w = LowestVertex(rest); reach(w))
                reached |= VertexBit(w);
        return true;
    });
    return reached;
}

// The path from `from` to `to` over the tree or forest `near`, vertex by vertex; empty when they
// are not connected.
std::vector<int> ForestPath(const Adjacency& near, int from, int to)
{
    // A parent of 0 means not reached, which works because vertices count from 1. Making `from`
    // its own parent lets from == to give the one-vertex path.
    std::array<int, kMaxVertices + 1> parent {};
    parent[std::size_t(from)] = from;
    WalkFrom(from, [&](int v, auto reach) {
        for (VertexMask rest = near[std::size_t(v)]; rest != 0; rest &= rest - 1)
            if (const int w = LowestVertex(rest); reach(w))
                parent[std::size_t(w)] = v;
        // True while `to` has no parent yet; after that, walking further adds nothing to the path.
        return parent[std::size_t(to)] == 0;
    });
    std::vector<int> path;
    if (parent[std::size_t(to)] == 0)
        return path;
    // Parents lead backwards, so the path is collected from its end and then turned round. From 2
    // to 5 with parent[5] = 3 and parent[3] = 2, it gathers 5, 3, 2 and returns 2, 3, 5.
    for (int v = to; v != from; v = parent[std::size_t(v)])
        path.push_back(v);
    path.push_back(from);
    std::reverse(path.begin(), path.end());
    return path;
}

// The weight Prim's method reads for i-j: the upper triangle only.
int TreeWeight(const CStandartGraph& graph, int i, int j)
{
    // The order of the arguments does not matter: 4, 2 and 2, 4 both read Matrix[2][4]. A result
    // of 0 is taken as "no edge" by the callers here.
    return graph.Matrix[std::min(i, j)][std::max(i, j)];
}

// Accepts n rows of n numbers, or the same after a line that holds just n. For n = 2 the bare form
// is ambiguous: "0 3" and "3 0" are a matrix, while "1 2" and "2 1" are read as two pairs.
bool IsTreeMatrix(const std::vector<const AnswerLine*>& rows, int n)
{
    auto rowsOfN = [&](std::size_t from) {
        for (std::size_t k = from; k < rows.size(); ++k)
            if (rows[k]->Tokens.size() != static_cast<std::size_t>(n))
                return false;
        return true;
    };
    // The row count is compared first, so rows[0] is touched only when there is such a row.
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
    // The graph's own weight, not 0 in any entry: a pair the graph does not join is left to the
    // edge check in CheckTreeAnswer.
    int Weight = 0;
};

// Expects rows that IsTreeMatrix has accepted, since the tokens are indexed without a check. An
// edge with a wrong weight is returned as well as listed in `wrong`, so that the shape of the tree
// can still be judged.
std::vector<Edge> ReadTreeMatrix(const std::vector<const AnswerLine*>& rows, const CStandartGraph& graph, int n,
    std::vector<std::string>& notes, std::vector<WrongWeight>& wrong)
{
    // With n + 1 rows the first one holds the size and is skipped.
    const std::size_t first = rows.size() == static_cast<std::size_t>(n) ? 0 : 1;
    std::array<std::array<int, kMaxVertices + 1>, kMaxVertices + 1> cell {};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const AnswerToken& token
                = rows[first + static_cast<std::size_t>(i) - 1]->Tokens[static_cast<std::size_t>(j) - 1];
            // The limit is tested before the cast to int, so the cast cannot change the value.
            if (token.Value > 255)
                throw AnswerSyntaxError(
                    token.Line, token.Column, Format(Tr("AnswerCheck", "weight %1 is above 255"), { token.Text }));
            cell[i][j] = static_cast<int>(token.Value);
        }
    std::vector<Edge> edges;
    // Starting j at i visits each pair once, lower vertex first. The diagonal is included, so a
    // number there becomes the edge i-i, which CheckTreeAnswer treats as a loop.
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) {
            const int a = cell[i][j];
            const int b = cell[j][i];
            if (a == 0 && b == 0)
                continue;
            const Edge e { i, j };
            edges.push_back(e);
            // If the graph's weight is 4, cells 4 and 0 give a note, while 4 and 5, or 5 and 5,
            // give a wrong weight. If it is 0, no wrong weight is recorded and the pair is found
            // to be no edge later.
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
        // Counting to one more than the width is enough to tell a row that is too long from one
        // that fits.
        const std::size_t numbers = scan.CountLeft(width + 1);
        if (numbers == 0)
            continue;
        // For n = 3 the fifth line with numbers already rules out a matrix, so a long list of
        // pairs is given up early.
        if (rows.size() == width + 1)
            return false;
        rows.push_back(numbers);
    }
    // For n = 3 the counts 3, 3, 3 and 1, 3, 3, 3 pass. Counts 3, 3, 3, 3 fail, because with an
    // extra row the first must hold a single number. The value of that number is left to
    // IsTreeMatrix.
    const std::size_t first = rows.size() == width + 1 ? 1 : 0;
    if (rows.size() != width + first || (first == 1 && rows[0] != 1))
        return false;
    return std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(),
        [width](std::size_t numbers) { return numbers == width; });
}

std::vector<Edge> ReadTreeEdges(std::string_view answer, const CStandartGraph& graph, int n,
    std::vector<std::string>& notes, std::vector<WrongWeight>& wrong)
{
    // The count comes first so that lines are stored only for text the size of a matrix. Passing
    // it does not settle the matter: when IsTreeMatrix says no, the same text is read again below
    // as pairs.
    if (n >= 1 && HasMatrixShape(answer, n)) {
        std::vector<AnswerLine> lines;
        AnswerLines reader(answer);
        for (AnswerLine line; reader.Next(line);)
            if (!line.Tokens.empty())
                lines.push_back(line);
        // The pointers are taken only after `lines` has stopped growing; a later push_back could
        // move its elements and leave them dangling.
        std::vector<const AnswerLine*> rows;
        for (const AnswerLine& line : lines)
            rows.push_back(&line);
        if (IsTreeMatrix(rows, n))
            return ReadTreeMatrix(rows, graph, n, notes, wrong);
    }
    std::vector<Edge> edges;
    PairTally tally(n);
    ForEachAnswerPair(answer, n, [&](int a, int b) {
        // Putting the lower vertex first makes 2-1 the same edge as 1-2, so the tally lets it into
        // the list once.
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
    // Element k is the edge of step k + 1, the number JudgeTreeWeight quotes.
    std::vector<Edge> Order;
    void Joined(int) override { }
    void Looked(int, int, int, int, bool) override { }
    void Took(int i, int j, int) override { Order.emplace_back(i, j); }
    void Stuck() override { }
};

// A Gain of 0 means no lightening exchange was found; Add and Remove are then 0-0 and Cycle is
// empty. Otherwise Cycle lists the tree path from Add's lower end to its upper end, without
// repeating the first vertex.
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
    // Each r is tried as the lower end of the edge to add. A breadth-first walk of the tree from r
    // finds the heaviest edge on the way to every vertex it reaches, and the loop over j then
    // compares that with the direct edge r-j.
    for (int r = 1; r <= n; ++r) {
        if (!HasVertex(component, r))
            continue;
        std::array<int, kMaxVertices + 1> parent {};
        std::array<int, kMaxVertices + 1> heavy {};
        std::array<Edge, kMaxVertices + 1> heavyEdge {};
        std::vector<int> queue { r };
        parent[r] = r;
        // Indexing is needed here because push_back inside the loop may reallocate the queue and
        // invalidate iterators.
        for (std::size_t k = 0; k < queue.size(); ++k) {
            const int u = queue[k];
            for (VertexMask rest = tree[u]; rest != 0; rest &= rest - 1) {
                const int v = LowestVertex(rest);
                if (parent[v] != 0)
                    continue;
                parent[v] = u;
                const int w = TreeWeight(graph, u, v);
                // A vertex inherits the heaviest edge of its parent's path unless its own edge is
                // heavier. Weights 3, 7, 5 along a path give 3, 7, 7, and the edge remembered
                // stays the one of weight 7. Among equals the one nearest r is kept.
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
            // Skips pairs that are no edge, are in the tree already or are not connected by it.
            // Gain starts at 0 and must be beaten strictly, so only a lightening exchange is taken
            // and the first of equals stays. A heaviest edge of 7 against a new edge of 4 gains 3.
            if (w == 0 || HasVertex(tree[r], j) || parent[j] == 0 || heavy[j] - w <= best.Gain)
                continue;
            best.Add = { r, j };
            best.Remove = heavyEdge[j];
            best.Gain = heavy[j] - w;
            best.Cycle.clear();
            // The path is copied now because `parent` belongs to this r only and is built anew for
            // the next.
            for (int v = j; v != r; v = parent[v])
                best.Cycle.push_back(v);
            best.Cycle.push_back(r);
            std::reverse(best.Cycle.begin(), best.Cycle.end());
        }
    }
    return best;
}

// The matrix's cells that give an edge another weight than the graph's, as one fault.
AnswerFault WrongWeightFault(const std::vector<WrongWeight>& wrong)
{
    std::vector<std::string> items;
    std::vector<Edge> edges;
    for (const WrongWeight& w : wrong) {
        // One number is enough when both cells agree or one is 0: 5 and 0 are shown as 5. Cells
        // such as 4 and 5 are both shown with their rows, even if one of them matches the graph.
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
        // A spanning tree heavier than the lightest has some single exchange that lightens it, so
        // Cycle is not empty when front() is called below. One exchange need not reach the
        // minimum: a tree of 20 with a gain of 3 becomes 17, though the lightest may weigh 15.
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
    // Only the first of Prim's edges that the tree lacks is reported. The weights are equal at
    // this point, so it is a note and the answer still counts as right.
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
    // An answer refused for its encoding returns here, before any of it is parsed.
    if (auto refused = RefusedEncoding(1, answer))
        return *refused;
    AnswerVerdict verdict;
    verdict.Task = 1;
    verdict.Capped = false;
    const int n = graph.VertexCount();
    std::vector<Edge> given;
    std::vector<WrongWeight> wrong;
    try {
        // Notes go straight into the verdict while reading. If reading then throws, that verdict
        // is dropped and the handler returns one about the syntax error alone.
        given = ReadTreeEdges(answer, graph, n, verdict.Notes, wrong);
    } catch (const AnswerSyntaxError& error) {
        return Unreadable(1, error);
    }

    // The graph's edges as masks, from the cells above the diagonal, entered in both directions so
    // that walks can go either way. Loops are left out.
    Adjacency near {};
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (TreeWeight(graph, i, j) != 0) {
                near[i] |= VertexBit(j);
                near[j] |= VertexBit(i);
            }
    const VertexMask all = FirstVertices(n);
    // Vertex 1 exists only when n is at least 1; an empty graph gets an empty component, which
    // equals `all` and adds no note.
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
    // The order of the answer matters: of the edges that form a cycle, the last one named is
    // blamed. Rejected edges never enter `tree`, so it stays a forest and ForestPath has at most
    // one path to find.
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
        // Testing one end is enough: the check above has shown that the graph joins a and b, so
        // they share a component.
        if (!HasVertex(component, a)) {
            outside.push_back(e);
            continue;
        }
        // A path that already joins a and b means this edge would close a cycle. After 1-2 and
        // 2-3, the edge 1-3 finds the path 1, 2, 3 and is reported as the cycle 1, 2, 3, 1.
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
        // back() is the edge that closed the cycle, since both places that record a cycle put it
        // last in Edges. The extra edges must be gathered before resize discards their faults.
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
    // Having an edge is not enough; a vertex must be reachable from 1. In a component of 1 to 4,
    // the edges 1-2 and 3-4 leave 3 and 4 unreached.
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
    // JudgeTreeWeight needs a spanning tree of the component, which `kept` is only when no fault
    // was found.
    if (!verdict.Faults.empty())
        return verdict;

    JudgeTreeWeight(graph, tree, kept, component, n, verdict);
    return verdict;
}

std::vector<std::pair<int, int>> ReadTreeAnswer(const CStandartGraph& graph, std::string_view answer)
{
    std::vector<std::string> notes;
    std::vector<WrongWeight> wrong;
    // Notes and wrong weights are collected only to be dropped. The edges come back unjudged, so
    // they may form cycles or name pairs the graph does not join.
    return ReadTreeEdges(answer, graph, graph.VertexCount(), notes, wrong);
}

} // namespace kv
