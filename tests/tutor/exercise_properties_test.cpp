#include "tutor/exercise_properties.h"

#include "platform/errors.h"
#include "tests/tutor/step_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {
namespace {

std::unique_ptr<CBaseGraph> Input(int task, const std::string& text)
{
    if (task == 3)
        return std::make_unique<CSharedGraph>(BipartiteOf(text));
    return std::make_unique<CStandartGraph>(GraphOf(text));
}

struct PropertiesCase {
    const char* name;
    int task;
    const char* graph;
    std::vector<std::string> properties;
};

// Small graphs, each with exactly the properties listed.
const PropertiesCase kCases[] = {
    // Prim: 1-2 (1), 1-3 (2); growing from 2 takes 2-3 (5) instead; Kruskal's order is Prim's.
    { "nearest_triangle", 1, "3\n0 1 2\n1 0 5\n2 5 0\n", { "nearest-trap" } },
    // Kruskal takes 3-4 (1) first, which Prim reaches last.
    { "kruskal_path", 1, "4\n0 5 0 9\n5 0 4 0\n0 4 0 1\n9 0 1 0\n", { "global-trap" } },
    // A triangle of equal weights: every pair of edges is a minimum tree, and pass 1 ties.
    { "equal_triangle", 1, "3\n0 1 1\n1 0 1\n1 1 0\n", { "tie", "several-trees" } },
    // 1-2 and 1-3 tie at the start, and either goes with 2-3 (1), which Kruskal takes first.
    { "tie_two_trees", 1, "3\n0 2 2\n2 0 1\n2 1 0\n", { "tie", "several-trees", "global-trap" } },
    { "one_edge", 1, "2\n0 3\n3 0\n", {} },
    // The tree 1-2 (1), 1-4 (2), 2-3 (2): with 1 and 2 in, 1-4 and 2-3 tie; row order takes 1-4,
    // column order 2-3.
    { "column_tie", 1, "4\n0 1 0 2\n1 0 2 0\n0 2 0 0\n2 0 0 0\n", { "tie", "column-trap" } },
    // 1-2 and 1-3 tie, but 1-2 comes first by row and by column.
    { "same_order_tie", 1, "3\n0 1 1\n1 0 0\n1 0 0\n", { "tie" } },
    // The path 1-2-3: supports {1, 3} and {2}; with 1 left out, 2 must be taken or 1 is stranded.
    { "path3", 2, "3\n0 1 0\n1 0 1\n0 1 0\n", { "several-sizes", "forced-take", "non-busy-support" } },
    // One edge: with 1 left out, 2 must be taken for 1's sake.
    { "edge", 2, "2\n0 1\n1 0\n", { "forced-take" } },
    // Isolated vertices must be taken, but only for their own sake; the one support is empty, so it
    // holds no vertex of the highest degree.
    { "isolated", 2, "2\n0 0\n0 0\n", { "non-busy-support" } },
    // Vertex 1 has a loop, so it is in every support and needs no chosen neighbour: 2 is taken
    // for its own sake only.
    { "looped", 2, "2\n1 1\n1 0\n", { "loop" } },
    // With looped 1 beside them, 2 must be taken when 3 is left out, for 3's sake.
    { "looped_beside_an_edge", 2, "3\n1 1 0\n1 0 1\n0 1 0\n", { "forced-take", "loop", "non-busy-support" } },
    // Greedy 1-4, 3-5; the one augmenting path, 2, 4, 1, 5, 3, 6, has 5 edges; 2, 4, 3, 6 would go
    // back along 4-3, of no pair.
    { "long_path", 3, "3 3\n1 1 0\n1 0 0\n1 1 1\n", { "greedy-short", "long-path", "stray-path" } },
    // Greedy 1-4; then 2, 4, 1, 5 and 2, 4, 1, 6 both augment it. After 2, 4, 1, 5 is flipped, 3,
    // 4, 1, 6 would go back along 4-1, a pair flipped out.
    { "two_paths", 3, "3 3\n1 1 1\n1 0 0\n1 0 0\n", { "greedy-short", "several-paths", "flip-trap" } },
    { "perfect_greedy", 3, "2 2\n1 0\n0 1\n", {} },
    // A triangle with a tail: 3 is the busiest and a joint beside leaf 4; 1 and 2 are not joints.
    { "triangle_tail", 4, "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n", { "leaf-joint" } },
    { "cycle_and_point", 4, "4\n0 1 1 0\n1 0 1 0\n1 1 0 0\n0 0 0 0\n", { "busy-non-joint", "disconnected" } },
    { "path3_joints", 4, "3\n0 1 0\n1 0 1\n0 1 0\n", { "leaf-joint" } },
    // The path 1-2-3-4-5: 3 is a joint between vertices of degree 2.
    { "path5_joints", 4, "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 1\n0 0 0 1 0\n",
        { "leaf-joint", "leafless-joint" } },
    // Two triangles sharing vertex 3, the busiest and the one joint, with no leaf anywhere.
    { "bowtie", 4, "5\n0 1 1 0 0\n1 0 1 0 0\n1 1 0 1 1\n0 0 1 0 1\n0 0 1 1 0\n", { "leafless-joint" } },
};

TEST(ExerciseProperties, SmallGraphsHaveExactlyTheirs)
{
    for (const PropertiesCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExercisePropertiesOf(c.task, *Input(c.task, c.graph)), c.properties);
    }
    // A graph of the other kind, or a code the task does not know, has nothing.
    EXPECT_FALSE(HasExerciseProperty(3, "long-path", GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n")));
    EXPECT_FALSE(HasExerciseProperty(1, "loop", GraphOf("2\n1 1\n1 0\n")));
}

TEST(ExerciseProperties, TaskTwoSizesRefusedAreThoseNoGraphOfThatSizeHas)
{
    // Every graph of up to 4 vertices, loops included: the fewest vertices a set of Task 2
    // properties is refused below is the size of the smallest graph that has them all.
    const std::vector<std::string> codes { "several-sizes", "forced-take", "loop", "non-busy-support" };
    std::vector<int> smallest(std::size_t { 1 } << codes.size(), 0);
    for (int n = 1; n <= 4; ++n) {
        std::vector<std::pair<int, int>> cells;
        for (int i = 1; i <= n; ++i)
            for (int j = i; j <= n; ++j)
                cells.emplace_back(i, j);
        for (std::uint32_t bits = 0; bits < (std::uint32_t { 1 } << cells.size()); ++bits) {
            CStandartGraph graph;
            graph.Clear();
            graph.Count = static_cast<std::uint8_t>(n);
            for (std::size_t k = 0; k < cells.size(); ++k)
                if (((bits >> k) & 1) != 0)
                    graph.Matrix[cells[k].first][cells[k].second] = graph.Matrix[cells[k].second][cells[k].first] = 1;
            graph.UpdateTotals();
            const std::vector<std::string> has = ExercisePropertiesOf(2, graph);
            for (std::size_t asked = 0; asked < smallest.size(); ++asked) {
                bool all = smallest[asked] == 0;
                for (std::size_t c = 0; c < codes.size() && all; ++c)
                    all = ((asked >> c) & 1) == 0 || std::find(has.begin(), has.end(), codes[c]) != has.end();
                if (all)
                    smallest[asked] = n;
            }
        }
    }
    for (std::size_t asked = 1; asked < smallest.size(); ++asked) {
        std::vector<std::string> set;
        for (std::size_t c = 0; c < codes.size(); ++c)
            if (((asked >> c) & 1) != 0)
                set.push_back(codes[c]);
        SCOPED_TRACE(PropertyListText(set));
        ASSERT_NE(smallest[asked], 0);
        ExerciseOptions options;
        options.Density = 0.5;
        options.Vertices = smallest[asked];
        EXPECT_EQ(ExercisePropertiesProblem(2, options, set), "");
        options.Vertices = smallest[asked] - 1;
        if (options.Vertices >= 1) {
            EXPECT_NE(ExercisePropertiesProblem(2, options, set).find("needs at least"), std::string::npos);
        }
    }
}

TEST(ExerciseProperties, EachPropertyIsDrawnTheSameWayFromASeed)
{
    for (int task = 1; task <= 4; ++task)
        for (const ExerciseProperty& property : TaskExerciseProperties(task)) {
            SCOPED_TRACE(std::string(property.Code));
            ExerciseOptions options;
            options.Seed = 2024;
            const std::vector<std::string> codes { std::string(property.Code) };
            const ExercisingGraph graph = GenerateExercising(task, options, codes);
            EXPECT_TRUE(HasExerciseProperty(task, property.Code, *Input(task, graph.Text)));
            EXPECT_EQ(graph.Properties, ExercisePropertiesOf(task, *Input(task, graph.Text)));
            EXPECT_GE(graph.Draw, 1);
            EXPECT_LE(graph.Draw, kMaxExerciseDraws);
            EXPECT_EQ(GenerateExercising(task, options, codes).Text, graph.Text);
        }
}

TEST(ExerciseProperties, TheFirstDrawIsThePlainExerciseAndLaterOnesDiffer)
{
    ExerciseOptions options;
    options.Seed = 7;
    const ExercisingGraph plain = GenerateExercising(1, options, {});
    EXPECT_EQ(plain.Draw, 1);
    EXPECT_EQ(plain.Text, GenerateExerciseText(1, options));
    // Three vertices have two minimum trees only as a triangle with its two heaviest edges equal.
    options.Vertices = 3;
    options.Density = 0.5;
    options.MaxWeight = 2;
    const ExercisingGraph drawn = GenerateExercising(1, options, { "several-trees" });
    EXPECT_GT(drawn.Draw, 1);
    EXPECT_NE(drawn.Text, GenerateExerciseText(1, options));
    // Loops come from a stream of their own: the pairs stay those of the seed's draw.
    const ExercisingGraph looped = GenerateExercising(2, options, { "loop" });
    EXPECT_TRUE(HasExerciseProperty(2, "loop", GraphOf(looped.Text)));
}

TEST(ExerciseProperties, ImpossibleCombinationsAreRefusedWithAReason)
{
    const struct {
        int task;
        int vertices;
        int secondPart;
        double density;
        int maxWeight;
        std::vector<std::string> codes;
        const char* problem;
    } cases[] = {
        { 1, 2, 0, 0.4, 9, { "tie" }, "An exercise for Task 1 with tie needs at least 3 vertices." },
        { 1, 3, 0, 0.4, 9, { "global-trap", "nearest-trap" },
            "An exercise for Task 1 with nearest-trap and global-trap needs at least 4 vertices." },
        { 1, 8, 0, 0.0, 9, { "several-trees" }, "An exercise for Task 1 with several-trees needs a density above 0." },
        { 1, 8, 0, 0.4, 1, { "nearest-trap" },
            "An exercise for Task 1 with nearest-trap needs at least two different weights." },
        { 2, 3, 0, 0.4, 9, { "loop", "several-sizes" },
            "An exercise for Task 2 with several-sizes and loop needs at least 4 vertices." },
        { 2, 1, 0, 0.4, 9, { "forced-take" }, "An exercise for Task 2 with forced-take needs at least 2 vertices." },
        { 2, 8, 0, 1.0, 9, { "several-sizes" }, "An exercise for Task 2 with several-sizes needs a density below 1." },
        { 3, 2, 5, 0.4, 9, { "long-path" },
            "An exercise for Task 3 with long-path needs at least 3 vertices in each part." },
        { 3, 3, 3, 0.4, 9, { "several-paths", "long-path" },
            "An exercise for Task 3 with long-path and several-paths needs at least 3 vertices in each part and 7 in "
            "all." },
        { 3, 4, 4, 1.0, 9, { "greedy-short" }, "An exercise for Task 3 with greedy-short needs a density below 1." },
        { 4, 5, 0, 0.4, 9, { "busy-non-joint", "leaf-joint", "disconnected" },
            "An exercise for Task 4 with busy-non-joint, leaf-joint and disconnected needs at least 6 vertices." },
        { 4, 8, 0, 1.0, 9, { "disconnected" }, "An exercise for Task 4 with disconnected needs a density below 1." },
        { 1, 4, 0, 0.4, 9, { "nearest-trap", "global-trap", "column-trap" },
            "An exercise for Task 1 with nearest-trap, global-trap and column-trap needs at least 5 vertices." },
        { 3, 3, 5, 0.4, 9, { "long-path", "flip-trap" },
            "An exercise for Task 3 with long-path and flip-trap needs at least 4 vertices in each part." },
        { 3, 2, 5, 0.4, 9, { "stray-path" },
            "An exercise for Task 3 with stray-path needs at least 3 vertices in each part." },
        { 4, 6, 0, 0.4, 9, { "busy-non-joint", "disconnected", "leafless-joint" },
            "An exercise for Task 4 with busy-non-joint, disconnected and leafless-joint needs at least 7 vertices." },
        { 4, 8, 0, 1.0, 9, { "leafless-joint" },
            "An exercise for Task 4 with leafless-joint needs a density below 1." },
        { 4, 7, 0, 0.4, 9, { "busy-non-joint", "leaf-joint", "disconnected", "leafless-joint" }, "" },
        { 4, 8, 0, 0.4, 9, { "tie" },
            "'tie' is not a property of Task 4's exercises, which are busy-non-joint, leaf-joint, disconnected and "
            "leafless-joint." },
        { 4, 6, 0, 0.4, 9, { "busy-non-joint", "leaf-joint", "disconnected" }, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        ExerciseOptions options;
        options.Vertices = c.vertices;
        options.FirstPart = c.vertices;
        options.SecondPart = c.secondPart;
        options.Density = c.density;
        options.MaxWeight = c.maxWeight;
        EXPECT_EQ(ExercisePropertiesProblem(c.task, options, c.codes), c.problem);
        if (*c.problem != '\0') {
            EXPECT_THROW(GenerateExercising(c.task, options, c.codes), RuntimeError);
        }
    }
}

TEST(ExerciseProperties, DrawsStopAtTheirBound)
{
    // A complete graph of equal weights grows the same star from vertex 1 either way.
    ExerciseOptions options;
    options.Vertices = 5;
    options.Density = 1.0;
    options.MinWeight = options.MaxWeight = 4;
    options.Seed = 3;
    try {
        GenerateExercising(1, options, { "global-trap" });
        ADD_FAILURE() << "no graph should have been found";
    } catch (const RuntimeError& error) {
        EXPECT_STREQ(error.what(),
            "No graph with global-trap came up in 1000 draws from seed 3; try another seed, size or density.");
    }
}

} // namespace
} // namespace kv
