// --generate: exercise graphs from a seed, the same bytes on every machine, and the seed named
// when the clock chose it.
#include "cli_process.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(CliGenerate, FixedSeedsGiveTheKeptFilesOnStandardOutputAndInAFile)
{
    const struct {
        const char* label;
        std::vector<std::string> args;
        std::string golden;
    } cases[] = {
        { "connected, defaults", { "--generate", "1", "--seed", "2024" }, "exercise_connected_8_seed_2024.txt" },
        { "connected, defaults given",
            { "--seed", "2024", "--vertices", "8", "--generate", "1", "--density", "0.4", "--weights", "1..9" },
            "exercise_connected_8_seed_2024.txt" },
        { "bipartite",
            { "--generate", "3", "--vertices", "3,5", "--density", "0.5", "--weights", "10..20", "--seed", "7" },
            "exercise_bipartite_3x5_seed_7.txt" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string golden = ReadFile(Fixture(c.golden));
        ASSERT_FALSE(golden.empty());
        const auto printed = RunCli(c.args);
        EXPECT_EQ(printed.ExitStatus, 0) << printed.Err;
        EXPECT_EQ(printed.Err, "");
        EXPECT_EQ(printed.Out, golden);

        TempFolder folder;
        std::vector<std::string> args = c.args;
        args.insert(args.end(), { "--output", folder.File("exercise.txt") });
        const auto saved = RunCli(args);
        EXPECT_EQ(saved.ExitStatus, 0) << saved.Err;
        EXPECT_EQ(saved.Out, "");
        EXPECT_EQ(ReadFile(folder.File("exercise.txt")), golden);
    }
}

TEST(CliGenerate, ASeedFromTheClockIsNamedAndMakesTheSameGraphAgain)
{
    const auto fresh = RunCli({ "--generate", "2", "--vertices", "12" });
    ASSERT_EQ(fresh.ExitStatus, 0) << fresh.Err;
    ASSERT_EQ(fresh.Err.substr(0, 6), "Seed: ");
    ASSERT_EQ(fresh.Err.back(), '\n');
    const std::string seed = fresh.Err.substr(6, fresh.Err.size() - 7);
    EXPECT_EQ(fresh.Out.substr(0, 4), "12\r\n");

    const auto again = RunCli({ "--generate", "2", "--vertices", "12", "--seed", seed });
    EXPECT_EQ(again.Err, "");
    EXPECT_EQ(again.Out, fresh.Out);
}

TEST(CliGenerate, TheGraphOpensAsATaskInput)
{
    TempFolder folder;
    const std::string graph = folder.File("g.txt");
    ASSERT_EQ(RunCli({ "--generate", "3", "--vertices", "2,3", "--seed", "5", "--output", graph }).ExitStatus, 0);
    const auto solved = RunCli({ "--task", "3", graph, "--status" });
    EXPECT_EQ(solved.ExitStatus, 0) << solved.Err;
    EXPECT_NE(solved.Out.find("Vertexes: 5 (2/3);"), std::string::npos) << solved.Out;
}

TEST(CliGenerate, AnOutputFileThatCannotBeWrittenIsARunTimeErrorThatStillNamesTheSeed)
{
    TempFolder folder;
    const auto result = RunCli({ "--generate", "4", "--output", folder.File("missing/g.txt") });
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err.substr(0, 6), "Seed: ");
    EXPECT_NE(result.Err.find("\n"), result.Err.size() - 1) << "a message after the seed";
}

TEST(CliGenerate, ExercisingDrawsAGraphWithThePropertiesAndNamesAllItHas)
{
    const std::vector<std::string> args { "--generate", "1", "--vertices", "5", "--seed", "11", "--exercising",
        "several-trees,nearest-trap" };
    const auto drawn = RunCli(args);
    ASSERT_EQ(drawn.ExitStatus, 0) << drawn.Err;
    ASSERT_EQ(drawn.Err.substr(0, 12), "Properties: ");
    EXPECT_NE(drawn.Err.find("several-trees"), std::string::npos) << drawn.Err;
    EXPECT_NE(drawn.Err.find("nearest-trap"), std::string::npos) << drawn.Err;
    EXPECT_EQ(drawn.Out.substr(0, 3), "5\r\n");
    const auto again = RunCli(args);
    EXPECT_EQ(again.Out, drawn.Out);
    EXPECT_EQ(again.Err, drawn.Err);

    // The graph solves as any other input.
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", drawn.Out);
    EXPECT_EQ(RunCli({ "--task", "1", graph }).ExitStatus, 0);
}

TEST(CliGenerate, ExercisingRefusesWhatCannotBeAndGivesUpAfterItsDraws)
{
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        { { "--generate", "4", "--vertices", "5", "--exercising", "busy-non-joint,leaf-joint,disconnected" }, 2,
            "korvane-cli: An exercise for Task 4 with busy-non-joint, leaf-joint and disconnected needs at least 6 "
            "vertices.\n" },
        { { "--generate", "2", "--exercising", "tie" }, 2,
            "korvane-cli: 'tie' is not a property of Task 2's exercises, which are several-sizes, forced-take, loop "
            "and non-busy-support.\n" },
        { { "--generate", "2", "--exercising", "loop,,forced-take" }, 2,
            "korvane-cli: --exercising takes property names separated by commas, such as tie,several-trees.\n" },
        { { "--task", "1", "g.txt", "--exercising", "tie" }, 2,
            "korvane-cli: --exercising goes with --generate TASK.\n" },
        { { "--generate", "1", "--vertices", "5", "--density", "1", "--weights", "3..3", "--seed", "4", "--exercising",
              "global-trap" },
            1, "No graph with global-trap came up in 1000 draws from seed 4; try another seed, size or density.\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, c.status);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err.substr(0, std::string(c.message).size()), c.message);
    }
}

} // namespace
} // namespace kv::test
