// The words a screen reader is given for a picture, made afresh each time the picture is drawn: a
// complete weighted graph of 100 vertices (9,900 neighbours named) is the most there can be. The
// goal: well under the picture's own drawing time, in either language.

#include "model/CStandartGraph.h"
#include "presentation/language.h"
#include "presentation/picture_description.h"

#include <benchmark/benchmark.h>

namespace kv {

namespace {

void DescribeComplete100(benchmark::State& state)
{
    CStandartGraph graph;
    graph.Clear();
    graph.Count = 100;
    for (int a = 1; a <= 100; ++a) {
        graph.Items[std::size_t(a)] = 1;
        for (int b = 1; b <= 100; ++b)
            graph.Matrix[std::size_t(a)][std::size_t(b)] = a == b ? 0 : std::uint8_t(1 + (a * b) % 255);
    }
    graph.UpdateTotals();
    const bool russian = state.range(0) != 0;
    state.SetLabel(russian ? "Russian" : "English");
    InstallLanguage(russian ? Language::Russian : Language::English);
    const ShownView view { .Graph = &graph, .Task = 1, .Input = true };
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureDescription(view));
    InstallLanguage(Language::English);
}
BENCHMARK(DescribeComplete100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kv
