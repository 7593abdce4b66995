// korvane-cli inside shell scripts: the folder loop the README shows, and standard output failures.
#include "cli_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace kv::test {
namespace {

// The loop of the README, word for word but for "$CLI" in place of korvane-cli.
const std::string kReadmeLoop = R"(mkdir -p reports
for f in graphs/*.txt; do
    name=$(basename "$f" .txt)
    if ! message=$("$CLI" --task 1 "$f" --name "$name" --report "reports/${name}_log.txt" 2>&1); then
        echo "$f: $message" >&2
    fi
done
)";

TEST(CliBatch, TheReadmeLoopWritesOneReportPerGraphAndNamesTheFailures)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.File("graphs"));
    folder.Write("graphs/triangle.txt", "3\n0 2 5\n2 0 1\n5 1 0\n");
    folder.Write("graphs/pair.txt", "2\n0 7\n7 0\n");
    folder.Write("graphs/broken.txt", "2\n0 x\n");
    folder.Write("graphs/notes.md", "not a graph\n");

    const auto result = RunShell("cd '" + folder.Path() + "' && " + kReadmeLoop);
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "graphs/broken.txt: Invalid numeric input.\n");

    std::vector<std::string> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("reports")))
        reports.push_back(entry.path().filename().string());
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::string> { "pair_log.txt", "triangle_log.txt" }));
    EXPECT_EQ(ReadFile(folder.File("reports/pair_log.txt")),
        "Korvane v.3.8 beta\r\n1. Project:\r\npair\r\n2. Task number:\r\n1.9\r\n3. Definition:\r\n"
        "Create minimal skeleton tree of graph using the algorithm of Primus\r\n4. Input:\r\n0 7 \r\n7 0 \r\n"
        "5. Result:\r\n0 7 \r\n7 0 \r\n");
}

TEST(CliBatch, AFullStandardOutputIsAnErrorNotASuccess)
{
    TempFolder folder;
    folder.Write("g.txt", "2\n0 7\n7 0\n");
    const auto result = RunShell("cd '" + folder.Path() + "' && \"$CLI\" --task 1 g.txt --status > /dev/full");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "Disk full.\n");
}

// The steps document is written a piece at a time as it is made: a write that fails part of the
// way is an error too, named once.
TEST(CliBatch, AFullStandardOutputStopsTheStepsDocument)
{
    TempFolder folder;
    // A cycle of 16 vertices: a document of some 180 kB, several pieces.
    std::string graph = "16\n";
    for (int i = 0; i < 16; ++i) {
        for (int j = 0; j < 16; ++j)
            graph += (j == (i + 1) % 16 || i == (j + 1) % 16) ? "1 " : "0 ";
        graph += "\n";
    }
    folder.Write("cycle.txt", graph);
    const auto written
        = RunShell("cd '" + folder.Path() + "' && \"$CLI\" --task 2 cycle.txt --no-run --steps - --json | wc -c");
    EXPECT_GT(std::stoul(written.Out), 1u << 17);
    const auto result
        = RunShell("cd '" + folder.Path() + "' && \"$CLI\" --task 2 cycle.txt --no-run --steps - --json > /dev/full");
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "Disk full.\n");
}

} // namespace
} // namespace kv::test
