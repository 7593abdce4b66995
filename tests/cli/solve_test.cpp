// One graph file in, the window's report, status line and picture out, for each task.
#include "cli_process.h"

#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
// Two plus two vertices; the greedy first edge 1-3 has to be given up for 1-4 and 2-3.
const std::string kBipartite2x2 = "2 2\n1 1\n1 0\n";

struct TaskCase {
    const char* label;
    std::string task;
    std::string graph;
    std::vector<std::string> report; // after Run, named "Untitled"
    std::string inputStatus;
    std::string resultStatus;
};

std::vector<std::string> Header(const std::string& number, const std::string& definition)
{
    return { "Korvane v.3.8 beta", "1. Project:", "Untitled", "2. Task number:", number, "3. Definition:", definition,
        "4. Input:" };
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<TaskCase>& Tasks()
{
    static const std::vector<TaskCase> cases = {
        { "task 1, triangle", "1", kTriangle,
            Concat(Header("1.9", "Create minimal skeleton tree of graph using the algorithm of Primus"),
                { "0 2 5 ", "2 0 1 ", "5 1 0 ", "5. Result:", "0 2 0 ", "2 0 1 ", "0 1 0 " }),
            "Vertexes: 3; Edges: 3; Weight: 8; ", "Vertexes: 3; Edges: 2; Weight: 3; " },
        { "task 2, path", "2", kPath3,
            Concat(Header("2.1", "Find all minimal supports of graph"),
                { "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:", "1 0 1 ", "0 1 0 " }),
            "Vertexes: 3; Edges: 2; Weight: 2; ", "Vertexes: 2; Edges: 0; Weight: 0; " },
        { "task 3, 2 x 2", "3", kBipartite2x2,
            Concat(Header("3.4", "Find biggest paircombination of graph using the algorithm of Ford&Falcerson"),
                { "1 1 ", "1 0 ", "5. Result:", "0 1 ", "1 0 " }),
            "Vertexes: 4 (2/2); Edges: 3; Weight: 3; ", "Vertexes: 4 (2/2); Edges: 2; Weight: 2; " },
        { "task 4, path", "4", kPath3,
            Concat(Header("4.16", "Find all joints of graph using the algorithm of Quorbel"),
                { "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:", "0 1 0 " }),
            "Vertexes: 3; Edges: 2; Weight: 2; ", "Vertexes: 1; Edges: 0; Weight: 0; " },
    };
    return cases;
}

TEST(CliSolve, EachTaskWritesTheWindowsReportAndStatus)
{
    for (const auto& c : Tasks()) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const std::string graph = folder.Write("graph.txt", c.graph);

        // To a file: the bytes "Save result..." writes; standard output keeps only the status.
        const auto saved = RunCli({ "--task", c.task, graph, "--report", folder.File("r.txt"), "--status" });
        EXPECT_EQ(saved.ExitStatus, 0) << saved.Err;
        EXPECT_EQ(saved.Err, "");
        EXPECT_EQ(ReadFile(folder.File("r.txt")), JoinLines(c.report, "\r\n"));
        EXPECT_EQ(saved.Out, c.resultStatus + "\n");

        // To standard output: the same lines with LF ends, the status line last.
        const auto printed = RunCli({ "--task", c.task, graph, "--status" });
        EXPECT_EQ(printed.ExitStatus, 0) << printed.Err;
        EXPECT_EQ(printed.Out, JoinLines(c.report, "\n") + c.resultStatus + "\n");

        // Without --status the report is all there is.
        EXPECT_EQ(RunCli({ "--task", c.task, graph }).Out, JoinLines(c.report, "\n"));

        // "-" is standard output, with the bytes the file gets; no file named "-" is made.
        const auto piped
            = RunShell("cd '" + folder.Path() + "' && \"$CLI\" --task " + c.task + " graph.txt --report -");
        EXPECT_EQ(piped.ExitStatus, 0) << piped.Err;
        EXPECT_EQ(piped.Out, JoinLines(c.report, "\r\n"));
        EXPECT_FALSE(FileExists(folder.File("-")));
    }
}

TEST(CliSolve, ALoopedVertexIsInEverySupportTheReportLists)
{
    const struct {
        const char* label;
        std::vector<std::string> input;
        std::vector<std::string> supports;
        std::string resultStatus;
    } cases[] = {
        { "a lone vertex with a loop", { "1 " }, { "1 " }, "Vertexes: 1; Edges: 0; Weight: 0; " },
        // The graph of --generate 2 --seed 702 --exercising several-sizes,forced-take,loop: a loop
        // at vertex 4, and 7 minimal supports, each holding 4.
        { "seed 702's looped graph",
            { "0 0 0 0 0 0 8 0 ", "0 0 8 0 4 0 6 0 ", "0 8 0 6 0 0 3 6 ", "0 0 6 5 9 0 2 0 ", "0 4 0 9 0 8 0 7 ",
                "0 0 0 0 8 0 0 5 ", "8 6 3 2 0 0 0 0 ", "0 0 6 0 7 5 0 0 " },
            { "1 1 1 1 1 1 0 0 ", "1 1 1 1 1 0 0 1 ", "1 1 1 1 0 1 0 1 ", "0 1 0 1 1 0 1 1 ", "0 1 0 1 0 1 1 1 ",
                "0 0 1 1 1 1 1 0 ", "0 0 1 1 1 0 1 1 " },
            "Vertexes: 6; Edges: 0; Weight: 0; " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const std::string graph
            = folder.Write("graph.txt", std::to_string(c.input.size()) + "\n" + JoinLines(c.input, "\n"));
        const auto printed = RunCli({ "--task", "2", graph, "--status" });
        EXPECT_EQ(printed.ExitStatus, 0) << printed.Err;
        EXPECT_EQ(printed.Out,
            JoinLines(Concat(Concat(Header("2.1", "Find all minimal supports of graph"), c.input),
                          Concat({ "5. Result:" }, c.supports)),
                "\n")
                + c.resultStatus + "\n");
    }
}

TEST(CliSolve, NoRunKeepsTheInputAndAnEmptyResult)
{
    for (const auto& c : Tasks()) {
        SCOPED_TRACE(c.label);
        TempFolder folder;
        const auto result = RunCli({ "--task", c.task, folder.Write("g.txt", c.graph), "--no-run", "--status" });
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        std::vector<std::string> unsolved(c.report.begin(), c.report.end());
        while (unsolved.back() != "5. Result:")
            unsolved.pop_back();
        EXPECT_EQ(result.Out, JoinLines(unsolved, "\n") + c.inputStatus + "\n");
    }
}

TEST(CliSolve, NameGoesIntoTheReport)
{
    TempFolder folder;
    for (const std::string name : { "Group 3, Ivanova", "", "-platform" }) {
        SCOPED_TRACE(name);
        const auto result = RunCli({ "--task", "1", folder.Write("g.txt", kTriangle), "--name", name });
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Out.substr(0, result.Out.find("2. Task number:")),
            "Korvane v.3.8 beta\n1. Project:\n" + name + "\n");
    }
}

struct ViewCase {
    std::string task;
    std::vector<std::string> options;
    int exitStatus;
    std::string expected; // the status line, or the usage problem
};

TEST(CliSolve, ViewChoosesWhatPictureAndStatusShowAndLeavesTheReport)
{
    const std::string notSolved = "the problem has not been solved yet, so it has no result view";
    const std::vector<ViewCase> cases = {
        { "1", { "--view", "input" }, 0, Tasks()[0].inputStatus },
        { "1", { "--view", "result" }, 0, Tasks()[0].resultStatus },
        { "1", { "--no-run", "--view", "input" }, 0, Tasks()[0].inputStatus },
        { "1", { "--no-run", "--view", "result" }, 2, notSolved },
        { "1", { "--view", "1" }, 2, "task 1 has no support views; --view takes input or result" },
        { "1", { "--no-run", "--view", "2" }, 2, "task 1 has no support views; --view takes input or result" },
        { "2", { "--view", "input" }, 0, Tasks()[1].inputStatus },
        { "2", { "--view", "result" }, 0, Tasks()[1].resultStatus },
        { "2", { "--view", "1" }, 0, Tasks()[1].resultStatus },
        { "2", { "--view", "2" }, 0, "Vertexes: 1; Edges: 0; Weight: 0; " },
        { "2", { "--view", "3" }, 2, "there is no support 3; the graph has 2 minimal supports" },
        { "2", { "--view", "99999999999" }, 2, "there is no support 99999999999; the graph has 2 minimal supports" },
        { "2", { "--no-run", "--view", "1" }, 2, notSolved },
        { "2", { "--no-run", "--view", "result" }, 2, notSolved },
        { "3", { "--view", "input" }, 0, Tasks()[2].inputStatus },
        { "3", { "--view", "result" }, 0, Tasks()[2].resultStatus },
        { "3", { "--no-run", "--view", "result" }, 2, notSolved },
        { "3", { "--view", "2" }, 2, "task 3 has no support views; --view takes input or result" },
        { "4", { "--view", "input" }, 0, Tasks()[3].inputStatus },
        { "4", { "--view", "result" }, 0, Tasks()[3].resultStatus },
        { "4", { "--no-run", "--view", "result" }, 2, notSolved },
    };
    for (const auto& c : cases) {
        const TaskCase& task = Tasks()[std::stoi(c.task) - 1];
        std::vector<std::string> args = { "--task", c.task, "", "--status" };
        args.insert(args.end(), c.options.begin(), c.options.end());
        std::string trace = "task " + c.task;
        for (const auto& o : c.options)
            trace += " " + o;
        SCOPED_TRACE(trace);

        TempFolder folder;
        args[2] = folder.Write("g.txt", task.graph);
        args.insert(args.end(), { "--image", folder.File("i.bmp") });
        const auto result = RunCli(args);
        EXPECT_EQ(result.ExitStatus, c.exitStatus) << result.Err;
        if (c.exitStatus == 0) {
            const bool ran = c.options[0] != "--no-run";
            std::vector<std::string> report = task.report;
            while (!ran && report.back() != "5. Result:")
                report.pop_back();
            EXPECT_EQ(result.Out, JoinLines(report, "\n") + c.expected + "\n");
        } else {
            // A view that does not exist stops the command before anything is written.
            EXPECT_EQ(result.Out, "");
            EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "korvane-cli: " + Sentence(c.expected));
            EXPECT_FALSE(FileExists(folder.File("i.bmp")));
        }
    }
}

TEST(CliSolve, AnEmptyGraphCountsAsSolvedWithoutRun)
{
    TempFolder folder;
    const auto result
        = RunCli({ "--task", "1", folder.Write("empty.txt", ""), "--no-run", "--view", "result", "--status" });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Out.substr(result.Out.rfind("5. Result:")), "5. Result:\nVertexes: 0; Edges: 0; Weight: 0; \n");
}

// Eleven disjoint triangles have 3^11 minimal supports, more than the list holds.
std::string DisjointTriangles(int count)
{
    const int n = 3 * count;
    std::string text = std::to_string(n) + "\n";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            text += (i != j && i / 3 == j / 3) ? "1 " : "0 ";
        text += "\n";
    }
    return text;
}

TEST(CliSolve, ACappedSupportListIsANoticeNotAFailure)
{
    TempFolder folder;
    const std::string report = folder.File("r.txt");
    const auto result = RunCli({ "--task", "2", folder.Write("g.txt", DisjointTriangles(11)), "--report", report,
        "--view", "65535", "--status" });
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_EQ(result.Err, "Only the first 65535 minimal supports are listed.\n");
    // The last support listed exists, and like every support it leaves one vertex of each triangle out.
    EXPECT_EQ(result.Out, "Vertexes: 22; Edges: 0; Weight: 0; \n");
    const std::string text = ReadFile(report);
    const std::size_t results = text.find("5. Result:\r\n");
    ASSERT_NE(results, std::string::npos);
    EXPECT_EQ(std::count(text.begin() + static_cast<std::ptrdiff_t>(results), text.end(), '\n'), 65535 + 1);

    // Below the cap there is no notice.
    const auto ten = RunCli({ "--task", "2", folder.Write("ten.txt", DisjointTriangles(10)), "--report", report });
    EXPECT_EQ(ten.ExitStatus, 0);
    EXPECT_EQ(ten.Err, "");
}

std::uint32_t Le32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, 4);
    return value;
}

QImage ReadImage(const std::string& path, const char* format)
{
    QImage image;
    image.load(QString::fromStdString(path), format);
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(CliSolve, ImageIsThePictureOfTheShownViewAsBmpOrPng)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    auto save = [&](const std::string& name, std::vector<std::string> options) {
        std::vector<std::string> args = { "--task", "1", graph, "--image", folder.File(name) };
        args.insert(args.end(), options.begin(), options.end());
        const auto result = RunCli(args);
        EXPECT_EQ(result.ExitStatus, 0) << name << ": " << result.Err;
        return folder.File(name);
    };
    const std::string result = save("result.bmp", {});
    const std::string input = save("input.bmp", { "--view", "input" });
    const std::string unsolved = save("unsolved.bmp", { "--no-run" });
    const std::string png = save("result.png", {});
    const std::string upperPng = save("result.PNG", {});

    const std::string bmp = ReadFile(result);
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(Le32(bmp, 2), bmp.size());
    EXPECT_EQ(Le32(bmp, 14), 40u); // BITMAPINFOHEADER
    EXPECT_EQ(Le32(bmp, 18), 475u); // width
    EXPECT_EQ(Le32(bmp, 22), 475u); // height, positive: rows bottom first

    const QImage fromBmp = ReadImage(result, "BMP");
    EXPECT_EQ(fromBmp.size(), QSize(475, 475));
    EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
    EXPECT_EQ(ReadFile(upperPng).substr(1, 3), "PNG");
    EXPECT_EQ(ReadImage(png, "PNG"), fromBmp);

    // The view switch redraws the picture: the tree lacks the triangle's heaviest edge.
    EXPECT_NE(ReadFile(input), bmp);
    EXPECT_EQ(ReadFile(input), ReadFile(unsolved));
}

// Counts the elements of each name in an XML document; an unreadable document counts nothing.
std::map<std::string, int> ElementCounts(const std::string& xml, std::string* root = nullptr)
{
    std::map<std::string, int> counts;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (root && root->empty())
                *root = reader.name().toString().toStdString();
            ++counts[reader.name().toString().toStdString()];
        }
    if (reader.hasError())
        return {};
    return counts;
}

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(CliSolve, ImageAsSvgOrTexDrawsTheShownViewAsVectors)
{
    // The tree of the triangle: three vertices, two edges, and with the numbers on, a label each.
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    for (const char* name : { "tree.svg", "tree.SVG", "tree.tex" }) {
        const auto result = RunCli({ "--task", "1", graph, "--image", folder.File(name) });
        ASSERT_EQ(result.ExitStatus, 0) << name << ": " << result.Err;
    }
    const std::string svg = ReadFile(folder.File("tree.svg"));
    EXPECT_EQ(ReadFile(folder.File("tree.SVG")), svg);
    std::string root;
    const auto counts = ElementCounts(svg, &root);
    EXPECT_EQ(root, "svg");
    EXPECT_EQ(counts.count("circle") ? counts.at("circle") : 0, 3);
    EXPECT_EQ(counts.count("line") ? counts.at("line") : 0, 2);

    const std::string tex = ReadFile(folder.File("tree.tex"));
    EXPECT_EQ(Occurrences(tex, "\\begin{tikzpicture}"), 1);
    EXPECT_EQ(tex.substr(tex.size() - std::strlen("\\end{tikzpicture}\n")), "\\end{tikzpicture}\n");
    EXPECT_EQ(Occurrences(tex, "\\node[korvane vertex"), 3);
    EXPECT_EQ(Occurrences(tex, "\\draw[korvane edge"), 2);
}

struct ErrorCase {
    const char* label;
    std::vector<std::string> args;
    std::string message;
};

TEST(CliSolve, RunTimeErrorsExitOneWithTheErrorBoxText)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    const ErrorCase cases[] = {
        { "missing graph", { "--task", "1", folder.File("absent.txt") }, "File not found.\n" },
        { "missing folder", { "--task", "2", folder.File("absent/g.txt") }, "Invalid filename.\n" },
        { "folder as graph", { "--task", "4", folder.Path() }, "File access denied.\n" },
        { "bad token", { "--task", "1", Fixture("bad_token.txt") }, "Invalid numeric input.\n" },
        { "too many vertices", { "--task", "4", Fixture("too_many_vertices.txt") },
            "The graph has 200 vertices; at most 100 are allowed.\n" },
        { "too many in the parts", { "--task", "3", Fixture("bipartite_too_many.txt") },
            "The graph has 101 vertices; at most 100 are allowed.\n" },
        { "report into a missing folder", { "--task", "1", graph, "--report", folder.File("no/r.txt") },
            "Invalid filename.\n" },
        { "image into a missing folder", { "--task", "1", graph, "--image", folder.File("no/i.bmp") },
            "Invalid filename.\n" },
        { "png into a missing folder", { "--task", "1", graph, "--image", folder.File("no/i.png") },
            "Invalid filename.\n" },
        { "missing project", { "--project", folder.File("absent.kvp") }, "File not found.\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 1);
        EXPECT_EQ(result.Err, c.message);
        EXPECT_EQ(result.Out, "");
    }
}

TEST(CliSolve, SavesGoToADeviceOrAPipeAsTheyStand)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    const auto result = RunCli({ "--task", "1", graph, "--report", "/dev/null", "--image", "/dev/null",
        "--save-project", "/dev/null", "--status" });
    EXPECT_EQ(result.ExitStatus, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_NE(result.Out, "");
}

TEST(CliSolve, NothingIsWrittenAfterAFailedSave)
{
    TempFolder folder;
    const auto result = RunCli({ "--task", "1", folder.Write("g.txt", kTriangle), "--report", folder.File("no/r.txt"),
        "--image", folder.File("i.bmp"), "--save-project", folder.File("p.kvp"), "--status" });
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Err, "Invalid filename.\n");
    EXPECT_EQ(result.Out, "");
    EXPECT_FALSE(FileExists(folder.File("i.bmp")));
    EXPECT_FALSE(FileExists(folder.File("p.kvp")));
}

TEST(CliSolve, OptionsComeInAnyOrderAroundTheGraph)
{
    TempFolder folder;
    const std::string graph = folder.Write("tri.txt", kTriangle);
    // A file whose name begins with -- is reached by a path or after a lone --.
    const std::string dashed = folder.Write("--tri.txt", kTriangle);
    const auto expected = RunCli({ "--task", "1", graph, "--no-run", "--status" });
    ASSERT_EQ(expected.ExitStatus, 0) << expected.Err;
    const std::vector<std::vector<std::string>> orders = {
        { "--task", "1", "--no-run", graph, "--status" },
        { "--no-run", "--status", "--task", "1", graph },
        { graph, "--status", "--task", "1", "--no-run" },
        { "--task", "1", "--no-run", "--status", "--", graph },
        { "--task", "1", "--no-run", "--status", dashed },
    };
    for (const auto& args : orders) {
        const auto result = RunCli(args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Out, expected.Out) << args.front() << " ... " << args.back();
    }
    const auto afterDashes = RunShell("cd '" + folder.Path() + "' && \"$CLI\" --task 1 --no-run --status -- --tri.txt");
    EXPECT_EQ(afterDashes.ExitStatus, 0) << afterDashes.Err;
    EXPECT_EQ(afterDashes.Out, expected.Out);
}

TEST(CliSolve, APlatformTheEnvironmentNamesButCannotStartIsNotUsed)
{
    TempFolder folder;
    const std::string graph = folder.Write("tri.txt", kTriangle);
    const auto expected = RunCli({ "--task", "1", graph, "--status", "--image", folder.File("expected.png") });
    ASSERT_EQ(expected.ExitStatus, 0) << expected.Err;
    // As from ssh or cron, where a desktop session exported its platform but there is no display.
    for (const std::string platform : { "xcb", "wayland", "no-such-platform" }) {
        const auto result = RunShell("QT_QPA_PLATFORM=" + platform + " \"$CLI\" --task 1 '" + graph
            + "' --status --image '" + folder.File(platform + ".png") + "'");
        EXPECT_EQ(result.ExitStatus, 0) << platform << ": " << result.Err;
        EXPECT_EQ(result.Err, "") << platform;
        EXPECT_EQ(result.Out, expected.Out) << platform;
        EXPECT_EQ(ReadFile(folder.File(platform + ".png")), ReadFile(folder.File("expected.png"))) << platform;
    }
}

} // namespace
} // namespace kv::test
