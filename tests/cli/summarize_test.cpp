// --summarize: a class's saved sessions and checked answers as one table for the teacher.
#include "cli_process.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
const std::string kBipartite2x2 = "2 2\n1 1\n1 0\n";
const std::string kCsvHeader
    = "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date";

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

// A document korvane-cli writes with --json for `input` (its lines joined with LF) on the graph
// file `graph` of the folder, read back as an object to be edited.
QJsonObject CompanionDocument(const TempFolder& work, const std::vector<std::string>& args, const std::string& input)
{
    work.Write("input.txt", input);
    std::string command = "cd '" + work.Path() + "' && \"$CLI\"";
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    const ProcessResult result = RunShell(command + " --no-run --json < input.txt");
    EXPECT_NE(result.ExitStatus, 1) << result.Err;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.Out)).object();
}

std::string Bytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// The CSV's rows after the header, as student -> the row's last field.
std::map<std::string, std::string> LastFields(const std::string& csv)
{
    std::map<std::string, std::string> fields;
    std::size_t start = csv.find("\r\n") + 2;
    while (start < csv.size()) {
        const std::size_t end = csv.find("\r\n", start);
        const std::string line = csv.substr(start, end - start);
        fields[line.substr(0, line.find(','))] = line.substr(line.rfind(',') + 1);
        start = end + 2;
    }
    return fields;
}

TEST(CliSummarizeVerify, ATamperedScoreMovesGraphOrAnswerIsFlaggedWithItsFirstReason)
{
    TempFolder work;
    work.Write("triangle.txt", kTriangle);
    // A star of 30 vertices: its second support, 2..30, is a move longer than a quoted line.
    std::string star = "30\n";
    for (int i = 1; i <= 30; ++i) {
        for (int j = 1; j <= 30; ++j)
            star += (i != j && (i == 1 || j == 1)) ? "1 " : "0 ";
        star += "\n";
    }
    work.Write("star.txt", star);
    std::string wide = "{1}\n{";
    for (int v = 2; v <= 30; ++v)
        wide += std::to_string(v) + (v < 30 ? ", " : "}\n");
    const QJsonObject practice
        = CompanionDocument(work, { "--task", "1", "triangle.txt", "--practice", "-" }, "1-3\n1-2\n2-3\n");
    const QJsonObject supports = CompanionDocument(
        work, { "--task", "2", "star.txt", "--practice", "-", "--practice-supports" }, wide + "none\n");
    const QJsonObject wrong = CompanionDocument(work, { "--task", "1", "triangle.txt", "--check", "-" }, "1-3\n");
    const QJsonObject right = CompanionDocument(work, { "--task", "1", "triangle.txt", "--check", "-" }, "1-2 2-3\n");
    ASSERT_EQ(practice["right_first_time"].toInt(), 1);
    ASSERT_TRUE(supports["finished"].toBool());
    ASSERT_GT(supports["moves"].toArray()[1].toObject()["move"].toString().size(), 60);

    using Edit = std::function<void(QJsonObject&)>;
    const auto setMove = [](QJsonObject& d, const char* key, const QJsonValue& value) {
        QJsonArray moves = d["moves"].toArray();
        QJsonObject first = moves[0].toObject();
        first[key] = value;
        moves[0] = first;
        d["moves"] = moves;
    };
    const struct {
        std::string student;
        const QJsonObject* from;
        Edit edit;
        std::string verified;
    } cases[] = {
        { "as-played", &practice, [](QJsonObject&) {}, "yes" },
        { "long-support", &supports, [](QJsonObject&) {}, "yes" },
        { "score-raised", &practice, [](QJsonObject& d) { d["right_first_time"] = 2; }, "score" },
        { "move-mended", &practice, [&](QJsonObject& d) { setMove(d, "move", "1-2"); }, "moves" },
        { "move-marked-right", &practice,
            [&](QJsonObject& d) {
                setMove(d, "correct", true);
                d["right_first_time"] = 2;
            },
            "moves" },
        { "unfinished", &practice, [](QJsonObject& d) { d["finished"] = false; }, "finished" },
        { "pattern-named", &practice,
            [](QJsonObject& d) {
                d["pattern"] = QJsonObject { { "code", "kruskal-order" }, { "text", "x" } };
            },
            "pattern" },
        { "graph-edited", &practice,
            [](QJsonObject& d) { d["graph"] = d["graph"].toString().replace("0 2 5", "0 2 6"); }, "graph" },
        { "hash-edited", &practice, [](QJsonObject& d) { d["graph_hash"] = "0123456789abcdef"; }, "graph" },
        { "no-graph-kept", &practice, [](QJsonObject& d) { d.remove("graph"); }, "no-graph" },
        { "checked-right", &right, [](QJsonObject&) {}, "yes" },
        { "checked-wrong", &wrong, [](QJsonObject&) {}, "yes" },
        { "check-raised", &wrong,
            [](QJsonObject& d) {
                d["correct"] = true;
                d["fraction"] = 1;
                d["faults"] = QJsonArray {};
            },
            "score" },
        { "answer-swapped", &right, [](QJsonObject& d) { d["answer"] = "1-3\n"; }, "score" },
        { "no-answer-kept", &right, [](QJsonObject& d) { d.remove("answer"); }, "no-answer" },
    };
    TempFolder folder;
    for (const auto& c : cases) {
        QJsonObject document = *c.from;
        c.edit(document);
        document["student"] = QString::fromStdString(c.student);
        folder.Write(c.student + ".json", Bytes(document));
    }
    const ProcessResult result = RunCli({ "--summarize", "--verify", folder.Path() });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out.substr(0, result.Out.find("\r\n")), kCsvHeader + ",verified");
    const std::map<std::string, std::string> verified = LastFields(result.Out);
    for (const auto& c : cases)
        EXPECT_EQ(verified.count(c.student) ? verified.at(c.student) : "(no row)", c.verified) << c.student;

    // Without --verify the table is as it always was.
    const ProcessResult plain = RunCli({ "--summarize", folder.Path() });
    EXPECT_EQ(plain.Out.substr(0, plain.Out.find("\r\n")), kCsvHeader);
}

TEST(CliSummarizeVerify, ASeededSessionsGraphIsDrawnAgainFromItsSeedAndOptions)
{
    TempFolder work;
    const ProcessResult drawn
        = RunCli({ "--generate", "1", "--seed", "5", "--vertices", "5", "--output", work.File("exercise.txt") });
    ASSERT_EQ(drawn.ExitStatus, 0) << drawn.Err;
    QJsonObject session = CompanionDocument(work, { "--task", "1", "exercise.txt", "--practice", "-" }, "1-2\n");
    session["seed"] = "5";
    session["shown"] = 0;
    session["student"] = "Gina";
    session["date"] = "2026-12-21T09:00:00Z";
    const QJsonObject options { { "vertices", 5 }, { "first_part", 4 }, { "second_part", 4 }, { "density", 0.4 },
        { "weights", QJsonArray { 1, 9 } }, { "properties", QJsonArray {} } };
    const struct {
        std::string name;
        std::function<void(QJsonObject&)> edit;
        std::string verified;
    } cases[] = {
        { "drawn", [&](QJsonObject& d) { d["exercise"] = options; }, "yes" },
        { "other-seed",
            [&](QJsonObject& d) {
                d["exercise"] = options;
                d["seed"] = "6";
            },
            "exercise" },
        { "other-size",
            [&](QJsonObject& d) {
                QJsonObject bigger = options;
                bigger["vertices"] = 6;
                d["exercise"] = bigger;
            },
            "exercise" },
        // A session saved before the options were kept names its seed, which nothing bears out.
        { "seed-alone", [](QJsonObject&) {}, "no-exercise" },
    };
    TempFolder folder;
    for (const auto& c : cases) {
        QJsonObject document = session;
        c.edit(document);
        document["student"] = QString::fromStdString(c.name);
        folder.Write(c.name + ".json", Bytes(document));
    }
    const ProcessResult result = RunCli({ "--summarize", "--verify", folder.Path() });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::map<std::string, std::string> verified = LastFields(result.Out);
    for (const auto& c : cases)
        EXPECT_EQ(verified.count(c.name) ? verified.at(c.name) : "(no row)", c.verified) << c.name;
}

TEST(CliSummarize, TheSameDocumentTwiceCountsOnceAndBrokenLinksAreNamed)
{
    TempFolder work;
    const std::string anna = Session("Anna", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z");
    const std::string a = work.File("a");
    const std::string b = work.File("b");
    std::filesystem::create_directories(a);
    std::filesystem::create_directories(b);
    work.Write("a/anna.json", anna);
    // The same bytes elsewhere, under another name: Anna's document still.
    work.Write("b/anna_copy.json", anna);
    // The same bytes with no name of their own are two students' documents.
    const std::string unnamed = Session("", 1, "steps", 1, 2, 0, true, "7", "2026-12-21T09:00:00Z");
    work.Write("a/boris.json", unnamed);
    work.Write("a/carl.json", unnamed);
    std::filesystem::create_symlink(a + "/nowhere.json", a + "/dangling.json");
    std::filesystem::create_symlink(a + "/loop.json", a + "/loop.json");
    std::filesystem::create_symlink(a + "/anna.json", a + "/link_to_anna.json");

    const ProcessResult result = RunCli({ "--summarize", a, a, a + "/anna.json", b, "--json" });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(result.Out)).object();
    EXPECT_EQ(document["read"].toInt(), 3) << result.Out;
    const QJsonArray rows = document["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]["student"].toString(), "Anna");
    EXPECT_EQ(rows[0]["attempts"].toInt(), 1);
    EXPECT_EQ(rows[1]["student"].toString(), "boris");
    EXPECT_EQ(rows[2]["student"].toString(), "carl");
    const QJsonArray unreadable = document["unreadable"].toArray();
    ASSERT_EQ(unreadable.size(), 4) << result.Err;
    EXPECT_EQ(unreadable[0]["file"].toString().toStdString(), a + "/dangling.json");
    EXPECT_EQ(unreadable[0]["reason"].toString(), "File not found.");
    EXPECT_EQ(unreadable[1]["file"].toString().toStdString(), a + "/loop.json");
    EXPECT_NE(result.Err.find(b + "/anna_copy.json: the same document as " + a + "/anna.json; counted once.\n"),
        std::string::npos)
        << result.Err;
    EXPECT_NE(result.Err.find("4 of 7 files could not be read.\n"), std::string::npos) << result.Err;
}

TEST(CliSummarize, NamesThatAreNotUtf8AndControlCharactersAreWrittenVisibly)
{
    TempFolder folder;
    const std::string document = Session("", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z");
    folder.Write("\xff.json", document);
    folder.Write("\xfe.json", document);
    // Escaped in JSON, a NUL, an ESC and a line break are the student's name; raw, no JSON.
    std::string escaped = Session("x", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z");
    escaped.replace(escaped.find("\"student\":\"x\""), 13, "\"student\":\"a\\u0000b\\u001b[2Jc\\nd\"");
    folder.Write("escaped.json", escaped);
    const struct {
        std::string name;
        std::string from, to;
    } raw[] = {
        { "raw_nul.json", "\"x\"", std::string("\"a\0b\"", 5) },
        { "raw_esc.json", "\"x\"", "\"a\x1b[2Jb\"" },
        { "raw_line.json", "\"x\"", "\"a\nb\"" },
        { "nul_after.json", "}\n", std::string("}\0garbage", 9) },
    };
    for (const auto& r : raw) {
        std::string bytes = Session("x", 1, "steps", 2, 2, 0, true, "7", "2026-12-21T09:00:00Z");
        bytes.replace(bytes.rfind(r.from), r.from.size(), r.to);
        folder.Write(r.name, bytes);
    }

    const ProcessResult result = RunCli({ "--summarize", folder.Path() });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_NE(result.Out.find("\r\n\\xfe,1,"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\r\n\\xff,1,"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\r\na\\x00b\\x1b[2Jc\\nd,1,"), std::string::npos) << result.Out;
    EXPECT_TRUE(QString::fromUtf8(result.Out).toUtf8().toStdString() == result.Out) << "not UTF-8";
    EXPECT_EQ(result.Out.find('\0'), std::string::npos);
    EXPECT_EQ(result.Out.find('\x1b'), std::string::npos);
    for (const auto& r : raw)
        EXPECT_NE(result.Err.find(folder.File(r.name)
                      + ": Not a saved session or a --check --json document: it is not a JSON object.\n"),
            std::string::npos)
            << r.name << "\n"
            << result.Err;
    EXPECT_NE(result.Err.find("4 of 7 files could not be read."), std::string::npos) << result.Err;
}

TEST(CliSummarize, ByTaskAndByPatternSumUpTheClassAndTheMarkIsWrittenOnRequest)
{
    TempFolder work;
    work.Write("triangle.txt", kTriangle);
    TempFolder folder;
    // Fred follows Kruskal's order on his first attempt only; his best attempt names no pattern.
    const std::vector<std::string> practice = { "--task", "1", "triangle.txt", "--practice", "-" };
    const auto write = [&](const std::string& name, const std::string& student, const std::vector<std::string>& args,
                           const std::string& input) {
        QJsonObject document = CompanionDocument(work, args, input);
        document["student"] = QString::fromStdString(student);
        folder.Write(name, Bytes(document));
    };
    write("fred1.json", "Fred", practice, "2-3\n1-2\n2-3\n");
    write("fred2.json", "Fred", practice, "1-2\n2-3\n");
    write("jana.json", "Яна", practice, "2-3\n1-2\n2-3\n");
    write("anna.json", "Anna", { "--task", "1", "triangle.txt", "--check", "-" }, "1-2 2-3\n");
    write("boris.json", "Boris", { "--task", "1", "triangle.txt", "--check", "-" }, "1-3\n");

    const ProcessResult patterns = RunCli({ "--summarize", folder.Path(), "--by", "pattern" });
    EXPECT_EQ(patterns.ExitStatus, 0) << patterns.Err;
    EXPECT_EQ(patterns.Out, "task,pattern,students,attempts\r\n1,kruskal-order,2,2\r\n");
    const ProcessResult means = RunCli({ "--summarize", folder.Path(), "--by", "task", "--bom" });
    EXPECT_EQ(means.Out, "\xEF\xBB\xBFtask,kind,rows,fraction\r\n1,check,2,0.5\r\n1,practice,2,0.75\r\n");
    const ProcessResult rows = RunCli({ "--summarize", folder.Path(), "--bom" });
    EXPECT_EQ(rows.Out.substr(0, 4), "\xEF\xBB\xBFs");
    EXPECT_NE(rows.Out.find("\r\nЯна,1,"), std::string::npos);

    const ProcessResult json = RunCli({ "--summarize", folder.Path(), "--json" });
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    EXPECT_EQ(document["patterns"].toArray(),
        (QJsonArray {
            QJsonObject { { "task", 1 }, { "pattern", "kruskal-order" }, { "students", 2 }, { "attempts", 2 } } }));
    const QJsonArray taskMeans = document["means"].toArray();
    ASSERT_EQ(taskMeans.size(), 2);
    EXPECT_EQ(taskMeans[1]["kind"].toString(), "practice");
    EXPECT_EQ(taskMeans[1]["rows"].toInt(), 2);
    EXPECT_DOUBLE_EQ(taskMeans[1]["fraction"].toDouble(), 0.75);
}

TEST(CliSummarize, NothingReadableStillWritesTheJsonDocument)
{
    TempFolder folder;
    const std::string junk = folder.Write("junk.json", "nonsense");
    const ProcessResult result = RunCli({ "--summarize", "--json", junk });
    EXPECT_EQ(result.ExitStatus, 1);
    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(result.Out)).object();
    EXPECT_EQ(document["read"].toInt(-1), 0) << result.Out;
    EXPECT_EQ(document["rows"].toArray().size(), 0);
    ASSERT_EQ(document["unreadable"].toArray().size(), 1);
    EXPECT_EQ(document["unreadable"][0]["file"].toString().toStdString(), junk);
}

TEST(CliSummarize, AUsageErrorHintsAtTheSummarysOwnOptions)
{
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        { { "--summarize", "a.json", "--by", "student" }, "--by takes task, pattern or mastery, not 'student'" },
        { { "--summarize", "a.json", "--by" }, "option --by needs an argument" },
        { { "--summarize", "a.json", "--json", "--bom" }, "--bom goes with the CSV table, not with --json" },
        { { "--summarize", "a.json", "--json", "--by", "task" }, "--by goes with the CSV table, not with --json" },
        { { "--summarize", "a.json", "--verify", "--verify" }, "option --verify given twice" },
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err,
            "korvane-cli: " + Sentence(c.problem)
                + "\nusage: korvane-cli --summarize FILE...|DIR [--json | --html FILE|-] [--by task|pattern|mastery] "
                  "[--verify] "
                  "[--bom]; see korvane-cli --help\n");
    }
}

// ---- The HTML page ------------------------------------------------------------------------------

// What the page holds, as an XML reader reads it: every element's name, the text of each table's
// body cells by the table's id, and the bars of the misconceptions' chart.
struct Page {
    std::string Error;
    std::string Language;
    std::set<std::string> Elements;
    std::map<std::string, std::vector<std::vector<std::string>>> Tables;
    int ChartBars = 0;
    std::string Text;
};

Page ReadPage(const std::string& html)
{
    Page page;
    QXmlStreamReader xml(QByteArray::fromStdString(html));
    std::string table;
    bool inBody = false, inCell = false, inChart = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const std::string name = xml.name().toString().toStdString();
        if (xml.isStartElement()) {
            page.Elements.insert(name);
            if (name == "html")
                page.Language = xml.attributes().value("lang").toString().toStdString();
            else if (name == "table")
                table = xml.attributes().value("id").toString().toStdString();
            else if (name == "tbody")
                inBody = true;
            else if (name == "tr" && inBody)
                page.Tables[table].emplace_back();
            else if (name == "td" && inBody) {
                page.Tables[table].back().emplace_back();
                inCell = true;
            } else if (name == "svg" && xml.attributes().value("class") == QLatin1String("chart"))
                inChart = true;
            else if (name == "rect" && inChart)
                ++page.ChartBars;
        } else if (xml.isEndElement()) {
            inBody = inBody && name != "tbody";
            inCell = inCell && name != "td";
            inChart = inChart && name != "svg";
        } else if (xml.isCharacters()) {
            const std::string text = xml.text().toString().toStdString();
            page.Text += text;
            if (inCell)
                page.Tables[table].back().back() += text;
        }
    }
    if (xml.hasError())
        page.Error = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
    return page;
}

std::string Percent(double fraction)
{
    return std::to_string(std::lround(fraction * 100)) + "%";
}

TEST(CliSummarizeHtml, ThePageIsWellFormedAndHoldsTheFiguresOfTheJsonDocument)
{
    ClassFolder folder;
    const ProcessResult json = RunCli({ "--summarize", "--json", folder.Path });
    const ProcessResult html = RunCli({ "--summarize", "--html", "-", folder.Path });
    ASSERT_EQ(html.ExitStatus, 0) << html.Err;
    EXPECT_EQ(html.Err, json.Err);
    const Page page = ReadPage(html.Out);
    ASSERT_EQ(page.Error, "") << html.Out;
    EXPECT_EQ(html.Out.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_EQ(page.Language, "en");
    // Nothing that runs or is fetched: no script, no image, no link, no frame.
    for (const char* element : { "script", "img", "link", "iframe", "object", "embed", "image", "use" })
        EXPECT_EQ(page.Elements.count(element), 0u) << element;
    EXPECT_EQ(html.Out.find("http"), std::string::npos);
    EXPECT_NE(page.Text.find("13 students, 14 documents read; the class's mean score is"), std::string::npos)
        << page.Text;

    const QJsonObject document = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out)).object();
    const auto& means = page.Tables.at("means");
    const QJsonArray jsonMeans = document["means"].toArray();
    ASSERT_EQ(means.size(), std::size_t(jsonMeans.size()));
    for (qsizetype k = 0; k < jsonMeans.size(); ++k) {
        const QJsonObject mean = jsonMeans[k].toObject();
        EXPECT_EQ(means[k][0], "Task " + std::to_string(mean["task"].toInt()));
        EXPECT_EQ(means[k][2], std::to_string(mean["rows"].toInt()));
        EXPECT_EQ(means[k][3], Percent(mean["fraction"].toDouble()));
    }
    EXPECT_EQ(means[0][1], "Checked answer");

    const QJsonArray patterns = document["patterns"].toArray();
    ASSERT_EQ(patterns.size(), 1);
    EXPECT_EQ(page.ChartBars, 1);
    ASSERT_EQ(page.Tables.at("patterns").size(), 1u);
    EXPECT_EQ(page.Tables.at("patterns")[0][1].rfind("kruskal-order", 0), 0u);
    EXPECT_EQ(page.Tables.at("patterns")[0][2], "1");

    // Boris's "1-3" leaves vertex 2 out; Mia's answer is right; Carl's cannot be read. Fred's walk
    // began with an edge away from the tree.
    const auto kinds = [](const QJsonArray& list, const char* times) {
        std::vector<std::vector<std::string>> rows;
        for (const QJsonValue& c : list)
            rows.push_back({ "Task " + std::to_string(c["task"].toInt()), c["kind"].toString().toStdString(),
                std::to_string(c["students"].toInt()), std::to_string(c[times].toInt()) });
        return rows;
    };
    const auto codes = [](std::vector<std::vector<std::string>> rows) {
        // The page names a fault in words before its code.
        for (auto& row : rows)
            row[1] = row[1].substr(row[1].rfind(' ') + 1);
        return rows;
    };
    const auto faults = kinds(document["faults"].toArray(), "answers");
    EXPECT_FALSE(faults.empty());
    EXPECT_EQ(codes(page.Tables.at("faults")), faults);
    const auto moves = kinds(document["wrong_moves"].toArray(), "moves");
    ASSERT_EQ(moves.size(), 1u) << json.Out;
    EXPECT_EQ(moves[0], (std::vector<std::string> { "Task 1", "not-crossing", "1", "1" }));
    EXPECT_EQ(page.Tables.at("moves"), moves);

    const QJsonArray students = document["students"].toArray();
    const auto& lines = page.Tables.at("students");
    ASSERT_EQ(lines.size(), std::size_t(students.size()));
    for (qsizetype k = 0; k < students.size(); ++k) {
        const QJsonObject s = students[k].toObject();
        const std::string of = " of " + std::to_string(s["exercises"].toInt());
        EXPECT_EQ(lines[k],
            (std::vector<std::string> { s["student"].toString().toStdString(), std::to_string(s["exercises"].toInt()),
                std::to_string(s["attempts"].toInt()), Percent(s["best"].toDouble()), Percent(s["fraction"].toDouble()),
                std::to_string(s["finished"].toInt()) + of, std::to_string(s["right_first_time"].toInt()) + of }));
    }
    // Gina's second walk was right throughout; Hugo's is not finished; Fred's had a wrong move.
    const auto line = [&lines](const std::string& student) {
        for (const auto& l : lines)
            if (l[0] == student)
                return l;
        return std::vector<std::string>(7);
    };
    EXPECT_EQ(line("Gina")[2], "2");
    EXPECT_EQ(line("Gina")[6], "1 of 1");
    EXPECT_EQ(line("Smith, \"Hugo\"")[5], "0 of 1");
    EXPECT_EQ(line("fred")[6], "0 of 1");
    EXPECT_EQ(page.Tables.at("rows").size(), std::size_t(document["rows"].toArray().size()));
}

TEST(CliSummarizeHtml, NamesCodesAndFileNamesFromDocumentsNeverBecomeMarkup)
{
    TempFolder work;
    work.Write("triangle.txt", kTriangle);
    const std::string hostile = "<script>alert(1)";
    const std::string folder = work.File("class");
    std::filesystem::create_directories(folder);
    // A checked answer without a name is its file's student.
    WriteDocument(
        work, folder, hostile + ".json", { "--task", "1", "triangle.txt", "--no-run", "--check", "-" }, "1-3\\n");
    std::string session = Session("<img src=x onerror=alert(2)>&amp;\"'", 1, "steps", 1, 2, 0, true, "", "2026");
    session.replace(session.find("\"moves\":[]"), 10,
        "\"pattern\":{\"code\":\"</td><script>alert(3)</script>\",\"text\":\"\"},\"moves\":[]");
    std::ofstream(folder + "/s.json") << session;
    std::ofstream(folder + "/\x1b<b>torn.json") << "{";

    const ProcessResult result = RunCli({ "--summarize", "--html", "-", folder });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const Page page = ReadPage(result.Out);
    ASSERT_EQ(page.Error, "") << result.Out;
    for (const char* element : { "script", "img", "b" })
        EXPECT_EQ(page.Elements.count(element), 0u) << element << "\n" << result.Out;
    const auto& students = page.Tables.at("students");
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0][0], "<img src=x onerror=alert(2)>&amp;\"'");
    EXPECT_EQ(students[1][0], hostile);
    EXPECT_EQ(page.Tables.at("patterns").at(0).at(1), "</td><script>alert(3)</script>");
    EXPECT_NE(page.Text.find("\\x1b<b>torn.json"), std::string::npos) << page.Text;
}

TEST(CliSummarizeHtml, ThePageIsWrittenToItsFileInTheUsersLanguageWithTheVerifiedColumn)
{
    ClassFolder folder;
    const std::string file = folder.work.File("report.html");
    const ProcessResult result = RunCli({ "--lang", "ru", "--summarize", folder.Path, "--verify", "--html", file });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out, "");
    const Page page = ReadPage(ReadFile(file));
    ASSERT_EQ(page.Error, "");
    EXPECT_EQ(page.Language, "ru");
    EXPECT_NE(page.Text.find("Сводка по группе"), std::string::npos);
    EXPECT_EQ(page.Text.find("Mean score"), std::string::npos);
    const auto& students = page.Tables.at("students");
    ASSERT_FALSE(students.empty());
    // The documents korvane-cli wrote keep what verifies them; the sessions written by hand here
    // keep no graph that matches and no moves.
    EXPECT_EQ(students[0].size(), 8u);
    const auto anna = std::find_if(
        students.begin(), students.end(), [](const std::vector<std::string>& line) { return line[0] == "anna"; });
    ASSERT_NE(anna, students.end());
    EXPECT_EQ((*anna)[7], "1 из 1");
    EXPECT_EQ(page.Tables.at("means")[0][0], "Задача 1");

    // A page that cannot be written is said so, and fails.
    const ProcessResult failed = RunCli({ "--summarize", folder.Path, "--html", folder.work.File("no/such.html") });
    EXPECT_EQ(failed.ExitStatus, 1);
    EXPECT_NE(failed.Err.find("no/such.html"), std::string::npos) << failed.Err;
}

TEST(CliSummarizeHtml, ThePageGoesWithNeitherTheJsonDocumentNorTheCsvOptions)
{
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        { { "--summarize", "a.json", "--html", "-", "--json" }, "--html does not go with --json" },
        { { "--summarize", "a.json", "--by", "task", "--html", "r.html" }, "--html does not go with --by" },
        { { "--summarize", "a.json", "--html", "r.html", "--bom" }, "--html does not go with --bom" },
        { { "--summarize", "a.json", "--html" }, "option --html needs an argument" },
        { { "--summarize", "a.json", "--html", "a", "--html", "b" }, "option --html given twice" },
    };
    for (const auto& c : cases) {
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "korvane-cli: " + Sentence(c.problem));
    }
}

} // namespace
} // namespace kv::test
