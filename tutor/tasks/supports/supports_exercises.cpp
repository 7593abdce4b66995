#include "model/CSecondTask.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/graph_walk.h"
#include "tutor/misconception_models.h"
#include "tutor/recorded_task.h"
#include "tutor/tasks/supports/supports_tutor.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

enum class SupportsProperty { SeveralSizes, ForcedTake, Loop, NonBusySupport };

// In the order of SupportsProperty.
constexpr PropertyName kProperties[] = {
    { "several-sizes", KV_TR_NOOP("ExerciseProperties", "minimal supports of different sizes") },
    { "forced-take",
        KV_TR_NOOP(
            "ExerciseProperties", "a vertex the search must take, or another would be left with no chosen neighbour") },
    { "loop", KV_TR_NOOP("ExerciseProperties", "a loop") },
    { "non-busy-support", KV_TR_NOOP("ExerciseProperties", "a minimal support with no vertex of the highest degree") },
};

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
        std::array<bool, kMaxVertices + 1> open {};
        for (int u = v + 1; u <= n_; ++u) {
            open[u] = m_[u][u] == 0;
            for (int c = 1; c < v && open[u]; ++c)
                open[u] = !(chosen_[c] && PairWeight(m_, u, c) != 0);
        }
        for (int w = 1; w <= n_; ++w) {
            // A looped vertex is in every support and needs no chosen neighbour.
            if (w == v || chosen_[w] || open[w] || m_[w][w] != 0)
                continue;
            bool reached = false;
            for (int u = 1; u <= n_ && !reached; ++u)
                reached = u != w && PairWeight(m_, w, u) != 0 && (chosen_[u] || open[u]);
            if (!reached)
                return true;
        }
        return false;
    }

    const WeightMatrix& m_;
    int n_;
    std::array<bool, kMaxVertices + 1> chosen_ {};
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

// Some minimal support holds no vertex of the highest degree (loops not counted in degrees), so one
// who takes every support to hold such a vertex leaves it out.
bool NonBusySupport(const CStandartGraph& graph)
{
    CSecondTask task;
    SolveOnCopy(task, graph);
    const int n = graph.VertexCount();
    std::vector<std::vector<int>> supports;
    for (const CSet& support : task.Supports) {
        std::vector<int>& vertices = supports.emplace_back();
        for (int v = 1; v <= n; ++v)
            if (support.Items[v] != 0)
                vertices.push_back(v);
    }
    const std::vector<bool> counted
        = beliefs::CountedSupports(Misconception::HighestDegreeSupport, supports, graph.Matrix, n);
    return std::find(counted.begin(), counted.end(), false) != counted.end();
}

class Exercises final : public TaskExercises {
public:
    std::span<const PropertyName> Properties() const override { return kProperties; }
    bool Has(std::size_t property, const CBaseGraph& base) const override
    {
        const auto& graph = dynamic_cast<const CStandartGraph&>(base);
        switch (static_cast<SupportsProperty>(property)) {
        case SupportsProperty::SeveralSizes:
            return SeveralSizes(graph);
        case SupportsProperty::ForcedTake:
            return ForcedTake(graph);
        case SupportsProperty::Loop:
            for (int v = 1; v <= graph.VertexCount(); ++v)
                if (graph.Matrix[v][v] != 0)
                    return true;
            return false;
        case SupportsProperty::NonBusySupport:
            return NonBusySupport(graph);
        }
        return false;
    }
    PropertyNeeds Needs(PropertySet asked) const override
    {
        const bool loop = Holds(asked, SupportsProperty::Loop);
        const bool sizes = Holds(asked, SupportsProperty::SeveralSizes);
        PropertyNeeds needs;
        // Loops tried up to 4 vertices. A looped vertex stands apart from the search: the others
        // must show the property alone.
        const bool nonBusy = Holds(asked, SupportsProperty::NonBusySupport);
        const bool forced = Holds(asked, SupportsProperty::ForcedTake);
        needs.Fewest = sizes ? (loop ? 4 : 3) : forced ? (loop ? 3 : 2) : 1;
        // An edgeless graph's one support is empty; a loop or a forced take needs an edge beside a
        // vertex that a support can do without.
        if (nonBusy)
            needs.Fewest = std::max(needs.Fewest, loop || forced ? 3 : 1);
        needs.Edges = sizes;
        needs.Gaps = sizes || nonBusy;
        needs.Loops = loop;
        return needs;
    }
};

} // namespace

const TaskExercises& SupportsExercises()
{
    static const Exercises exercises;
    return exercises;
}

} // namespace kv
