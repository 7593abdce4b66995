#include "model/CFourthTask.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/graph_walk.h"
#include "tutor/recorded_task.h"
#include "tutor/tasks/joints/joints_tutor.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

enum class JointsProperty { BusyNonJoint, LeafJoint, Disconnected, LeaflessJoint };

// In the order of JointsProperty.
constexpr PropertyName kProperties[] = {
    { "busy-non-joint", KV_TR_NOOP("ExerciseProperties", "a vertex of the highest degree that is not a joint") },
    { "leaf-joint", KV_TR_NOOP("ExerciseProperties", "a joint with a leaf neighbour") },
    { "disconnected", KV_TR_NOOP("ExerciseProperties", "more than one component") },
    { "leafless-joint", KV_TR_NOOP("ExerciseProperties", "a joint with no leaf neighbour") },
};

class Exercises final : public TaskExercises {
public:
    std::span<const PropertyName> Properties() const override { return kProperties; }
    bool Has(std::size_t property, const CBaseGraph& base) const override
    {
        const auto& graph = dynamic_cast<const CStandartGraph&>(base);
        const auto what = static_cast<JointsProperty>(property);
        const WeightMatrix& m = graph.Matrix;
        const int n = graph.VertexCount();
        std::array<int, kMaxVertices + 1> degree {};
        int highest = 0;
        bool leaf = false;
        for (int v = 1; v <= n; ++v) {
            degree[v] = PairDegree(m, n, v);
            highest = std::max(highest, degree[v]);
            leaf = leaf || degree[v] == 1;
        }
        if (what == JointsProperty::Disconnected) {
            if (n < 1)
                return false;
            const int reached = WalkFrom(1, [&](int v, auto reach) {
                for (int u = 1; u <= n; ++u)
                    if (PairWeight(m, u, v) != 0)
                        reach(u);
                return true;
            });
            return reached < n;
        }
        // Only a vertex with a leaf beside it can be a joint with one, only degrees of 2 or more make
        // a busy vertex worth the name, and a graph of degrees below 2 has no joint; the search for
        // joints is spared otherwise.
        if ((what == JointsProperty::LeafJoint && !leaf) || (what != JointsProperty::LeafJoint && highest < 2))
            return false;
        CFourthTask task;
        SolveOnCopy(task, graph);
        for (int v = 1; v <= n; ++v) {
            const bool joint = task.Joints.Items[v] != 0;
            if (what == JointsProperty::BusyNonJoint && degree[v] == highest && !joint)
                return true;
            if ((what == JointsProperty::LeafJoint || what == JointsProperty::LeaflessJoint) && joint) {
                bool leafBeside = false;
                for (int u = 1; u <= n && !leafBeside; ++u)
                    leafBeside = u != v && PairWeight(m, u, v) != 0 && degree[u] == 1;
                if (leafBeside == (what == JointsProperty::LeafJoint))
                    return true;
            }
        }
        return false;
    }
    PropertyNeeds Needs(PropertySet asked) const override
    {
        const bool busy = Holds(asked, JointsProperty::BusyNonJoint);
        const bool leaf = Holds(asked, JointsProperty::LeafJoint);
        const bool apart = Holds(asked, JointsProperty::Disconnected);
        PropertyNeeds needs;
        const bool leafless = Holds(asked, JointsProperty::LeaflessJoint);
        needs.Fewest = busy && leaf ? (apart ? 6 : 5) : busy || leaf ? (apart ? 4 : 3) : apart ? 2 : 1;
        // A joint with no leaf beside it has two pieces of two or more around it; a busiest vertex
        // that is no joint, or another component, takes one more.
        if (leafless)
            needs.Fewest = std::max(needs.Fewest, 5 + (busy ? 1 : 0) + (apart ? 1 : 0));
        needs.Edges = busy || leaf || leafless;
        needs.Gaps = leaf || apart || leafless;
        return needs;
    }
};

} // namespace

const TaskExercises& JointsExercises()
{
    static const Exercises exercises;
    return exercises;
}

} // namespace kv
