// --project: a project file in, the same report and files out as the window's Open and Save.
#include "cli_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
const std::string kBipartite2x3 = "2 3\n1 0 1\n0 1 0\n";

// The 29 settings lines of a task-0 project with the Options dialog's defaults.
std::string TaskZeroProject(const std::string& name)
{
    const std::vector<std::string> lines = { name, "0", "clNavy", "1", "8", "clRed", "1", "2", "clYellow", "1",
        "Courier New", "12", "clWhite", "clNavy", "Courier New", "11", "clYellow", "1", "1", "1", "1", "1", "clNavy",
        "Courier New", "12", "clYellow", "1", "1", "1" };
    return JoinLines(lines, "\r\n");
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CliProject, ASavedProjectOpensToTheSameReportAndSavesToTheSameBytes)
{
    const std::pair<std::string, std::string> cases[]
        = { { "1", kTriangle }, { "2", kPath3 }, { "3", kBipartite2x3 }, { "4", kPath3 } };
    for (const auto& [task, graph] : cases) {
        SCOPED_TRACE("task " + task);
        TempFolder folder;
        const std::string input = folder.Write("g.txt", graph);
        const std::string saved = folder.File("p.kvp");

        const auto first
            = RunCli({ "--task", task, input, "--name", " Round trip ", "--save-project", saved, "--status" });
        ASSERT_EQ(first.ExitStatus, 0) << first.Err;
        const auto unsolved = RunCli({ "--task", task, input, "--name", " Round trip ", "--no-run", "--save-project",
            folder.File("unsolved.kvp") });
        ASSERT_EQ(unsolved.ExitStatus, 0) << unsolved.Err;
        // The file holds no result, so running first changes nothing in it.
        EXPECT_EQ(ReadFile(saved), ReadFile(folder.File("unsolved.kvp")));

        // Opening runs the task again: the same report and status as the project it came from.
        const auto reopened = RunCli({ "--project", saved, "--status", "--save-project", folder.File("again.kvp") });
        ASSERT_EQ(reopened.ExitStatus, 0) << reopened.Err;
        EXPECT_EQ(reopened.Out, first.Out);
        EXPECT_EQ(ReadFile(folder.File("again.kvp")), ReadFile(saved));

        // Without Run the result section is empty until the task runs.
        const auto input_only = RunCli({ "--project", saved, "--no-run" });
        ASSERT_EQ(input_only.ExitStatus, 0) << input_only.Err;
        EXPECT_EQ(Lines(input_only.Out).back(), "5. Result:");
    }
}

TEST(CliProject, TheProjectFileHasTheBytesTheWindowsSaveWrites)
{
    // The golden files are the ones the window's Save is checked against.
    TempFolder folder;
    const auto started = RunCli(
        { "--task", "1", Fixture("triangle.txt"), "--name", "Lab 1", "--save-project", folder.File("lab1.kvp") });
    ASSERT_EQ(started.ExitStatus, 0) << started.Err;
    EXPECT_EQ(ReadFile(folder.File("lab1.kvp")), ReadFile(Fixture("task1_triangle.kvp")));

    // Settings of every kind, a radius out of the dialog's range and a part-size line survive
    // opening, running and saving.
    const std::string custom = Fixture("task3_bipartite_custom_settings.kvp");
    const auto reopened = RunCli({ "--project", custom, "--save-project", folder.File("custom.kvp") });
    ASSERT_EQ(reopened.ExitStatus, 0) << reopened.Err;
    EXPECT_EQ(ReadFile(folder.File("custom.kvp")), ReadFile(custom));
}

TEST(CliProject, SaveProjectUsesTheNameAsGiven)
{
    TempFolder folder;
    const auto result
        = RunCli({ "--task", "1", folder.Write("g.txt", kTriangle), "--save-project", folder.File("course.KVP") });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_TRUE(FileExists(folder.File("course.KVP")));
    EXPECT_FALSE(FileExists(folder.File("course.KVP.kvp")));
    EXPECT_EQ(Lines(ReadFile(folder.File("course.KVP")))[0], "Untitled\r");
}

TEST(CliProject, TheProjectFilesSettingsShapeTheReport)
{
    TempFolder folder;
    const std::string saved = folder.File("p.kvp");
    ASSERT_EQ(RunCli({ "--task", "1", folder.Write("g.txt", kTriangle), "--save-project", saved }).ExitStatus, 0);
    // Lines 18 and 21: the report shows neither the project name nor the input.
    std::vector<std::string> lines = Lines(ReadFile(saved));
    lines[17] = "0\r";
    lines[20] = "0\r";
    folder.Write("edited.kvp", JoinLines(lines, "\n"));

    const auto result = RunCli({ "--project", folder.File("edited.kvp") });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out,
        "Korvane v.3.8 beta\n2. Task number:\n1.9\n3. Definition:\n"
        "Create minimal skeleton tree of graph using the algorithm of Primus\n5. Result:\n0 2 0 \n2 0 1 \n0 1 0 \n");
}

TEST(CliProject, AnEmptyProjectHasNothingToRunOrShow)
{
    TempFolder folder;
    const std::string empty = folder.Write("empty.kvp", TaskZeroProject("Nothing yet"));

    const auto run = RunCli({ "--project", empty, "--report", folder.File("r.txt") });
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Err, "The project has not been loaded yet!\n");
    EXPECT_FALSE(FileExists(folder.File("r.txt")));

    const auto shown = RunCli({ "--project", empty, "--no-run", "--status" });
    EXPECT_EQ(shown.ExitStatus, 0) << shown.Err;
    EXPECT_EQ(
        shown.Out, "Korvane v.3.8 beta\nProject has not been loaded yet...\nThe project has not been loaded yet...\n");

    const auto view = RunCli({ "--project", empty, "--no-run", "--view", "input" });
    EXPECT_EQ(view.ExitStatus, 2);
    EXPECT_EQ(view.Err.substr(0, view.Err.find('\n')),
        "korvane-cli: the project has not been loaded yet, so it has no view to show.");

    // Saved again, it is the same 29 lines.
    ASSERT_EQ(RunCli({ "--project", empty, "--no-run", "--save-project", folder.File("again.kvp") }).ExitStatus, 0);
    EXPECT_EQ(ReadFile(folder.File("again.kvp")), ReadFile(empty));
}

TEST(CliProject, ABrokenProjectFileExitsOneWithItsMessage)
{
    TempFolder folder;
    std::string badColour = TaskZeroProject("x");
    badColour.replace(badColour.find("clRed"), 5, "reddish");
    std::string badNumber = TaskZeroProject("x");
    badNumber.replace(badNumber.find("\r\n8\r\n"), 5, "\r\nv8\r\n");
    std::string taskSeven = TaskZeroProject("x");
    taskSeven.replace(taskSeven.find("\r\n0\r\n"), 5, "\r\n7\r\n");
    const std::pair<std::string, std::string> cases[] = {
        { badColour, "'reddish' is not a valid integer value.\n" },
        { badNumber, "Invalid numeric input.\n" },
        { taskSeven, "The project file is for task 7, but the tasks are numbered 1 to 4.\n" },
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        const auto result = RunCli({ "--project", folder.Write("bad.kvp", bytes), "--no-run", "--status" });
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, message);
        EXPECT_EQ(result.Out, "");
    }
}

TEST(CliProject, AProjectFileForATaskOutsideOneToFourOpensForNoCommand)
{
    TempFolder folder;
    std::string bytes = TaskZeroProject("x");
    bytes.replace(bytes.find("\r\n0\r\n"), 5, "\r\n7\r\n");
    const std::string seven = folder.Write("seven.kvp", bytes);
    const std::vector<std::vector<std::string>> commands = {
        { "--project", seven, "--view", "input" },
        { "--project", seven, "--no-run", "--save-project", folder.File("again.kvp") },
    };
    for (const auto& command : commands) {
        const auto result = RunCli(command);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, "The project file is for task 7, but the tasks are numbered 1 to 4.\n");
    }
    EXPECT_FALSE(FileExists(folder.File("again.kvp")));
}

} // namespace
} // namespace kv::test
