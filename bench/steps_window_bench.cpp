// Opening the Steps window on 100 vertices: the steps recorded, the list of them filled and step 1
// drawn, as a Run or a new project rebuilds the window. The goal: under 200 ms, Task 2's 20000
// steps included.

#include "project/CProject.h"
#include "tests/support/global_project.h"
#include "ui/KV_StepsUnit.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace kv {

namespace {

// The window needs a widget application; the offscreen platform needs no display.
bool NeedWidgets()
{
    if (QCoreApplication::instance())
        return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
    return true;
}

// A project of `task` on a seeded G(100, p) (Task 3: 50 + 50 vertices), with the default settings.
void StartProject(CProject& project, int task, int percent)
{
    std::mt19937 rng(static_cast<unsigned>(task * 1000 + percent));
    std::bernoulli_distribution edge(percent / 100.0);
    std::uniform_int_distribution<int> weight(1, 255);
    CStandartGraph graph;
    graph.Clear();
    CSharedGraph shared;
    shared.Clear();
    if (task == 3) {
        shared.FirstPart = shared.SecondPart = 50;
        shared.Count = 100;
        for (int i = 1; i <= 50; ++i)
            for (int j = 51; j <= 100; ++j)
                if (edge(rng))
                    shared.Matrix[i][j] = shared.Matrix[j][i] = 1;
        shared.UpdateTotals();
    } else {
        graph.Count = 100;
        for (int i = 1; i <= 100; ++i)
            for (int j = i + 1; j <= 100; ++j)
                if (edge(rng))
                    graph.Matrix[i][j] = graph.Matrix[j][i] = static_cast<std::uint8_t>(weight(rng));
        graph.UpdateTotals();
    }
    project.TaskNumber = static_cast<std::uint8_t>(task);
    project.StartTask(project.TaskNumber, graph, shared);
}

void OpenSteps(benchmark::State& state)
{
    if (!NeedWidgets()) {
        state.SkipWithError("a non-widget application was made first");
        return;
    }
    CreateProject("Untitled", nullptr, nullptr);
    StartProject(*Project, int(state.range(0)), int(state.range(1)));
    TStepsForm form;
    form.show();
    for (auto _ : state) {
        form.Rebuild(*Project);
        benchmark::DoNotOptimize(form.StepImage);
    }
    state.counters["steps"] = static_cast<double>(form.Steps().steps.size());
    form.hide();
    DestroyProject();
}

} // namespace

BENCHMARK(OpenSteps)
    ->ArgNames({ "task", "percent" })
    ->Args({ 1, 50 })
    ->Args({ 2, 10 })
    ->Args({ 3, 10 })
    ->Args({ 4, 10 })
    ->Unit(benchmark::kMillisecond);

} // namespace kv
