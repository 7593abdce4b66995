#include "platform/errors.h"
#include "presentation/CEdit.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <functional>
#include <iterator>

namespace kv::test {
namespace {

using Lines = std::vector<std::string>;

class CEditTest : public ViewsTest {
protected:
    CEdit& Edit() { return Project->Options.Edit; }

    // The report with only the given sections on.
    Lines Report(bool name, bool number, bool definition, bool input, bool result)
    {
        Edit().ShowName = name;
        Edit().ShowNumber = number;
        Edit().ShowDefinition = definition;
        Edit().ShowInput = input;
        Edit().ShowResult = result;
        Edit().Refresh();
        return { Edit().Lines.begin(), Edit().Lines.end() };
    }
    Lines InputAndResult() { return Report(false, false, false, true, true); }
};

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

TEST_F(CEditTest, TriangleAfterRunGivesTheFifteenLineReport)
{
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 2 }, { { 1, 3 }, 5 }, { { 2, 3 }, 1 } });
    Project->FirstTask.Run();
    const Lines expected = {
        "Korvane v.3.8 beta",
        "1. Project:",
        "Untitled",
        "2. Task number:",
        "1.9",
        "3. Definition:",
        "Create minimal skeleton tree of graph using the algorithm of Primus",
        "4. Input:",
        "0 2 5 ",
        "2 0 1 ",
        "5 1 0 ",
        "5. Result:",
        "0 2 0 ",
        "2 0 1 ",
        "0 1 0 ",
    };
    EXPECT_EQ(Edit().Lines, expected);
    EXPECT_EQ(Window.ReportLines, expected);
}

TEST_F(CEditTest, WithoutAProjectTheReportIsTheTwoNotLoadedLines)
{
    const Lines expected = { "Korvane v.3.8 beta", "Project has not been loaded yet..." };
    EXPECT_EQ(Window.ReportLines, expected);
    EXPECT_EQ(Report(false, false, false, false, false), expected);
}

TEST_F(CEditTest, SectionsFollowTheirFlagsInOrder)
{
    Project->TaskNumber = 4;
    Project->Name = "Lab";
    Project->FourthTask.Graph = MakeGraph<CStandartGraph>(2, { { { 1, 2 }, 9 } });
    const std::string head = "Korvane v.3.8 beta";
    const std::string def = "Find all joints of graph using the algorithm of Quorbel";
    struct Case {
        bool name, number, definition, input, result;
        Lines lines;
    };
    const Case cases[] = {
        { 0, 0, 0, 0, 0, { head } },
        { 1, 0, 0, 0, 0, { head, "1. Project:", "Lab" } },
        { 0, 1, 0, 0, 0, { head, "2. Task number:", "4.16" } },
        { 0, 0, 1, 0, 0, { head, "3. Definition:", def } },
        { 0, 0, 0, 1, 0, { head, "4. Input:", "0 9 ", "9 0 " } },
        { 0, 0, 0, 0, 1, { head, "5. Result:" } },
        { 1, 1, 1, 1, 1,
            { head, "1. Project:", "Lab", "2. Task number:", "4.16", "3. Definition:", def, "4. Input:", "0 9 ", "9 0 ",
                "5. Result:" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Report(c.name, c.number, c.definition, c.input, c.result), c.lines);
}

TEST_F(CEditTest, FlagsCountOnlyWhenExactlyOne)
{
    Project->TaskNumber = 1;
    Edit().ShowName = 2;
    Edit().ShowNumber = 255;
    Edit().ShowDefinition = 1;
    Edit().ShowInput = 0;
    Edit().ShowResult = 3;
    Edit().Refresh();
    EXPECT_EQ(Edit().Lines, (Lines { "Korvane v.3.8 beta", "3. Definition:", Project->FirstTask.Definition }));
}

TEST_F(CEditTest, EachTaskListsItsInputAndResultShapes)
{
    struct Case {
        const char* name;
        std::function<void(CProject&)> set;
        Lines lines; // after the input heading, up to the end
    };
    const auto path = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 1 }, { { 2, 3 }, 1 } });
    const Case cases[] = {
        { "task 1 not run",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = path;
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:" } },
        { "task 1 empty graph", [](CProject& p) { p.TaskNumber = 1; }, { "4. Input:", "5. Result:" } },
        { "task 2 not run",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = path;
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:" } },
        { "task 2 supports in order, whatever is shown",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = path;
                p.SecondTask.Supports = { MakeSet(3, { 2 }), MakeSet(3, { 1, 3 }) };
                p.SecondTask.SupportCount = 2;
                p.SecondTask.Current = 2;
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:", "0 1 0 ", "1 0 1 " } },
        { "task 2 lists SupportCount supports",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = path;
                p.SecondTask.Supports = { MakeSet(3, { 2 }), MakeSet(3, { 1, 3 }) };
                p.SecondTask.SupportCount = 1;
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:", "0 1 0 " } },
        { "task 3 two rows of three",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(2, 3, { { { 1, 1 }, 1 }, { { 2, 3 }, 200 } });
            },
            { "4. Input:", "1 0 0 ", "0 0 200 ", "5. Result:" } },
        { "task 3 matching after run",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(2, 3, { { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 2, 1 }, 1 } });
                p.ThirdTask.Matching = MakeBipartite(2, 3, { { { 1, 2 }, 1 }, { { 2, 1 }, 1 } });
                p.ThirdTask.OutputView = 1;
            },
            { "4. Input:", "1 1 0 ", "1 0 0 ", "5. Result:", "0 1 0 ", "1 0 0 " } },
        { "task 4 without joints after run",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph
                    = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 1 }, { { 2, 3 }, 1 }, { { 1, 3 }, 1 } });
                p.FourthTask.Joints = MakeSet(3, {});
                p.FourthTask.OutputView = 1;
            },
            { "4. Input:", "0 1 1 ", "1 0 1 ", "1 1 0 ", "5. Result:", "0 0 0 " } },
        { "task 4 joint of a path",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = path;
                p.FourthTask.Joints = MakeSet(3, { 2 });
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:", "0 1 0 " } },
        { "task 4 not run",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = path;
            },
            { "4. Input:", "0 1 0 ", "1 0 1 ", "0 1 0 ", "5. Result:" } },
    };
    for (const Case& c : cases) {
        CreateProject(InitialProjectName(), &Window, &Window);
        c.set(*Project);
        Lines lines = InputAndResult();
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(CEditTest, OtherTaskNumbersGiveTheHeaderAlone)
{
    Project->TaskNumber = 5;
    EXPECT_EQ(Report(true, true, true, true, true), Lines { "Korvane v.3.8 beta" });
}

TEST_F(CEditTest, EmptyNameGivesAnEmptyLine)
{
    Project->TaskNumber = 2;
    Project->Name = "";
    EXPECT_EQ(Report(true, false, false, false, false), (Lines { "Korvane v.3.8 beta", "1. Project:", "" }));
}

TEST_F(CEditTest, SavedReportEndsEveryLineWithCrLf)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.txt").toStdString();
    Project->TaskNumber = 2;
    Project->Name = "Граф №1";
    Project->SecondTask.Graph = MakeGraph<CStandartGraph>(3, {});
    Project->SecondTask.Supports.assign(300, MakeSet(3, { 1 }));
    Project->SecondTask.SupportCount = 300;
    Edit().Refresh();
    Edit().SaveToFile(path);

    std::string expected;
    for (std::string_view line : Edit().Lines)
        expected += std::string(line) + "\r\n";
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(Edit().Lines.size(), 1u + 2 + 2 + 2 + 4 + 1 + 300);
    // The name is the one text that can leave ASCII; it is written as UTF-8.
    EXPECT_NE(bytes.find("\r\n\xD0\x93\xD1\x80\xD0\xB0\xD1\x84 \xE2\x84\x96"
                         "1\r\n"),
        std::string::npos);
    EXPECT_NE(bytes.find("\r\n1 0 0 \r\n"), std::string::npos);
}

TEST_F(CEditTest, AFailedSaveThrowsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("report.txt").toStdString();
    {
        std::ofstream old(path, std::ios::binary);
        old << "old report\r\n";
    }
    Project->TaskNumber = 2;
    Project->SecondTask.Graph = MakeGraph<CStandartGraph>(20, {});
    Edit().Refresh();
    try {
        const FileSizeLimit limit(100);
        Edit().SaveToFile(path);
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(std::string(e.what()), "I/O error 27");
    }
    EXPECT_EQ(ReadBytes(path), "old report\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "report.txt" });

    const std::string folder = dir.filePath("folder.txt").toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    EXPECT_THROW(Edit().SaveToFile(folder), InOutError);
    try {
        Edit().SaveToFile(dir.filePath("no/such/folder.txt").toStdString());
        ADD_FAILURE() << "no error";
    } catch (const InOutError& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid filename");
    }
}

} // namespace
} // namespace kv::test
