// Timings of the four tasks on seeded graphs. Task 2 is also timed against the walk over every
// subset that defines its list, which is kept here only as the reference.

#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CThirdTask.h"
#include "tests/model/subset_walk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>

namespace kv {

namespace {

// G(n, p) with weights 1..255, seeded by its own parameters so every run sees the same graphs.
void FillRandom(CStandartGraph& g, int n, int percent)
{
    std::mt19937 rng(static_cast<unsigned>(n * 1000 + percent));
    std::bernoulli_distribution edge(percent / 100.0);
    std::uniform_int_distribution<int> weight(1, 255);
    g.Clear();
    g.Count = static_cast<std::uint8_t>(n);
    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (edge(rng))
                g.Matrix[i][j] = g.Matrix[j][i] = static_cast<std::uint8_t>(weight(rng));
    g.UpdateTotals();
}

// n / 3 disjoint triangles: 3^(n/3) supports, the most any graph of n vertices has.
void FillTriangles(CStandartGraph& g, int n)
{
    g.Clear();
    g.Count = static_cast<std::uint8_t>(n);
    for (int v = 1; v + 2 <= n; v += 3) {
        g.Matrix[v][v + 1] = g.Matrix[v + 1][v] = 1;
        g.Matrix[v][v + 2] = g.Matrix[v + 2][v] = 1;
        g.Matrix[v + 1][v + 2] = g.Matrix[v + 2][v + 1] = 1;
    }
    g.UpdateTotals();
}

// The defining walk: every subset code from 1 to 2^n - 1 through the acceptance test.
int SubsetWalk(const CSecondTask& task)
{
    int accepted = 0;
    CSecondTaskAccess::WalkSubsets(task, [&](const CSecondTaskAccess::ChosenFlags&) { ++accepted; });
    return accepted;
}

void ReportSupports(benchmark::State& state, const CSecondTask& task)
{
    state.counters["supports"] = task.SupportCount;
    state.counters["capped"] = task.Capped ? 1 : 0;
    state.counters["per_support"] = benchmark::Counter(static_cast<double>(task.SupportCount),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void TimeSearchAgainstWalk(benchmark::State& state, CSecondTask& task)
{
    const auto start = std::chrono::steady_clock::now();
    const int walked = SubsetWalk(task);
    const std::chrono::duration<double> walk = std::chrono::steady_clock::now() - start;

    const auto searchStart = std::chrono::steady_clock::now();
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Supports.data());
    }
    const std::chrono::duration<double> search = std::chrono::steady_clock::now() - searchStart;
    if (walked != task.SupportCount)
        state.SkipWithError("the search and the subset walk disagree");
    state.counters["walk_ms"] = walk.count() * 1e3;
    state.counters["walk_over_search"] = walk.count() / (search.count() / static_cast<double>(state.iterations()));
    ReportSupports(state, task);
}

void Task2VersusWalk(benchmark::State& state)
{
    CSecondTask task;
    task.Reset();
    FillRandom(task.Graph, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TimeSearchAgainstWalk(state, task);
}

void Task2VersusWalkTriangles(benchmark::State& state)
{
    CSecondTask task;
    task.Reset();
    FillTriangles(task.Graph, static_cast<int>(state.range(0)));
    TimeSearchAgainstWalk(state, task);
}

void Task2(benchmark::State& state)
{
    CSecondTask task;
    task.Reset();
    FillRandom(task.Graph, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Supports.data());
    }
    ReportSupports(state, task);
}

void Task2Triangles(benchmark::State& state)
{
    CSecondTask task;
    task.Reset();
    FillTriangles(task.Graph, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Supports.data());
    }
    ReportSupports(state, task);
}

void Task1(benchmark::State& state)
{
    CFirstTask task;
    task.Reset();
    FillRandom(task.Graph, 100, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Tree.TotalWeight);
    }
    state.counters["tree_edges"] = task.Tree.EdgeCount;
}

void Task3(benchmark::State& state)
{
    CThirdTask task;
    task.Reset();
    const int percent = static_cast<int>(state.range(0));
    std::mt19937 rng(static_cast<unsigned>(percent));
    std::bernoulli_distribution edge(percent / 100.0);
    task.Graph.FirstPart = 50;
    task.Graph.SecondPart = 50;
    task.Graph.Count = 100;
    for (int i = 1; i <= 50; ++i)
        for (int j = 51; j <= 100; ++j)
            if (edge(rng))
                task.Graph.Matrix[i][j] = task.Graph.Matrix[j][i] = 1;
    task.Graph.UpdateTotals();
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Matching.EdgeCount);
    }
    state.counters["matched"] = task.Matching.EdgeCount;
}

void Task4(benchmark::State& state)
{
    CFourthTask task;
    task.Reset();
    FillRandom(task.Graph, 100, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Joints.Items.data());
    }
    int joints = 0;
    for (int k = 1; k <= task.Joints.Count; ++k)
        joints += task.Joints.Items[k];
    state.counters["joints"] = joints;
}

BENCHMARK(Task2VersusWalk)
    ->ArgNames({ "n", "p%" })
    ->ArgsProduct({ { 20, 22, 24 }, { 10, 20, 30, 40, 50 } })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Task2VersusWalkTriangles)->ArgName("n")->DenseRange(12, 24, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Task2)
    ->ArgNames({ "n", "p%" })
    ->ArgsProduct({ { 20, 30, 40, 50, 60, 70, 80, 90, 100 }, { 10, 20, 30, 40, 50 } })
    ->Unit(benchmark::kMillisecond);
// Sparse graphs have the longest supports and the most forced choices, the search's slowest case.
BENCHMARK(Task2)
    ->Name("Task2Sparse")
    ->ArgNames({ "n", "p%" })
    ->ArgsProduct({ { 60, 80, 100 }, { 2, 3, 5 } })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Task2Triangles)->ArgName("n")->DenseRange(3, 30, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(Task1)->ArgName("p%")->Arg(2)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(Task3)->ArgName("p%")->Arg(2)->Arg(5)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(Task4)->ArgName("p%")->Arg(2)->Arg(10)->Arg(30)->Arg(50)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kv

BENCHMARK_MAIN();
