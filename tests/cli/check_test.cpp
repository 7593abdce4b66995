// --check: a student's answer checked against the project's task, its verdict and its exit status.
#include "cli_process.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
const std::string kBipartite2x2 = "2 2\n1 1\n1 0\n";

QJsonObject ParseDocument(const std::string& text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << text;
    return document.object();
}

QJsonArray Ints(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

struct AnswerCase {
    const char* label;
    std::string task;
    std::string graph;
    std::string answer;
    int status;
    std::string firstLine; // of the text verdict
    std::string kind; // of the one fault, when wrong
    QJsonArray vertices;
    QJsonArray edges;
};

TEST(CliCheck, EachTasksRightWrongAndUnreadableAnswersGiveTheirVerdictAndStatus)
{
    const AnswerCase cases[] = {
        { "task 1, the tree", "1", kTriangle, "1-2 2-3\n", 0, "Correct.", "", {}, {} },
        { "task 1, a heavier tree", "1", kTriangle, "1-2 1-3\n", 3, "Wrong: 1 fault.", "not-minimal", {},
            { Ints({ 2, 3 }), Ints({ 1, 3 }) } },
        { "task 1, a cycle", "1", kTriangle, "1-2 2-3 1-3\n", 3, "Wrong: 1 fault.", "cycle", Ints({ 1, 2, 3 }),
            { Ints({ 1, 2 }), Ints({ 2, 3 }), Ints({ 1, 3 }) } },
        { "task 2, the list", "2", kPath3, "1 3\n2\n", 0, "Correct.", "", {}, {} },
        { "task 2, one support of two", "2", kPath3, "2\n", 3, "Wrong: 1 fault.", "missing", Ints({ 1, 3 }), {} },
        { "task 2, an edge left uncovered", "2", kPath3, "1 3\n2\n3\n", 3, "Wrong: 1 fault.", "uncovered-edge", {},
            { Ints({ 1, 2 }) } },
        // A lone vertex with a loop: only it covers the loop, so {1} is the one minimal support.
        { "task 2, a loop's vertex", "2", "1\n1\n", "1\n", 0, "Correct.", "", {}, {} },
        { "task 2, nothing for a loop", "2", "1\n1\n", "", 3, "Wrong: 1 fault.", "missing", Ints({ 1 }), {} },
        { "task 2, a loop left uncovered", "2", "3\n1 1 0\n1 0 1\n0 1 0\n", "1 2\n1 3\n2\n", 3, "Wrong: 1 fault.",
            "uncovered-edge", {}, { Ints({ 1, 1 }) } },
        { "task 3, a largest matching", "3", kBipartite2x2, "1-4 2-3\n", 0, "Correct.", "", {}, {} },
        { "task 3, the greedy pair alone", "3", kBipartite2x2, "1-3\n", 3, "Wrong: 1 fault.", "not-largest",
            Ints({ 2, 3, 1, 4 }), { Ints({ 2, 3 }), Ints({ 1, 3 }), Ints({ 1, 4 }) } },
        { "task 4, the joint", "4", kPath3, "2\n", 0, "Correct.", "", {}, {} },
        { "task 4, an end listed", "4", kPath3, "1 2\n", 3, "Wrong: 1 fault.", "not-a-joint", Ints({ 1 }), {} },
        { "task 4, none listed", "4", kPath3, "", 3, "Wrong: 1 fault.", "missing", Ints({ 2 }), {} },
        { "unreadable", "1", kTriangle, "1-x\n", 3,
            "Cannot read the answer: line 1, column 3: 'x' is not a whole number", "cannot-read", {}, {} },
        { "outside the graph", "4", kPath3, "2 7\n", 3, "Cannot read the answer: line 1, column 3: ", "cannot-read", {},
            {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const std::string graph = folder.Write("g.txt", c.graph);
        const std::string answer = folder.Write("answer.txt", c.answer);

        const auto text = RunCli({ "--task", c.task, graph, "--check", answer });
        EXPECT_EQ(text.ExitStatus, c.status) << text.Err;
        EXPECT_EQ(text.Err, "");
        EXPECT_EQ(text.Out.substr(0, c.firstLine.size()), c.firstLine);
        if (!c.kind.empty() && c.kind != "cannot-read") {
            EXPECT_EQ(text.Out.find("\n" + c.kind + ": "), c.firstLine.size()) << text.Out;
        }

        const auto json = RunCli({ "--task", c.task, graph, "--check", answer, "--json", "--no-run" });
        EXPECT_EQ(json.ExitStatus, c.status) << json.Err;
        const QJsonObject document = ParseDocument(json.Out);
        EXPECT_EQ(document["task"].toInt(), std::stoi(c.task));
        EXPECT_EQ(document["correct"].toBool(), c.status == 0);
        EXPECT_EQ(document["schema"].toString(), "korvane/1");
        EXPECT_EQ(document["fraction"].toDouble(-1), c.status == 0 ? 1.0 : 0.0);
        EXPECT_EQ(document["graph_hash"].toString().size(), 16);
        EXPECT_TRUE(document["notes"].isArray());
        const QJsonArray faults = document["faults"].toArray();
        if (c.kind.empty()) {
            EXPECT_TRUE(faults.isEmpty());
            continue;
        }
        ASSERT_EQ(faults.size(), 1);
        const QJsonObject fault = faults[0].toObject();
        EXPECT_EQ(fault["kind"].toString().toStdString(), c.kind);
        EXPECT_EQ(fault["vertices"].toArray(), c.vertices);
        EXPECT_EQ(fault["edges"].toArray(), c.edges);
        EXPECT_FALSE(fault["text"].toString().isEmpty());
    }
}

TEST(CliCheck, AWrongAnswerThatAMisconceptionGivesIsNamed)
{
    TempFolder folder;
    // A triangle with a tail: 3 is the one joint, while 1, 2 and 3 have degree 2 or more.
    const std::string graph = folder.Write("g.txt", "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n");
    const std::string answer = folder.Write("a.txt", "1 2 3\n");
    const auto text = RunCli({ "--task", "4", graph, "--no-run", "--check", answer });
    EXPECT_EQ(text.ExitStatus, 3);
    const std::string pattern = "Pattern: Your answer follows the rule \"degree 2 or more means a joint\": a vertex is "
                                "a joint only when removing it leaves more components.\n";
    ASSERT_GE(text.Out.size(), pattern.size());
    EXPECT_EQ(text.Out.substr(text.Out.size() - pattern.size()), pattern);
    const QJsonObject document
        = ParseDocument(RunCli({ "--task", "4", graph, "--no-run", "--check", answer, "--json" }).Out);
    EXPECT_EQ(document["pattern"]["code"].toString(), "degree-two-joint");
    // A wrong answer no misconception gives, and a right one, have none.
    for (const char* other : { "1\n", "3\n" }) {
        const std::string file = folder.Write("b.txt", other);
        EXPECT_EQ(
            RunCli({ "--task", "4", graph, "--no-run", "--check", file }).Out.find("Pattern:"), std::string::npos);
        EXPECT_TRUE(
            ParseDocument(RunCli({ "--task", "4", graph, "--no-run", "--check", file, "--json" }).Out)["pattern"]
                .isNull());
    }
}

TEST(CliCheck, AnAnswerFromStandardInputIsCheckedAsFromAFile)
{
    TempFolder folder;
    folder.Write("g.txt", kTriangle);
    const auto right
        = RunShell("cd '" + folder.Path() + "' && printf '1-2\\n2-3\\n' | \"$CLI\" --task 1 g.txt --check -");
    EXPECT_EQ(right.ExitStatus, 0) << right.Err;
    EXPECT_EQ(right.Out, "Correct.\n");
    const auto wrong
        = RunShell("cd '" + folder.Path() + "' && printf '1-3' | \"$CLI\" --check - --task 1 g.txt --json");
    EXPECT_EQ(wrong.ExitStatus, 3) << wrong.Err;
    EXPECT_EQ(ParseDocument(wrong.Out)["faults"].toArray().first()["kind"].toString(), "not-spanning");
}

// A teacher's loop must not pass a one-line answer: on the 6-cycle a single support is wrong unless
// the one support is asked for by name.
TEST(CliCheck, ATaskTwoAnswerIsTheWholeListUnlessOneSupportIsAskedFor)
{
    TempFolder folder;
    folder.Write("c6.txt", "6\n0 1 0 0 0 1\n1 0 1 0 0 0\n0 1 0 1 0 0\n0 0 1 0 1 0\n0 0 0 1 0 1\n1 0 0 0 1 0\n");
    const std::string cd = "cd '" + folder.Path() + "' && ";
    const auto list = RunShell(cd + "printf '1 3 5\\n' | \"$CLI\" --task 2 c6.txt --no-run --check -");
    EXPECT_EQ(list.ExitStatus, 3) << list.Err;
    EXPECT_EQ(list.Out,
        "Wrong: 1 fault.\nmissing: 4 of the 5 minimal supports are missing; the first in the report's order are "
        "{1, 2, 4, 5}, {1, 3, 4, 6} and {2, 3, 5, 6}.\n");
    const auto one = RunShell(cd + "printf '1 3 5\\n' | \"$CLI\" --task 2 c6.txt --no-run --check - --check-support");
    EXPECT_EQ(one.ExitStatus, 0) << one.Err;
    EXPECT_EQ(one.Out, "Correct.\n");
    const auto two
        = RunShell(cd + "printf '1 3 5\\n2 4 6\\n' | \"$CLI\" --task 2 c6.txt --no-run --check - --check-support");
    EXPECT_EQ(two.ExitStatus, 3) << two.Err;
    EXPECT_EQ(two.Out,
        "Cannot read the answer: line 2, column 1: one support is checked at a time, and this is a second line; "
        "check the whole list instead.\n");
    // A project file's task is known only once it is open.
    const auto project
        = RunCli({ "--task", "1", folder.Write("t.txt", kTriangle), "--save-project", folder.File("t.kvp") });
    ASSERT_EQ(project.ExitStatus, 0) << project.Err;
    const auto refused
        = RunCli({ "--project", folder.File("t.kvp"), "--check", folder.Write("a.txt", "1\n"), "--check-support" });
    EXPECT_EQ(refused.ExitStatus, 2);
    EXPECT_NE(refused.Err.find("--check-support checks one minimal support of Task 2; task 1 has no supports"),
        std::string::npos)
        << refused.Err;
}

TEST(CliCheck, TheVerdictTakesStandardOutputWhileTheSavesStillHappen)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    const std::string answer = folder.Write("a.txt", "1-3 2-3\n");
    const auto result = RunCli({ "--task", "1", graph, "--check", answer, "--report", folder.File("r.txt"), "--image",
        folder.File("p.bmp"), "--save-project", folder.File("p.kvp") });
    EXPECT_EQ(result.ExitStatus, 3);
    EXPECT_EQ(result.Out.substr(0, 16), "Wrong: 1 fault.\n");
    EXPECT_NE(ReadFile(folder.File("r.txt")).find("5. Result:"), std::string::npos);
    EXPECT_TRUE(FileExists(folder.File("p.bmp")));
    // The project file holds the input unchanged by the check.
    const auto reopened = RunCli({ "--project", folder.File("p.kvp"), "--check", answer });
    EXPECT_EQ(reopened.Out, result.Out);
}

// A check works the task's own answer out itself; the cap's notice still comes once, whether the
// answer was read, could not be read or was one support alone.
TEST(CliCheck, ACheckOnACappedGraphGivesTheCapsNoticeOnce)
{
    TempFolder folder;
    std::string text = "33\n";
    for (int i = 0; i < 33; ++i) {
        for (int j = 0; j < 33; ++j)
            text += i != j && i / 3 == j / 3 ? "1 " : "0 ";
        text += "\n";
    }
    const std::string graph = folder.Write("g.txt", text);
    const std::string notice = "Only the first 65535 minimal supports are listed.\n";
    for (const std::vector<std::string>& extra : { std::vector<std::string> {}, { "--json" }, { "--check-support" } })
        for (const char* answer : { "1 2\n", "1 x\n" }) {
            SCOPED_TRACE(std::string(answer) + (extra.empty() ? "" : extra.front()));
            std::vector<std::string> args { "--task", "2", graph, "--check", folder.Write("a.txt", answer) };
            args.insert(args.end(), extra.begin(), extra.end());
            const auto result = RunCli(args);
            EXPECT_EQ(result.ExitStatus, 3);
            EXPECT_EQ(result.Err, notice);
        }
    const auto below = RunCli({ "--task", "2", folder.Write("k3.txt", "3\n0 1 1\n1 0 1\n1 1 0\n"), "--check",
        folder.Write("b.txt", "1 2\n") });
    EXPECT_EQ(below.ExitStatus, 3);
    EXPECT_EQ(below.Err, "");
}

TEST(CliCheck, AnAnswerOrProjectThatCannotBeReadIsARunTimeError)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    const struct {
        const char* label;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        { "no answer file", { "--task", "1", graph, "--check", folder.File("none.txt") }, "File not found.\n" },
        { "a folder", { "--task", "1", graph, "--check", folder.Path() }, "File access denied.\n" },
        { "no task", { "--project", Fixture("task0_untitled.kvp"), "--check", graph },
            "The project has not been loaded yet!\n" },
        { "no graph", { "--task", "1", folder.File("none.txt"), "--check", graph }, "File not found.\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, c.message);
    }
}

// The loop of the README, word for word but for "$CLI" in place of korvane-cli.
const std::string kReadmeLoop = R"(echo "student,verdict,detail" > results.csv
for f in answers/*.txt; do
    student=$(basename "$f" .txt)
    detail=$("$CLI" --task 1 exercise.txt --no-run --check "$f" 2>&1)
    case $? in
        0) verdict=correct ;;
        3) verdict=wrong ;;
        *) verdict=error ;;
    esac
    detail=$(printf '%s' "$detail" | tr '\n' ' ' | sed 's/"/""/g')
    printf '"%s",%s,"%s"\n' "$student" "$verdict" "$detail" >> results.csv
done
)";

TEST(CliCheck, TheReadmeLoopWritesOneCsvLinePerStudent)
{
    TempFolder folder;
    folder.Write("exercise.txt", kTriangle);
    std::filesystem::create_directory(folder.File("answers"));
    folder.Write("answers/anna.txt", "1-2 2-3\n");
    folder.Write("answers/boris.txt", "# by hand\n1-2\n1-3\n");
    folder.Write("answers/chen.txt", "1 to 2\n");
    std::filesystem::create_directory(folder.File("answers/dora.txt"));

    const auto result = RunShell("cd '" + folder.Path() + "' && " + kReadmeLoop);
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    const std::string csv = ReadFile(folder.File("results.csv"));
    EXPECT_EQ(csv.substr(0, csv.find("\"boris\"")), "student,verdict,detail\n\"anna\",correct,\"Correct.\"\n");
    EXPECT_NE(csv.find("\n\"boris\",wrong,\"Wrong: 1 fault. not-minimal: "), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n\"chen\",wrong,\"Cannot read the answer: line 1, column 3: "), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n\"dora\",error,\"File access denied.\"\n"), std::string::npos) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
}

} // namespace
} // namespace kv::test
