/*
 * Checks a typed matching in stages. The pairs are read, then sorted into usable pairs and faults,
 * and any fault ends the check before the graph is solved. A sound matching is then compared in
 * size with the solver's: a smaller one is answered with an augmenting path, and one of full size
 * with a set of vertices that proves nothing larger exists. Both come from the same breadth-first
 * search, run to its first path or to its end.
 */
#include "tutor/tasks/matching/matching_check.h"

#include "model/CSharedGraph.h"
#include "model/CThirdTask.h"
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

// Keeps a reference to the graph, which must outlive this object. Vertices 1..First form the first
// part and First+1..Count the second.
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
// or an empty one; `reached` gets every vertex the search reached (all of them only when the search
// does not stop at a path).
std::vector<int> AugmentingPath(
    const MatchingGraph& g, const std::array<int, kMaxVertices + 1>& mate, VertexMask& reached, bool stopAtPath)
{
    // Zero marks a vertex without a predecessor, which works because vertices count from 1. It
    // ends the walk back at a free starting vertex.
    std::array<int, kMaxVertices + 1> parent {};
    std::vector<int> free;
    for (int i = 1; i <= g.First; ++i)
        if (mate[std::size_t(i)] == 0)
            free.push_back(i);
    reached = 0;
    for (const int i : free)
        reached |= VertexBit(i);
    std::vector<int> path;
    WalkFromAll(free, [&](int u, auto reach) {
        if (!g.IsFirst(u)) {
            // A matched second-part vertex goes on along its pair only.
            const int p = mate[std::size_t(u)];
            // An unmatched second-part vertex has mate 0, so nothing is reached from it.
            if (p != 0 && reach(p)) {
                reached |= VertexBit(p);
                parent[std::size_t(p)] = u;
            }
            return true;
        }
        for (int w = g.First + 1; w <= g.Count; ++w) {
            // The call to reach comes last, so a vertex is marked only over an edge the search may
            // use. Where reach refuses, the earlier parent and so the path through it stay
            // untouched.
            if (!g.Joined(u, w) || mate[std::size_t(u)] == w || !reach(w))
                continue;
            reached |= VertexBit(w);
            parent[std::size_t(w)] = u;
            if (mate[std::size_t(w)] != 0)
                continue;
            // Only the first path is kept, read from its end back and then reversed. With First =
            // 2, edges 1-3, 1-4 and 2-3 and the pair 1-3, the search starts at 2, collects 4 1 3 2
            // and returns 2 3 1 4.
            if (path.empty()) {
                for (int v = w; v != 0; v = parent[std::size_t(v)])
                    path.push_back(v);
                std::reverse(path.begin(), path.end());
            }
            if (stopAtPath)
                return false;
        }
        return true;
    });
    return path;
}

} // namespace

// Any largest matching passes, not just the solver's: from the solver come only the size to reach
// and the matching named in the last note.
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
            // Only pairs the tally accepts go on to the checks; what it has to say about the
            // answer becomes notes, which stay in the verdict even when faults follow.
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
    // Each pair lands in exactly one list. Only kept pairs count at their vertices, so a pair
    // already faulted does not also cause a shared-vertex fault.
    for (const Edge& e : pairs) {
        // A pair of a vertex with itself is caught here too, as both ends lie in one part.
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
        // std::unique drops only adjacent repeats, so the ends must be sorted first: 1-2 and 2-3
        // give 1 2 2 3, then 1 2 3.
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
    // The rest needs a real matching: mate holds one partner per vertex, so two pairs sharing a
    // vertex would overwrite each other.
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
    // A matching smaller than the largest has an augmenting path (Berge's theorem), so
    // path.front() and path.back() have something to read. A path of 3 edges has 2 outside the
    // matching and 1 inside, and swapping them gains one pair.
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
    // No pair can be kept here either, and the note below would have no vertex to name.
    if (largest == 0) {
        verdict.Notes.emplace_back(Tr("AnswerCheck", "The graph has no edge, so the largest matching is empty."));
        return verdict;
    }
    // Run for `reached` alone: the matching is already largest, so there is no path to return, and
    // the search must go to its end for the cover to be right.
    AugmentingPath(g, mate, reached, false);
    const VertexMask first = FirstVertices(g.First);
    // König's construction: the unreached first-part vertices and the reached second-part ones
    // touch every edge and are as many as the pairs. With First = 2, edges 1-3 and 2-3 and the
    // pair 1-3, the search from 2 reaches 3 and 1, which leaves vertex 3 as the cover.
    const VertexMask cover = (first & ~reached) | (reached & ~first & FirstVertices(g.Count));
    verdict.Notes.push_back(Format(TrN("AnswerCheck",
                                       "No matching has more than %n pair: the vertices %1 touch every edge, and each "
                                       "pair needs one of them to itself.|No matching has more than %n pairs: the "
                                       "vertices %1 touch every edge, and each pair needs one of them to itself.",
                                       nullptr, long(kept.size())),
        { VertexNames(MaskVertices(cover)) }));
    // The loops list the solver's pairs in ascending order, so the student's are sorted before
    // comparing; otherwise the order of typing would make equal matchings look different.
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

} // namespace kv
