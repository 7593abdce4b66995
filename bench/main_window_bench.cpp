// A Run in the main window on the benchmark graphs: the task solved, the picture, the report and
// the status line rebuilt, and the window painted, as the user waits for them. The goal: under
// 100 ms on every graph, so that the window never freezes longer.

#include "project/CProject.h"
#include "ui/KV_MainUnit.h"

#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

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

void NeedWidgets()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "korvane_bench";
    static char* argv[] = { name, nullptr };
    static QApplication application(argc, argv);
}

void WindowRun(benchmark::State& state)
{
    NeedWidgets();
    state.SetLabel(kGraphs[state.range(0)]);
    CreateForms();
    MainForm->show();
    CProject* const project = MainForm->OpenProject();
    project->NewProject("Bench", 2, std::string(KORVANE_BENCH_GRAPHS) + "/" + kGraphs[state.range(0)] + ".txt");
    MainForm->repaint();
    for (auto _ : state) {
        project->Run();
        MainForm->repaint();
    }
    DestroyForms();
}

// The same through the Run button, as the user runs it: with the notice of a list cut at 65535
// supports (four of the five graphs), which must cost no more than its own paint.
void WindowRunButton(benchmark::State& state)
{
    NeedWidgets();
    state.SetLabel(kGraphs[state.range(0)]);
    CreateForms();
    MainForm->show();
    CProject* const project = MainForm->OpenProject();
    project->NewProject("Bench", 2, std::string(KORVANE_BENCH_GRAPHS) + "/" + kGraphs[state.range(0)] + ".txt");
    MainForm->repaint();
    for (auto _ : state) {
        MainForm->RunButton->click();
        MainForm->repaint();
    }
    state.counters["capped"] = project->Capped() ? 1 : 0;
    DestroyForms();
}

} // namespace

BENCHMARK(WindowRun)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRunButton)->DenseRange(0, kLastGraph)->Unit(benchmark::kMillisecond);

} // namespace kv
