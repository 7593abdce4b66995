// --summarize: a class's saved sessions and checked answers as one table for the teacher.
#include "cli_process.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
const std::string kBipartite2x2 = "2 2\n1 1\n1 0\n";

// 2026-09-21T14:13:20Z, the date of every document that carries none of its own.
constexpr long kFileTime = 1790000000;

void SetFileTime(const std::string& path)
{
    const utimbuf times { kFileTime, kFileTime };
    ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

// A document korvane-cli writes with --json, kept as `name` in `into`.
void WriteDocument(const TempFolder& work, const std::string& into, const std::string& name,
    const std::vector<std::string>& args, const std::string& input)
{
    std::string command = "cd '" + work.Path() + "' && printf '" + input + "' | \"$CLI\"";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    const std::string path = into + "/" + name;
    const ProcessResult result = RunShell(command + " --json > '" + path + "'");
    ASSERT_NE(result.ExitStatus, 1) << result.Err;
    SetFileTime(path);
}

// A session as the Steps window saves it; only what the summary reads is filled in.
std::string Session(const std::string& student, int task, const std::string& mode, int right, int total, int shown,
    bool finished, const std::string& seed, const std::string& date)
{
    return "{\"schema\":\"korvane/1\",\"task\":" + std::to_string(task) + ",\"mode\":\"" + mode
        + "\",\"score\":\"\",\"right_first_time\":" + std::to_string(right)
        + ",\"total_steps\":" + std::to_string(total) + ",\"shown\":" + std::to_string(shown)
        + ",\"finished\":" + (finished ? "true" : "false") + ",\"next\":" + (finished ? "null" : "\"Pick an edge.\"")
        + ",\"moves\":[],\"graph\":\"3\\r\\n0 2 5\\r\\n2 0 1\\r\\n5 1 0\\r\\n\",\"graph_hash\":\"4fa506d2cb72d786\","
        + "\"seed\":" + (seed.empty() ? "null" : "\"" + seed + "\"") + ",\"date\":\"" + date + "\",\"student\":"
        + QJsonDocument(QJsonArray { QString::fromStdString(student) })
              .toJson(QJsonDocument::Compact)
              .mid(1)
              .chopped(1)
              .toStdString()
        + "}\n";
}

// Twenty files as a teacher collects them: answers checked and moves played with korvane-cli,
// sessions saved in the window (one student twice at one exercise), and files that are not
// documents at all; and a sub-folder and a hidden file, which are not read.
struct ClassFolder {
    TempFolder work;
    std::string Path;

    ClassFolder()
    {
        work.Write("triangle.txt", kTriangle);
        work.Write("path3.txt", kPath3);
        work.Write("bipartite.txt", kBipartite2x2);
        Path = work.File("class");
        std::filesystem::create_directories(Path + "/old");
        std::ofstream(Path + "/old/zoe.json") << "{}";
        std::ofstream(Path + "/.DS_Store") << "Bud1";

        const std::vector<std::string> triangle = { "--task", "1", "triangle.txt", "--no-run" };
        auto with = [](std::vector<std::string> args, const std::string& option) {
            args.push_back(option);
            args.push_back("-");
            return args;
        };
        WriteDocument(work, Path, "anna.json", with(triangle, "--check"), "1-2\\n2-3\\n");
        WriteDocument(work, Path, "boris.json", with(triangle, "--check"), "1-3\\n");
        WriteDocument(work, Path, "carl.json", with(triangle, "--check"), "1-x\\n");
        WriteDocument(work, Path, "dana.json", with({ "--task", "4", "path3.txt", "--no-run" }, "--check"), "2\\n");
        WriteDocument(work, Path, "eva.json", with(triangle, "--practice"), "1-2\\n2-3\\n");
        // Fred's first move follows Kruskal's order, which his document names.
        WriteDocument(work, Path, "fred.json", with(triangle, "--practice"), "2-3\\n1-2\\n2-3\\n");
        WriteDocument(
            work, Path, "kate.json", with({ "--task", "3", "bipartite.txt", "--no-run" }, "--check"), "1-4 2-3\\n");
        WriteDocument(work, Path, "leo.json", with({ "--task", "4", "path3.txt", "--no-run" }, "--practice"),
            "1 not\\n2 joint\\n3 not\\n");
        WriteDocument(work, Path, "mia.json", with(triangle, "--check"), "2-3 1-2\\n");

        auto write = [this](const std::string& name, const std::string& bytes) {
            std::ofstream(Path + "/" + name, std::ios::binary) << bytes;
            SetFileTime(Path + "/" + name);
        };
        write("gina_monday.json", Session("Gina", 1, "steps", 1, 2, 0, true, "2024", "2026-12-21T09:00:00Z"));
        write("gina_tuesday.json", Session("Gina", 1, "steps", 2, 2, 0, true, "2024", "2026-12-22T09:00:00Z"));
        write("hugo.json", Session("Smith, \"Hugo\"", 1, "steps", 1, 2, 0, false, "2024", "2026-12-23T10:30:00Z"));
        write("ivan.json", Session("Ivan", 2, "supports", 2, 3, 1, true, "", "2026-12-24T08:15:00Z"));
        write("jo.json", Session("Jo", 1, "steps", 0, 2, 2, true, "7", "2026-12-24T08:16:00Z"));
        write("junk.txt", "1-2 2-3\n");
        write("empty.json", "");
        write("list.json", "[1, 2]\n");
        write("other.json", "{\"hello\": 1}\n");
        write("task7.json", "{\"task\": 7, \"correct\": true, \"faults\": []}\n");
        write("torn.json", "{\"task\": 1, \"moves\": [\n");
    }
};

TEST(CliSummarize, AFolderOfTwentyMixedFilesGivesOneRowPerStudentAndExercise)
{
    ClassFolder folder;
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path), {}), 22);
    const ProcessResult result = RunCli({ "--summarize", folder.Path });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    const std::string date = "2026-09-21T14:13:20Z";
    EXPECT_EQ(result.Out,
        JoinLines(
            {
                "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date",
                "Gina,1,seed 2024,practice,2,2,2,0,true,1,,2026-12-22T09:00:00Z",
                "Ivan,2,4fa506d2cb72d786,practice-supports,1,2,3,1,true,0.6667,,2026-12-24T08:15:00Z",
                "Jo,1,seed 7,practice,1,0,2,2,true,0,,2026-12-24T08:16:00Z",
                "\"Smith, \"\"Hugo\"\"\",1,seed 2024,practice,1,1,2,0,false,0.5,,2026-12-23T10:30:00Z",
                "anna,1,4fa506d2cb72d786,check,1,1,1,0,true,1,," + date,
                "boris,1,4fa506d2cb72d786,check,1,0,1,0,true,0,," + date,
                "carl,1,4fa506d2cb72d786,check,1,0,1,0,true,0,," + date,
                "dana,4,95dd9cba24d0920a,check,1,1,1,0,true,1,," + date,
                "eva,1,4fa506d2cb72d786,practice,1,2,2,0,true,1,," + date,
                "fred,1,4fa506d2cb72d786,practice,1,1,2,0,true,0.5,kruskal-order," + date,
                "kate,3,22892df3542d10e5,check,1,1,1,0,true,1,," + date,
                "leo,4,95dd9cba24d0920a,practice,1,3,3,0,true,1,," + date,
                "mia,1,4fa506d2cb72d786,check,1,1,1,0,true,1,," + date,
            },
            "\r\n"));
    const std::string p = folder.Path + "/";
    EXPECT_EQ(result.Err,
        JoinLines(
            {
                p + "empty.json: Not a saved session or a --check --json document: it is not a JSON object.",
                p + "junk.txt: Not a saved session or a --check --json document: it is not a JSON object.",
                p + "list.json: Not a saved session or a --check --json document: it is not a JSON object.",
                p + "other.json: Not a checked answer: \"task\" is not 1 to 4.",
                p + "task7.json: Not a checked answer: \"task\" is not 1 to 4.",
                p + "torn.json: Not a saved session or a --check --json document: it is not a JSON object.",
                "6 of 20 files could not be read.",
            },
            "\n"));
}

TEST(CliSummarize, JsonHasTheSameRowsWithTheClassMeanAndTheFilesNotRead)
{
    ClassFolder folder;
    const ProcessResult csv = RunCli({ "--summarize", folder.Path });
    const ProcessResult json = RunCli({ "--json", "--summarize", folder.Path });
    EXPECT_EQ(json.ExitStatus, 0) << json.Err;
    EXPECT_EQ(json.Err, csv.Err);
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    EXPECT_EQ(document["schema"].toString(), "korvane/1");
    EXPECT_EQ(document["read"].toInt(), 14);
    const QJsonArray rows = document["rows"].toArray();
    ASSERT_EQ(rows.size(), 13);
    double sum = 0;
    for (const QJsonValue& row : rows)
        sum += row["fraction"].toDouble();
    EXPECT_DOUBLE_EQ(document["fraction"].toDouble(), sum / 13);
    const QJsonObject hugo = rows[3].toObject();
    EXPECT_EQ(hugo["student"].toString(), "Smith, \"Hugo\"");
    EXPECT_EQ(hugo["exercise"].toString(), "seed 2024");
    EXPECT_EQ(hugo["finished"].toBool(true), false);
    EXPECT_EQ(hugo["fraction"].toDouble(), 0.5);
    EXPECT_TRUE(hugo["pattern"].isNull());
    EXPECT_EQ(rows[0]["attempts"].toInt(), 2);
    EXPECT_EQ(rows[9]["student"].toString(), "fred");
    EXPECT_EQ(rows[9]["pattern"].toString(), "kruskal-order");
    const QJsonArray unreadable = document["unreadable"].toArray();
    ASSERT_EQ(unreadable.size(), 6);
    EXPECT_EQ(unreadable[0]["file"].toString().toStdString(), folder.Path + "/empty.json");
}

TEST(CliSummarize, FilesNamedOneByOneAreReadAndOnlyNothingReadFails)
{
    TempFolder folder;
    folder.Write("g.txt", kTriangle);
    const auto check = RunShell(
        "cd '" + folder.Path() + "' && printf '1-2 2-3' | \"$CLI\" --task 1 g.txt --check - --json > ann.json");
    ASSERT_EQ(check.ExitStatus, 0) << check.Err;
    const std::string junk = folder.Write("junk.json", "nonsense");

    const auto some = RunCli({ "--summarize", folder.File("ann.json"), folder.File("missing.json"), junk });
    EXPECT_EQ(some.ExitStatus, 0);
    EXPECT_NE(some.Out.find("\r\nann,1,"), std::string::npos) << some.Out;
    EXPECT_EQ(some.Err,
        folder.File("missing.json") + ": File not found.\n" + junk
            + ": Not a saved session or a --check --json document: it is not a JSON object.\n"
              "2 of 3 files could not be read.\n");

    const auto none = RunCli({ "--summarize", folder.File("missing.json"), junk });
    EXPECT_EQ(none.ExitStatus, 1);
    EXPECT_EQ(none.Out, "");
    EXPECT_NE(none.Err.find("Nothing to summarise: no file could be read.\n"), std::string::npos) << none.Err;

    std::filesystem::create_directory(folder.File("empty"));
    const auto empty = RunCli({ "--summarize", folder.File("empty") });
    EXPECT_EQ(empty.ExitStatus, 1);
    EXPECT_EQ(empty.Err, "Nothing to summarise: no file was found.\n");
}

TEST(CliSummarize, TakesNoOptionOfAProject)
{
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        { { "--summarize" }, "--summarize needs the files or the folder to summarise" },
        { { "--summarize", "a.json", "--task", "1" },
            "--task does not go with --summarize, which reads saved sessions and checked answers" },
        { { "--summarize", "a.json", "--json", "--json" }, "option --json given twice" },
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "korvane-cli: " + Sentence(c.problem));
    }
}

TEST(CliSummarize, ANameThatASpreadsheetWouldTakeAsAFormulaStaysText)
{
    TempFolder folder;
    folder.Write("eve.json",
        Session("=HYPERLINK(\"http://x\",\"eve\")", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z"));
    folder.Write("ann.json", Session("@ann", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z"));
    const ProcessResult result = RunCli({ "--summarize", folder.Path() });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(result.Out.find("\r\n'@ann,1,"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\r\n\"'=HYPERLINK(\"\"http://x\"\",\"\"eve\"\")\",1,"), std::string::npos) << result.Out;
}

} // namespace
} // namespace kv::test
