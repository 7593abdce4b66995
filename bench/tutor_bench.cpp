// Timings of the answer checks and the exercise generator on 100-vertex graphs. The goals: any check
// under 10 ms, except the check of a whole supports list, which is bounded by the list (65535
// supports under 0.3 s); a 100-vertex exercise under 1 ms. Each benchmark shows its goal as goal_ms.

#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CThirdTask.h"
#include "tutor/answer_check.h"
#include "tutor/exercise.h"

#include <benchmark/benchmark.h>

#include <string>

namespace kv {

namespace {

ExerciseOptions Hundred(double density, std::uint64_t seed)
{
    ExerciseOptions options;
    options.Vertices = 100;
    options.FirstPart = 50;
    options.SecondPart = 50;
    options.Density = density;
    options.MinWeight = 1;
    options.MaxWeight = 255;
    options.Seed = seed;
    return options;
}

std::string EdgesText(const CBaseGraph& g, int firstRowEnd, int firstColumn)
{
    std::string text;
    for (int i = 1; i <= firstRowEnd; ++i)
        for (int j = std::max(i + 1, firstColumn); j <= g.Count; ++j)
            if (g.Matrix[i][j] != 0)
                text += std::to_string(i) + "-" + std::to_string(j) + "\n";
    return text;
}

void Check(benchmark::State& state, int task, const CBaseGraph& graph, const std::string& answer, double goalMs)
{
    for (auto _ : state) {
        AnswerVerdict verdict = CheckAnswer(task, graph, answer);
        benchmark::DoNotOptimize(verdict);
    }
    state.counters["goal_ms"] = goalMs;
}

// Task 1 on a complete graph: the star of vertex 1 is far from lightest, so the exchange is searched.
void CheckTreeStar(benchmark::State& state)
{
    const CStandartGraph g = GenerateStandartGraph(Hundred(1.0, 1), true);
    std::string star;
    for (int v = 2; v <= 100; ++v)
        star += "1-" + std::to_string(v) + "\n";
    Check(state, 1, g, star, 10);
}

// Task 1 with the task's own tree: the weight is compared and Prim's order is replayed.
void CheckTreeOwn(benchmark::State& state)
{
    CFirstTask task;
    task.Reset();
    task.Graph = GenerateStandartGraph(Hundred(static_cast<double>(state.range(0)) / 100, 2), true);
    task.Solve();
    Check(state, 1, task.Graph, EdgesText(task.Tree, 100, 1), 10);
}

// Task 2, one support: every vertex but 100 of a dense graph.
void CheckOneSupport(benchmark::State& state)
{
    const CStandartGraph g = GenerateStandartGraph(Hundred(0.5, 3), false);
    std::string support;
    for (int v = 1; v < 100; ++v)
        support += std::to_string(v) + " ";
    Check(state, 2, g, support, 10);
}

// Task 2, the whole list of 33 vertices in 11 disjoint triangles: the task lists its first 65535.
void CheckSupportList(benchmark::State& state)
{
    CSecondTask task;
    task.Reset();
    task.Graph.Count = 33;
    for (int v = 1; v + 2 <= 33; v += 3)
        for (const auto& [a, b] : { std::pair { v, v + 1 }, std::pair { v, v + 2 }, std::pair { v + 1, v + 2 } })
            task.Graph.Matrix[a][b] = task.Graph.Matrix[b][a] = 1;
    task.Solve();
    std::string list;
    for (const CSet& s : task.Supports) {
        for (int v = 1; v <= 33; ++v)
            if (s.Items[v] != 0)
                list += std::to_string(v) + " ";
        list += "\n";
    }
    state.counters["supports"] = task.SupportCount;
    Check(state, 2, task.Graph, list, 300);
}

// Task 3, 50 + 50 vertices: the greedy matching of the first free neighbour is rarely the largest,
// so an augmenting path is searched; the task's own matching is proved by a cover.
void CheckMatching(benchmark::State& state)
{
    CThirdTask task;
    task.Reset();
    task.Graph = GenerateSharedGraph(Hundred(0.05, 4));
    task.Solve();
    std::string answer = EdgesText(task.Matching, 50, 51);
    if (state.range(0) == 0) {
        answer.clear();
        std::array<bool, kMaxVertices + 1> used {};
        for (int i = 1; i <= 50; ++i)
            for (int j = 51; j <= 100; ++j)
                if (task.Graph.Matrix[i][j] != 0 && !used[j]) {
                    used[j] = true;
                    answer += std::to_string(i) + "-" + std::to_string(j) + "\n";
                    break;
                }
    }
    Check(state, 3, task.Graph, answer, 10);
}

// Task 4 on a sparse graph with many joints, with none of them given: each is explained.
void CheckJointsNoneGiven(benchmark::State& state)
{
    const CStandartGraph g = GenerateStandartGraph(Hundred(0.02, 5), false);
    Check(state, 4, g, "", 10);
}

void GenerateHundred(benchmark::State& state)
{
    const int task = static_cast<int>(state.range(0));
    ExerciseOptions options = Hundred(0.4, 6);
    for (auto _ : state) {
        ++options.Seed;
        std::string text = GenerateExerciseText(task, options);
        benchmark::DoNotOptimize(text);
    }
    state.counters["goal_ms"] = 1;
}

} // namespace

BENCHMARK(CheckTreeStar)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckTreeOwn)->ArgName("p%")->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckOneSupport)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckSupportList)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckMatching)->ArgName("own")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckJointsNoneGiven)->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateHundred)->ArgName("task")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace kv
