// korvane-cli answers the commands that draw nothing and read no project file without Qt, and
// hands every other command to the Qt program in libexec/korvane: either way a command's output,
// messages and exit status are the Qt program's own, byte for byte.
#include "cli_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace kv::test {
namespace {

// Sets the locale's variables for one run and puts them back after it.
class LocaleVariables {
public:
    explicit LocaleVariables(const std::map<std::string, std::string>& values)
    {
        for (const char* name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" }) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            const auto value = values.find(name);
            if (value == values.end())
                ::unsetenv(name);
            else
                ::setenv(name, value->second.c_str(), 1);
        }
    }
    ~LocaleVariables()
    {
        for (const auto& [name, value] : saved_)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
    }
    LocaleVariables(const LocaleVariables&) = delete;
    LocaleVariables& operator=(const LocaleVariables&) = delete;

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

// `count` separate edges, 1-2, 3-4, ...: 2^count minimal supports.
std::string SeparateEdges(int count)
{
    const int n = 2 * count;
    std::string text = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            text += (i ^ 1) == j ? '1' : '0';
            text += j < n - 1 ? ' ' : '\n';
        }
    }
    return text;
}

// Seventeen separate edges: 2^17 minimal supports, so a run lists only the first 65535.
std::string SeventeenEdges()
{
    return SeparateEdges(17);
}

TEST(CliQuick, EveryCommandGivesTheQtProgramsBytesAndOnlyThoseThatDrawNothingDoWithoutIt)
{
    TempFolder folder;
    const std::string capped = folder.Write("capped.txt", SeventeenEdges());
    // korvane-cli alone in a folder of its own: it cannot find the Qt program there.
    const std::string alone = folder.File("korvane-cli");
    std::filesystem::copy_file(KORVANE_CLI, alone);
    const std::map<std::string, std::string> english { { "LANGUAGE", "en" } };
    const std::string right = folder.Write("right.txt", "1 3\n2\n");
    const std::string unreadable = folder.Write("unreadable.txt", "1 x\n");
    // A triangle with a tail, answered as if degree 2 or more made a joint.
    const std::string tailed = folder.Write("tailed.txt", "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n");
    const std::string degrees = folder.Write("degrees.txt", "1 2 3\n");
    // Two walks of Task 1 right at every step, on a triangle of ties.
    const std::string session
        = "{\"schema\":\"korvane/1\",\"task\":1,\"mode\":\"steps\",\"score\":\"2 of 2 steps right "
          "first time\",\"right_first_time\":2,\"total_steps\":2,\"shown\":0,\"finished\":true,"
          "\"fraction\":1,\"next\":null,\"moves\":[],\"pattern\":null,\"graph\":\"3\\n0 1 1\\n1 0 "
          "1\\n1 1 0\\n\",\"graph_hash\":\"\",\"seed\":null,\"date\":\"2026-12-01T10:0";
    const std::string course = folder.Write(
        "anna.course", session + "0:00Z\",\"student\":\"Anna\"}\n" + session + "5:00Z\",\"student\":\"Anna\"}\n");
    // Eleven vertices (a row of more than one byte of vertices): an edge, a loop, a path, an
    // isolated vertex, and a loop on a vertex with a neighbour.
    const std::string mixed = folder.Write("mixed.txt",
        "11\n0 1 0 0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0 0 0\n0 0 1 0 0 0 0 0 0 0 0\n0 0 0 0 1 0 0 0 0 0 0\n"
        "0 0 0 1 0 1 0 0 0 0 0\n0 0 0 0 1 0 0 0 0 0 0\n0 0 0 0 0 0 0 1 0 0 0\n0 0 0 0 0 0 1 0 0 0 0\n"
        "0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 1 1\n0 0 0 0 0 0 0 0 0 1 0\n");
    const std::string noVertex = folder.Write("no_vertex.txt", "0\n");
    // Every pair of 100 vertices joined: each support is all of them but one, so that the rows
    // show every vertex's place, in both halves of a vertex set, cleared once.
    std::string complete = "100\n";
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j)
            complete += std::string(i == j ? "0" : "1") + (j < 99 ? " " : "\n");
    const std::string hundred = folder.Write("complete100.txt", complete);
    struct Case {
        const char* label;
        std::vector<std::string> args;
        std::map<std::string, std::string> locale;
        // Whether korvane-cli answers it without the Qt program.
        bool quick;
    };
    const Case cases[] = {
        { "task 1", { "--task", "1", Fixture("prim_seven.txt") }, english, true },
        { "task 2 with the status line", { "--task", "2", Fixture("triangle.txt"), "--status" }, english, true },
        { "task 3 not run", { "--no-run", "--task", "3", Fixture("bipartite_2x3.txt"), "--status" }, english, true },
        { "task 4 named, CR LF report", { "--task", "4", Fixture("path3.txt"), "--name", "Граф 1", "--report", "-" },
            english, true },
        { "the cap's notice", { "--task", "2", capped, "--status" }, english, true },
        // Task 2's list alone is written while it is searched.
        { "task 2's list as it is found", { "--task", "2", mixed, "--name", "Mixed" }, english, true },
        { "task 2's list cut, with its notice", { "--task", "2", capped }, english, true },
        { "task 2 on no vertex", { "--task", "2", noVertex }, english, true },
        { "task 2's list, 100 vertices", { "--task", "2", hundred }, english, true },
        { "the cap's notice in Russian", { "--task", "2", capped, "--lang", "ru" }, english, true },
        { "Russian from LANG", { "--task", "1", Fixture("triangle.txt"), "--status" }, { { "LANG", "ru_RU.UTF-8" } },
            true },
        { "LC_ALL before LANG", { "--task", "1", Fixture("triangle.txt"), "--status" },
            { { "LC_ALL", "en_GB.UTF-8" }, { "LANG", "ru_RU.UTF-8" } }, true },
        { "LANGUAGE passes over a language it does not speak", { "--task", "4", Fixture("triangle.txt"), "--status" },
            { { "LANGUAGE", "fr_FR:ru" } }, true },
        { "LANGUAGE's first language it speaks", { "--task", "4", Fixture("triangle.txt"), "--status" },
            { { "LANGUAGE", "en_US:ru" }, { "LANG", "ru_RU.UTF-8" } }, true },
        { "the C locale", { "--task", "2", Fixture("path3.txt"), "--status" }, { { "LANG", "C.UTF-8" } }, true },
        { "--lang over the locale", { "--lang", "en", "--task", "2", Fixture("path3.txt"), "--status" },
            { { "LANG", "ru_RU.UTF-8" } }, true },
        { "a right answer", { "--task", "2", Fixture("path3.txt"), "--check", right }, english, true },
        { "a wrong answer with its pattern", { "--task", "4", tailed, "--check", degrees }, english, true },
        { "a wrong answer in Russian", { "--task", "4", tailed, "--check", degrees, "--lang", "ru" }, english, true },
        { "an answer that cannot be read, on a cut list", { "--task", "2", capped, "--check", unreadable }, english,
            true },
        { "a wrong answer on a cut list", { "--task", "2", capped, "--check", right }, english, true },
        { "a check not run", { "--no-run", "--task", "2", capped, "--check", right }, english, true },
        { "the next exercise", { "--next-exercise", course, "--today", "2026-12-02" }, english, true },
        { "the next exercise as JSON", { "--next-exercise", course, "--today", "2026-12-02", "--json" }, english,
            true },
        { "the next exercise in Russian", { "--next-exercise", course, "--today", "2026-12-02", "--lang", "ru" },
            english, true },
        { "the next exercise in Russian from LANG", { "--next-exercise", course, "--today", "2026-12-02" },
            { { "LANG", "ru_RU.UTF-8" } }, true },
        { "the next exercise for a file not there", { "--next-exercise", folder.File("none.course") }, english, true },
        { "the next exercise for a bad day", { "--next-exercise", course, "--today", "2026-13-01" }, english, true },
        { "the next exercise in a locale of another shape", { "--next-exercise", course, "--today", "2026-12-02" },
            { { "LANGUAGE", "Russian" } }, false },
        // What it does not read itself, the Qt program does.
        { "a check with the status line", { "--task", "2", Fixture("path3.txt"), "--check", right, "--status" },
            english, false },
        { "an answer file that is not there", { "--task", "2", Fixture("path3.txt"), "--check", folder.File("no") },
            english, false },
        { "a locale entry of another shape", { "--task", "2", Fixture("path3.txt"), "--status" },
            { { "LANGUAGE", "Russian" } }, false },
        { "a file that is not there", { "--task", "2", folder.File("none.txt") }, english, false },
        { "a file that cannot be read", { "--task", "1", Fixture("bad_token.txt") }, { { "LANG", "ru_RU.UTF-8" } },
            false },
        { "a name on two lines", { "--task", "1", Fixture("triangle.txt"), "--name", "a\nb" }, english, false },
        { "a task out of range", { "--task", "5", Fixture("triangle.txt") }, english, false },
        { "an option given twice", { "--task", "1", Fixture("triangle.txt"), "--status", "--status" }, english, false },
        { "a view", { "--task", "2", Fixture("triangle.txt"), "--view", "result", "--status" }, english, false },
        { "a report file", { "--task", "2", Fixture("triangle.txt"), "--report", folder.File("r.txt") }, english,
            false },
        { "the steps", { "--task", "2", Fixture("triangle.txt"), "--steps", "-" }, english, false },
        { "a project file", { "--project", Fixture("task1_triangle.kvp") }, english, false },
        { "a file after --", { "--task", "1", "--", Fixture("triangle.txt") }, english, false },
        { "--version", { "--version" }, english, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const LocaleVariables locale(c.locale);
        const ProcessResult qt = RunProgram(KORVANE_CLI_QT, c.args);
        const ProcessResult cli = RunCli(c.args);
        EXPECT_EQ(cli.ExitStatus, qt.ExitStatus);
        EXPECT_EQ(cli.Out, qt.Out);
        EXPECT_EQ(cli.Err, qt.Err);
        const ProcessResult without = RunProgram(alone, c.args);
        if (c.quick) {
            EXPECT_EQ(without.ExitStatus, qt.ExitStatus);
            EXPECT_EQ(without.Out, qt.Out);
            EXPECT_EQ(without.Err, qt.Err);
        } else {
            EXPECT_EQ(without.ExitStatus, 1);
            EXPECT_EQ(without.Out, "");
            // "cannot start" in the command's language, naming the program it looked for.
            EXPECT_EQ(without.Err.rfind("korvane-cli: ", 0), 0u) << without.Err;
            EXPECT_NE(without.Err.find("/libexec/korvane/korvane-cli: "), std::string::npos) << without.Err;
        }
    }
}

TEST(CliQuick, AnOutputThatCannotBeWrittenIsReportedAsTheQtProgramReportsIt)
{
    TempFolder folder;
    const std::string capped = folder.Write("capped.txt", SeventeenEdges());
    // With the status line the whole output is written at once; without it Task 2's list is
    // written as it is found, and the cut list's notice comes before the message.
    const std::pair<const char*, std::string> runs[]
        = { { "en", Fixture("triangle.txt") + "' --status" }, { "ru", Fixture("triangle.txt") + "' --status" },
              { "en", Fixture("triangle.txt") + "'" }, { "ru", capped + "'" } };
    for (const auto& [language, rest] : runs) {
        SCOPED_TRACE(rest);
        const std::string command = " --lang " + std::string(language) + " --task 2 '" + rest + " >/dev/full";
        const ProcessResult qt = RunShell(std::string("'") + KORVANE_CLI_QT + "'" + command);
        const ProcessResult cli = RunShell("\"$CLI\"" + command);
        EXPECT_EQ(qt.ExitStatus, 1);
        EXPECT_EQ(cli.ExitStatus, qt.ExitStatus);
        EXPECT_EQ(cli.Err, qt.Err);
        EXPECT_FALSE(cli.Err.empty());
    }
}

} // namespace
} // namespace kv::test
