// The teaching options' command lines that cannot be acted on: exit status 2 with the problem and
// the usage hint, before anything is written.
#include "cli_process.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

struct UsageCase {
    const char* label;
    std::vector<std::string> args;
    std::string problem; // the first stderr line after "korvane-cli: "
};

TEST(CliTeachingUsage, MalformedTeachingCommandLinesExitTwoWithTheProblem)
{
    const std::string graph = Fixture("triangle.txt");
    const std::string shared = Fixture("bipartite_2x3.txt");
    const UsageCase cases[] = {
        { "steps without a project", { "--steps", "-" }, "give --task N GRAPH or --project FILE" },
        { "check without a project", { "--check", "a.txt" }, "give --task N GRAPH or --project FILE" },
        { "steps without a file", { "--task", "1", graph, "--steps" }, "option --steps needs an argument" },
        { "steps to an empty name", { "--task", "1", graph, "--steps", "" },
            "option --steps needs a file name, not an empty one" },
        { "check of an empty name", { "--task", "1", graph, "--check", "" },
            "option --check needs an answer file name, or - for standard input" },
        { "json alone", { "--task", "1", graph, "--json" }, "--json goes with --steps, --check or --practice" },
        { "json twice", { "--task", "1", graph, "--steps", "-", "--json", "--json" }, "option --json given twice" },
        { "steps and check on standard output", { "--task", "1", graph, "--steps", "-", "--check", "a.txt" },
            "--steps - and --check would both write to standard output; give --steps a file" },
        { "report and check on standard output", { "--task", "1", graph, "--check", "a.txt", "--report", "-" },
            "--report - and --check would both write to standard output; give --report a file" },
        { "report and steps on standard output", { "--task", "1", graph, "--report", "-", "--steps", "-" },
            "--report - and --steps - would both write to standard output; give --report a file" },
        { "check-support without check", { "--task", "2", graph, "--check-support" },
            "--check-support goes with --check ANSWER" },
        { "check-support on task 1", { "--task", "1", graph, "--check", "a.txt", "--check-support" },
            "--check-support checks one minimal support of Task 2; task 1 has no supports" },
        { "status with check", { "--task", "1", graph, "--check", "a.txt", "--status" },
            "--status prints after the report; it does not go with --check" },
        { "status with steps on standard output", { "--status", "--task", "1", graph, "--steps", "-" },
            "--status prints after the report; it does not go with --steps -" },
        { "step without image", { "--task", "1", graph, "--step", "2" },
            "--step K draws the picture of step K; it needs --image FILE" },
        { "step zero", { "--task", "1", graph, "--step", "0", "--image", "p.bmp" },
            "--step takes a step number from 1 to 18446744073709551615, not '0'" },
        { "step beyond any count", { "--task", "1", graph, "--step", "18446744073709551616", "--image", "p.bmp" },
            "--step takes a step number from 1 to 18446744073709551615, not '18446744073709551616'" },
        { "step with a sign", { "--task", "1", graph, "--step", "+2", "--image", "p.bmp" },
            "--step takes a step number from 1 to 18446744073709551615, not '+2'" },
        { "step past the last", { "--task", "1", graph, "--step", "5", "--image", "p.bmp" },
            "there is no step 5; the steps are numbered 1 to 4" },
        { "step far past the last", { "--task", "4", graph, "--step", "99999999999", "--image", "p.bmp" },
            "there is no step 99999999999; the steps are numbered 1 to 4" },
        { "step just past 32 bits", { "--task", "4", graph, "--step", "4294967296", "--image", "p.bmp" },
            "there is no step 4294967296; the steps are numbered 1 to 4" },
        { "step with view", { "--task", "1", graph, "--step", "1", "--image", "p.bmp", "--view", "input" },
            "give either --view or --step for the picture, not both" },
        { "generate task five", { "--generate", "5" }, "--generate takes a task number from 1 to 4, not '5'" },
        { "generate without task", { "--generate" }, "option --generate needs an argument" },
        { "generate with a project", { "--generate", "1", "--project", "a.kvp" },
            "--project does not go with --generate, which writes a graph file, not a project" },
        { "generate with check", { "--check", "a.txt", "--generate", "2" },
            "--check does not go with --generate, which writes a graph file, not a project" },
        { "generate with a graph", { "--generate", "2", graph },
            "unexpected argument '" + graph + "'; --generate reads no graph file" },
        { "seed without generate", { "--task", "3", shared, "--seed", "4" }, "--seed goes with --generate TASK" },
        { "vertices without generate", { "--vertices", "4", "--task", "3", shared },
            "--vertices goes with --generate TASK" },
        { "no vertices", { "--generate", "1", "--vertices", "0" }, "The vertex count must be 1..100." },
        { "too many vertices", { "--generate", "2", "--vertices", "101" }, "The vertex count must be 1..100." },
        { "vertices not a number", { "--generate", "4", "--vertices", "eight" },
            "--vertices takes one vertex count N for task 4, not 'eight'" },
        { "two parts for task 1", { "--generate", "1", "--vertices", "3,4" },
            "--vertices takes one vertex count N for task 1, not '3,4'" },
        { "one count for task 3", { "--vertices", "7", "--generate", "3" },
            "--vertices takes the two part sizes N1,N2 for task 3, not '7'" },
        { "an empty part", { "--generate", "3", "--vertices", "0,5" },
            "Each part of a bipartite graph needs at least one vertex." },
        { "parts too large", { "--generate", "3", "--vertices", "50,51" },
            "The two parts together can have at most 100 vertices." },
        { "density above one", { "--generate", "1", "--density", "1.5" },
            "--density takes a number from 0 to 1, such as 0.4, not '1.5'" },
        { "density negative", { "--generate", "1", "--density", "-0.1" },
            "--density takes a number from 0 to 1, such as 0.4, not '-0.1'" },
        { "density not a number", { "--generate", "1", "--density", "nan" },
            "--density takes a number from 0 to 1, such as 0.4, not 'nan'" },
        { "density with a comma", { "--generate", "1", "--density", "0,4" },
            "--density takes a number from 0 to 1, such as 0.4, not '0,4'" },
        { "weights from zero", { "--generate", "1", "--weights", "0..9" },
            "--weights takes a range A..B with 1 <= A <= B <= 255, such as 1..9, not '0..9'" },
        { "weights reversed", { "--generate", "1", "--weights", "9..1" },
            "--weights takes a range A..B with 1 <= A <= B <= 255, such as 1..9, not '9..1'" },
        { "weights past a byte", { "--generate", "1", "--weights", "1..256" },
            "--weights takes a range A..B with 1 <= A <= B <= 255, such as 1..9, not '1..256'" },
        { "weights one number", { "--generate", "1", "--weights", "5" },
            "--weights takes a range A..B with 1 <= A <= B <= 255, such as 1..9, not '5'" },
        { "seed past 64 bits", { "--generate", "1", "--seed", "18446744073709551616" },
            "--seed takes a whole number from 0 to 18446744073709551615, not '18446744073709551616'" },
        { "seed negative", { "--generate", "1", "--seed", "-1" },
            "--seed takes a whole number from 0 to 18446744073709551615, not '-1'" },
        { "output to an empty name", { "--generate", "1", "--output", "" },
            "option --output needs a file name, not an empty one" },
    };
    const std::string hint = "usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options] | "
                             "--generate TASK [options]; see korvane-cli --help\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "korvane-cli: " + Sentence(c.problem) + "\n" + hint);
    }
}

TEST(CliTeachingUsage, AStepOutOfRangeWritesNoFile)
{
    TempFolder folder;
    const auto result = RunCli({ "--task", "1", Fixture("triangle.txt"), "--step", "9", "--image", folder.File("p.bmp"),
        "--report", folder.File("r.txt"), "--steps", folder.File("s.txt") });
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_FALSE(FileExists(folder.File("p.bmp")));
    EXPECT_FALSE(FileExists(folder.File("r.txt")));
    EXPECT_FALSE(FileExists(folder.File("s.txt")));
}

TEST(CliTeachingUsage, HelpAndTheManualPageNameTheTeachingOptions)
{
    const std::string help = RunCli({ "--help" }).Out;
    const std::string source = ReadFile(std::string(KORVANE_FIXTURES) + "/../../cli/korvane-cli.1");
    std::string page;
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source[at] == '\\' && at + 1 < source.size() && source[at + 1] == '-')
            ++at;
        page += source[at];
    }
    for (const char* option : { "--steps", "--check", "--json", "--generate", "--vertices", "--density", "--weights",
             "--seed", "--output", "header row first" }) {
        EXPECT_NE(help.find(option), std::string::npos) << "help: " << option;
        EXPECT_NE(page.find(option), std::string::npos) << "man: " << option;
    }
}

} // namespace
} // namespace kv::test
