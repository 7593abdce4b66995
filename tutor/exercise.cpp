#include "tutor/exercise.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/split_mix.h"
#include "tutor/task_tutor.h"

#include <array>
#include <chrono>
#include <numeric>
#include <random>

namespace kv {

namespace {

std::uint8_t DrawWeight(SplitMix& random, const ExerciseOptions& options)
{
    const auto span = static_cast<std::uint64_t>(options.MaxWeight - options.MinWeight + 1);
    return static_cast<std::uint8_t>(options.MinWeight + static_cast<int>(random.Below(span)));
}

void ThrowIfBad(int task, const ExerciseOptions& options)
{
    const std::string problem = ExerciseProblem(task, options);
    if (!problem.empty())
        throw RuntimeError(problem);
}

} // namespace

std::string ExerciseProblem(int task, const ExerciseOptions& options)
{
    if (!TutorOf(task))
        return std::string(Tr("Exercise", "The task number must be 1, 2, 3 or 4."));
    if (TutorOf(task)->Bipartite()) {
        if (options.FirstPart < 1 || options.SecondPart < 1)
            return std::string(Tr("Exercise", "Each part of a bipartite graph needs at least one vertex."));
        if (options.FirstPart + options.SecondPart > kMaxVertices)
            return std::string(Tr("Exercise", "The two parts together can have at most 100 vertices."));
    } else if (options.Vertices < 1 || options.Vertices > kMaxVertices) {
        return std::string(Tr("Exercise", "The vertex count must be 1..100."));
    }
    // Written so that a NaN fails too.
    if (!(options.Density >= 0.0 && options.Density <= 1.0))
        return std::string(Tr("Exercise", "The density must be a number from 0 to 1."));
    if (options.MinWeight < 1 || options.MaxWeight > 255 || options.MinWeight > options.MaxWeight)
        return std::string(Tr("Exercise", "The weights must be a range A..B with 1 <= A <= B <= 255."));
    return {};
}

CStandartGraph GenerateStandartGraph(const ExerciseOptions& options, bool connected)
{
    ThrowIfBad(connected ? 1 : 2, options);
    SplitMix random(options.Seed);
    CStandartGraph graph;
    graph.Clear();
    const int n = options.Vertices;
    graph.Count = static_cast<std::uint8_t>(n);
    auto join = [&graph](int i, int j, std::uint8_t weight) {
        graph.Matrix[i][j] = weight;
        graph.Matrix[j][i] = weight;
    };
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (random.Chance(options.Density))
                join(i, j, DrawWeight(random, options));
    if (connected) {
        // When v is looked at, 1..v-1 already lie in vertex 1's component, so any of them joins v.
        std::array<int, kMaxVertices + 1> root {};
        std::iota(root.begin(), root.end(), 0);
        auto find = [&root](int v) {
            while (root[v] != v)
                v = root[v] = root[root[v]];
            return v;
        };
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (graph.Matrix[i][j] != 0)
                    root[find(j)] = find(i);
        for (int v = 2; v <= n; ++v) {
            if (find(v) == find(1))
                continue;
            const int u = 1 + static_cast<int>(random.Below(static_cast<std::uint64_t>(v - 1)));
            join(u, v, DrawWeight(random, options));
            root[find(v)] = find(1);
        }
    }
    graph.UpdateTotals();
    return graph;
}

CSharedGraph GenerateSharedGraph(const ExerciseOptions& options)
{
    ThrowIfBad(3, options);
    SplitMix random(options.Seed);
    CSharedGraph graph;
    graph.Clear();
    graph.FirstPart = static_cast<std::uint8_t>(options.FirstPart);
    graph.SecondPart = static_cast<std::uint8_t>(options.SecondPart);
    graph.Count = static_cast<std::uint8_t>(options.FirstPart + options.SecondPart);
    for (int i = 1; i <= graph.FirstPart; ++i)
        for (int j = graph.FirstPart + 1; j <= graph.Count; ++j)
            if (random.Chance(options.Density)) {
                const std::uint8_t weight = DrawWeight(random, options);
                graph.Matrix[i][j] = weight;
                graph.Matrix[j][i] = weight;
            }
    graph.UpdateTotals();
    return graph;
}

std::unique_ptr<CBaseGraph> GenerateExercise(int task, const ExerciseOptions& options)
{
    ThrowIfBad(task, options);
    if (TutorOf(task)->Bipartite())
        return std::make_unique<CSharedGraph>(GenerateSharedGraph(options));
    return std::make_unique<CStandartGraph>(GenerateStandartGraph(options, TutorOf(task)->ConnectedExercises()));
}

std::string GenerateExerciseText(int task, const ExerciseOptions& options)
{
    return GenerateExercise(task, options)->ToText();
}

std::uint64_t FreshExerciseSeed()
{
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    SplitMix mix(ticks ^ (static_cast<std::uint64_t>(device()) << 32) ^ device());
    return 1 + mix.Below(999'999'999);
}

} // namespace kv
