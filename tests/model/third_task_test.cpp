#include "model/CThirdTask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

CThirdTask TaskOn(const std::string& text)
{
    CThirdTask task;
    task.Reset();
    task.Graph.LoadFromText(text);
    task.Graph.Symmetrize();
    task.Graph.UpdateTotals();
    return task;
}

// The matched pairs (first-part vertex, second-part vertex), checking that each is an edge kept
// with its weight in both directions.
Pairs Matched(const CThirdTask& task)
{
    const CSharedGraph& m = task.Matching;
    Pairs pairs;
    for (int i = 1; i <= m.FirstPart; ++i)
        for (int j = m.FirstPart + 1; j <= m.Count; ++j) {
            EXPECT_EQ(m.Matrix[j][i], m.Matrix[i][j]) << i << "-" << j << " is stored both ways";
            if (m.Matrix[i][j] != 0) {
                EXPECT_EQ(m.Matrix[i][j], task.Graph.Matrix[i][j]) << i << "-" << j << " keeps its weight";
                pairs.emplace_back(i, j);
            }
        }
    return pairs;
}

TEST(ThirdTask, ResetSetsTheTaskTextsAndShowsTheInput)
{
    CThirdTask task = TaskOn("1 1\n1\n");
    task.Run();
    task.Reset();
    EXPECT_EQ(task.Number, "3.4");
    EXPECT_EQ(task.Definition, "Find biggest paircombination of graph using the algorithm of Ford&Falcerson");
    EXPECT_EQ(task.OutputView, 0);
    EXPECT_EQ(task.Matching.Count, 0);
    EXPECT_EQ(task.Graph.Count, 0);
}

TEST(ThirdTask, MatchingsOfTheWorkedExamples)
{
    const struct {
        const char* name;
        std::string graph;
        Pairs pairs;
        unsigned weight;
    } cases[] = {
        // Greedy 1-3, then the path source, 2, 3, 1, 4, sink.
        { "one augmenting path re-pairs vertex 1", "2 2\n1 1\n1 0\n", { { 1, 4 }, { 2, 3 } }, 2 },
        // Greedy 1-5 and 3-7, then source, 2, 5, 1, 6, sink and source, 4, 7, 3, 8, sink.
        { "two augmenting paths", "4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n",
            { { 1, 6 }, { 2, 5 }, { 3, 8 }, { 4, 7 } }, 4 },
        // Greedy 1-5 and 2-4 leave 3 free. Labels: 3 at 1; 4, 5 at 2; 2 (from 4), 1 (from 5) at 3; 6, 7
        // at 4; the sink from 6. Both 1 and 2 reach 6: the lowest, 1, is taken, so the path is
        // source, 3, 5, 1, 6, sink. A depth-first search from 3 would re-pair 3-4, 2-5, 1-6 instead.
        { "the lowest node of each level makes the path", "3 4\n0 1 1 1\n1 1 1 1\n1 1 0 0\n",
            { { 1, 6 }, { 2, 4 }, { 3, 5 } }, 3 },
        { "complete with equal parts: the greedy pass pairs i with F + i", "3 3\n1 1 1\n1 1 1\n1 1 1\n",
            { { 1, 4 }, { 2, 5 }, { 3, 6 } }, 3 },
        { "weights are kept and summed", "2 2\n200 9\n90 0\n", { { 1, 4 }, { 2, 3 } }, 99 },
        { "a first-part vertex without edges stays free", "3 2\n0 0\n1 1\n1 0\n", { { 2, 5 }, { 3, 4 } }, 2 },
        { "the lowest free first-part vertex is served first", "2 1\n1\n1\n", { { 1, 3 } }, 1 },
        { "no first part", "0 3\n", {}, 0 },
        { "no second part", "3 0\n\n\n\n", {}, 0 },
        { "no vertex", "0 0\n", {}, 0 },
        { "no edge", "2 2\n0 0\n0 0\n", {}, 0 },
    };
    for (const auto& c : cases) {
        CThirdTask task = TaskOn(c.graph);
        task.Run();
        EXPECT_EQ(Matched(task), c.pairs) << c.name;
        EXPECT_EQ(task.OutputView, 1) << c.name;
        EXPECT_EQ(task.Matching.Count, task.Graph.Count) << c.name;
        EXPECT_EQ(task.Matching.FirstPart, task.Graph.FirstPart) << c.name;
        EXPECT_EQ(task.Matching.SecondPart, task.Graph.SecondPart) << c.name;
        EXPECT_EQ(task.Matching.EdgeCount, c.pairs.size()) << c.name;
        EXPECT_EQ(task.Matching.TotalWeight, c.weight) << c.name;
    }
}

TEST(ThirdTask, RunNotifiesOnceAndRunningAgainGivesTheSameMatching)
{
    CThirdTask task = TaskOn("4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n");
    int calls = 0;
    task.Changed = [&] { ++calls; };
    task.Run();
    const auto first = task.Matching.Matrix;
    task.Run();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(task.Matching.Matrix, first);
}

// Each labelling's labels as the observer hears them, one by one, and its report once it is over.
class LabelLog final : public ThirdTaskObserver {
public:
    struct Put {
        int node;
        int level;
        int from;
    };
    struct Labelling {
        std::vector<Put> puts;
        NodeRow label {};
        int reached = 0;
    };
    std::vector<Labelling> labellings { 1 };

    void Greedy(const NodeRow&) override { }
    void Label(int node, int level, int from) override { labellings.back().puts.push_back({ node, level, from }); }
    void Labelled(const NodeRow& label, int reached) override
    {
        labellings.back().label = label;
        labellings.back().reached = reached;
        labellings.emplace_back();
    }
    void Augmented(const NodeRow&, int, const NodeTable&) override { }
};

// The labels are told as they are put: level by level, each from a node of the level before (the
// source for level 1), exactly the labels the labelling's report holds, the sink's last; and
// telling them changes nothing of the matching.
TEST(ThirdTask, TheObserverHearsEachLabelWithTheNodeItCameFrom)
{
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 rng(seed);
        const int first = std::uniform_int_distribution<int>(1, 15)(rng);
        const int second = std::uniform_int_distribution<int>(1, 15)(rng);
        const int n = first + second;
        const double p = std::uniform_real_distribution<double>(0.05, 0.4)(rng);
        CThirdTask task;
        task.Reset();
        task.Graph.FirstPart = static_cast<std::uint8_t>(first);
        task.Graph.SecondPart = static_cast<std::uint8_t>(second);
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= n; ++j)
                if (std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
        task.Solve();
        const Pairs unobserved = Matched(task);
        LabelLog log;
        task.Observer = &log;
        task.Solve();
        EXPECT_EQ(Matched(task), unobserved) << "seed " << seed;
        log.labellings.pop_back();
        ASSERT_FALSE(log.labellings.empty());
        for (const LabelLog::Labelling& labelling : log.labellings) {
            ThirdTaskObserver::NodeRow heard {};
            int level = 1;
            for (std::size_t k = 0; k < labelling.puts.size(); ++k) {
                const auto& put = labelling.puts[k];
                ASSERT_GE(put.level, level) << "seed " << seed;
                level = put.level;
                ASSERT_EQ(heard[std::size_t(put.node)], 0) << "seed " << seed << ": " << put.node << " twice";
                heard[std::size_t(put.node)] = std::uint8_t(put.level);
                EXPECT_EQ(put.level == 1 ? 0 : int(heard[std::size_t(put.from)]), put.level - 1) << "seed " << seed;
                if (put.node == n + 1) {
                    EXPECT_EQ(k + 1, labelling.puts.size()) << "seed " << seed << ": the sink's label ends it";
                    EXPECT_EQ(put.level, labelling.reached + 1) << "seed " << seed;
                    EXPECT_GT(put.from, first) << "seed " << seed;
                }
            }
            EXPECT_EQ(heard, labelling.label) << "seed " << seed;
        }
        EXPECT_EQ(log.labellings.back().reached, 0) << "seed " << seed;
    }
}

// König's theorem as the certificate: the vertices reachable from the free first-part vertices
// along alternating paths give a vertex cover, (first part outside them) plus (second part inside
// them), whose size equals the matching's exactly when the matching is a largest one.
TEST(ThirdTask, MatchingIsLargestByKoenigOnRandomGraphs)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        const int first = std::uniform_int_distribution<int>(0, 50)(rng);
        const int second = std::uniform_int_distribution<int>(0, 50)(rng);
        const double p = std::uniform_real_distribution<double>(0.01, 0.4)(rng);
        CThirdTask task;
        task.Reset();
        task.Graph.FirstPart = static_cast<std::uint8_t>(first);
        task.Graph.SecondPart = static_cast<std::uint8_t>(second);
        task.Graph.Count = static_cast<std::uint8_t>(first + second);
        const int n = first + second;
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= n; ++j)
                if (std::bernoulli_distribution(p)(rng))
                    task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i]
                        = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(rng));
        task.Run();

        std::vector<int> partner(n + 1, 0);
        for (const auto& [i, j] : Matched(task)) {
            ASSERT_EQ(partner[i], 0) << "seed " << seed << ": " << i << " matched twice";
            ASSERT_EQ(partner[j], 0) << "seed " << seed << ": " << j << " matched twice";
            partner[i] = j;
            partner[j] = i;
        }
        std::vector<char> reached(n + 1, 0);
        std::vector<int> queue;
        for (int i = 1; i <= first; ++i)
            if (partner[i] == 0) {
                reached[i] = 1;
                queue.push_back(i);
            }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int i = queue[head];
            for (int j = first + 1; j <= n; ++j)
                if (task.Graph.Matrix[i][j] != 0 && !reached[j]) {
                    reached[j] = 1;
                    if (partner[j] != 0 && !reached[partner[j]]) {
                        reached[partner[j]] = 1;
                        queue.push_back(partner[j]);
                    }
                }
        }
        std::vector<char> cover(n + 1, 0);
        int coverSize = 0;
        for (int v = 1; v <= n; ++v) {
            cover[v] = v <= first ? !reached[v] : reached[v];
            coverSize += cover[v];
        }
        for (int i = 1; i <= first; ++i)
            for (int j = first + 1; j <= n; ++j)
                if (task.Graph.Matrix[i][j] != 0) {
                    ASSERT_TRUE(cover[i] || cover[j]) << "seed " << seed << ": " << i << "-" << j << " uncovered";
                }
        ASSERT_EQ(task.Matching.EdgeCount, coverSize) << "seed " << seed;
    }
}

} // namespace
} // namespace kv
