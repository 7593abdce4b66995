#include "tutor/misconceptions.h"
#include "tutor/misconception_models.h"

#include "tutor/task_tutor.h"

#include "model/CSecondTask.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_check.h"
#include "tutor/answer_text.h"
#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/prim/prim_steps.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <variant>

namespace kv {

namespace beliefs {

struct MisconceptionEntry {
    Misconception What;
    int Task;
    std::string_view Code;
    // English, looked up in the user's language when asked for.
    const char* Meaning;
    // Its short name, for a table's cell.
    const char* Name;
};

constexpr std::array<MisconceptionEntry, 12> kMisconceptions { {
    { Misconception::KruskalOrder, 1, "kruskal-order",
        KV_TR_NOOP("Misconceptions",
            "Kruskal's order: the lightest edge of the whole graph, not the lightest one leaving the tree"),
        KV_TR_NOOP("Misconceptions", "Kruskal's order") },
    { Misconception::NearestNeighbour, 1, "nearest-neighbour",
        KV_TR_NOOP("Misconceptions",
            "the last added vertex's lightest edge: the tree grows along the lightest edge leaving any of its "
            "vertices, "
            "not only the newest one"),
        KV_TR_NOOP("Misconceptions", "The newest vertex's lightest edge") },
    { Misconception::ColumnTies, 1, "column-ties",
        KV_TR_NOOP("Misconceptions",
            "the column order for ties: of the lightest crossing edges this course takes the first in row order, not "
            "in column order"),
        KV_TR_NOOP("Misconceptions", "Ties in column order") },
    { Misconception::MinimumSupports, 2, "minimum-supports",
        KV_TR_NOOP("Misconceptions",
            "the smallest supports only: every support that no vertex can be dropped from is minimal, whatever its "
            "size"),
        KV_TR_NOOP("Misconceptions", "Only the smallest supports") },
    { Misconception::FirstSupportOnly, 2, "first-support-only",
        KV_TR_NOOP("Misconceptions", "one support and no more: the task asks for every minimal support"),
        KV_TR_NOOP("Misconceptions", "One support and no more") },
    { Misconception::HighestDegreeSupport, 2, "highest-degree-support",
        KV_TR_NOOP("Misconceptions",
            "the rule \"a support must contain a vertex of the highest degree\": a minimal support without one counts "
            "too"),
        KV_TR_NOOP("Misconceptions", "A support holds a vertex of the highest degree") },
    { Misconception::NotAlternating, 3, "not-alternating",
        KV_TR_NOOP("Misconceptions",
            "paths that do not alternate: from the second part back to the first an augmenting path goes only along "
            "matched edges"),
        KV_TR_NOOP("Misconceptions", "Paths that do not alternate") },
    { Misconception::PathNotFlipped, 3, "path-not-flipped",
        KV_TR_NOOP("Misconceptions",
            "a matching never flipped: after an augmenting path the matched edges along it leave the matching and the "
            "others join it"),
        KV_TR_NOOP("Misconceptions", "A matching never flipped") },
    { Misconception::MaximalMatching, 3, "maximal-matching",
        KV_TR_NOOP("Misconceptions",
            "the belief that a maximal matching is largest: no edge can be added to it, but an augmenting path can "
            "still make it larger"),
        KV_TR_NOOP("Misconceptions", "A maximal matching taken for the largest") },
    { Misconception::DegreeTwoJoint, 4, "degree-two-joint",
        KV_TR_NOOP("Misconceptions",
            "the rule \"degree 2 or more means a joint\": a vertex is a joint only when removing it leaves more "
            "components"),
        KV_TR_NOOP("Misconceptions", "Degree 2 or more makes a joint") },
    { Misconception::LeafNeighbourJoint, 4, "leaf-neighbour-joint",
        KV_TR_NOOP("Misconceptions",
            "the rule \"a leaf's neighbour is a joint\", and only it: any vertex whose removal leaves more components "
            "is a joint, with a leaf beside it or not"),
        KV_TR_NOOP("Misconceptions", "Only a leaf's neighbour is a joint") },
    { Misconception::WholeGraphComponents, 4, "whole-graph-components",
        KV_TR_NOOP("Misconceptions",
            "components counted in the whole graph: a vertex is a joint when removing it leaves more components than "
            "the graph had, not whenever the graph without it falls apart"),
        KV_TR_NOOP("Misconceptions", "Components counted in the whole graph") },
} };

const MisconceptionEntry& Entry(Misconception misconception)
{
    return kMisconceptions[static_cast<std::size_t>(misconception)];
}

int Weight(const WeightMatrix& m, int a, int b)
{
    return std::max(m[a][b], m[b][a]);
}

StepEdge Ordered(int a, int b)
{
    return { std::min(a, b), std::max(a, b) };
}

bool Less(const StepEdge& a, const StepEdge& b)
{
    return a.i != b.i ? a.i < b.i : a.j < b.j;
}

std::vector<StepEdge> Sorted(std::vector<StepEdge> edges)
{
    std::sort(edges.begin(), edges.end(), Less);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

bool Holds(const std::vector<StepEdge>& edges, int a, int b)
{
    return std::find(edges.begin(), edges.end(), Ordered(a, b)) != edges.end();
}

int Degree(const WeightMatrix& m, int n, int v)
{
    int degree = 0;
    for (int u = 1; u <= n; ++u)
        degree += u != v && Weight(m, u, v) != 0 ? 1 : 0;
    return degree;
}

class Forest {
public:
    Forest() { std::iota(root_.begin(), root_.end(), 0); }
    int Find(int v)
    {
        while (root_[v] != v)
            v = root_[v] = root_[root_[v]];
        return v;
    }
    bool Join(int a, int b)
    {
        a = Find(a);
        b = Find(b);
        root_[a] = b;
        return a != b;
    }

private:
    std::array<int, kMaxVertices + 1> root_ {};
};

// Every edge but loops, lightest first, ties in row order.
std::vector<WeightedEdge> EdgesByWeight(const WeightMatrix& m, int n)
{
    std::vector<WeightedEdge> edges;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (Weight(m, i, j) != 0)
                edges.push_back({ i, j, Weight(m, i, j) });
    std::stable_sort(
        edges.begin(), edges.end(), [](const WeightedEdge& a, const WeightedEdge& b) { return a.weight < b.weight; });
    return edges;
}

// Kruskal's next edge after the forest so far; none when it spans every piece it can.
std::optional<StepEdge> KruskalNext(const std::vector<WeightedEdge>& edges, Forest& forest)
{
    for (const WeightedEdge& e : edges)
        if (forest.Find(e.i) != forest.Find(e.j))
            return StepEdge { e.i, e.j };
    return std::nullopt;
}

// The lightest edge at the latest vertex of `order` that has one leaving the tree.
std::optional<StepEdge> NearestNext(const WeightMatrix& m, int n, const std::vector<int>& order, const VertexFlags& in)
{
    for (auto v = order.rbegin(); v != order.rend(); ++v) {
        int best = 0;
        for (int u = 1; u <= n; ++u)
            if (!in[u] && Weight(m, *v, u) != 0 && (best == 0 || Weight(m, *v, u) < Weight(m, *v, best)))
                best = u;
        if (best != 0)
            return Ordered(*v, best);
    }
    return std::nullopt;
}

// Prim's tree before step `s`: its vertices, in the order they came in, and its edges.
TreeSoFar TreeBefore(const SolutionSteps& steps, std::size_t s, int n)
{
    TreeSoFar tree;
    if (n >= 1) {
        tree.In[1] = true;
        tree.Order.push_back(1);
    }
    for (std::size_t k = 0; k < s && k < steps.steps.size(); ++k)
        if (steps.steps[k].kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(steps.steps[k].detail).edge;
            const int v = tree.In[e.i] ? e.j : e.i;
            tree.In[v] = true;
            tree.Order.push_back(v);
            tree.Edges.push_back({ e.i, e.j });
        }
    return tree;
}

// The tree as the student who holds on to their own moves has it before played move k: the tree
// shown, step by step as it was shown, and every edge the student named that leaves it, each in
// the order it came.
TreeSoFar OwnTree(const PracticeSession& session, std::size_t k)
{
    const SolutionSteps& steps = session.Steps();
    const WeightMatrix& m = session.Matrix();
    const int n = session.VertexCount();
    TreeSoFar tree;
    if (n < 1)
        return tree;
    tree.In[1] = true;
    tree.Order.push_back(1);
    const auto grow = [&tree](int a, int b) {
        if (tree.In[a] == tree.In[b])
            return;
        const int v = tree.In[a] ? b : a;
        tree.In[v] = true;
        tree.Order.push_back(v);
        tree.Edges.push_back(Ordered(a, b));
    };
    std::size_t shown = 0;
    const auto showUntil = [&](std::size_t step) {
        for (; shown < step && shown < steps.steps.size(); ++shown)
            if (steps.steps[shown].kind == FirstStepKind::Add) {
                const WeightedEdge& e = std::get<FirstTaskStep>(steps.steps[shown].detail).edge;
                grow(e.i, e.j);
            }
    };
    const std::vector<PlayedMove>& played = session.Played();
    for (std::size_t j = 0; j < k && j < played.size(); ++j) {
        showUntil(played[j].Step);
        const PracticeMove& move = played[j].Move;
        if (move.What == PracticeMove::Kind::Edge && move.Vertices.size() == 2) {
            const int a = move.Vertices[0];
            const int b = move.Vertices[1];
            if (a >= 1 && b >= 1 && a <= n && b <= n && a != b && Weight(m, a, b) != 0)
                grow(a, b);
        }
    }
    showUntil(k < played.size() ? played[k].Step : steps.steps.size());
    return tree;
}

// The lightest edge leaving `tree`, ties taken in column order: the least (weight, j, i) of the
// pairs i < j that Prim's method scans.
std::optional<StepEdge> ColumnPick(const WeightMatrix& m, int n, const VertexFlags& in)
{
    std::optional<WeightedEdge> pick;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i < j; ++i)
            if (m[i][j] != 0 && in[i] != in[j] && (!pick || m[i][j] < pick->weight))
                pick = WeightedEdge { i, j, m[i][j] };
    if (!pick)
        return std::nullopt;
    return StepEdge { pick->i, pick->j };
}

// The move's edge, named lower vertex first; none for a move that names no edge of vertices 1..n.
std::optional<StepEdge> MoveEdge(const PracticeMove& move, int n)
{
    if (move.What != PracticeMove::Kind::Edge || move.Vertices.size() != 2)
        return std::nullopt;
    const int a = move.Vertices[0];
    const int b = move.Vertices[1];
    if (a < 1 || b < 1 || a > n || b > n)
        return std::nullopt;
    return Ordered(a, b);
}

// The move is the edge predicted, or "none" when nothing is.
bool IsPredicted(const PracticeMove& move, int n, const std::optional<StepEdge>& predicted)
{
    if (!predicted)
        return move.What == PracticeMove::Kind::NoneLeft;
    return MoveEdge(move, n) == predicted;
}

std::vector<std::vector<int>> FoundSupports(const SolutionSteps& steps)
{
    std::vector<std::vector<int>> supports;
    for (std::size_t k = 0; k < steps.steps.size(); ++k) {
        const Step step = steps.steps.Brief(k);
        if (step.kind == SecondStepKind::Found)
            supports.push_back(std::get<SecondTaskStep>(step.detail).support);
    }
    return supports;
}

// Which supports of the full list the student holding a Task 2 misconception counts.
std::vector<bool> CountedSupports(
    Misconception what, const std::vector<std::vector<int>>& supports, const WeightMatrix& m, int n)
{
    std::vector<bool> counted(supports.size(), false);
    std::size_t smallest = static_cast<std::size_t>(n) + 1;
    for (const auto& s : supports)
        smallest = std::min(smallest, s.size());
    int highest = 0;
    for (int v = 1; v <= n; ++v)
        highest = std::max(highest, Degree(m, n, v));
    for (std::size_t k = 0; k < supports.size(); ++k) {
        switch (what) {
        case Misconception::MinimumSupports:
            counted[k] = supports[k].size() == smallest;
            break;
        case Misconception::FirstSupportOnly:
            counted[k] = k == 0;
            break;
        default:
            counted[k] = std::any_of(
                supports[k].begin(), supports[k].end(), [&](int v) { return Degree(m, n, v) == highest; });
            break;
        }
    }
    return counted;
}

std::vector<int> SortedSet(std::vector<int> vertices)
{
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    return vertices;
}

// Task 3: a path as the student may mean it, from its first-part end, when it runs along edges of
// the graph between the two parts, visits each vertex once and joins two free vertices.
std::optional<std::vector<int>> FreePath(
    const PracticeMove& move, const WeightMatrix& m, int n, int firstPart, const std::vector<StepEdge>& matching)
{
    if (move.What != PracticeMove::Kind::Path && move.What != PracticeMove::Kind::Edge)
        return std::nullopt;
    std::vector<int> path = move.Vertices;
    if (path.size() < 2)
        return std::nullopt;
    const auto first = [firstPart](int v) { return v <= firstPart; };
    if (!first(path.front()) && first(path.back()))
        std::reverse(path.begin(), path.end());
    VertexFlags seen {};
    for (const int v : path) {
        if (v < 1 || v > n || seen[v])
            return std::nullopt;
        seen[v] = true;
    }
    if (!first(path.front()) || first(path.back()))
        return std::nullopt;
    for (std::size_t k = 0; k + 1 < path.size(); ++k)
        if (first(path[k]) == first(path[k + 1]) || Weight(m, path[k], path[k + 1]) == 0)
            return std::nullopt;
    for (const StepEdge& p : matching)
        for (const int v : { path.front(), path.back() })
            if (p.i == v || p.j == v)
                return std::nullopt;
    return path;
}

// The edges from the second part back to the first along the path, as an augmenting path must take
// them from the matching.
std::vector<StepEdge> BackEdges(const std::vector<int>& path)
{
    std::vector<StepEdge> edges;
    for (std::size_t k = 1; k + 1 < path.size(); k += 2)
        edges.push_back(Ordered(path[k], path[k + 1]));
    return edges;
}

// Task 3: the greedy pass's matching, and that matching with every augmenting path found before
// step `s` added to it whole, as a student who never flips a path holds it.
std::vector<StepEdge> GreedyPairs(const SolutionSteps& steps)
{
    if (steps.steps.empty() || steps.steps.front().kind != ThirdStepKind::Greedy)
        return {};
    return Sorted(std::get<ThirdTaskStep>(steps.steps.front().detail).pairs);
}

std::vector<StepEdge> UnflippedPairs(const SolutionSteps& steps, std::size_t s)
{
    std::vector<StepEdge> pairs = GreedyPairs(steps);
    for (std::size_t k = 0; k < s && k < steps.steps.size(); ++k)
        if (steps.steps[k].kind == ThirdStepKind::Augment) {
            const std::vector<int>& path = std::get<ThirdTaskStep>(steps.steps[k].detail).path;
            for (std::size_t e = 0; e + 1 < path.size(); ++e)
                pairs.push_back(Ordered(path[e], path[e + 1]));
        }
    return Sorted(std::move(pairs));
}

bool IsMaximal(const std::vector<StepEdge>& matching, const WeightMatrix& m, int n, int firstPart)
{
    VertexFlags matched {};
    for (const StepEdge& p : matching)
        matched[p.i] = matched[p.j] = true;
    for (int i = 1; i <= firstPart; ++i)
        for (int j = firstPart + 1; j <= n; ++j)
            if (!matched[i] && !matched[j] && Weight(m, i, j) != 0)
                return false;
    return true;
}

// Task 4: whether the student holding `what` calls vertex v a joint; `pieces` is the number of
// components of the graph without v.
bool CallsJoint(Misconception what, const WeightMatrix& m, int n, int v, std::size_t pieces)
{
    switch (what) {
    case Misconception::DegreeTwoJoint:
        return Degree(m, n, v) >= 2;
    case Misconception::LeafNeighbourJoint:
        for (int u = 1; u <= n; ++u)
            if (u != v && Weight(m, u, v) != 0 && Degree(m, n, u) == 1)
                return true;
        return false;
    default:
        return pieces >= 2;
    }
}

// What the moves are matched against, worked out once for a session: Task 1's edges by weight,
// Task 2's supports, which each misconception counts, and which support each move named.
struct Evidence {
    explicit Evidence(const PracticeSession& session)
        : Session(session)
    {
        const int n = session.VertexCount();
        // The misconceptions of a weighted method read the edges by weight.
        if (Weighted(session.Task()))
            Edges = EdgesByWeight(session.Matrix(), n);
        if (!HasSupports(session.Task()))
            return;
        Supports = FoundSupports(session.Steps());
        const auto list = TaskMisconceptions(session.Task());
        for (std::size_t k = 0; k < list.size(); ++k)
            Counted[k] = CountedSupports(list[k], Supports, session.Matrix(), n);
        std::map<std::vector<int>, int> index;
        for (std::size_t k = 0; k < Supports.size(); ++k)
            index.emplace(Supports[k], static_cast<int>(k));
        for (const PlayedMove& move : session.Played()) {
            const auto at = move.Move.What == PracticeMove::Kind::Support ? index.find(SortedSet(move.Move.Vertices))
                                                                          : index.end();
            Named.push_back(at == index.end() ? -1 : at->second);
        }
    }
    const std::vector<bool>& CountedBy(Misconception what) const
    {
        return Counted[static_cast<std::size_t>(what) - static_cast<std::size_t>(Misconception::MinimumSupports)];
    }

    const PracticeSession& Session;
    std::vector<WeightedEdge> Edges;
    std::vector<std::vector<int>> Supports;
    std::array<std::vector<bool>, 3> Counted;
    std::vector<int> Named;
};

// Whether the student holding `what` would have made played move k of the session.
bool Explains(Misconception what, const Evidence& evidence, std::size_t k)
{
    const PracticeSession& session = evidence.Session;
    const SolutionSteps& steps = session.Steps();
    const WeightMatrix& m = session.Matrix();
    const int n = session.VertexCount();
    const PlayedMove& played = session.Played()[k];
    const std::size_t s = played.Step;
    if (s >= steps.steps.size())
        return false;
    const Step& step = steps.steps[s];
    switch (what) {
    // Told that a move is wrong, a student sees the tree as it is and most often tries the belief
    // again on it; another goes on from the tree the own moves would have made. Either is the belief.
    case Misconception::KruskalOrder: {
        // The forest shown, and the student's own: the same with every edge the student named before.
        Forest shown;
        Forest own;
        for (const StepEdge& e : TreeBefore(steps, s, n).Edges) {
            shown.Join(e.i, e.j);
            own.Join(e.i, e.j);
        }
        for (std::size_t before = 0; before < k; ++before)
            if (const auto e = MoveEdge(session.Played()[before].Move, n); e && Weight(m, e->i, e->j) != 0)
                own.Join(e->i, e->j);
        return IsPredicted(played.Move, n, KruskalNext(evidence.Edges, shown))
            || IsPredicted(played.Move, n, KruskalNext(evidence.Edges, own));
    }
    case Misconception::NearestNeighbour: {
        const TreeSoFar shown = TreeBefore(steps, s, n);
        const TreeSoFar own = OwnTree(session, k);
        return IsPredicted(played.Move, n, NearestNext(m, n, shown.Order, shown.In))
            || IsPredicted(played.Move, n, NearestNext(m, n, own.Order, own.In));
    }
    case Misconception::ColumnTies: {
        if (step.kind != FirstStepKind::Stuck && step.kind != FirstStepKind::Add)
            return false;
        const TreeSoFar shown = TreeBefore(steps, s, n);
        const TreeSoFar own = OwnTree(session, k);
        return IsPredicted(played.Move, n, ColumnPick(m, n, shown.In))
            || IsPredicted(played.Move, n, ColumnPick(m, n, own.In));
    }
    case Misconception::MinimumSupports:
    case Misconception::FirstSupportOnly:
    case Misconception::HighestDegreeSupport: {
        const auto& supports = evidence.Supports;
        const auto& counted = evidence.CountedBy(what);
        const std::size_t at
            = step.kind == SecondStepKind::Found ? std::get<SecondTaskStep>(step.detail).index - 1 : supports.size();
        std::vector<bool> named(supports.size(), false);
        for (std::size_t before = 0; before < k; ++before)
            if (evidence.Named[before] >= 0)
                named[static_cast<std::size_t>(evidence.Named[before])] = true;
        // The next support the student counts, passing over or not those named before and turned down
        // as not next: either is the student's own rule.
        const auto next = [&](bool passNamed) -> PracticeMove {
            for (std::size_t c = at; c < supports.size(); ++c)
                if (counted[c] && !(passNamed && named[c]))
                    return PracticeMove::Support(supports[c]);
            return PracticeMove::NoneLeft();
        };
        PracticeMove move = played.Move;
        if (move.What == PracticeMove::Kind::Support)
            move.Vertices = SortedSet(move.Vertices);
        return move == next(true) || move == next(false);
    }
    case Misconception::NotAlternating:
    case Misconception::PathNotFlipped: {
        if (step.kind != ThirdStepKind::Augment && step.kind != ThirdStepKind::Maximal)
            return false;
        const auto& matching = std::get<ThirdTaskStep>(step.detail).pairsBefore;
        const auto path = FreePath(played.Move, m, n, session.FirstPart(), matching);
        if (!path)
            return false;
        const auto back = BackEdges(*path);
        const auto within = [&back](const std::vector<StepEdge>& pairs) {
            return std::all_of(back.begin(), back.end(), [&](const StepEdge& e) { return Holds(pairs, e.i, e.j); });
        };
        // A student who never flips keeps every pair shown since the greedy pass, so a belief tried
        // again on the matching shown after a correction stays within those pairs too.
        const bool unflipped = within(UnflippedPairs(steps, s));
        return !within(matching) && (what == Misconception::NotAlternating ? !unflipped : unflipped);
    }
    case Misconception::MaximalMatching:
        return played.Move.What == PracticeMove::Kind::NoneLeft
            && (step.kind == ThirdStepKind::Maximal
                || (step.kind == ThirdStepKind::Augment
                    && IsMaximal(std::get<ThirdTaskStep>(step.detail).pairsBefore, m, n, session.FirstPart())));
    case Misconception::DegreeTwoJoint:
    case Misconception::LeafNeighbourJoint:
    case Misconception::WholeGraphComponents: {
        if (step.kind != FourthStepKind::Remove || played.Move.What != PracticeMove::Kind::Decision
            || played.Move.Vertices.size() != 1)
            return false;
        const auto& d = std::get<FourthTaskStep>(step.detail);
        return played.Move.Vertices[0] == d.vertex
            && played.Move.Yes == CallsJoint(what, m, n, d.vertex, d.components.size());
    }
    }
    return false;
}

// The same move however it was written: an edge either way round, a set in any order.
bool SameMove(const PracticeMove& a, const PracticeMove& b)
{
    const auto normal = [](PracticeMove move) {
        if (move.What == PracticeMove::Kind::Edge || move.What == PracticeMove::Kind::Support)
            move.Vertices = SortedSet(move.Vertices);
        return move;
    };
    return normal(a) == normal(b);
}

// "3", "3 and 5", "1, 3 and 6-8": runs of three or more as ranges.
std::string NumbersText(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < numbers.size();) {
        std::size_t end = k;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        if (end - k >= 2) {
            parts.push_back(std::to_string(numbers[k]) + "-" + std::to_string(numbers[end]));
        } else {
            for (std::size_t j = k; j <= end; ++j)
                parts.push_back(std::to_string(numbers[j]));
        }
        k = end + 1;
    }
    std::string text;
    for (std::size_t k = 0; k + 1 < parts.size(); ++k)
        text += (k == 0 ? "" : ", ") + parts[k];
    if (parts.size() < 2)
        return parts.empty() ? text : parts.front();
    return Format(Tr("Misconceptions", "%1 and %2"), { text, parts.back() });
}

// What the pattern is found in: the moves by their order or by their lines, or the answer.
enum class Subject { Moves, Lines, Answer };

FoundPattern Pattern(Misconception what, Subject subject, const std::vector<int>& numbers = {})
{
    const bool one = numbers.size() == 1;
    std::string_view sentence;
    switch (subject) {
    case Subject::Moves:
        sentence
            = one ? Tr("Misconceptions", "Your move %1 follows %2.") : Tr("Misconceptions", "Your moves %1 follow %2.");
        break;
    case Subject::Lines:
        sentence = one ? Tr("Misconceptions", "Your move on line %1 follows %2.")
                       : Tr("Misconceptions", "Your moves on lines %1 follow %2.");
        break;
    case Subject::Answer:
        sentence = Tr("Misconceptions", "Your answer follows %2.");
        break;
    }
    FoundPattern pattern;
    pattern.What = what;
    pattern.Text = Format(sentence, { NumbersText(numbers), MisconceptionMeaning(what) });
    return pattern;
}

// Which of `supports` the answer's lines name; none when a line names a set outside the list, which
// no misconception's answer holds. Read a line at a time: an answer of any length is never held whole.
std::optional<std::vector<bool>> NamedSupports(
    std::string_view answer, int n, const std::vector<std::vector<int>>& supports)
{
    std::vector<std::pair<VertexMask, std::size_t>> index;
    index.reserve(supports.size());
    for (std::size_t k = 0; k < supports.size(); ++k) {
        VertexMask mask = 0;
        for (const int v : supports[k])
            mask |= VertexBit(v);
        index.emplace_back(mask, k);
    }
    std::sort(index.begin(), index.end());
    std::vector<bool> named(supports.size(), false);
    AnswerTokens tokens(answer);
    while (tokens.NextLine()) {
        VertexMask set = 0;
        for (AnswerToken token; tokens.Next(token);) {
            if (token.What == AnswerToken::Kind::Dash)
                return std::nullopt;
            set |= VertexBit(AnswerVertex(token, n));
        }
        const auto at = std::lower_bound(index.begin(), index.end(), std::pair<VertexMask, std::size_t> { set, 0 });
        if (at == index.end() || at->first != set)
            return std::nullopt;
        named[at->second] = true;
    }
    return named;
}

// The vertices a Task 4 answer names, in order and once; none when it holds a dash.
std::optional<std::vector<int>> AnswerVertices(std::string_view answer, int n)
{
    VertexFlags named {};
    AnswerTokens tokens(answer);
    while (tokens.NextLine())
        for (AnswerToken token; tokens.Next(token);) {
            if (token.What == AnswerToken::Kind::Dash)
                return std::nullopt;
            named[static_cast<std::size_t>(AnswerVertex(token, n))] = true;
        }
    std::vector<int> vertices;
    for (int v = 1; v <= n; ++v)
        if (named[static_cast<std::size_t>(v)])
            vertices.push_back(v);
    return vertices;
}

} // namespace beliefs

using namespace beliefs;

std::vector<Misconception> TaskMisconceptions(int task)
{
    std::vector<Misconception> list;
    for (const MisconceptionEntry& entry : kMisconceptions)
        if (entry.Task == task)
            list.push_back(entry.What);
    return list;
}

int MisconceptionTask(Misconception misconception)
{
    return Entry(misconception).Task;
}

std::string_view MisconceptionCode(Misconception misconception)
{
    return Entry(misconception).Code;
}

std::string_view MisconceptionMeaning(Misconception misconception)
{
    return Tr("Misconceptions", Entry(misconception).Meaning);
}

std::string_view MisconceptionName(Misconception misconception)
{
    return Tr("Misconceptions", Entry(misconception).Name);
}

std::optional<FoundPattern> PracticePattern(const PracticeSession& session, const std::vector<int>& lines)
{
    const std::vector<PlayedMove>& played = session.Played();
    std::vector<std::size_t> astray;
    for (std::size_t k = 0; k < played.size(); ++k)
        if (played[k].Scored
            && (played[k].What == MoveVerdict::Outcome::Wrong || played[k].What == MoveVerdict::Outcome::Alternative))
            astray.push_back(k);
    if (astray.empty())
        return std::nullopt;
    // A step answered right at the first try tells what the student does there unprompted; a try
    // after a wrong one, or a move turned down before and made again, follows the feedback instead.
    std::vector<std::size_t> unprompted;
    for (std::size_t k = 0; k < played.size(); ++k) {
        if (!played[k].Scored || played[k].What != MoveVerdict::Outcome::Right)
            continue;
        bool first = true;
        for (std::size_t j = 0; j < k && first; ++j)
            first
                = !(played[j].Scored && (played[j].Step == played[k].Step || SameMove(played[j].Move, played[k].Move)));
        if (first)
            unprompted.push_back(k);
    }
    // A decision of the search tells nothing of which supports the student counts, and a list cut
    // short cannot say which the student left out.
    if (HasSupports(session.Task()) && (session.Mode() != PracticeMode::Supports || session.Steps().capped))
        return std::nullopt;
    // Moves past the log's end went unseen, and could have told otherwise.
    if (session.PlayedCut())
        return std::nullopt;
    const Evidence evidence(session);
    const auto what = OnlyOne(session.Task(), [&](Misconception candidate) {
        const auto explained = [&](std::size_t k) { return Explains(candidate, evidence, k); };
        // A path that does not alternate, or alternates only along the unflipped matching, is
        // one such a student may or may not find, so a right path says nothing against them.
        const bool predicts = candidate != Misconception::NotAlternating && candidate != Misconception::PathNotFlipped;
        return std::all_of(astray.begin(), astray.end(), explained)
            && (!predicts || std::all_of(unprompted.begin(), unprompted.end(), explained));
    });
    if (!what)
        return std::nullopt;
    std::vector<int> numbers;
    for (const std::size_t k : astray)
        numbers.push_back(k < lines.size() ? lines[k] : static_cast<int>(k) + 1);
    FoundPattern pattern = Pattern(*what, lines.empty() ? Subject::Moves : Subject::Lines, numbers);
    pattern.Moves = std::move(astray);
    return pattern;
}

std::optional<FoundPattern> AnswerPattern(
    int task, const CBaseGraph& graph, std::string_view answer, const AnswerVerdict& verdict)
{
    if (!verdict.Readable || verdict.IsCorrect())
        return std::nullopt;
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor || !tutor->Reads(graph))
        return std::nullopt;
    try {
        const auto what = tutor->AnswerMisconception(graph, answer);
        if (!what)
            return std::nullopt;
        return Pattern(*what, Subject::Answer);
    } catch (const AnswerSyntaxError&) {
        return std::nullopt;
    }
}

std::vector<StepEdge> KruskalEdges(const CStandartGraph& graph)
{
    const int n = graph.VertexCount();
    std::vector<StepEdge> taken;
    Forest forest;
    for (const WeightedEdge& e : EdgesByWeight(graph.Matrix, n))
        if (forest.Join(e.i, e.j))
            taken.push_back({ e.i, e.j });
    return taken;
}

std::vector<StepEdge> NearestNeighbourTree(const CStandartGraph& graph)
{
    const int n = graph.VertexCount();
    std::vector<StepEdge> edges;
    if (n < 1)
        return edges;
    VertexFlags in {};
    in[1] = true;
    std::vector<int> order { 1 };
    while (const auto e = NearestNext(graph.Matrix, n, order, in)) {
        const int v = in[e->i] ? e->j : e->i;
        in[v] = true;
        order.push_back(v);
        edges.push_back(*e);
    }
    return edges;
}

} // namespace kv
