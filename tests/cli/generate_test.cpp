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

} // namespace
} // namespace kv::test
