// --practice: a student's move file played through the method's steps, one verdict per move as
// text or JSON, the score, and the exit status.
#include "cli_process.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>

#include <iterator>
#include <optional>
#include <sstream>

namespace kv::test {
namespace {

// Prim from vertex 1: 1-2 and 1-3 tie at 2, then 2-3 (1), then 2-4 and 3-4 tie at 3; vertex 5 is
// out of reach.
const std::string kPrimGraph = "5\n0 2 2 0 0\n2 0 1 3 0\n2 1 0 3 0\n0 3 3 0 0\n0 0 0 0 0\n";
// K2,2 on 1, 2 | 3, 4: the supports {1, 2} and {3, 4}.
const std::string kSquare = "4\n0 0 1 1\n0 0 1 1\n1 1 0 0\n1 1 0 0\n";
// Greedy 1-5 and 3-7; labelling augments along 2, 5, 1, 6, then 4, 7, 3, 8.
const std::string kTwoIterations = "4 4\n1 1 0 0\n1 0 0 0\n0 0 1 1\n0 0 1 0\n";
// A path 1-2-3-4 and the isolated vertex 5; 2 and 3 are joints.
const std::string kPathAndPoint = "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 0\n0 0 0 0 0\n";

QJsonObject ParseDocument(const std::string& text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    return document.object();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

struct Expected {
    int line;
    const char* move;
    bool correct;
    const char* kind;
    std::optional<std::string> taken;
};

struct SessionCase {
    const char* label;
    std::string task;
    std::string graph;
    bool supports;
    std::string moves;
    std::vector<Expected> records;
    std::string score;
    // What the next step asks; empty once the walk is finished.
    std::string next;
};

TEST(CliPractice, EachTasksScriptedMovesGiveOneVerdictPerMoveAsTextAndJson)
{
    const SessionCase cases[] = {
        { "task 1: ties, a wrong edge, an unreadable line, a move past the end", "1", kPrimGraph, false,
            "# Prim from vertex 1\n3-1\n3-4\n\n2-y\n2-3   # the lightest\r\n3-4\nnone\n1-2",
            {
                { 2, "3-1", true, "tie", "1-2" },
                { 3, "3-4", false, "not-crossing", std::nullopt },
                { 5, "2-y", false, "cannot-read", std::nullopt },
                { 6, "2-3", true, "right", "2-3" },
                { 7, "3-4", true, "tie", "2-4" },
                { 8, "none", true, "right", "none" },
                { 9, "1-2", false, "finished", std::nullopt },
            },
            "3 of 4 steps right first time", "" },
        { "task 2: decisions, stopped halfway", "2", kSquare, false, "1 take\n1 leave\n2 no\n3 maybe\n3 take\n4 yes\n",
            {
                { 1, "1 take", false, "can-leave", std::nullopt },
                { 2, "1 leave", true, "right", "1 leave" },
                { 3, "2 no", true, "right", "2 leave" },
                { 4, "3 maybe", false, "cannot-read", std::nullopt },
                { 5, "3 take", true, "right", "3 take" },
                { 6, "4 yes", true, "right", "4 take" },
            },
            "3 of 4 steps right first time", "Back at vertex 2, left out so far: can it be taken now?" },
        { "task 2: whole supports", "2", kSquare, true, "{3, 4}\n{1, 2, 3}\n{1, x}\n{2,1}\n{3 4}\nnone\n",
            {
                { 1, "{3, 4}", false, "not-next", std::nullopt },
                { 2, "{1, 2, 3}", false, "not-minimal", std::nullopt },
                { 3, "{1, x}", false, "cannot-read", std::nullopt },
                { 4, "{2,1}", true, "right", "{1, 2}" },
                { 5, "{3 4}", true, "right", "{3, 4}" },
                { 6, "none", true, "right", "none" },
            },
            "2 of 3 steps right first time", "" },
        { "task 3: another augmenting path, a matched end, an unreadable path", "3", kTwoIterations, false,
            "8 3 7 4\n4 7\n4 7 x\n4-7-3-8\nnone\n",
            {
                { 1, "8 3 7 4", true, "other-path", "2, 5, 1, 6" },
                { 2, "4 7", false, "end-not-free", std::nullopt },
                { 3, "4 7 x", false, "cannot-read", std::nullopt },
                { 4, "4-7-3-8", true, "right", "4, 7, 3, 8" },
                { 5, "none", true, "right", "none" },
            },
            "2 of 3 steps right first time", "" },
        { "task 4: every verdict right", "4", kPathAndPoint, false, "1 not\n2 joint\n3 yes\n4 not a joint\n5 no\n",
            {
                { 1, "1 not", true, "right", "1 not" },
                { 2, "2 joint", true, "right", "2 joint" },
                { 3, "3 yes", true, "right", "3 joint" },
                { 4, "4 not a joint", true, "right", "4 not" },
                { 5, "5 no", true, "right", "5 not" },
            },
            "5 of 5 steps right first time", "" },
        { "task 4: a wrong verdict, then the wrong vertex", "4", kPathAndPoint, false, "1 not\n2 no\n3 joint\n",
            {
                { 1, "1 not", true, "right", "1 not" },
                { 2, "2 no", false, "is-a-joint", std::nullopt },
                { 3, "3 joint", false, "wrong-vertex", std::nullopt },
            },
            "1 of 2 steps right first time", "Vertex 2 is removed: is it a joint?" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const std::string graph = folder.Write("g.txt", c.graph);
        const std::string moves = folder.Write("moves.txt", c.moves);
        std::vector<std::string> args = { "--task", c.task, graph, "--practice", moves };
        if (c.supports)
            args.push_back("--practice-supports");
        bool allRight = true;
        for (const Expected& e : c.records)
            allRight = allRight && e.correct;
        const int status = allRight ? 0 : 3;

        args.push_back("--json");
        const auto json = RunCli(args);
        EXPECT_EQ(json.ExitStatus, status) << json.Err;
        EXPECT_EQ(json.Err, "");
        const QJsonObject document = ParseDocument(json.Out);
        EXPECT_EQ(document["task"].toInt(), std::stoi(c.task));
        EXPECT_EQ(document["mode"].toString(), c.supports ? "supports" : "steps");
        EXPECT_EQ(document["score"].toString().toStdString(), c.score);
        EXPECT_EQ(document["schema"].toString(), "korvane/1");
        // Right first time over the steps of the whole walk, answered or not.
        EXPECT_DOUBLE_EQ(document["fraction"].toDouble(-1),
            document["right_first_time"].toDouble() / std::max(1.0, document["total_steps"].toDouble()));
        EXPECT_EQ(document["finished"].toBool(), c.next.empty());
        EXPECT_EQ(document["next"].isNull(), c.next.empty());
        EXPECT_EQ(document["next"].toString().toStdString(), c.next);
        const QJsonArray records = document["moves"].toArray();
        ASSERT_EQ(records.size(), static_cast<qsizetype>(c.records.size()));

        args.pop_back();
        const auto text = RunCli(args);
        EXPECT_EQ(text.ExitStatus, status) << text.Err;
        EXPECT_EQ(text.Err, "");
        const std::vector<std::string> lines = Lines(text.Out);
        ASSERT_EQ(lines.size(), c.records.size() + (c.next.empty() ? 1 : 2)) << text.Out;

        for (std::size_t k = 0; k < c.records.size(); ++k) {
            const Expected& e = c.records[k];
            SCOPED_TRACE(e.move);
            const QJsonObject record = records[static_cast<qsizetype>(k)].toObject();
            EXPECT_EQ(record["line"].toInt(), e.line);
            EXPECT_EQ(record["move"].toString().toStdString(), e.move);
            EXPECT_EQ(record["correct"].toBool(), e.correct);
            EXPECT_EQ(record["kind"].toString().toStdString(), e.kind);
            ASSERT_TRUE(record["taken"].isNull() || record["taken"].isString());
            if (e.taken) {
                EXPECT_EQ(record["taken"].toString().toStdString(), *e.taken);
            } else {
                EXPECT_TRUE(record["taken"].isNull());
            }
            const std::string explanation = record["text"].toString().toStdString();
            EXPECT_FALSE(explanation.empty());

            // The text line says the same as the record: where, what, the verdict, the explanation.
            const std::string where = "Line " + std::to_string(e.line);
            std::string verdict = e.correct ? "correct" : "wrong";
            if (std::string(e.kind) != "right")
                verdict += std::string(" (") + e.kind + ")";
            const std::string expected = std::string(e.kind) == "cannot-read"
                ? where + ": cannot read the move: " + explanation + "."
                : where + ", " + e.move + ": " + verdict + ". " + explanation;
            EXPECT_EQ(lines[k], expected);
        }
        EXPECT_EQ(lines[c.records.size()], "Score: " + c.score + ".");
        if (!c.next.empty()) {
            EXPECT_EQ(lines.back(), "Next: " + c.next);
        }
    }
}

TEST(CliPractice, TheExplanationsAreTheMethodsOwnWords)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kPrimGraph);
    const std::string moves = folder.Write("moves.txt", "1-3\n1-3\n2-x\n");
    const auto result = RunCli({ "--task", "1", graph, "--no-run", "--practice", moves });
    EXPECT_EQ(result.ExitStatus, 3);
    EXPECT_EQ(result.Out,
        "Line 1, 1-3: correct (tie). 1-3 (weight 2) is as light as 1-2 (weight 2), so Prim's method may add either; "
        "this course's rule adds the first in row order, 1-2, and that is the edge added.\n"
        "Line 2, 1-3: wrong (heavier). 2-3 (weight 1) is lighter than your 1-3 (weight 2).\n"
        "Line 3: cannot read the move: column 3: 'x' is not a move here: a move names an edge, such as 2-5, or none.\n"
        "Score: 1 of 2 steps right first time.\n"
        "Next: Pick the edge Prim's method adds next, or say that no edge leaves the tree.\n");
}

// The move files of the README, word for word, each with the graph it names.
TEST(CliPractice, TheReadmeMoveFilesAreRightFromStartToEnd)
{
    const struct {
        const char* task;
        const char* graph;
        bool supports;
        const char* moves;
    } cases[] = {
        { "1", "triangle.txt", false, "1-2\n2-3\n" },
        { "2", "path3.txt", false,
            "1 leave\n2 take\n1 take    # back at vertex 1: every set without it is found\n"
            "3 take\n" },
        { "2", "path3.txt", true, "{1, 3}\n{2}\nnone\n" },
        { "3", "bipartite_4x4_augmenting.txt", false, "2 5 1 6 3 8\nnone\n" },
        { "4", "path3.txt", false, "1 not\n2 joint\n3 not\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moves);
        TempFolder folder;
        std::vector<std::string> args = { "--task", c.task, Fixture(c.graph), "--no-run", "--practice",
            folder.Write("m.txt", c.moves), "--json" };
        if (c.supports)
            args.push_back("--practice-supports");
        const auto result = RunCli(args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Out;
        const QJsonObject document = ParseDocument(result.Out);
        EXPECT_TRUE(document["finished"].toBool());
        for (const QJsonValue record : document["moves"].toArray())
            EXPECT_EQ(record["kind"].toString(), "right");
    }
}

TEST(CliPractice, MovesFromStandardInputOnAProjectWhileTheSavesStillHappen)
{
    TempFolder folder;
    const auto piped = RunShell("printf '1-2\\n2-3\\n' | \"$CLI\" --project '" + Fixture("task1_triangle.kvp")
        + "' --practice - --report '" + folder.File("r.txt") + "' --image '" + folder.File("p.bmp") + "'");
    EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
    const std::vector<std::string> lines = Lines(piped.Out);
    ASSERT_EQ(lines.size(), 3u) << piped.Out;
    EXPECT_EQ(lines[0].substr(0, 21), "Line 1, 1-2: correct.");
    EXPECT_EQ(lines[1].substr(0, 21), "Line 2, 2-3: correct.");
    EXPECT_EQ(lines[2], "Score: 2 of 2 steps right first time.");
    // The practice is of the input; the run and its report go on as without it.
    EXPECT_NE(ReadFile(folder.File("r.txt")).find("Result:"), std::string::npos);
    EXPECT_TRUE(FileExists(folder.File("p.bmp")));

    // An empty file makes no move: the first step is still to do, so nothing has passed.
    const auto empty = RunShell("\"$CLI\" --task 4 '" + Fixture("path3.txt") + "' --practice - --json < /dev/null");
    EXPECT_EQ(empty.ExitStatus, 3) << empty.Err;
    const QJsonObject document = ParseDocument(empty.Out);
    EXPECT_TRUE(document["moves"].toArray().isEmpty());
    EXPECT_EQ(document["score"].toString(), "0 of 0 steps right first time");
    EXPECT_EQ(document["total_steps"].toInt(), 3);
    EXPECT_EQ(document["next"].toString(), "Vertex 1 is removed: is it a joint?");
}

TEST(CliPractice, BytesThatAreNoMoveGiveVerdictsAndValidJson)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kPrimGraph);
    const std::string garbage = std::string("1-2\n\xff\xfe\n1-99999999999999999999\n0-1\n") + std::string(1, '\0')
        + "\x01\n{2,,}\n" + std::string(100000, '7') + "\n";
    const std::string moves = folder.Write("moves.txt", garbage);
    const auto result = RunCli({ "--task", "1", graph, "--practice", moves, "--json" });
    EXPECT_EQ(result.ExitStatus, 3);
    const QJsonObject document = ParseDocument(result.Out);
    const QJsonArray records = document["moves"].toArray();
    // Line 5 holds control characters only, which read as blanks.
    const int lines[] = { 1, 2, 3, 4, 6, 7 };
    ASSERT_EQ(records.size(), std::ssize(lines));
    EXPECT_EQ(records[0]["kind"].toString(), "right");
    for (qsizetype k = 1; k < records.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(records[k]["line"].toInt(), lines[k]);
        EXPECT_EQ(records[k]["correct"].toBool(), false);
        EXPECT_FALSE(records[k]["text"].toString().isEmpty());
    }
    EXPECT_EQ(document["score"].toString(), "1 of 1 step right first time");
}

TEST(CliPractice, AMoveFileOrProjectThatCannotBeUsedIsARunTimeError)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kPrimGraph);
    const struct {
        const char* label;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        { "no move file", { "--task", "1", graph, "--practice", folder.File("none.txt") }, "File not found.\n" },
        { "a folder", { "--task", "1", graph, "--practice", folder.Path(), "--json" }, "File access denied.\n" },
        { "no task", { "--project", Fixture("task0_untitled.kvp"), "--practice", graph },
            "The project has not been loaded yet!\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.message);
    }
}

TEST(CliPractice, MalformedPracticeCommandLinesExitTwoAndWriteNothing)
{
    TempFolder folder;
    const std::string graph = Fixture("triangle.txt");
    const std::string moves = folder.Write("m.txt", "1-2\n");
    const std::string report = folder.File("r.txt");
    const struct {
        const char* label;
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        { "without a project", { "--practice", moves }, "give --task N GRAPH or --project FILE" },
        { "without a file", { "--task", "1", graph, "--practice" }, "option --practice needs an argument" },
        { "an empty name", { "--task", "1", graph, "--practice", "" },
            "option --practice needs a move file name, or - for standard input" },
        { "twice", { "--task", "1", graph, "--practice", moves, "--practice", moves },
            "option --practice given twice" },
        { "with check", { "--task", "1", graph, "--practice", moves, "--check", moves },
            "give either --check or --practice, not both" },
        { "with steps on standard output", { "--task", "1", graph, "--steps", "-", "--practice", moves },
            "--steps - and --practice would both write to standard output; give --steps a file" },
        { "with status", { "--status", "--task", "1", graph, "--practice", moves },
            "--status prints after the report; it does not go with --practice" },
        { "supports alone", { "--task", "2", graph, "--practice-supports" },
            "--practice-supports goes with --practice MOVES" },
        { "supports for task 1", { "--task", "1", graph, "--practice", moves, "--practice-supports" },
            "--practice-supports practises Task 2 a whole minimal support at a time; task 1 has no supports" },
        { "supports for a task 1 project",
            { "--project", Fixture("task1_triangle.kvp"), "--practice", moves, "--practice-supports", "--report",
                report },
            "--practice-supports practises Task 2 a whole minimal support at a time; task 1 has no supports" },
        { "with generate", { "--generate", "1", "--practice", moves },
            "--practice does not go with --generate, which writes a graph file, not a project" },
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
    EXPECT_FALSE(FileExists(report));
}

TEST(CliPractice, WrongMovesThatFollowAMisconceptionAreNamedByTheirLines)
{
    TempFolder folder;
    // Kruskal's order 3-4, 2-3, 1-2 against Prim's 1-2, 2-3, 3-4.
    const std::string graph = folder.Write("k.txt", "4\n0 5 0 9\n5 0 4 0\n0 4 0 1\n9 0 1 0\n");
    const std::string moves = folder.Write("m.txt", "# Kruskal\n3-4\n2-y\n2-3\n1-2\n");
    const auto text = RunCli({ "--task", "1", graph, "--no-run", "--practice", moves });
    EXPECT_EQ(text.ExitStatus, 3);
    const std::vector<std::string> lines = Lines(text.Out);
    ASSERT_EQ(lines.size(), 7u) << text.Out;
    EXPECT_EQ(lines[4], "Score: 0 of 1 step right first time.");
    EXPECT_EQ(lines[5],
        "Pattern: Your moves on lines 2 and 4 follow Kruskal's order: the lightest edge of the whole graph, not the "
        "lightest one leaving the tree.");
    const QJsonObject document
        = ParseDocument(RunCli({ "--task", "1", graph, "--no-run", "--practice", moves, "--json" }).Out);
    EXPECT_EQ(document["pattern"]["code"].toString(), "kruskal-order");
    EXPECT_EQ(document["pattern"]["text"].toString().toStdString(), lines[5].substr(9));

    // Moves of the method, or wrong in two unrelated ways, have none.
    const std::string right = folder.Write("r.txt", "1-2\n2-3\n3-4\n");
    EXPECT_TRUE(
        ParseDocument(RunCli({ "--task", "1", graph, "--no-run", "--practice", right, "--json" }).Out)["pattern"]
            .isNull());
    const std::string mixed = folder.Write("x.txt", "3-4\n1-4\n");
    const auto none = RunCli({ "--task", "1", graph, "--no-run", "--practice", mixed });
    EXPECT_EQ(none.Out.find("Pattern:"), std::string::npos) << none.Out;
}

TEST(CliPractice, HelpAndTheManualPageDescribeThePractice)
{
    const std::string help = RunCli({ "--help" }).Out;
    const std::string source = ReadFile(std::string(KORVANE_FIXTURES) + "/../../cli/korvane-cli.1");
    std::string page;
    for (std::size_t at = 0; at < source.size(); ++at) {
        if (source[at] == '\\' && at + 1 < source.size() && source[at + 1] == '-')
            ++at;
        page += source[at];
    }
    for (const char* word : { "--practice-supports", "cannot-read", "total_steps", "Score:" }) {
        EXPECT_NE(help.find(word), std::string::npos) << "help: " << word;
        EXPECT_NE(page.find(word), std::string::npos) << "man: " << word;
    }
}

} // namespace
} // namespace kv::test
