// The command line's form: usage errors, --help and --version, before any project is touched.
#include "cli_process.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kv::test {
namespace {

const std::string kHint = "usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options] | "
                          "--generate TASK [options]; see korvane-cli --help\n";

struct UsageCase {
    const char* label;
    std::vector<std::string> args;
    std::string problem; // the first stderr line after "korvane-cli: "
};

TEST(CliUsage, MalformedCommandLinesExitTwoWithTheProblemAndOneHintLine)
{
    const std::string graph = Fixture("bipartite_2x3.txt");
    const UsageCase cases[] = {
        { "nothing", {}, "give --task N GRAPH or --project FILE" },
        { "unknown option", { "--task", "1", graph, "--frobnicate" }, "unknown option '--frobnicate'" },
        { "stray argument", { "--task", "1", graph, "extra.txt" }, "unexpected argument 'extra.txt'" },
        { "task zero", { "--task", "0", graph }, "--task takes a task number from 1 to 4, not '0'" },
        { "task five", { "--task", "5", graph }, "--task takes a task number from 1 to 4, not '5'" },
        { "task not a number", { "--task", "one", graph }, "--task takes a task number from 1 to 4, not 'one'" },
        { "task without graph", { "--task", "2" }, "--task 2 needs an input graph file" },
        { "task without number", { "--task" }, "option --task needs an argument" },
        { "task then an option, no graph", { "--task", "1", "--no-run" }, "--task 1 needs an input graph file" },
        { "task number is an option", { "--task", "--no-run", graph },
            "option --task needs an argument before --no-run" },
        { "unknown option before graph", { "--task", "1", "--frobnicate", graph }, "unknown option '--frobnicate'" },
        { "report file is an option", { "--task", "1", graph, "--report", "--status" },
            "option --report needs an argument before --status" },
        { "graph without task", { graph }, "'" + graph + "' needs --task N before or after it" },
        { "graph with project", { "--project", "a.kvp", graph },
            "unexpected argument '" + graph + "'; a project file holds its own graph" },
        { "second graph after --", { "--task", "1", graph, "--", "--more.txt" }, "unexpected argument '--more.txt'" },
        { "report without file", { "--task", "1", graph, "--report" }, "option --report needs an argument" },
        { "image without file", { "--project", "a.kvp", "--image" }, "option --image needs an argument" },
        { "view without value", { "--task", "1", graph, "--view" }, "option --view needs an argument" },
        { "view unknown word", { "--task", "1", graph, "--view", "output" },
            "--view takes input, result or a support number from 1, not 'output'" },
        { "view zero", { "--task", "2", graph, "--view", "0" },
            "--view takes input, result or a support number from 1, not '0'" },
        { "view negative", { "--task", "2", graph, "--view", "-1" },
            "--view takes input, result or a support number from 1, not '-1'" },
        { "task and project", { "--task", "1", graph, "--project", "a.kvp" },
            "give either --task or --project, not both" },
        { "name with project", { "--project", "a.kvp", "--name", "X" },
            "--name goes with --task; a project file keeps its own name" },
        { "empty report name", { "--task", "1", graph, "--report", "" },
            "option --report needs a file name, not an empty one" },
        { "empty image name", { "--task", "1", graph, "--image", "" },
            "option --image needs a file name, not an empty one" },
        { "empty project name", { "--task", "1", graph, "--save-project", "" },
            "option --save-project needs a file name, not an empty one" },
        { "name over two lines", { "--task", "1", graph, "--name", "Lab\n2" }, "--name takes a name on one line" },
        { "name ending in CR", { "--task", "1", graph, "--name", "Lab 2\r" }, "--name takes a name on one line" },
        { "option twice", { "--task", "1", graph, "--report", "a.txt", "--report", "b.txt" },
            "option --report given twice" },
        // A value is quoted as every message quotes input: at most 60 characters, none of them raw
        // control characters.
        { "long language", { "--task", "1", graph, "--lang", std::string(70, 'x') },
            "--lang takes en or ru, not '" + std::string(60, 'x') + "...'" },
        { "long seed", { "--generate", "1", "--seed", std::string(70, '9') },
            "--seed takes a whole number from 0 to 18446744073709551615, not '" + std::string(60, '9') + "...'" },
        { "long option", { "--task", "1", graph, "--" + std::string(70, 'o') },
            "unknown option '--" + std::string(58, 'o') + "...'" },
        { "escape in a value", { "--task", "1\x1B[31m", graph },
            "--task takes a task number from 1 to 4, not '1\\x1b[31m'" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "korvane-cli: " + Sentence(c.problem) + "\n" + kHint);
    }
}

TEST(CliUsage, AUsageErrorWritesNoFile)
{
    TempFolder folder;
    const auto result = RunCli({ "--task", "9", Fixture("bipartite_2x3.txt"), "--report", folder.File("r.txt") });
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_FALSE(FileExists(folder.File("r.txt")));
}

TEST(CliUsage, HelpNamesEveryOptionOnStandardOutput)
{
    const auto result = RunCli({ "--help" });
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "");
    for (const char* option : { "--task N GRAPH", "--name NAME", "--project FILE", "--no-run", "--report FILE",
             "--status", "--view input|result|K", "--image FILE", "--save-project FILE", "--help", "--version" })
        EXPECT_NE(result.Out.find(option), std::string::npos) << option;
    // Options are read in order: --help ends the reading, but an error before it comes first.
    EXPECT_EQ(RunCli({ "--task", "7", "--help" }).ExitStatus, 2);
    EXPECT_EQ(RunCli({ "--help", "--task", "7" }).Out, result.Out);
}

TEST(CliUsage, HelpStartsWithTheInterfaceBlockLineForLine)
{
    // Scripts and course material quote this block; it changes only together with them.
    const std::string block
        = "Usage:\n"
          "korvane-cli --task N GRAPH [--name NAME] [options]    start a task-N project (1..4) from an input graph "
          "file\n"
          "korvane-cli --project FILE [options]                   open a project file\n"
          "options:\n"
          "  --no-run              keep the input unsolved (default: run the task)\n"
          "  --report FILE         write the report to FILE as \"Save result...\" does (CR LF lines);\n"
          "                        without it the report goes to standard output with LF line ends\n"
          "  --status              print the status line of the shown view as the last line of standard output\n"
          "  --view input|result|K the view the picture and the status line show (K = the K-th support, Task 2);\n"
          "                        default: the view the task shows after the command\n"
          "  --image FILE          save the picture as \"Save image...\" does: the 475 x 475 BMP, or by FILE's "
          "ending\n"
          "                        PNG (.png), SVG drawing (.svg) or TikZ picture for LaTeX (.tex)\n"
          "  --save-project FILE   save the project file as \"Save\" writes it (FILE used as given)\n"
          "  --help, --version\n"
          "\n";
    EXPECT_EQ(RunCli({ "--help" }).Out.substr(0, block.size()), block);
}

TEST(CliUsage, TheManualPageDescribesWhatHelpLists)
{
    const std::string source = ReadFile(std::string(KORVANE_FIXTURES) + "/../../cli/korvane-cli.1");
    ASSERT_FALSE(source.empty());
    // The page writes a dash as \-; read it as the plain dash the options are typed with.
    std::string page;
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source[at] == '\\' && at + 1 < source.size() && source[at + 1] == '-')
            ++at;
        page += source[at];
    }
    for (const char* option : { "--task", "--name", "--project", "--no-run", "--report", "--status", "--view input",
             "--image", "--save-project", "--help", "--version" })
        EXPECT_NE(page.find(option), std::string::npos) << option;
}

// The step kinds --help lists for a task: the line "  T  "kind": "a"|"b"|..." of the steps paragraph.
std::set<std::string> HelpStepKinds(const std::string& help, int task)
{
    const std::string start = "  " + std::to_string(task) + "  \"kind\": ";
    const auto at = help.find(start);
    if (at == std::string::npos)
        return {};
    const std::string line
        = help.substr(at + start.size(), help.find_first_of(",\n", at + start.size()) - at - start.size());
    std::set<std::string> kinds;
    const std::regex code("\"([a-z-]+)\"");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), code); it != std::sregex_iterator(); ++it)
        kinds.insert((*it)[1]);
    return kinds;
}

TEST(CliUsage, HelpListsEveryStepKindTheStepsDocumentWrites)
{
    TempFolder folder;
    // Graphs whose steps have every kind of their task: a stuck tree, a backtracking search, a
    // labelling that needs a second level, a joint and a non-joint.
    const struct {
        int task;
        std::string graph;
        std::set<std::string> kinds;
    } cases[] = {
        { 1, folder.Write("stuck.txt", "3\n0 1 0\n1 0 0\n0 0 0\n"), { "start", "add", "stuck", "done" } },
        { 2, Fixture("path3.txt"), { "start", "leave", "take", "back", "found", "done" } },
        { 3, folder.Write("levels.txt", "3 3\n1 1 0\n1 0 0\n1 1 1\n"),
            { "greedy", "label-free", "label-level", "augment", "maximal" } },
        { 4, Fixture("path3.txt"), { "base", "remove" } },
    };
    const std::string english = RunCli({ "--help" }).Out;
    const std::string russian = RunCli({ "--lang", "ru", "--help" }).Out;
    const std::regex kind("\"kind\":\"([a-z-]+)\"");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        const auto result = RunCli({ "--task", std::to_string(c.task), c.graph, "--no-run", "--steps", "-", "--json" });
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        std::set<std::string> written;
        for (auto it = std::sregex_iterator(result.Out.begin(), result.Out.end(), kind); it != std::sregex_iterator();
             ++it)
            written.insert((*it)[1]);
        EXPECT_EQ(written, c.kinds);
        EXPECT_EQ(HelpStepKinds(english, c.task), c.kinds);
        // The codes are the same in every language.
        EXPECT_EQ(HelpStepKinds(russian, c.task), c.kinds);
    }
}

TEST(CliUsage, VersionIsOneLine)
{
    const auto result = RunCli({ "--version" });
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "korvane-cli 3.8 beta\n");
    EXPECT_EQ(result.Err, "");
}

} // namespace
} // namespace kv::test
