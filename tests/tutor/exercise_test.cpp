#include "tutor/exercise.h"

#include "model/vertex_mask.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/split_mix.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kv {
namespace {

std::string Fixture(const std::string& name)
{
    return ReadWholeFile(std::string(KORVANE_FIXTURES) + "/" + name);
}

bool IsConnected(const CStandartGraph& g)
{
    VertexMask reached = g.Count > 0 ? VertexBit(1) : 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 1; i <= g.Count; ++i)
            for (int j = 1; j <= g.Count; ++j)
                if (HasVertex(reached, i) && !HasVertex(reached, j) && g.Matrix[i][j] != 0) {
                    reached |= VertexBit(j);
                    grew = true;
                }
    }
    return reached == FirstVertices(g.Count);
}

TEST(SplitMix, GivesThePublishedSequenceOfItsSeed)
{
    // The first outputs of splitmix64 from seed 1234567 in its published reference code.
    SplitMix random(1234567);
    EXPECT_EQ(random.Next(), 6457827717110365317ULL);
    EXPECT_EQ(random.Next(), 3203168211198807973ULL);
    EXPECT_EQ(random.Next(), 9817491932198370423ULL);
    EXPECT_EQ(random.Next(), 4593380528125082431ULL);
    EXPECT_EQ(random.Next(), 16408922859458223821ULL);
}

TEST(SplitMix, BelowAndChanceKeepToTheirRanges)
{
    SplitMix random(99);
    for (int k = 0; k < 1000; ++k) {
        EXPECT_LT(random.Below(7), 7U);
        EXPECT_EQ(random.Below(1), 0U);
        EXPECT_FALSE(random.Chance(0.0));
        EXPECT_TRUE(random.Chance(1.0));
    }
}

// The bytes of two exercises, kept as files: any change to the generator, the order of its draws or
// the graph writer shows here, and a teacher's seed would no longer make the graph it made.
TEST(Exercise, FixedSeedsGiveTheKeptFiles)
{
    ExerciseOptions connected;
    connected.Seed = 2024;
    EXPECT_EQ(GenerateExerciseText(1, connected), Fixture("exercise_connected_8_seed_2024.txt"));

    ExerciseOptions bipartite;
    bipartite.FirstPart = 3;
    bipartite.SecondPart = 5;
    bipartite.Density = 0.5;
    bipartite.MinWeight = 10;
    bipartite.MaxWeight = 20;
    bipartite.Seed = 7;
    EXPECT_EQ(GenerateExerciseText(3, bipartite), Fixture("exercise_bipartite_3x5_seed_7.txt"));
}

TEST(Exercise, TheTextReadsBackToTheGeneratedGraph)
{
    ExerciseOptions options;
    options.Vertices = 100;
    options.Density = 0.3;
    options.MinWeight = 1;
    options.MaxWeight = 255;
    options.Seed = 5;
    const CStandartGraph graph = GenerateStandartGraph(options, false);
    CStandartGraph read;
    read.Clear();
    read.LoadFromText(GenerateExerciseText(2, options));
    read.Symmetrize();
    read.UpdateTotals();
    EXPECT_EQ(read.Count, 100);
    EXPECT_EQ(read.Matrix, graph.Matrix);
    EXPECT_EQ(read.EdgeCount, graph.EdgeCount);

    options.FirstPart = 40;
    options.SecondPart = 60;
    const CSharedGraph shared = GenerateSharedGraph(options);
    CSharedGraph sharedRead;
    sharedRead.Clear();
    sharedRead.LoadFromText(GenerateExerciseText(3, options));
    sharedRead.Symmetrize();
    EXPECT_EQ(sharedRead.Matrix, shared.Matrix);
    EXPECT_EQ(sharedRead.FirstPart, 40);
    EXPECT_EQ(sharedRead.SecondPart, 60);
}

TEST(Exercise, GraphsKeepToTheirOptions)
{
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        ExerciseOptions options;
        options.Seed = seed;
        options.Vertices = 1 + static_cast<int>(seed % 30);
        options.Density = static_cast<double>(seed % 4) / 6.0; // 0 included
        options.MinWeight = 3;
        options.MaxWeight = 5;
        const CStandartGraph tree = GenerateStandartGraph(options, true);
        EXPECT_TRUE(IsConnected(tree)) << "seed " << seed;
        const CStandartGraph plain = GenerateStandartGraph(options, false);
        for (const CStandartGraph* g : { &tree, &plain }) {
            for (int i = 1; i <= g->Count; ++i) {
                EXPECT_EQ(g->Matrix[i][i], 0) << "seed " << seed;
                for (int j = 1; j <= g->Count; ++j) {
                    const int w = g->Matrix[i][j];
                    EXPECT_EQ(w, g->Matrix[j][i]);
                    EXPECT_TRUE(w == 0 || (w >= 3 && w <= 5)) << "seed " << seed << " weight " << w;
                }
            }
        }
        if (options.Density == 0.0) {
            EXPECT_EQ(plain.EdgeCount, 0) << "seed " << seed;
        }
    }
    ExerciseOptions complete;
    complete.Vertices = 12;
    complete.Density = 1.0;
    EXPECT_EQ(GenerateStandartGraph(complete, false).EdgeCount, 66);
}

TEST(Exercise, OtherSeedsGiveOtherGraphsAndTheSameSeedTheSame)
{
    ExerciseOptions options;
    options.Seed = 1;
    const std::string first = GenerateExerciseText(2, options);
    EXPECT_EQ(GenerateExerciseText(2, options), first);
    options.Seed = 2;
    EXPECT_NE(GenerateExerciseText(2, options), first);
    EXPECT_NE(FreshExerciseSeed(), 0U);
}

TEST(Exercise, BadOptionsAreRefusedWithTheirReason)
{
    const struct {
        int task;
        ExerciseOptions options;
        const char* problem;
    } cases[] = {
        { 0, {}, "The task number must be 1, 2, 3 or 4." },
        { 1, { .Vertices = 0 }, "The vertex count must be 1..100." },
        { 2, { .Vertices = 101 }, "The vertex count must be 1..100." },
        { 3, { .FirstPart = 0 }, "Each part of a bipartite graph needs at least one vertex." },
        { 3, { .FirstPart = 50, .SecondPart = 51 }, "The two parts together can have at most 100 vertices." },
        { 4, { .Density = 1.5 }, "The density must be a number from 0 to 1." },
        { 4, { .Density = -0.1 }, "The density must be a number from 0 to 1." },
        { 1, { .MinWeight = 0 }, "The weights must be a range A..B with 1 <= A <= B <= 255." },
        { 1, { .MinWeight = 5, .MaxWeight = 4 }, "The weights must be a range A..B with 1 <= A <= B <= 255." },
        { 3, { .MaxWeight = 256 }, "The weights must be a range A..B with 1 <= A <= B <= 255." },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExerciseProblem(c.task, c.options), c.problem);
        try {
            GenerateExerciseText(c.task, c.options);
            ADD_FAILURE() << c.problem << ": no error";
        } catch (const RuntimeError& error) {
            EXPECT_STREQ(error.what(), c.problem);
        }
    }
    EXPECT_EQ(ExerciseProblem(3, { .FirstPart = 1, .SecondPart = 99 }), "");
}

} // namespace
} // namespace kv
