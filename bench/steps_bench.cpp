// Timings of the recorded steps of the four tasks on 100 vertices. The goals: Tasks 1, 3 and 4 in
// under 10 ms, Task 2 up to its 20000-step limit in under 10 ms
// (recorded compactly; its texts and whole steps are made when asked for).

#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/tasks/supports/supports_steps.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace kv {

namespace {

// G(100, p) with weights 1..255, seeded by its own parameters so every run sees the same graphs.
CStandartGraph RandomGraph(int percent)
{
    std::mt19937 rng(static_cast<unsigned>(100 * 1000 + percent));
    std::bernoulli_distribution edge(percent / 100.0);
    std::uniform_int_distribution<int> weight(1, 255);
    CStandartGraph g;
    g.Clear();
    g.Count = 100;
    for (int i = 1; i <= 100; ++i)
        for (int j = i + 1; j <= 100; ++j)
            if (edge(rng))
                g.Matrix[i][j] = g.Matrix[j][i] = static_cast<std::uint8_t>(weight(rng));
    g.UpdateTotals();
    return g;
}

template <SolutionSteps (*Record)(const CStandartGraph&)> void Steps(benchmark::State& state)
{
    const CStandartGraph graph = RandomGraph(static_cast<int>(state.range(0)));
    std::size_t steps = 0;
    bool capped = false;
    for (auto _ : state) {
        const SolutionSteps s = Record(graph);
        steps = s.steps.size();
        capped = s.capped;
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["capped"] = capped ? 1 : 0;
}

// What the Steps window's list and --steps make of a capped Task 2 recording: every step's text,
// or every step whole, each made and dropped.
template <bool Whole> void Steps2Made(benchmark::State& state)
{
    const CStandartGraph graph = RandomGraph(static_cast<int>(state.range(0)));
    const SolutionSteps s = RecordSecondTaskSteps(graph);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t k = 0; k < s.steps.size(); ++k)
            bytes += Whole ? s.steps.Make(k).state.rows.size() : s.steps.Text(k).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["steps"] = static_cast<double>(s.steps.size());
}

void Steps3(benchmark::State& state)
{
    const int percent = static_cast<int>(state.range(0));
    std::mt19937 rng(static_cast<unsigned>(percent));
    std::bernoulli_distribution edge(percent / 100.0);
    CSharedGraph graph;
    graph.Clear();
    graph.FirstPart = 50;
    graph.SecondPart = 50;
    graph.Count = 100;
    for (int i = 1; i <= 50; ++i)
        for (int j = 51; j <= 100; ++j)
            if (edge(rng))
                graph.Matrix[i][j] = graph.Matrix[j][i] = 1;
    graph.UpdateTotals();
    std::size_t steps = 0;
    for (auto _ : state) {
        const SolutionSteps s = RecordThirdTaskSteps(graph);
        steps = s.steps.size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = static_cast<double>(steps);
}

BENCHMARK(Steps<RecordFirstTaskSteps>)
    ->Name("Steps1")
    ->ArgName("p%")
    ->Arg(2)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);
// Every one of these graphs has more than 20000 steps, so recording stops at the limit.
BENCHMARK(Steps<RecordSecondTaskSteps>)
    ->Name("Steps2Capped")
    ->ArgName("p%")
    ->Arg(5)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Steps2Made<false>)->Name("Steps2Texts")->ArgName("p%")->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Steps2Made<true>)->Name("Steps2Whole")->ArgName("p%")->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Steps3)->ArgName("p%")->Arg(2)->Arg(5)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(Steps<RecordFourthTaskSteps>)
    ->Name("Steps4")
    ->ArgName("p%")
    ->Arg(2)
    ->Arg(10)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv
