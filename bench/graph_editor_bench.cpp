// The Graph editor's work for one edit of a cell: the mirrored cell, the totals, and the picture
// planned and painted again, on the largest graphs the editor takes.

#include "tutor/random_fill.h"
#include "ui/graph_preview.h"
#include "ui/graph_table_model.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace kv {

namespace {

// The picture's fonts need an application (a widget one, which the Steps window's benchmark needs
// too); the offscreen platform needs no display.
void NeedApplication()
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

void EditAndRedraw(benchmark::State& state, GraphKind kind)
{
    NeedApplication();
    const int density = int(state.range(0));
    GraphTableModel model;
    model.SetKind(kind);
    if (kind == GraphKind::General)
        model.SetVertexCount(100);
    else
        model.SetParts(50, 50);
    model.Fill({ density, 1, 255, 7 });
    const CImage settings = InitialPictureSettings();
    GraphPreview preview;
    const std::uint8_t task = kind == GraphKind::General ? 1 : 3;
    int step = 0;
    for (auto _ : state) {
        // A different cell each time, as typing down a column would.
        const int a = 1 + step % 50;
        const int b = 51 + (step / 50) % 50;
        ++step;
        model.SetWeight(a, b, std::uint8_t(model.Weight(a, b) == 0 ? 9 : 0));
        preview.Draw(settings, task, model.General(), model.Shared(), 475, 475);
        benchmark::DoNotOptimize(preview.Bitmap.constBits());
    }
}

void GeneralEdit(benchmark::State& state)
{
    EditAndRedraw(state, GraphKind::General);
}

void BipartiteEdit(benchmark::State& state)
{
    EditAndRedraw(state, GraphKind::Bipartite);
}

} // namespace

// The editor's goal is 50 ms per edit at most; the densities go up to every pair joined.
BENCHMARK(GeneralEdit)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BipartiteEdit)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace kv
