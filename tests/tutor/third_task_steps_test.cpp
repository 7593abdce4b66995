#include "tutor/tasks/matching/matching_steps.h"

#include "model/CThirdTask.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace kv {
namespace {

using Pairs = std::vector<StepEdge>;

const ThirdTaskStep& Labelling(const Step& step)
{
    return std::get<ThirdTaskStep>(step.detail);
}

// Greedy 1-5 and 3-7; the first iteration augments along 2, 5, 1, 6, the second along 4, 7, 3, 8,
// the third labels no path. Each iteration's levels come before its augment or maximal step.
TEST(ThirdTaskSteps, TheTwoIterationExampleStepByStep)
{
    const SolutionSteps s = RecordThirdTaskSteps(BipartiteOf("4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n"));
    EXPECT_EQ(s.task, 3);
    ASSERT_EQ(s.outline.size(), 6u);
    ASSERT_EQ(s.steps.size(), 13u);

    const Step& greedy = s.steps[0];
    EXPECT_EQ(StepKindText(greedy.kind), "greedy");
    EXPECT_EQ(greedy.line, 1);
    EXPECT_EQ(
        greedy.text, "Greedy pass: each first-part vertex takes its lowest free neighbour, giving 2 pairs: 1-5, 3-7.");
    EXPECT_EQ(Labelling(greedy).pairsBefore, Pairs {});
    EXPECT_EQ(Labelling(greedy).pairs, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(greedy.marks.actedEdges, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(greedy.state.headers, (std::vector<std::string> { "Vertex", "Part", "Label", "Partner" }));
    EXPECT_EQ(greedy.state.rows[0], (std::vector<std::string> { "1", "first", "-", "5" }));
    EXPECT_EQ(greedy.state.rows[7], (std::vector<std::string> { "8", "second", "-", "-" }));

    const Step& first = s.steps[5];
    EXPECT_EQ(StepKindText(first.kind), "augment");
    EXPECT_EQ(first.line, 5);
    EXPECT_EQ(first.text,
        "Iteration 1: the labels reach the sink along the path 2, 5, 1, 6; flipping it gives 3 pairs: 1-6, 2-5, "
        "3-7.");
    EXPECT_EQ(Labelling(first).path, (std::vector<int> { 2, 5, 1, 6 }));
    EXPECT_EQ(Labelling(first).pairsBefore, (Pairs { { 1, 5 }, { 3, 7 } }));
    EXPECT_EQ(Labelling(first).pairs, (Pairs { { 1, 6 }, { 2, 5 }, { 3, 7 } }));
    EXPECT_EQ(Labelling(first).labels,
        (std::vector<VertexLabel> {
            { 1, "3" }, { 2, "1" }, { 3, "3" }, { 4, "1" }, { 5, "2" }, { 6, "4" }, { 7, "2" }, { 8, "4" } }));
    EXPECT_EQ(first.marks.labels, Labelling(first).labels);
    // The flip draws the edges joining the matching apart from the one leaving it.
    EXPECT_EQ(first.marks.joiningEdges, (Pairs { { 2, 5 }, { 1, 6 } }));
    EXPECT_EQ(first.marks.leavingEdges, (Pairs { { 1, 5 } }));
    EXPECT_EQ(first.marks.actedVertices, (std::vector<int> { 2, 5, 1, 6 }));
    EXPECT_TRUE(first.marks.actedEdges.empty());
    EXPECT_EQ(first.marks.settledEdges, Labelling(first).pairs);
    EXPECT_EQ(first.state.rows[1], (std::vector<std::string> { "2", "first", "1", "5" }));

    const Step& second = s.steps[10];
    EXPECT_EQ(Labelling(second).path, (std::vector<int> { 4, 7, 3, 8 }));
    EXPECT_EQ(Labelling(second).pairs, (Pairs { { 1, 6 }, { 2, 5 }, { 3, 8 }, { 4, 7 } }));

    const Step& last = s.steps[12];
    EXPECT_EQ(StepKindText(last.kind), "maximal");
    EXPECT_EQ(last.line, 6);
    EXPECT_EQ(last.text,
        "Iteration 3: the labels do not reach the sink, so the matching of 4 edges is largest: the unlabelled "
        "first-part and labelled second-part vertices {1, 2, 3, 4} cover every edge and are as many.");
    EXPECT_EQ(Labelling(last).cover, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(Labelling(last).labels, std::vector<VertexLabel> {});
    // The cover is drawn apart from the paths flipped.
    EXPECT_EQ(last.marks.foundVertices, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_TRUE(last.marks.actedVertices.empty());
}

std::vector<LabelOrigin> Origins(std::initializer_list<std::pair<int, int>> labels)
{
    std::vector<LabelOrigin> origins;
    for (const auto& [vertex, from] : labels)
        origins.push_back({ vertex, from });
    return origins;
}

// The levels of each iteration, one step each: what it labels and from where, its text, the labels
// so far beside their vertices, and the edges the labels came along; the matching is untouched.
TEST(ThirdTaskSteps, EachLevelOfTheLabellingIsAStepNamingWhereEachLabelCameFrom)
{
    const SolutionSteps s = RecordThirdTaskSteps(BipartiteOf("4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n"));
    ASSERT_EQ(s.steps.size(), 13u);
    std::vector<std::string> kinds;
    for (const Step& step : s.steps)
        kinds.emplace_back(StepKindText(step.kind));
    EXPECT_EQ(kinds,
        (std::vector<std::string> { "greedy", "label-free", "label-level", "label-level", "label-level", "augment",
            "label-free", "label-level", "label-level", "label-level", "augment", "label-free", "maximal" }));

    struct Expected {
        std::size_t at;
        int line;
        int level;
        std::vector<LabelOrigin> labelled;
        int sinkFrom;
        const char* text;
        std::vector<VertexLabel> labels;
        Pairs alongEdges;
    };
    const Expected cases[] = {
        { 1, 2, 1, Origins({ { 2, 0 }, { 4, 0 } }), 0,
            "Iteration 1, level 1: the free first-part vertices 2 and 4 are labelled 1.", { { 2, "1" }, { 4, "1" } },
            {} },
        { 2, 3, 2, Origins({ { 5, 2 }, { 7, 4 } }), 0,
            "Level 2: unmatched edges from the first part label 5 from 2 and 7 from 4.",
            { { 2, "1" }, { 4, "1" }, { 5, "2" }, { 7, "2" } }, { { 2, 5 }, { 4, 7 } } },
        { 3, 3, 3, Origins({ { 1, 5 }, { 3, 7 } }), 0,
            "Level 3: matched edges back to the first part label 1 from 5 and 3 from 7.",
            { { 1, "3" }, { 2, "1" }, { 3, "3" }, { 4, "1" }, { 5, "2" }, { 7, "2" } }, { { 1, 5 }, { 3, 7 } } },
        { 4, 3, 4, Origins({ { 6, 1 }, { 8, 3 } }), 6,
            "Level 4: unmatched edges from the first part label 6 from 1 and 8 from 3; 6 is free, so the labels reach "
            "the sink.",
            Labelling(s.steps[5]).labels, { { 1, 6 }, { 3, 8 } } },
        { 6, 2, 1, Origins({ { 4, 0 } }), 0, "Iteration 2, level 1: the free first-part vertex 4 is labelled 1.",
            { { 4, "1" } }, {} },
        { 9, 3, 4, Origins({ { 8, 3 } }), 8,
            "Level 4: unmatched edges from the first part label 8 from 3; 8 is free, so the labels reach the sink.",
            Labelling(s.steps[10]).labels, { { 3, 8 } } },
        { 11, 2, 1, {}, 0, "Iteration 3, level 1: no first-part vertex is free, so nothing is labelled.", {}, {} },
    };
    for (const Expected& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.at + 1));
        const Step& step = s.steps[c.at];
        const ThirdTaskStep& d = Labelling(step);
        EXPECT_EQ(step.line, c.line);
        EXPECT_EQ(d.level, c.level);
        EXPECT_EQ(d.labelled, c.labelled);
        EXPECT_EQ(d.sinkFrom, c.sinkFrom);
        EXPECT_EQ(step.text, c.text);
        EXPECT_EQ(d.labels, c.labels);
        EXPECT_EQ(step.marks.labels, c.labels);
        EXPECT_EQ(step.marks.lookedEdges, c.alongEdges);
        EXPECT_EQ(d.pairs, d.pairsBefore);
        EXPECT_EQ(step.marks.settledEdges, d.pairs);
        EXPECT_TRUE(step.marks.joiningEdges.empty() && step.marks.leavingEdges.empty());
        ASSERT_EQ(step.state.rows.size(), 8u);
    }
    // The table's label column follows the levels.
    EXPECT_EQ(s.steps[2].state.rows[4], (std::vector<std::string> { "5", "second", "2", "1" }));
    EXPECT_EQ(s.steps[2].state.rows[0], (std::vector<std::string> { "1", "first", "-", "5" }));
}

// How a labelling ends: the sink labelled within a level that labels more (the labels put before it
// stay), and a level that can put no label.
TEST(ThirdTaskSteps, TheLastLevelReachesTheSinkOrPutsNoLabel)
{
    // Greedy 1-5, 3-6, 4-7: level 6 labels 7 and 8 from 3; 7 is matched, so level 7 labels 4 from 7
    // before the free 8 labels the sink.
    const SolutionSteps through = RecordThirdTaskSteps(BipartiteOf("4 4\n1 1 0 0\n1 0 0 0\n0 1 1 1\n0 0 1 0\n"));
    ASSERT_GE(through.steps.size(), 9u);
    const Step& last = through.steps[7];
    EXPECT_EQ(StepKindText(last.kind), "label-level");
    EXPECT_EQ(Labelling(last).level, 7);
    EXPECT_EQ(Labelling(last).labelled, Origins({ { 4, 7 } }));
    EXPECT_EQ(Labelling(last).sinkFrom, 8);
    EXPECT_EQ(last.text,
        "Level 7: matched edges back to the first part label 4 from 7; then the free vertex 8 labels the sink.");
    EXPECT_EQ(Labelling(through.steps[6]).labelled, Origins({ { 7, 3 }, { 8, 3 } }));
    EXPECT_EQ(Labelling(through.steps[6]).sinkFrom, 0);
    EXPECT_EQ(Labelling(last).labels, Labelling(through.steps[8]).labels);
    EXPECT_EQ(Labelling(through.steps[8]).path, (std::vector<int> { 2, 5, 1, 6, 3, 8 }));

    // 1 and 2 share their one neighbour 3: the labels stop at level 4, and the cover is {3}.
    const SolutionSteps stuck = RecordThirdTaskSteps(BipartiteOf("2 2\n1 0\n1 0\n"));
    std::vector<std::string> texts;
    for (const Step& step : stuck.steps)
        texts.push_back(step.text);
    EXPECT_EQ(texts,
        (std::vector<std::string> {
            "Greedy pass: each first-part vertex takes its lowest free neighbour, giving 1 pair: 1-3.",
            "Iteration 1, level 1: the free first-part vertex 2 is labelled 1.",
            "Level 2: unmatched edges from the first part label 3 from 2.",
            "Level 3: matched edges back to the first part label 1 from 3.",
            "Level 4: no new vertex can be labelled, so the labels do not reach the sink.",
            "Iteration 1: the labels do not reach the sink, so the matching of 1 edge is largest: the unlabelled "
            "first-part and labelled second-part vertices {3} cover every edge and are as many.",
        }));
    EXPECT_EQ(Labelling(stuck.steps[4]).level, 4);
    EXPECT_TRUE(Labelling(stuck.steps[4]).labelled.empty());
    EXPECT_TRUE(stuck.steps[4].marks.lookedEdges.empty());
}

TEST(ThirdTaskSteps, GraphsWithoutAnyPair)
{
    const SolutionSteps none = RecordThirdTaskSteps(BipartiteOf("0 0\n"));
    ASSERT_EQ(none.steps.size(), 1u);
    EXPECT_EQ(StepKindText(none.steps[0].kind), "greedy");
    EXPECT_EQ(none.steps[0].text, "The graph has no vertex, so the matching is empty.");

    const SolutionSteps noEdge = RecordThirdTaskSteps(BipartiteOf("2 2\n0 0\n0 0\n"));
    ASSERT_EQ(noEdge.steps.size(), 4u);
    EXPECT_EQ(
        noEdge.steps[0].text, "Greedy pass: no first-part vertex has a free neighbour, so the matching starts empty.");
    EXPECT_EQ(noEdge.steps[3].text,
        "Iteration 1: the labels do not reach the sink and the graph has no edge, so the empty matching is largest.");
    // Only the free first-part vertices are labelled, all at level 1.
    EXPECT_EQ(Labelling(noEdge.steps[3]).labels, (std::vector<VertexLabel> { { 1, "1" }, { 2, "1" } }));
}

// One augment step per edge the labelling adds to the greedy matching, each flipping an alternating
// path from a free first-part vertex to a free second-part vertex; the last step's matching is the
// task's, and its cover is as large and touches every edge.
TEST(ThirdTaskSteps, AugmentStepsGrowTheMatchingAndTheCoverProvesItLargest)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int first = std::uniform_int_distribution<int>(1, 30)(rng);
        const int second = std::uniform_int_distribution<int>(1, 30)(rng);
        const double p = std::uniform_real_distribution<double>(0.02, 0.3)(rng);
        std::bernoulli_distribution edge(p);
        CSharedGraph graph;
        graph.Clear();
        graph.FirstPart = static_cast<std::uint8_t>(first);
        graph.SecondPart = static_cast<std::uint8_t>(second);
        graph.Count = static_cast<std::uint8_t>(first + second);
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (edge(rng))
                    graph.Matrix[i][j] = graph.Matrix[j][i] = 1;
        graph.UpdateTotals();
        CThirdTask task;
        task.Reset();
        task.Graph = graph;
        task.Solve();
        const SolutionSteps s = RecordThirdTaskSteps(graph);

        ASSERT_GE(s.steps.size(), 2u) << "seed " << seed;
        const std::size_t greedy = Labelling(s.steps.front()).pairs.size();
        std::size_t augments = 0;
        for (const Step& step : s.steps) {
            const ThirdTaskStep& d = Labelling(step);
            if (StepKindText(step.kind) != "augment")
                continue;
            ++augments;
            ASSERT_EQ(d.pairs.size(), d.pairsBefore.size() + 1) << "seed " << seed;
            ASSERT_GE(d.path.size(), 2u) << "seed " << seed;
            std::set<std::pair<int, int>> flipped;
            for (std::size_t k = 0; k + 1 < d.path.size(); ++k) {
                const int a = std::min(d.path[k], d.path[k + 1]);
                const int b = std::max(d.path[k], d.path[k + 1]);
                ASSERT_NE(graph.Matrix[a][b], 0) << "seed " << seed << ": " << step.text;
                flipped.insert({ a, b });
            }
            std::set<std::pair<int, int>> before, after, changed;
            for (const StepEdge& e : d.pairsBefore)
                before.insert({ e.i, e.j });
            for (const StepEdge& e : d.pairs)
                after.insert({ e.i, e.j });
            std::set_symmetric_difference(
                before.begin(), before.end(), after.begin(), after.end(), std::inserter(changed, changed.begin()));
            EXPECT_EQ(changed, flipped) << "seed " << seed << ": " << step.text;
        }
        const Step& last = s.steps.back();
        ASSERT_EQ(StepKindText(last.kind), "maximal") << "seed " << seed;
        EXPECT_EQ(augments, task.Matching.EdgeCount - greedy) << "seed " << seed;
        Pairs matched;
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (task.Matching.Matrix[i][j] != 0)
                    matched.push_back({ i, j });
        EXPECT_EQ(Labelling(last).pairs, matched) << "seed " << seed;
        const std::vector<int>& cover = Labelling(last).cover;
        EXPECT_EQ(cover.size(), matched.size()) << "seed " << seed;
        auto covered = [&](int v) { return std::find(cover.begin(), cover.end(), v) != cover.end(); };
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= first + second; ++j)
                if (graph.Matrix[i][j] != 0) {
                    EXPECT_TRUE(covered(i) || covered(j)) << "seed " << seed << ": edge " << i << "-" << j;
                }
    }
}

// On random graphs, checked against breadth-first search over the alternating edges: each level
// step labels that search's level (the last one cut short where the sink is labelled), each label
// from the lowest vertex of the level before that reaches it, and each flip's joining and leaving
// edges are the path's edges outside and inside the matching.
TEST(ThirdTaskSteps, TheLevelsAreTheBreadthFirstLevelsOfTheAlternatingEdges)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        std::mt19937 rng(seed);
        const int first = std::uniform_int_distribution<int>(1, 12)(rng);
        const int second = std::uniform_int_distribution<int>(1, 12)(rng);
        std::bernoulli_distribution edge(std::uniform_real_distribution<double>(0.05, 0.5)(rng));
        const int n = first + second;
        CSharedGraph graph;
        graph.Clear();
        graph.FirstPart = static_cast<std::uint8_t>(first);
        graph.SecondPart = static_cast<std::uint8_t>(second);
        graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= n; ++j)
                if (edge(rng))
                    graph.Matrix[i][j] = graph.Matrix[j][i] = 1;
        graph.UpdateTotals();
        const SolutionSteps s = RecordThirdTaskSteps(graph);

        std::size_t k = 1;
        while (k < s.steps.size()) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(k + 1));
            const Pairs matching = Labelling(s.steps[k]).pairs;
            std::vector<int> partner(static_cast<std::size_t>(n) + 1, 0);
            for (const StepEdge& p : matching) {
                partner[std::size_t(p.i)] = p.j;
                partner[std::size_t(p.j)] = p.i;
            }
            std::vector<bool> labelled(static_cast<std::size_t>(n) + 1, false);
            // The search's level, each vertex with the one it came from (0: the source).
            std::vector<LabelOrigin> level;
            for (int v = 1; v <= first; ++v)
                if (partner[std::size_t(v)] == 0)
                    level.push_back({ v, 0 });
            bool reached = false;
            for (int number = 1;; ++number) {
                ASSERT_LT(k, s.steps.size());
                const Step& step = s.steps[k++];
                const ThirdTaskStep& d = Labelling(step);
                ASSERT_EQ(StepKindText(step.kind), number == 1 ? "label-free" : "label-level");
                EXPECT_EQ(d.level, number);
                EXPECT_EQ(d.pairs, matching);
                EXPECT_EQ(d.labelled, level);
                if (level.empty()) {
                    EXPECT_EQ(d.sinkFrom, 0);
                    break;
                }
                for (const LabelOrigin& l : level)
                    labelled[std::size_t(l.vertex)] = true;
                // The next level, its vertices taken from this level's in vertex order; a free
                // second-part vertex labels the sink and ends the search.
                std::vector<int> order;
                for (const LabelOrigin& l : level)
                    order.push_back(l.vertex);
                std::sort(order.begin(), order.end());
                std::vector<LabelOrigin> next;
                int sinkFrom = 0;
                for (const int p : order) {
                    if (p > first && partner[std::size_t(p)] == 0) {
                        sinkFrom = p;
                        break;
                    }
                    for (int q = 1; q <= n; ++q) {
                        const bool along = p <= first ? graph.Matrix[p][q] != 0 && partner[std::size_t(p)] != q
                                                      : partner[std::size_t(p)] == q;
                        if (along && !labelled[std::size_t(q)]) {
                            labelled[std::size_t(q)] = true;
                            next.push_back({ q, p });
                        }
                    }
                }
                if (sinkFrom != 0) {
                    reached = true;
                    // The sink alone is told with this level; with labels put before it, with the next.
                    if (!next.empty()) {
                        EXPECT_EQ(d.sinkFrom, 0);
                        ASSERT_LT(k, s.steps.size());
                        EXPECT_EQ(Labelling(s.steps[k]).labelled, next);
                        EXPECT_EQ(Labelling(s.steps[k]).level, number + 1);
                        EXPECT_EQ(Labelling(s.steps[k++]).sinkFrom, sinkFrom);
                    } else {
                        EXPECT_EQ(d.sinkFrom, sinkFrom);
                    }
                    break;
                }
                EXPECT_EQ(d.sinkFrom, 0);
                level = std::move(next);
            }
            ASSERT_LT(k, s.steps.size());
            const Step& end = s.steps[k];
            ASSERT_EQ(StepKindText(end.kind), reached ? "augment" : "maximal");
            if (reached) {
                const ThirdTaskStep& d = Labelling(end);
                Pairs along;
                for (std::size_t e = 0; e + 1 < d.path.size(); ++e)
                    along.push_back({ std::min(d.path[e], d.path[e + 1]), std::max(d.path[e], d.path[e + 1]) });
                Pairs joining, leaving;
                for (const StepEdge& e : along)
                    (std::find(matching.begin(), matching.end(), e) != matching.end() ? leaving : joining).push_back(e);
                EXPECT_EQ(end.marks.joiningEdges, joining);
                EXPECT_EQ(end.marks.leavingEdges, leaving);
                EXPECT_EQ(joining.size(), leaving.size() + 1);
            }
            ++k;
        }
    }
}

} // namespace
} // namespace kv
