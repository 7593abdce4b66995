// The graphs of bench/graphs, 100 vertices each, through every stage between the command and
// what the user sees: the search alone, the report written, a whole Run as the window does it (the
// picture, the report and the status line, without the widgets), and the steps recorded.
// The whole process is timed apart, by bench/whole_process.

#include "model/CSecondTask.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "tests/support/global_project.h"
#include "tutor/tasks/supports/supports_steps.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace kv {

namespace {

constexpr const char* kGraphs[] = {
    "random_p05",
    "random_p40",
    "matching50",
    "edges16_isolated68",
    "pigeonhole5",
    "pigeonhole10_9",
    "paths33_across",
    "squares25_across",
    "random_p30",
};
constexpr int kLastGraph = static_cast<int>(std::size(kGraphs)) - 1;

std::string GraphFile(const benchmark::State& state)
{
    return std::string(KORVANE_BENCH_GRAPHS) + "/" + kGraphs[state.range(0)] + ".txt";
}

void NameGraph(benchmark::State& state)
{
    state.SetLabel(kGraphs[state.range(0)]);
}

CStandartGraph ReadGraph(const benchmark::State& state)
{
    CStandartGraph graph;
    graph.Clear();
    graph.LoadFromFile(GraphFile(state));
    return graph;
}

void NeedGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);
}

// A project of Task 2 on the state's graph with the default settings, shown in `recorder`.
void StartProject(benchmark::State& state, WindowRecorder& recorder)
{
    NeedGuiApplication();
    CreateProject(InitialProjectName(), &recorder, &recorder);
    Project->NewProject("Bench", 2, GraphFile(state));
}

void SearchGraph(benchmark::State& state)
{
    NameGraph(state);
    CSecondTask task;
    task.Reset();
    task.Graph = ReadGraph(state);
    for (auto _ : state) {
        task.Solve();
        benchmark::DoNotOptimize(task.Supports.data());
    }
    state.counters["supports"] = task.SupportCount;
}

// The search as korvane-cli --task 2 runs it: shared among every core but one, each support handed
// on in order.
void SearchGraphShared(benchmark::State& state)
{
    NameGraph(state);
    CSecondTask task;
    task.Reset();
    task.Graph = ReadGraph(state);
    const unsigned cores = std::thread::hardware_concurrency();
    std::vector<VertexMask> found;
    found.reserve(CSecondTask::MaxSupports);
    unsigned threads = 0;
    for (auto _ : state) {
        found.clear();
        threads
            = task.SolveEachOnThreads([&](VertexMask support) { found.push_back(support); }, cores > 2 ? cores - 1 : 1);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["supports"] = task.SupportCount;
    state.counters["threads"] = threads;
}

void ReportGraph(benchmark::State& state)
{
    NameGraph(state);
    WindowRecorder recorder;
    StartProject(state, recorder);
    Project->SecondTask.Solve();
    for (auto _ : state) {
        Project->Options.Edit.Refresh();
        benchmark::DoNotOptimize(Project->Options.Edit.Lines.Text().data());
    }
    state.counters["bytes"] = double(Project->Options.Edit.Lines.Text().size());
    DestroyProject();
}

// Run as the window does it, the picture included; the window's own widgets are timed by the
// user interface's benchmarks.
void RunGraph(benchmark::State& state)
{
    NameGraph(state);
    WindowRecorder recorder;
    StartProject(state, recorder);
    for (auto _ : state) {
        Project->Run();
        benchmark::DoNotOptimize(recorder.ReportLines.Text().data());
    }
    DestroyProject();
}

void StepsGraph(benchmark::State& state)
{
    NameGraph(state);
    const CStandartGraph graph = ReadGraph(state);
    std::size_t steps = 0;
    for (auto _ : state) {
        const SolutionSteps s = RecordSecondTaskSteps(graph);
        steps = s.steps.size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = double(steps);
}

} // namespace

BENCHMARK(SearchGraph)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchGraphShared)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportGraph)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(RunGraph)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(StepsGraph)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);

} // namespace kv
