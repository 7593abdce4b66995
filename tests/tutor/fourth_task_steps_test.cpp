#include "tutor/tasks/joints/joints_steps.h"

#include "model/CFourthTask.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace kv {
namespace {

using Components = std::vector<std::vector<int>>;

const FourthTaskStep& Removal(const Step& step)
{
    return std::get<FourthTaskStep>(step.detail);
}

// Path 1-2-3 and the isolated vertex 4: the base count is 2, and only removing 2 raises it.
TEST(FourthTaskSteps, APathAndAnIsolatedVertexStepByStep)
{
    const SolutionSteps s = RecordFourthTaskSteps(GraphOf("4\n0 1 0 0\n1 0 1 0\n0 1 0 0\n0 0 0 0\n"));
    EXPECT_EQ(s.task, 4);
    ASSERT_EQ(s.outline.size(), 5u);
    const struct {
        const char* kind;
        int vertex;
        Components components;
        bool joint;
        const char* text;
    } expected[] = {
        { "base", 0, { { 1, 2, 3 }, { 4 } }, false,
            "The whole graph has 2 components: {1, 2, 3}, {4}; this is the base count." },
        { "remove", 1, { { 2, 3 }, { 4 } }, false,
            "Without vertex 1: 2 components ({2, 3}, {4}), not more than the base count 2, so vertex 1 is not a "
            "joint." },
        { "remove", 2, { { 1 }, { 3 }, { 4 } }, true,
            "Without vertex 2: 3 components ({1}, {3}, {4}), more than the base count 2, so vertex 2 is a joint." },
        { "remove", 3, { { 1, 2 }, { 4 } }, false,
            "Without vertex 3: 2 components ({1, 2}, {4}), not more than the base count 2, so vertex 3 is not a "
            "joint." },
        { "remove", 4, { { 1, 2, 3 } }, false,
            "Without vertex 4: 1 component ({1, 2, 3}), not more than the base count 2, so vertex 4 is not a "
            "joint." },
    };
    ASSERT_EQ(s.steps.size(), std::size(expected));
    for (std::size_t k = 0; k < s.steps.size(); ++k) {
        const Step& step = s.steps[k];
        EXPECT_EQ(StepKindText(step.kind), expected[k].kind) << "step " << k + 1;
        EXPECT_EQ(step.line, k == 0 ? 1 : 4) << "step " << k + 1;
        EXPECT_EQ(Removal(step).vertex, expected[k].vertex) << "step " << k + 1;
        EXPECT_EQ(Removal(step).components, expected[k].components) << "step " << k + 1;
        EXPECT_EQ(Removal(step).joint, expected[k].joint) << "step " << k + 1;
        EXPECT_EQ(step.text, expected[k].text) << "step " << k + 1;
    }
    const Step& joint = s.steps[2];
    EXPECT_EQ(joint.marks.actedVertices, std::vector<int> { 2 });
    EXPECT_EQ(joint.marks.actedEdges, (std::vector<StepEdge> { { 1, 2 }, { 2, 3 } }));
    EXPECT_EQ(joint.marks.settledVertices, std::vector<int> { 2 });
    EXPECT_EQ(joint.marks.labels, (std::vector<VertexLabel> { { 1, "1" }, { 3, "2" }, { 4, "3" } }));
    EXPECT_EQ(joint.state.headers, (std::vector<std::string> { "Vertex", "Component", "Joint" }));
    EXPECT_EQ(joint.state.rows,
        (std::vector<std::vector<std::string>> {
            { "1", "1", "no" }, { "2", "removed", "yes" }, { "3", "2", "" }, { "4", "3", "" } }));
    EXPECT_EQ(s.steps[4].marks.settledVertices, std::vector<int> { 2 });
}

TEST(FourthTaskSteps, NoVertexAndOneVertex)
{
    const SolutionSteps none = RecordFourthTaskSteps(GraphOf("0\n"));
    ASSERT_EQ(none.steps.size(), 1u);
    EXPECT_EQ(StepKindText(none.steps[0].kind), "base");
    EXPECT_EQ(none.steps[0].text, "The graph has no vertex: no component, and no vertex to remove.");

    const SolutionSteps one = RecordFourthTaskSteps(GraphOf("1\n0\n"));
    ASSERT_EQ(one.steps.size(), 2u);
    EXPECT_EQ(one.steps[1].text,
        "Without vertex 1: no component, not more than the base count 1, so vertex 1 is not a joint.");
}

// The verdicts are the task's joints, and each step's components split the vertices other than r.
TEST(FourthTaskSteps, VerdictsAreTheJointsOfTheResult)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(1, 40)(rng);
        const double p = std::uniform_real_distribution<double>(0.01, 0.2)(rng);
        const CStandartGraph graph = RandomGraph(rng, n, p, 1);
        CFourthTask task;
        task.Reset();
        task.Graph = graph;
        task.Solve();
        const SolutionSteps s = RecordFourthTaskSteps(graph);
        ASSERT_EQ(s.steps.size(), static_cast<std::size_t>(n) + 1) << "seed " << seed;
        const std::size_t base = Removal(s.steps[0]).components.size();
        for (int r = 1; r <= n; ++r) {
            const FourthTaskStep& d = Removal(s.steps[static_cast<std::size_t>(r)]);
            EXPECT_EQ(d.vertex, r) << "seed " << seed;
            EXPECT_EQ(d.joint, task.Joints.Items[r] == 1) << "seed " << seed << ", vertex " << r;
            EXPECT_EQ(d.joint, d.components.size() > base) << "seed " << seed << ", vertex " << r;
            std::vector<int> all;
            for (const auto& c : d.components)
                all.insert(all.end(), c.begin(), c.end());
            std::sort(all.begin(), all.end());
            std::vector<int> others;
            for (int v = 1; v <= n; ++v)
                if (v != r)
                    others.push_back(v);
            EXPECT_EQ(all, others) << "seed " << seed << ", vertex " << r;
        }
    }
}

} // namespace
} // namespace kv
