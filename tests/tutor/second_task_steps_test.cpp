#include "tutor/tasks/supports/supports_steps.h"

#include "model/CSecondTask.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace kv {
namespace {

const SecondTaskStep& Search(const Step& step)
{
    return std::get<SecondTaskStep>(step.detail);
}

std::vector<int> SupportOf(const CSet& set)
{
    std::vector<int> vertices;
    for (int v = 1; v <= set.Count; ++v)
        if (set.Items[v] != 0)
            vertices.push_back(v);
    return vertices;
}

// The report lists {1, 3} (from the independent set {2}) before {2} (from {1, 3}).
TEST(SecondTaskSteps, ThePathStepByStep)
{
    const SolutionSteps s = RecordSecondTaskSteps(GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
    EXPECT_EQ(s.task, 2);
    EXPECT_FALSE(s.capped);
    ASSERT_EQ(s.outline.size(), 7u);
    const struct {
        const char* kind;
        int line;
        int vertex;
        int decided;
        std::string partial;
        std::vector<int> chosen;
        const char* text;
    } expected[] = {
        { "start", 1, 0, 0, "< >", {},
            "Start with the empty partial solution < >: vertices 1 to 3 are decided in order, each left out first and "
            "taken later." },
        { "leave", 2, 1, 1, "<0>", {}, "Vertex 1 left out: <0>, chosen {}." },
        { "take", 4, 2, 2, "<0, 1>", { 2 },
            "Vertex 2 taken, since with it left out vertex 1 would stay out and would have no chosen neighbour, and "
            "none of its neighbours can still be taken: <0, 1>, chosen {2}; its neighbour 3 can no longer be taken." },
        { "found", 5, 0, 3, "<0, 1, 0>", { 2 },
            "Every vertex is decided: {2} is a maximal independent set, so minimal support 1 is {1, 3}." },
        { "back", 6, 1, 0, "< >", {},
            "Back to vertex 1 with < >: every set with it left out has been found; next, take it." },
        { "take", 3, 1, 1, "<1>", { 1 }, "Vertex 1 taken: <1>, chosen {1}; its neighbour 2 can no longer be taken." },
        { "take", 4, 3, 3, "<1, 0, 1>", { 1, 3 },
            "Vertex 3 taken, since left out it would have no chosen neighbour, and none of its neighbours can still be "
            "taken: <1, 0, 1>, chosen {1, 3}." },
        { "found", 5, 0, 3, "<1, 0, 1>", { 1, 3 },
            "Every vertex is decided: {1, 3} is a maximal independent set, so minimal support 2 is {2}." },
        { "done", 7, 0, 0, "< >", {},
            "No choice is left: the search found 2 maximal independent sets, so the graph has 2 minimal supports." },
    };
    ASSERT_EQ(s.steps.size(), std::size(expected));
    for (std::size_t k = 0; k < s.steps.size(); ++k) {
        const Step& step = s.steps[k];
        const auto& e = expected[k];
        EXPECT_EQ(StepKindText(step.kind), e.kind) << "step " << k + 1;
        EXPECT_EQ(step.line, e.line) << "step " << k + 1;
        EXPECT_EQ(Search(step).vertex, e.vertex) << "step " << k + 1;
        EXPECT_EQ(Search(step).decided, e.decided) << "step " << k + 1;
        EXPECT_EQ(step.state.rows[0][1], e.partial) << "step " << k + 1;
        EXPECT_EQ(Search(step).chosen, e.chosen) << "step " << k + 1;
        EXPECT_EQ(step.marks.settledVertices, e.chosen) << "step " << k + 1;
        EXPECT_EQ(step.text, e.text) << "step " << k + 1;
    }
    EXPECT_EQ(Search(s.steps[3]).support, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(Search(s.steps[3]).index, 1);
    // The support found is drawn apart from the vertex a decision acts on.
    EXPECT_EQ(s.steps[3].marks.foundVertices, (std::vector<int> { 1, 3 }));
    EXPECT_TRUE(s.steps[3].marks.actedVertices.empty());
    EXPECT_EQ(s.steps[2].marks.lookedVertices, std::vector<int> { 3 });
    EXPECT_EQ(s.steps[6].state.rows,
        (std::vector<std::vector<std::string>> { { "<x1, ..., xk>", "<1, 0, 1>" }, { "Chosen set", "{1, 3}" } }));
    EXPECT_EQ(s.steps[7].state.rows.back(), (std::vector<std::string> { "Support 2", "{2}" }));
}

// A take forced by a chain: with 1..6 left out, vertex 3's only neighbour that can still be taken is
// 8, and taking 8 shuts out 9, the last one left for vertex 4.
TEST(SecondTaskSteps, AForcedTakeNamesTheVertexLeftWithoutAChosenNeighbour)
{
    const SolutionSteps s = RecordSecondTaskSteps(GraphOf("9\n"
                                                          "0 0 1 1 1 1 1 1 0\n"
                                                          "0 0 0 0 1 1 1 1 0\n"
                                                          "1 0 0 1 1 1 0 1 0\n"
                                                          "1 0 1 0 1 1 0 0 1\n"
                                                          "1 1 1 1 0 1 0 0 1\n"
                                                          "1 1 1 1 1 0 1 1 0\n"
                                                          "1 1 0 0 0 1 0 1 1\n"
                                                          "1 1 1 0 0 1 1 0 1\n"
                                                          "0 0 0 1 1 0 1 1 0\n"));
    const auto take = std::find_if(s.steps.begin(), s.steps.end(),
        [](const Step& step) { return StepKindText(step.kind) == "take" && Search(step).vertex == 6; });
    ASSERT_NE(take, s.steps.end());
    EXPECT_TRUE(Search(*take).onlyChoice);
    EXPECT_EQ(take->text,
        "Vertex 6 taken, since with it left out vertex 8 would have to be taken, the last neighbour left for vertex "
        "3, and then vertex 4 would stay out and would have no chosen neighbour, and none of its neighbours can still "
        "be taken: <0, 0, 0, 0, 0, 1>, chosen {6}; its neighbours 7, 8 can no longer be taken.");
}

TEST(SecondTaskSteps, AGraphWithoutVerticesHasTheStartStepAlone)
{
    const SolutionSteps none = RecordSecondTaskSteps(GraphOf("0\n"));
    ASSERT_EQ(none.steps.size(), 1u);
    EXPECT_EQ(StepKindText(none.steps[0].kind), "start");
    EXPECT_EQ(none.steps[0].text, "The graph has no vertex, so there is nothing to decide and no support.");
}

// Only a looped vertex covers its loop: it is in every support, and the search passes over it,
// neither taking it nor asking it for a chosen neighbour. The outline and the start step say so.
TEST(SecondTaskSteps, LoopedVerticesArePassedOver)
{
    const struct {
        const char* name;
        const char* graph;
        std::vector<std::string> texts;
    } cases[] = {
        { "looped 1 beside isolated 2", "2\n1 0\n0 0\n",
            {
                "Start with the empty partial solution < >: vertices 1 and 2 are decided in order, each left out first "
                "and taken later. Vertex 1 has a loop, which only it covers: it is passed over, never taken and never "
                "in need of a chosen neighbour, and it is in every minimal support.",
                "Vertex 2 taken, since left out it would have no chosen neighbour, and none of its neighbours can "
                "still be taken: <0, 1>, chosen {2}.",
                "Every vertex is decided: {2} is a maximal independent set, so minimal support 1 is {1}.",
                "No choice is left: the search found 1 maximal independent set, so the graph has 1 minimal support.",
            } },
        // Looped 1 needs neither 2 nor 3 taken, so each of them may be the one chosen.
        { "looped 1 at the end of the path 1-2-3", "3\n1 1 0\n1 0 1\n0 1 0\n",
            {
                "Start with the empty partial solution < >: vertices 1 to 3 are decided in order, each left out first "
                "and taken later. Vertex 1 has a loop, which only it covers: it is passed over, never taken and never "
                "in need of a chosen neighbour, and it is in every minimal support.",
                "Vertex 2 left out: <0, 0>, chosen {}.",
                "Vertex 3 taken, since with it left out vertex 2 would stay out and would have no chosen neighbour, "
                "and none of its neighbours can still be taken: <0, 0, 1>, chosen {3}.",
                "Every vertex is decided: {3} is a maximal independent set, so minimal support 1 is {1, 2}.",
                "Back to vertex 2 with <0>: every set with it left out has been found; next, take it.",
                "Vertex 2 taken: <0, 1>, chosen {2}; its neighbour 3 can no longer be taken.",
                "Every vertex is decided: {2} is a maximal independent set, so minimal support 2 is {1, 3}.",
                "No choice is left: the search found 2 maximal independent sets, so the graph has 2 minimal supports.",
            } },
        { "loops at 1 and 3 of a triangle", "3\n1 1 1\n1 0 1\n1 1 1\n",
            {
                "Start with the empty partial solution < >: vertices 1 to 3 are decided in order, each left out first "
                "and taken later. Vertices 1 and 3 have a loop, which only each covers: they are passed over, never "
                "taken and never in need of a chosen neighbour, and they are in every minimal support.",
                "Vertex 2 taken, since left out it would have no chosen neighbour, and none of its neighbours can "
                "still be taken: <0, 1>, chosen {2}.",
                "Every vertex is decided: {2} is a maximal independent set, so minimal support 1 is {1, 3}.",
                "No choice is left: the search found 1 maximal independent set, so the graph has 1 minimal support.",
            } },
        { "every vertex looped", "2\n1 1\n1 1\n",
            {
                "Every vertex has a loop, which only it covers: each is passed over, never taken and never in need of "
                "a chosen neighbour, so there is nothing to decide and the one minimal support is every vertex.",
                "Every vertex is decided: {} is a maximal independent set, so minimal support 1 is {1, 2}.",
                "No choice is left: the search found 1 maximal independent set, so the graph has 1 minimal support.",
            } },
    };
    const std::string loopedFirstLine = "Decide the vertices in order 1, 2, ..., n, growing the partial solution "
                                        "<x1, ..., xk>; pass over each vertex with a loop: only it covers its loop, "
                                        "so it is in every support, never taken and never in need of a chosen "
                                        "neighbour.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CStandartGraph graph = GraphOf(c.graph);
        const SolutionSteps s = RecordSecondTaskSteps(graph);
        ASSERT_EQ(s.outline.size(), 7u);
        EXPECT_EQ(s.outline[0], loopedFirstLine);
        std::vector<std::string> texts;
        for (const Step& step : s.steps) {
            texts.push_back(step.text);
            for (const int v : Search(step).chosen)
                EXPECT_EQ(graph.Matrix[v][v], 0) << step.text;
        }
        EXPECT_EQ(texts, c.texts);
    }
    // Without a loop the outline keeps its plain first line.
    EXPECT_EQ(RecordSecondTaskSteps(GraphOf("2\n0 1\n1 0\n")).outline[0],
        "Decide the vertices in order 1, 2, ..., n, growing the partial solution <x1, ..., xk>.");
}

// The found steps are the report's list in its order, each the complement of the set the steps
// chose; every chosen set on the way is independent, and a back step undoes the decisions after
// its vertex.
TEST(SecondTaskSteps, FoundStepsListTheReportsSupportsInOrder)
{
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(1, 14)(rng);
        const double p = std::uniform_real_distribution<double>(0.05, 0.7)(rng);
        CStandartGraph graph = RandomGraph(rng, n, p, 1);
        if (seed % 5 == 0)
            graph.Matrix[1][1] = 1;
        CSecondTask task;
        task.Reset();
        task.Graph = graph;
        task.Solve();
        const SolutionSteps s = RecordSecondTaskSteps(graph);
        ASSERT_FALSE(s.capped);

        std::size_t found = 0;
        for (const Step& step : s.steps) {
            const SecondTaskStep& d = Search(step);
            for (int a : d.chosen)
                for (int b : d.chosen)
                    ASSERT_EQ(graph.Matrix[a][b], 0) << "seed " << seed << ": " << step.text;
            if (StepKindText(step.kind) == "back") {
                EXPECT_EQ(d.decided, d.vertex - 1) << "seed " << seed;
            }
            if (StepKindText(step.kind) != "found")
                continue;
            ASSERT_LT(found, task.Supports.size()) << "seed " << seed;
            EXPECT_EQ(d.support, SupportOf(task.Supports[found])) << "seed " << seed;
            EXPECT_EQ(d.index, static_cast<int>(found) + 1) << "seed " << seed;
            std::vector<int> complement;
            for (int v = 1; v <= n; ++v)
                if (std::find(d.chosen.begin(), d.chosen.end(), v) == d.chosen.end())
                    complement.push_back(v);
            EXPECT_EQ(d.support, complement) << "seed " << seed;
            ++found;
        }
        EXPECT_EQ(found, task.Supports.size()) << "seed " << seed;
        EXPECT_EQ(StepKindText(s.steps.back().kind), "done") << "seed " << seed;
    }
}

// Ten disjoint triangles have 3^10 supports, far more steps than are recorded.
TEST(SecondTaskSteps, RecordingStopsAtTheStepLimitWithTheFirstSupportsOfTheReport)
{
    CStandartGraph graph;
    graph.Clear();
    graph.Count = 30;
    for (int v = 1; v + 2 <= 30; v += 3)
        graph.Matrix[v][v + 1] = graph.Matrix[v + 1][v] = graph.Matrix[v][v + 2] = graph.Matrix[v + 2][v]
            = graph.Matrix[v + 1][v + 2] = graph.Matrix[v + 2][v + 1] = 1;
    const SolutionSteps s = RecordSecondTaskSteps(graph);
    EXPECT_TRUE(s.capped);
    ASSERT_EQ(s.steps.size(), kMaxSecondTaskSteps);
    EXPECT_EQ(StepKindText(s.steps.back().kind), "done");
    EXPECT_EQ(s.steps.back().text,
        "Only the first 20000 steps are shown: the search goes on past here, and the report lists every minimal "
        "support.");
    // The last step is where the search stands at the cap, on a line of its own that says it goes on.
    const Step& last = s.steps.back();
    const Step& before = s.steps[s.steps.size() - 2];
    ASSERT_EQ(s.outline.size(), 8u);
    EXPECT_EQ(last.line, 8);
    EXPECT_NE(s.outline[7].find("the search goes on"), std::string::npos);
    EXPECT_EQ(Search(last).decided, Search(before).decided);
    EXPECT_FALSE(Search(last).chosen.empty());
    EXPECT_EQ(Search(last).chosen, Search(before).chosen);
    EXPECT_EQ(last.state.rows[0], before.state.rows[0]);
    EXPECT_NE(last.state.rows[0][1], "< >");
    EXPECT_EQ(last.marks.settledVertices, Search(last).chosen);

    CSecondTask task;
    task.Reset();
    task.Graph = graph;
    task.Solve();
    std::size_t found = 0;
    for (const Step& step : s.steps)
        if (StepKindText(step.kind) == "found") {
            EXPECT_EQ(Search(step).support, SupportOf(task.Supports[found++]));
        }
    EXPECT_GT(found, 1000u);
    EXPECT_LT(found, task.Supports.size());
}

} // namespace
} // namespace kv
