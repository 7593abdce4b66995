#include "tutor/random_fill.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "tutor/exercise.h"

#include <algorithm>

namespace kv {

namespace {

// The editor's fill is the exercise generator's graph at the editor's size, so a seed typed here
// gives the graph `korvane-cli --generate` gives for the same numbers.
ExerciseOptions OptionsOf(const RandomFill& fill)
{
    ExerciseOptions options;
    options.Density = std::clamp(fill.Density, 0, 100) / 100.0;
    options.MinWeight = std::clamp(fill.Low, 1, 255);
    options.MaxWeight = std::clamp(fill.High, options.MinWeight, 255);
    options.Seed = fill.Seed;
    return options;
}

} // namespace

void FillRandom(CStandartGraph& graph, const RandomFill& fill)
{
    const int n = graph.VertexCount();
    if (n >= 1) {
        ExerciseOptions options = OptionsOf(fill);
        options.Vertices = n;
        const CStandartGraph drawn = GenerateStandartGraph(options, false);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                graph.Matrix[i][j] = drawn.Matrix[i][j];
    }
    graph.UpdateTotals();
}

void FillRandom(CSharedGraph& graph, const RandomFill& fill)
{
    const int n1 = graph.FirstPart;
    const int count = graph.VertexCount();
    if (n1 >= 1 && count > n1) {
        ExerciseOptions options = OptionsOf(fill);
        options.FirstPart = n1;
        options.SecondPart = count - n1;
        const CSharedGraph drawn = GenerateSharedGraph(options);
        for (int i = 1; i <= n1; ++i)
            for (int j = n1 + 1; j <= count; ++j)
                graph.Matrix[i][j] = graph.Matrix[j][i] = drawn.Matrix[i][j];
    }
    graph.UpdateTotals();
}

} // namespace kv
