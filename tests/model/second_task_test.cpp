#include "model/CSecondTask.h"
#include "tests/model/minimal_covers.h"
#include "tests/model/subset_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using Edges = std::vector<std::pair<int, int>>;

CSecondTask TaskOn(int n, const Edges& edges, const std::vector<int>& loops = {})
{
    CSecondTask task;
    task.Reset();
    task.Graph.Count = static_cast<std::uint8_t>(n);
    for (const auto& [i, j] : edges)
        task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
    for (int v : loops)
        task.Graph.Matrix[v][v] = 1;
    task.Graph.UpdateTotals();
    return task;
}

// A support's flags as a row of 0s and 1s, the way the report prints it.
std::string Row(const CSet& set)
{
    std::string row;
    for (int k = 1; k <= set.Count; ++k)
        row += set.Items[k] != 0 ? '1' : '0';
    return row;
}

std::vector<std::string> Rows(const CSecondTask& task)
{
    std::vector<std::string> rows;
    for (const CSet& s : task.Supports)
        rows.push_back(Row(s));
    return rows;
}

// The list as its definition reads it, for comparing with the search.
std::vector<std::string> SubsetWalk(const CSecondTask& task)
{
    std::vector<std::string> rows;
    CSecondTaskAccess::WalkSubsets(task, [&](const CSecondTaskAccess::ChosenFlags& chosen) {
        std::string row;
        for (int k = 1; k <= task.Graph.Count; ++k)
            row += chosen[k] != 0 ? '0' : '1';
        rows.push_back(row);
    });
    return rows;
}

TEST(SecondTask, ResetSetsTheTaskTextsAndEmptiesTheList)
{
    CSecondTask task = TaskOn(3, { { 1, 2 }, { 2, 3 } });
    task.Run();
    task.Reset();
    EXPECT_EQ(task.Number, "2.1");
    EXPECT_EQ(task.Definition, "Find all minimal supports of graph");
    EXPECT_TRUE(task.Supports.empty());
    EXPECT_EQ(task.SupportCount, 0);
    EXPECT_EQ(task.Current, 0);
    EXPECT_FALSE(task.Capped);
    EXPECT_EQ(task.Graph.Count, 0);
}

TEST(SecondTask, ListsOfTheWorkedExamples)
{
    const struct {
        const char* name;
        int n;
        Edges edges;
        std::vector<int> loops;
        std::vector<std::string> rows;
    } cases[] = {
        { "no vertex", 0, {}, {}, {} },
        { "path 1-2-3: {1,3} from code 2, then {2} from code 5", 3, { { 1, 2 }, { 2, 3 } }, {}, { "101", "010" } },
        { "no edges: the empty support", 4, {}, {}, { "0000" } },
        { "one vertex", 1, {}, {}, { "0" } },
        { "one vertex with a loop: its loop needs it", 1, {}, { 1 }, { "1" } },
        { "every vertex looped: the one support is every vertex", 3, { { 1, 2 } }, { 1, 2, 3 }, { "111" } },
        { "complete graph: missing n first, missing 1 last", 4,
            { { 1, 2 }, { 1, 3 }, { 1, 4 }, { 2, 3 }, { 2, 4 }, { 3, 4 } }, {}, { "1110", "1101", "1011", "0111" } },
        { "looped vertex 1 beside an isolated vertex 2", 2, {}, { 1 }, { "10" } },
        { "a looped vertex needs no chosen neighbour: either of 2 and 3 is chosen", 3, { { 1, 2 }, { 2, 3 } }, { 1 },
            { "110", "101" } },
        { "a looped vertex is never chosen but can be dominated", 3, { { 1, 2 }, { 2, 3 } }, { 2 }, { "010" } },
        { "a looped centre leaves its leaves free, so both are chosen", 3, { { 1, 2 }, { 1, 3 } }, { 1 }, { "100" } },
        { "two disjoint edges", 4, { { 1, 2 }, { 3, 4 } }, {}, { "1010", "1001", "0110", "0101" } },
    };
    for (const auto& c : cases) {
        CSecondTask task = TaskOn(c.n, c.edges, c.loops);
        task.Run();
        EXPECT_EQ(Rows(task), c.rows) << c.name;
        EXPECT_EQ(task.SupportCount, c.rows.size()) << c.name;
        EXPECT_EQ(task.Current, c.rows.empty() ? 0 : 1) << c.name;
        EXPECT_FALSE(task.Capped) << c.name;
        for (const CSet& s : task.Supports) {
            EXPECT_EQ(s.Count, c.n) << c.name;
            for (int k = c.n + 1; k <= kMaxVertices; ++k)
                ASSERT_EQ(s.Items[k], 1) << c.name << ": a new set is reset before it is filled";
        }
    }
}

TEST(SecondTask, OneSidedCellsForbidBothEndsButDominateOnlyFromTheirRow)
{
    // Only Matrix[1][2] is set: 1 and 2 are never chosen together, choosing 2 gives 1 a chosen
    // neighbour, but choosing 1 leaves 2 without one.
    const struct {
        const char* name;
        int n;
        std::vector<std::pair<int, int>> cells;
        std::vector<std::string> rows;
    } cases[] = {
        { "cell 1,2 alone: only {2} is maximal", 2, { { 1, 2 } }, { "10" } },
        { "cell 2,1 alone: only {1} is maximal", 2, { { 2, 1 } }, { "01" } },
        // {2} leaves 3 without a chosen neighbour (row 3 is empty) and {2, 3} is not independent.
        { "path 1-2-3 with cell 2,3 one-sided", 3, { { 1, 2 }, { 2, 1 }, { 2, 3 } }, { "010" } },
    };
    for (const auto& c : cases) {
        CSecondTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(c.n);
        for (const auto& [i, j] : c.cells)
            task.Graph.Matrix[i][j] = 1;
        task.Run();
        EXPECT_EQ(Rows(task), c.rows) << c.name;
    }
}

TEST(SecondTask, RunNotifiesOnceAndRunningAgainGivesTheSameListFromTheFirstSupport)
{
    CSecondTask task = TaskOn(5, { { 1, 2 }, { 2, 3 }, { 3, 4 }, { 4, 5 }, { 5, 1 } });
    int calls = 0;
    task.Changed = [&] { ++calls; };
    task.Run();
    const auto first = Rows(task);
    task.Current = 3;
    task.Run();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Rows(task), first);
    EXPECT_EQ(task.SupportCount, first.size());
    EXPECT_EQ(task.Current, 1);
}

TEST(SecondTask, AgreesWithTheSubsetWalkOnRandomGraphs)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(0, 16)(rng);
        const double p = std::uniform_real_distribution<double>(0.05, 0.8)(rng);
        const double loopChance = std::uniform_real_distribution<double>(0.0, 0.3)(rng);
        // Every third graph keeps a one-sided matrix, which the definition reads cell by cell.
        const bool oneSided = seed % 3 == 0;
        CSecondTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = oneSided ? 1 : i + 1; j <= n; ++j)
                if (i != j && std::bernoulli_distribution(oneSided ? p / 2 : p)(rng)) {
                    task.Graph.Matrix[i][j] = 1;
                    if (!oneSided)
                        task.Graph.Matrix[j][i] = 1;
                }
        for (int v = 1; v <= n; ++v)
            if (std::bernoulli_distribution(loopChance)(rng))
                task.Graph.Matrix[v][v] = 7;
        task.Solve();
        ASSERT_EQ(Rows(task), SubsetWalk(task)) << "seed " << seed << ", n " << n;
    }
}

TEST(SecondTask, ListsExactlyTheMinimalCoversOfLoopedGraphsInSubsetWalkOrder)
{
    // A loop is an edge only its own vertex covers: the list is every inclusion-minimal cover,
    // found by trying every subset, in the order of the walk that starts from the empty choice.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        CSecondTask task;
        task.Reset();
        task.Graph = RandomLoopedGraph(seed);
        task.Solve();
        std::vector<std::string> covers;
        for (const VertexMask cover : MinimalCoversByBruteForce(task.Graph)) {
            std::string row;
            for (int v = 1; v <= task.Graph.Count; ++v)
                row += HasVertex(cover, v) ? '1' : '0';
            covers.push_back(row);
        }
        ASSERT_EQ(Rows(task), covers) << "seed " << seed << ", n " << int { task.Graph.Count };
        ASSERT_EQ(SubsetWalk(task), covers) << "seed " << seed;
    }
}

// Listens to every step and ends nothing: with it the search decides each vertex where it stands.
class EveryStep : public SecondTaskObserver {
public:
    bool LeftOut(int) override { return true; }
    bool Taken(int, bool) override { return true; }
    bool Back(int, bool) override { return true; }
    bool Found(const CSet&, int) override { return true; }
};

TEST(SecondTask, DecisionsSharedByEverySetGiveTheSameListAsTheWatchedSearch)
{
    // Without an observer the vertices whose decision every set shares (isolated ones, the only
    // neighbour left to a vertex, one whose neighbours all have a loop) are decided once at the start.
    // Graphs too large for the subset walk, sparse and looped so that many such vertices turn up
    // anywhere in the numbering, must still give the watched search's list in its order.
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        const int n = std::uniform_int_distribution<int>(17, 60)(rng);
        const double p = std::uniform_real_distribution<double>(0.0, 0.08)(rng);
        const bool oneSided = seed % 4 == 0;
        CSecondTask task;
        task.Reset();
        task.Graph.Count = static_cast<std::uint8_t>(n);
        for (int i = 1; i <= n; ++i)
            for (int j = oneSided ? 1 : i + 1; j <= n; ++j)
                if (i != j && std::bernoulli_distribution(p)(rng)) {
                    task.Graph.Matrix[i][j] = 1;
                    if (!oneSided)
                        task.Graph.Matrix[j][i] = 1;
                }
        for (int v = 1; v <= n; ++v)
            if (std::bernoulli_distribution(0.1)(rng))
                task.Graph.Matrix[v][v] = 1;
        task.Solve();
        const std::vector<std::string> alone = Rows(task);
        const bool capped = task.Capped;
        EveryStep observer;
        task.Observer = &observer;
        task.Solve();
        ASSERT_EQ(alone, Rows(task)) << "seed " << seed << ", n " << n;
        EXPECT_EQ(capped, task.Capped) << "seed " << seed;
    }
}

// Unions of small gadgets, on which the search settles much of each set by what the gadgets force:
// pigeons that cannot all be housed (pigeon i joined to the vertices "i in hole j", two pigeons in
// one hole joined) and complete bipartite blocks, their vertices numbered across the gadgets or
// shuffled, with a few edges and loops between them.
CSecondTask GadgetUnion(std::mt19937& rng, int most)
{
    std::vector<std::vector<int>> gadgets;
    Edges edges;
    int n = 0;
    for (;;) {
        Edges gadget;
        int size = 0;
        if (std::bernoulli_distribution(0.4)(rng)) {
            const int pigeons = std::uniform_int_distribution<int>(2, 4)(rng);
            const int holes = pigeons - 1;
            size = pigeons + pigeons * holes;
            for (int i = 0; i < pigeons; ++i)
                for (int j = 0; j < holes; ++j) {
                    gadget.emplace_back(i, pigeons + i * holes + j);
                    for (int k = i + 1; k < pigeons; ++k)
                        gadget.emplace_back(pigeons + i * holes + j, pigeons + k * holes + j);
                }
        } else {
            const int a = std::uniform_int_distribution<int>(1, 3)(rng);
            const int b = std::uniform_int_distribution<int>(1, 3)(rng);
            size = a + b;
            for (int i = 0; i < a; ++i)
                for (int j = a; j < size; ++j)
                    gadget.emplace_back(i, j);
        }
        if (n + size > most)
            break;
        std::vector<int> vertices;
        for (int v = 0; v < size; ++v)
            vertices.push_back(n + v);
        gadgets.push_back(vertices);
        for (const auto& [i, j] : gadget)
            edges.emplace_back(n + i, n + j);
        n += size;
    }
    // Numbered across the gadgets: the first vertex of each, then the second of each, and so on.
    std::vector<int> label(static_cast<std::size_t>(n));
    if (std::bernoulli_distribution(0.5)(rng)) {
        int next = 1;
        for (std::size_t k = 0; next <= n; ++k)
            for (const std::vector<int>& g : gadgets)
                if (k < g.size())
                    label[static_cast<std::size_t>(g[k])] = next++;
    } else {
        for (int v = 0; v < n; ++v)
            label[static_cast<std::size_t>(v)] = v + 1;
        std::shuffle(label.begin(), label.end(), rng);
    }
    Edges labelled;
    for (const auto& [i, j] : edges)
        labelled.emplace_back(label[static_cast<std::size_t>(i)], label[static_cast<std::size_t>(j)]);
    for (int extra = std::uniform_int_distribution<int>(0, 2)(rng); extra > 0; --extra) {
        const int i = std::uniform_int_distribution<int>(1, n)(rng);
        const int j = std::uniform_int_distribution<int>(1, n)(rng);
        if (i != j)
            labelled.emplace_back(i, j);
    }
    std::vector<int> loops;
    if (std::bernoulli_distribution(0.2)(rng))
        loops.push_back(std::uniform_int_distribution<int>(1, n)(rng));
    return TaskOn(n, labelled, loops);
}

// The list by another way, for symmetric matrices of up to 64 vertices: every set the acceptance
// test takes is a maximal independent set of the graph without its looped vertices, and those are
// listed by Bron and Kerbosch's recursion with a pivot, then sorted by their subset code.
std::vector<std::string> ByMaximalSets(const CSecondTask& task)
{
    const int n = task.Graph.Count;
    std::vector<std::uint64_t> apart(static_cast<std::size_t>(n) + 1);
    std::uint64_t unlooped = 0;
    for (int v = 1; v <= n; ++v) {
        if (task.Graph.Matrix[v][v] == 0)
            unlooped |= std::uint64_t { 1 } << (v - 1);
        for (int u = 1; u <= n; ++u)
            if (u != v && task.Graph.Matrix[v][u] == 0)
                apart[static_cast<std::size_t>(v)] |= std::uint64_t { 1 } << (u - 1);
    }
    std::vector<std::string> chosenRows;
    auto grow = [&](auto& self, std::uint64_t taken, std::uint64_t candidates, std::uint64_t excluded) -> void {
        if (candidates == 0 && excluded == 0) {
            CSecondTaskAccess::ChosenFlags chosen {};
            std::string row(static_cast<std::size_t>(n), '0');
            for (int v = 1; v <= n; ++v)
                if ((taken >> (v - 1) & 1) != 0) {
                    chosen[static_cast<std::size_t>(v)] = 1;
                    row[static_cast<std::size_t>(v - 1)] = '1';
                }
            if (CSecondTaskAccess::Accepts(task, chosen))
                chosenRows.push_back(row);
            return;
        }
        const int pivot = std::countr_zero(candidates | excluded) + 1;
        std::uint64_t tried = candidates & ~apart[static_cast<std::size_t>(pivot)];
        for (; tried != 0; tried &= tried - 1) {
            const int v = std::countr_zero(tried) + 1;
            const std::uint64_t bit = std::uint64_t { 1 } << (v - 1);
            self(self, taken | bit, candidates & apart[static_cast<std::size_t>(v)],
                excluded & apart[static_cast<std::size_t>(v)]);
            candidates &= ~bit;
            excluded |= bit;
        }
    };
    if (n > 0)
        grow(grow, 0, unlooped, 0);
    std::sort(chosenRows.begin(), chosenRows.end());
    if (chosenRows.size() > CSecondTask::MaxSupports)
        chosenRows.resize(CSecondTask::MaxSupports);
    for (std::string& row : chosenRows)
        for (char& c : row)
            c = c == '1' ? '0' : '1';
    return chosenRows;
}

TEST(SecondTask, GadgetUnionsGiveTheListOfTheirMaximalSetsAndTheWatchedSearchs)
{
    EveryStep observer;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 rng(seed);
        // Small enough for the subset walk, or up to 30 vertices against the listing of every
        // maximal independent set.
        const bool small = seed % 2 == 1;
        CSecondTask task = GadgetUnion(rng, small ? 16 : 30);
        task.Solve();
        const std::vector<std::string> alone = Rows(task);
        ASSERT_EQ(alone, small ? SubsetWalk(task) : ByMaximalSets(task)) << "seed " << seed;
        task.Observer = &observer;
        task.Solve();
        ASSERT_EQ(alone, Rows(task)) << "seed " << seed << ", n " << int(task.Graph.Count);
    }
}

TEST(SecondTask, GraphsOfMoreThanThirtyVerticesGetTheirSupports)
{
    // Paths have Padovan-many maximal independent sets: 5842 for 31 vertices, 73396 for 40.
    Edges path;
    for (int v = 1; v < 31; ++v)
        path.emplace_back(v, v + 1);
    CSecondTask task = TaskOn(31, path);
    task.Run();
    EXPECT_EQ(task.SupportCount, 5842);
    EXPECT_EQ(task.Supports.size(), 5842u);
    EXPECT_FALSE(task.Capped);
    EXPECT_EQ(task.Current, 1);
    // The smallest code chooses 2, 5, 8, ..., 29 and then 31, the largest 1, 3, ..., 31.
    EXPECT_EQ(Row(task.Supports.front()), "1011011011011011011011011011010");
    EXPECT_EQ(Row(task.Supports.back()), "0101010101010101010101010101010");

    CSecondTask full = TaskOn(100, {});
    full.Run();
    ASSERT_EQ(full.SupportCount, 1);
    EXPECT_EQ(Row(full.Supports[0]), std::string(100, '0'));
}

// Joins every vertex of a block to every vertex of the next: the maximal independent sets of a
// join are those of either side, so their numbers add, while disjoint blocks multiply.
void AddJoin(CSecondTask& task, int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    for (int i = firstStart; i <= firstEnd; ++i)
        for (int j = secondStart; j <= secondEnd; ++j)
            task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
}

TEST(SecondTask, TheListStopsAtTheCapWithTheNoticeOnlyWhenMoreSupportsExist)
{
    EXPECT_EQ(CSecondTask::CappedNotice, "Only the first 65535 minimal supports are listed.");

    // 3 * 5 * 17 * 257 = 65535 sets: a triangle, then for 4, 16 and 256 disjoint edges each joined
    // with one more vertex.
    CSecondTask exact = TaskOn(3, { { 1, 2 }, { 2, 3 }, { 1, 3 } });
    int next = 4;
    for (int pairs : { 2, 4, 8 }) {
        const int start = next;
        for (int k = 0; k < pairs; ++k, next += 2)
            exact.Graph.Matrix[next][next + 1] = exact.Graph.Matrix[next + 1][next] = 1;
        AddJoin(exact, start, next - 1, next, next);
        ++next;
    }
    exact.Graph.Count = static_cast<std::uint8_t>(next - 1);
    exact.Run();
    EXPECT_EQ(exact.SupportCount, 65535);
    EXPECT_FALSE(exact.Capped);

    // 16 disjoint edges have 65536 sets; the last one, every odd vertex chosen, is left out.
    Edges pairs;
    for (int v = 1; v < 32; v += 2)
        pairs.emplace_back(v, v + 1);
    CSecondTask capped = TaskOn(32, pairs);
    capped.Run();
    EXPECT_TRUE(capped.Capped);
    ASSERT_EQ(capped.SupportCount, 65535);
    EXPECT_EQ(capped.Supports.size(), 65535u);
    EXPECT_EQ(capped.Current, 1);
    // The k-th set (from 0) chooses the odd vertex of pair i exactly when bit i of k, pair 1 the
    // highest, is set.
    for (std::uint32_t k : { 0u, 1u, 0x8000u, 0xABCDu, 0xFFFEu }) {
        std::string row;
        for (int pair = 1; pair <= 16; ++pair)
            row += ((k >> (16 - pair)) & 1) != 0 ? "01" : "10";
        EXPECT_EQ(Row(capped.Supports[k]), row) << k;
    }

    capped.Reset();
    EXPECT_FALSE(capped.Capped);
}

TEST(SecondTask, LoopsBehindManyFreeChoicesStrandNobody)
{
    // 47 disjoint edges give 2^47 ways to start, then 95-96 is an edge and looped 97 and 98 hang
    // on 95 and 96. The loops put 97 and 98 in every support without asking either end of 95-96
    // to be chosen, so the search goes on past the cap.
    Edges edges;
    for (int v = 1; v < 95; v += 2)
        edges.emplace_back(v, v + 1);
    edges.insert(edges.end(), { { 95, 96 }, { 95, 97 }, { 96, 98 } });
    CSecondTask task = TaskOn(98, edges, { 97, 98 });
    task.Run();
    EXPECT_TRUE(task.Capped);
    ASSERT_EQ(task.SupportCount, 65535);
    // The smallest code chooses the even vertex of each pair and then 96.
    std::string first;
    for (int pair = 1; pair <= 47; ++pair)
        first += "10";
    EXPECT_EQ(Row(task.Supports.front()), first + "1011");
}

// What SolveEachOnThreads gives: the rows in the order they were handed on, the task's count and
// cap, and how many threads searched.
struct SharedList {
    std::vector<std::string> rows;
    int count = 0;
    bool capped = false;
    unsigned threads = 0;
};

SharedList SolveShared(CSecondTask& task, unsigned threads)
{
    SharedList list;
    const int n = task.Graph.Count;
    list.threads = task.SolveEachOnThreads(
        [&](VertexMask support) {
            std::string row;
            for (int v = 1; v <= n; ++v)
                row += HasVertex(support, v) ? '1' : '0';
            list.rows.push_back(row);
        },
        threads);
    list.count = task.SupportCount;
    list.capped = task.Capped;
    return list;
}

CSecondTask RandomGraph(unsigned seed, int n, double p)
{
    std::mt19937 rng(seed);
    CSecondTask task;
    task.Reset();
    task.Graph.Count = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (std::bernoulli_distribution(p)(rng))
                task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
    task.Graph.UpdateTotals();
    return task;
}

TEST(SecondTask, TheSearchSharedAmongThreadsGivesTheListInItsOrder)
{
    // Dense random graphs, whose sets each cost the search full witness tests, so that the threads
    // start: some listed up to the cap and capped, some listed whole below it. Sparse ones and
    // disjoint edges find their sets with hardly any work and stay on one thread.
    struct Case {
        const char* name;
        CSecondTask task;
        bool shared;
    };
    Edges pairs;
    for (int v = 1; v < 40; v += 2)
        pairs.emplace_back(v, v + 1);
    Case cases[] = {
        { "G(100, 0.3)", RandomGraph(1, 100, 0.3), true },
        { "G(100, 0.4)", RandomGraph(2, 100, 0.4), true },
        { "G(90, 0.45)", RandomGraph(3, 90, 0.45), true },
        { "G(70, 0.35)", RandomGraph(4, 70, 0.35), true },
        { "G(100, 0.05)", RandomGraph(5, 100, 0.05), false },
        { "20 disjoint edges", TaskOn(40, pairs), false },
    };
    bool sawCapped = false;
    bool sawWhole = false;
    for (Case& c : cases) {
        c.task.Solve();
        const std::vector<std::string> alone = Rows(c.task);
        const bool capped = c.task.Capped;
        if (c.shared)
            (capped ? sawCapped : sawWhole) = true;
        for (const unsigned threads : { 2u, 7u }) {
            const SharedList list = SolveShared(c.task, threads);
            EXPECT_EQ(list.threads > 1, c.shared) << c.name << ", " << threads << " threads";
            ASSERT_EQ(list.rows, alone) << c.name << ", " << threads << " threads";
            EXPECT_EQ(list.count, static_cast<int>(alone.size())) << c.name;
            EXPECT_EQ(list.capped, capped) << c.name;
            EXPECT_TRUE(c.task.Supports.empty()) << c.name;
        }
    }
    // The table holds both kinds of shared list.
    EXPECT_TRUE(sawCapped);
    EXPECT_TRUE(sawWhole);
}

TEST(SecondTask, OneThreadOrAnEmptyGraphSearchesAlone)
{
    CSecondTask dense = RandomGraph(1, 100, 0.3);
    dense.Solve();
    const std::vector<std::string> alone = Rows(dense);
    const SharedList one = SolveShared(dense, 1);
    EXPECT_EQ(one.threads, 1u);
    EXPECT_EQ(one.rows, alone);
    EXPECT_TRUE(one.capped);

    CSecondTask empty = TaskOn(0, {});
    const SharedList none = SolveShared(empty, 4);
    EXPECT_EQ(none.threads, 1u);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(empty.Current, 0);
}

TEST(SecondTask, AFailureWhileTheListIsHandedOnEndsTheSharedSearch)
{
    // The threads have started by the 3000th support; a failure there reaches the caller, the
    // threads end, and the next search gives the whole list again.
    CSecondTask task = RandomGraph(1, 100, 0.3);
    task.Solve();
    const std::vector<std::string> alone = Rows(task);
    int handed = 0;
    EXPECT_THROW(task.SolveEachOnThreads(
                     [&](VertexMask) {
                         if (++handed == 3000)
                             throw std::bad_alloc();
                     },
                     4),
        std::bad_alloc);
    EXPECT_EQ(handed, 3000);
    EXPECT_EQ(SolveShared(task, 4).rows, alone);
}

} // namespace
} // namespace kv
