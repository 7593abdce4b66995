#include "tutor/exercise_properties.h"

#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/misconceptions.h"
#include "tutor/recorded_task.h"
#include "tutor/split_mix.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/prim/prim_steps.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>

namespace kv {

namespace {

using WeightMatrix = decltype(CBaseGraph::Matrix);
using VertexFlags = std::array<bool, kMaxVertices + 1>;

// Each meaning is a literal, looked up in the user's language as the list is handed out.
constexpr std::array<ExerciseProperty, 13> kProperties { {
    { 1, "tie", KV_TR_NOOP("ExerciseProperties", "a tie on the method's way") },
    { 1, "several-trees", KV_TR_NOOP("ExerciseProperties", "more than one minimum spanning tree") },
    { 1, "nearest-trap",
        KV_TR_NOOP("ExerciseProperties", "growing from the last added vertex only gives a heavier tree") },
    { 1, "global-trap", KV_TR_NOOP("ExerciseProperties", "the globally lightest edge order differs from Prim's") },
    { 2, "several-sizes", KV_TR_NOOP("ExerciseProperties", "minimal supports of different sizes") },
    { 2, "forced-take",
        KV_TR_NOOP(
            "ExerciseProperties", "a vertex the search must take, or another would be left with no chosen neighbour") },
    { 2, "loop", KV_TR_NOOP("ExerciseProperties", "a loop") },
    { 3, "greedy-short", KV_TR_NOOP("ExerciseProperties", "the greedy pass is not largest") },
    { 3, "long-path", KV_TR_NOOP("ExerciseProperties", "an augmenting path of 5 or more edges") },
    { 3, "several-paths", KV_TR_NOOP("ExerciseProperties", "more than one augmenting path at a step") },
    { 4, "busy-non-joint", KV_TR_NOOP("ExerciseProperties", "a vertex of the highest degree that is not a joint") },
    { 4, "leaf-joint", KV_TR_NOOP("ExerciseProperties", "a joint with a leaf neighbour") },
    { 4, "disconnected", KV_TR_NOOP("ExerciseProperties", "more than one component") },
} };

bool Known(int task, std::string_view code)
{
    return std::any_of(kProperties.begin(), kProperties.end(),
        [&](const ExerciseProperty& p) { return p.Task == task && p.Code == code; });
}

bool Asked(const std::vector<std::string>& codes, std::string_view code)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int Weight(const WeightMatrix& m, int a, int b)
{
    return std::max(m[a][b], m[b][a]);
}

int Degree(const WeightMatrix& m, int n, int v)
{
    int degree = 0;
    for (int u = 1; u <= n; ++u)
        degree += u != v && Weight(m, u, v) != 0 ? 1 : 0;
    return degree;
}

std::vector<StepEdge> PrimEdges(const SolutionSteps& steps)
{
    std::vector<StepEdge> edges;
    for (const Step& step : steps.steps)
        if (step.kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(step.detail).edge;
            edges.push_back({ e.i, e.j });
        }
    return edges;
}

int EdgesWeight(const WeightMatrix& m, const std::vector<StepEdge>& edges)
{
    int weight = 0;
    for (const StepEdge& e : edges)
        weight += Weight(m, e.i, e.j);
    return weight;
}

// Another minimum spanning tree exists when an edge outside the tree weighs as much as the
// heaviest tree edge on the tree's path between its ends: the two can be exchanged.
bool SeveralTrees(const WeightMatrix& m, int n, const std::vector<StepEdge>& tree)
{
    std::array<std::vector<int>, kMaxVertices + 1> near;
    VertexFlags in {};
    if (n >= 1)
        in[1] = true;
    for (const StepEdge& e : tree) {
        near[e.i].push_back(e.j);
        near[e.j].push_back(e.i);
        in[e.i] = in[e.j] = true;
    }
    for (int u = 1; u <= n; ++u) {
        if (!in[u])
            continue;
        // The heaviest edge on the tree path from u to every tree vertex.
        std::array<int, kMaxVertices + 1> heaviest {};
        VertexFlags seen {};
        std::deque<int> queue { u };
        seen[u] = true;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            for (const int w : near[v])
                if (!seen[w]) {
                    seen[w] = true;
                    heaviest[w] = std::max(heaviest[v], Weight(m, v, w));
                    queue.push_back(w);
                }
        }
        for (int v = u + 1; v <= n; ++v)
            if (in[v] && Weight(m, u, v) != 0 && std::find(tree.begin(), tree.end(), StepEdge { u, v }) == tree.end()
                && heaviest[v] == Weight(m, u, v))
                return true;
    }
    return false;
}

// Ends the search at the first take forced by another vertex: leaving v out would strand a vertex
// w other than v, out of the set with no chosen neighbour and none of its neighbours still free to
// take. (Every search has forced takes of the plain kind, where v itself would be stranded.)
class ForcedTakeWatch final : public SecondTaskObserver {
public:
    ForcedTakeWatch(const WeightMatrix& m, int n)
        : m_(m)
        , n_(n)
    {
    }
    bool Forced = false;
    bool LeftOut(int v) override
    {
        Undo(v);
        return true;
    }
    bool Taken(int v, bool onlyChoice) override
    {
        Undo(v);
        Forced = onlyChoice && StrandsAnother(v);
        chosen_[v] = true;
        return !Forced;
    }
    bool Back(int v, bool) override
    {
        Undo(v);
        return true;
    }
    bool Found(const CSet&, int) override { return true; }

private:
    // The decisions from v on are undone.
    void Undo(int v)
    {
        for (int u = v; u <= n_; ++u)
            chosen_[u] = false;
    }
    bool StrandsAnother(int v) const
    {
        VertexFlags open {};
        for (int u = v + 1; u <= n_; ++u) {
            open[u] = m_[u][u] == 0;
            for (int c = 1; c < v && open[u]; ++c)
                open[u] = !(chosen_[c] && Weight(m_, u, c) != 0);
        }
        for (int w = 1; w <= n_; ++w) {
            // A looped vertex is in every support and needs no chosen neighbour.
            if (w == v || chosen_[w] || open[w] || m_[w][w] != 0)
                continue;
            bool reached = false;
            for (int u = 1; u <= n_ && !reached; ++u)
                reached = u != w && Weight(m_, w, u) != 0 && (chosen_[u] || open[u]);
            if (!reached)
                return true;
        }
        return false;
    }

    const WeightMatrix& m_;
    int n_;
    VertexFlags chosen_ {};
};

bool SeveralSizes(const CStandartGraph& graph)
{
    CSecondTask task;
    SolveOnCopy(task, graph);
    int smallest = kMaxVertices + 1;
    int largest = -1;
    for (const CSet& support : task.Supports) {
        int size = 0;
        for (int v = 1; v <= graph.Count; ++v)
            size += support.Items[v] != 0 ? 1 : 0;
        smallest = std::min(smallest, size);
        largest = std::max(largest, size);
    }
    return largest > smallest;
}

bool ForcedTake(const CStandartGraph& graph)
{
    CSecondTask task;
    ForcedTakeWatch watch(graph.Matrix, graph.VertexCount());
    SolveOnCopy(task, graph, &watch);
    return watch.Forced;
}

// Task 3: whether an alternating path runs from free first-part vertex `from` to `to`, leaving
// the first part along unmatched edges and the second along matched ones, without edge `banned`.
bool Reaches(const WeightMatrix& m, int n, int firstPart, const std::array<int, kMaxVertices + 1>& partner, int from,
    int to, StepEdge banned)
{
    VertexFlags seen {};
    std::deque<int> queue { from };
    seen[from] = true;
    const auto usable = [&](int a, int b) { return StepEdge { std::min(a, b), std::max(a, b) } != banned; };
    while (!queue.empty()) {
        const int v = queue.front();
        queue.pop_front();
        if (v == to)
            return true;
        if (v <= firstPart) {
            for (int w = firstPart + 1; w <= n; ++w)
                if (!seen[w] && Weight(m, v, w) != 0 && partner[v] != w && usable(v, w)) {
                    seen[w] = true;
                    queue.push_back(w);
                }
        } else if (const int w = partner[v]; w != 0 && !seen[w] && usable(v, w)) {
            seen[w] = true;
            queue.push_back(w);
        }
    }
    return false;
}

// Some step of the labelling could take another augmenting path than the one it finds: a second
// pair of free ends is joined, or the one path found has an edge that another path goes round.
bool SeveralPaths(const CSharedGraph& graph, const SolutionSteps& steps)
{
    const int n = graph.Count;
    const int firstPart = graph.FirstPart;
    for (const Step& step : steps.steps) {
        if (step.kind != ThirdStepKind::Augment)
            continue;
        const auto& d = std::get<ThirdTaskStep>(step.detail);
        std::array<int, kMaxVertices + 1> partner {};
        for (const StepEdge& p : d.pairsBefore) {
            partner[p.i] = p.j;
            partner[p.j] = p.i;
        }
        int joined = 0;
        for (int u = 1; u <= firstPart; ++u)
            for (int w = firstPart + 1; w <= n && partner[u] == 0; ++w)
                if (partner[w] == 0 && Reaches(graph.Matrix, n, firstPart, partner, u, w, {}))
                    ++joined;
        if (joined >= 2)
            return true;
        const std::vector<int>& path = d.path;
        for (std::size_t k = 0; k + 1 < path.size(); ++k) {
            const StepEdge banned { std::min(path[k], path[k + 1]), std::max(path[k], path[k + 1]) };
            if (Reaches(graph.Matrix, n, firstPart, partner, path.front(), path.back(), banned))
                return true;
        }
    }
    return false;
}

bool HasJointProperty(std::string_view code, const CStandartGraph& graph)
{
    const WeightMatrix& m = graph.Matrix;
    const int n = graph.VertexCount();
    std::array<int, kMaxVertices + 1> degree {};
    int highest = 0;
    bool leaf = false;
    for (int v = 1; v <= n; ++v) {
        degree[v] = Degree(m, n, v);
        highest = std::max(highest, degree[v]);
        leaf = leaf || degree[v] == 1;
    }
    if (code == "disconnected") {
        VertexFlags seen {};
        std::deque<int> queue;
        if (n >= 1) {
            seen[1] = true;
            queue.push_back(1);
        }
        int reached = 0;
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            ++reached;
            for (int u = 1; u <= n; ++u)
                if (!seen[u] && Weight(m, u, v) != 0) {
                    seen[u] = true;
                    queue.push_back(u);
                }
        }
        return reached < n;
    }
    // Only a vertex with a leaf beside it can be a joint with one, and only degrees of 2 or more
    // make a busy vertex worth the name; the search for joints is spared otherwise.
    if ((code == "leaf-joint" && !leaf) || (code == "busy-non-joint" && highest < 2))
        return false;
    CFourthTask task;
    SolveOnCopy(task, graph);
    for (int v = 1; v <= n; ++v) {
        const bool joint = task.Joints.Items[v] != 0;
        if (code == "busy-non-joint" && degree[v] == highest && !joint)
            return true;
        if (code == "leaf-joint" && joint)
            for (int u = 1; u <= n; ++u)
                if (u != v && Weight(m, u, v) != 0 && degree[u] == 1)
                    return true;
    }
    return false;
}

// The fewest vertices (Task 3: in each part) a graph with all of `codes` can have, found by trying
// every graph of each size (weights 1..3 for Task 1, loops up to 4 vertices for Task 2).
int FewestVertices(int task, const std::vector<std::string>& codes)
{
    const auto has = [&](std::string_view code) { return Asked(codes, code); };
    switch (task) {
    case 1:
        if (has("nearest-trap") && (has("several-trees") || has("global-trap")))
            return 4;
        return codes.empty() ? 1 : 3;
    case 2:
        // A looped vertex stands apart from the search: the others must show the property alone.
        if (has("several-sizes"))
            return has("loop") ? 4 : 3;
        if (has("forced-take"))
            return has("loop") ? 3 : 2;
        return 1;
    case 3:
        return has("long-path") ? 3 : has("greedy-short") || has("several-paths") ? 2 : 1;
    default: {
        const bool busy = has("busy-non-joint");
        const bool leaf = has("leaf-joint");
        const bool apart = has("disconnected");
        if (busy && leaf)
            return apart ? 6 : 5;
        if (busy || leaf)
            return apart ? 4 : 3;
        return apart ? 2 : 1;
    }
    }
}

std::string Listed(const std::vector<std::string>& codes)
{
    std::string text;
    for (std::size_t k = 0; k + 1 < codes.size(); ++k)
        text += (k == 0 ? "" : ", ") + codes[k];
    if (codes.size() < 2)
        return codes.empty() ? text : codes.front();
    return Format(Tr("ExerciseProperties", "%1 and %2"), { text, codes.back() });
}

CBaseGraph* Drawn(int task, const ExerciseOptions& options, bool loops, CStandartGraph& general, CSharedGraph& shared)
{
    if (task == 3) {
        shared = GenerateSharedGraph(options);
        return &shared;
    }
    general = GenerateStandartGraph(options, task == 1);
    if (loops) {
        // A stream of its own, so that asking for loops leaves the pairs as the seed draws them.
        SplitMix random(options.Seed ^ 0x6C6F6F7073ULL);
        const auto n = static_cast<std::uint64_t>(general.Count);
        const auto span = static_cast<std::uint64_t>(options.MaxWeight - options.MinWeight + 1);
        for (int v = 1; v <= general.Count; ++v)
            if (random.Below(n) == 0)
                general.Matrix[v][v]
                    = static_cast<std::uint8_t>(options.MinWeight + static_cast<int>(random.Below(span)));
        general.UpdateTotals();
    }
    return &general;
}

} // namespace

std::vector<ExerciseProperty> TaskExerciseProperties(int task)
{
    std::vector<ExerciseProperty> list;
    for (const ExerciseProperty& p : kProperties)
        if (p.Task == task)
            list.push_back({ p.Task, p.Code, Tr("ExerciseProperties", p.Meaning.data()) });
    return list;
}

bool HasExerciseProperty(int task, std::string_view code, const CBaseGraph& graph)
{
    if (!Known(task, code))
        return false;
    if (task == 3) {
        const auto* shared = dynamic_cast<const CSharedGraph*>(&graph);
        if (!shared)
            return false;
        const SolutionSteps steps = RecordThirdTaskSteps(*shared);
        if (code == "several-paths")
            return SeveralPaths(*shared, steps);
        return std::any_of(steps.steps.begin(), steps.steps.end(), [&](const Step& step) {
            return step.kind == ThirdStepKind::Augment
                && (code == "greedy-short" || std::get<ThirdTaskStep>(step.detail).path.size() >= 6);
        });
    }
    const auto* general = dynamic_cast<const CStandartGraph*>(&graph);
    if (!general)
        return false;
    const WeightMatrix& m = general->Matrix;
    const int n = general->VertexCount();
    switch (task) {
    case 1: {
        const SolutionSteps steps = RecordFirstTaskSteps(*general);
        const std::vector<StepEdge> prim = PrimEdges(steps);
        if (code == "tie")
            return std::any_of(steps.steps.begin(), steps.steps.end(), [](const Step& step) {
                if (step.kind != FirstStepKind::Add)
                    return false;
                const auto& d = std::get<FirstTaskStep>(step.detail);
                return std::count_if(d.scanned.begin(), d.scanned.end(), [&](const WeightedEdge& e) {
                    return e.weight == d.edge.weight;
                }) > 1;
            });
        if (code == "several-trees")
            return SeveralTrees(m, n, prim);
        if (code == "nearest-trap")
            return EdgesWeight(m, NearestNeighbourTree(*general)) > EdgesWeight(m, prim);
        return KruskalEdges(*general) != prim;
    }
    case 2:
        if (code == "loop") {
            for (int v = 1; v <= n; ++v)
                if (m[v][v] != 0)
                    return true;
            return false;
        }
        return code == "several-sizes" ? SeveralSizes(*general) : ForcedTake(*general);
    default:
        return HasJointProperty(code, *general);
    }
}

std::vector<std::string> ExercisePropertiesOf(int task, const CBaseGraph& graph)
{
    std::vector<std::string> codes;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        if (HasExerciseProperty(task, p.Code, graph))
            codes.emplace_back(p.Code);
    return codes;
}

std::string ExercisePropertiesProblem(int task, const ExerciseOptions& options, const std::vector<std::string>& codes)
{
    if (task < 1 || task > 4)
        return std::string(Tr("ExerciseProperties", "The task number must be 1, 2, 3 or 4."));
    for (const std::string& code : codes)
        if (!Known(task, code)) {
            std::vector<std::string> known;
            for (const ExerciseProperty& p : TaskExerciseProperties(task))
                known.emplace_back(p.Code);
            return Format(Tr("ExerciseProperties", "'%1' is not a property of Task %2's exercises, which are %3."),
                { code, std::to_string(task), Listed(known) });
        }
    if (codes.empty())
        return {};
    std::vector<std::string> asked;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        if (Asked(codes, p.Code))
            asked.emplace_back(p.Code);
    // Every sentence below names the exercise by its task (%1) and the properties asked (%2).
    const std::string number = std::to_string(task);
    const std::string listed = Listed(asked);
    const int fewest = FewestVertices(task, asked);
    const auto has = [&](std::string_view code) { return Asked(asked, code); };
    if (task != 3 && options.Vertices < fewest)
        return Format(TrN("ExerciseProperties",
                          "An exercise for Task %1 with %2 needs at least %n vertex.|An exercise for Task %1 with %2 "
                          "needs at least %n vertices.",
                          nullptr, fewest),
            { number, listed });
    // A long path and a second path beside one need a seventh vertex too.
    const int fewestInAll = has("long-path") && has("several-paths") ? 7 : 0;
    if (task == 3
        && (std::min(options.FirstPart, options.SecondPart) < fewest
            || options.FirstPart + options.SecondPart < fewestInAll))
        return Format(fewestInAll != 0 ? TrN("ExerciseProperties",
                          "An exercise for Task %1 with %2 needs at least %n vertex in each part "
                          "and %3 in all.|An exercise for Task %1 with %2 needs at least %n "
                          "vertices in each part and %3 in all.",
                          nullptr, fewest)
                                       : TrN("ExerciseProperties",
                                           "An exercise for Task %1 with %2 needs at least %n vertex in each part.|"
                                           "An exercise for Task %1 with %2 needs at least %n vertices in each part.",
                                           nullptr, fewest),
            { number, listed, std::to_string(fewestInAll) });
    const bool needsEdges = (task == 1 && (has("several-trees") || has("nearest-trap")))
        || (task == 2 && has("several-sizes")) || task == 3
        || (task == 4 && (has("busy-non-joint") || has("leaf-joint")));
    if (needsEdges && options.Density == 0.0)
        return Format(
            Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs a density above 0."), { number, listed });
    const bool needsGaps
        = (task == 2 && has("several-sizes")) || task == 3 || (task == 4 && (has("leaf-joint") || has("disconnected")));
    if (needsGaps && options.Density == 1.0)
        return Format(
            Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs a density below 1."), { number, listed });
    if (task == 1 && has("nearest-trap") && options.MinWeight == options.MaxWeight)
        return Format(Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs at least two different weights."),
            { number, listed });
    return {};
}

ExercisingGraph GenerateExercising(int task, const ExerciseOptions& options, const std::vector<std::string>& codes)
{
    for (const std::string& problem :
        { ExerciseProblem(task, options), ExercisePropertiesProblem(task, options, codes) })
        if (!problem.empty())
            throw RuntimeError(problem);
    const bool loops = task == 2 && Asked(codes, "loop");
    SplitMix seeds(options.Seed);
    ExerciseOptions draw = options;
    CStandartGraph general;
    CSharedGraph shared;
    for (int k = 1; k <= kMaxExerciseDraws; ++k) {
        if (k > 1)
            draw.Seed = seeds.Next();
        const CBaseGraph* graph = Drawn(task, draw, loops, general, shared);
        const bool all = std::all_of(codes.begin(), codes.end(),
            [&](const std::string& code) { return HasExerciseProperty(task, code, *graph); });
        if (all)
            return { graph->ToText(), ExercisePropertiesOf(task, *graph), k };
    }
    throw RuntimeError(
        Format(Tr("ExerciseProperties",
                   "No graph with %1 came up in %2 draws from seed %3; try another seed, size or density."),
            { Listed(codes), std::to_string(kMaxExerciseDraws), std::to_string(options.Seed) }));
}

std::string PropertyListText(const std::vector<std::string>& codes)
{
    if (codes.empty())
        return std::string(Tr("ExerciseProperties", "none"));
    std::string text;
    for (const std::string& code : codes)
        text += (text.empty() ? "" : ", ") + code;
    return text;
}

} // namespace kv
