#include "platform/errors.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The lines of a project file without their CR LF ends; line k is at index k - 1.
std::vector<std::string> LinesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::size_t count = std::string::npos)
{
    std::string bytes;
    for (std::size_t k = 0; k < lines.size() && k < count; ++k)
        bytes += lines[k] + "\r\n";
    return bytes;
}

// The lines of a golden project file with some lines replaced (numbered from 1).
std::string Edited(const std::string& golden, std::initializer_list<std::pair<int, std::string>> replacements)
{
    auto lines = LinesOf(ReadBytes(Fixture(golden)));
    for (const auto& [number, text] : replacements)
        lines.at(std::size_t(number - 1)) = text;
    return Joined(lines);
}

// Settings that differ from the initial ones in every stored field, with a colour of each kind:
// a system colour with a name, one without, a plain colour with and one without a name.
void SetCustomSettings(COptions& options)
{
    CImage& image = options.Image;
    image.BackColor = clBtnFace;
    image.ShowVertexes = 0;
    image.VertexRadius = 20;
    image.VertexColor = 0x00123456;
    image.ShowEdges = 1;
    image.EdgeWidth = 4;
    image.EdgeColor = 0x00F0CAA6;
    image.ShowNumbers = 0;
    image.NumberFont.Name = "Arial";
    image.NumberFont.SetSize(10);
    image.NumberFont.Color = clBlack;
    CEdit& edit = options.Edit;
    edit.BackColor = clWindow;
    edit.Font.Name = "Liberation Mono";
    edit.Font.SetSize(14);
    edit.Font.Color = clWindowText;
    edit.ShowName = 1;
    edit.ShowNumber = 0;
    edit.ShowDefinition = 1;
    edit.ShowInput = 0;
    edit.ShowResult = 1;
    CStatus& status = options.Status;
    status.BackColor = 0x80000019;
    status.Font.Name = "Times New Roman";
    status.Font.SetSize(9);
    status.Font.Color = 0x00010203;
    status.ShowVertexes = 0;
    status.ShowEdges = 1;
    status.ShowWeight = 0;
}

void ExpectSameStoredSettings(const COptions& actual, const COptions& expected)
{
    const CImage& a = actual.Image;
    const CImage& e = expected.Image;
    EXPECT_EQ(a.BackColor, e.BackColor);
    EXPECT_EQ(a.ShowVertexes, e.ShowVertexes);
    EXPECT_EQ(a.VertexRadius, e.VertexRadius);
    EXPECT_EQ(a.VertexColor, e.VertexColor);
    EXPECT_EQ(a.ShowEdges, e.ShowEdges);
    EXPECT_EQ(a.EdgeWidth, e.EdgeWidth);
    EXPECT_EQ(a.EdgeColor, e.EdgeColor);
    EXPECT_EQ(a.ShowNumbers, e.ShowNumbers);
    EXPECT_EQ(a.NumberFont, e.NumberFont);
    EXPECT_EQ(actual.Edit.BackColor, expected.Edit.BackColor);
    EXPECT_EQ(actual.Edit.Font, expected.Edit.Font);
    EXPECT_EQ(actual.Edit.ShowName, expected.Edit.ShowName);
    EXPECT_EQ(actual.Edit.ShowNumber, expected.Edit.ShowNumber);
    EXPECT_EQ(actual.Edit.ShowDefinition, expected.Edit.ShowDefinition);
    EXPECT_EQ(actual.Edit.ShowInput, expected.Edit.ShowInput);
    EXPECT_EQ(actual.Edit.ShowResult, expected.Edit.ShowResult);
    EXPECT_EQ(actual.Status.BackColor, expected.Status.BackColor);
    EXPECT_EQ(actual.Status.Font, expected.Status.Font);
    EXPECT_EQ(actual.Status.ShowVertexes, expected.Status.ShowVertexes);
    EXPECT_EQ(actual.Status.ShowEdges, expected.Status.ShowEdges);
    EXPECT_EQ(actual.Status.ShowWeight, expected.Status.ShowWeight);
}

template <typename Graph> std::string GraphBytes(const Graph& graph)
{
    std::string bytes(reinterpret_cast<const char*>(&graph.Matrix), sizeof graph.Matrix);
    bytes.append(reinterpret_cast<const char*>(&graph.Items), sizeof graph.Items);
    bytes += std::to_string(graph.Count) + "/" + std::to_string(graph.EdgeCount) + "/"
        + std::to_string(graph.TotalWeight);
    return bytes;
}

std::string FontText(const FontRecord& f)
{
    return f.Name + "/" + std::to_string(f.Size) + "/" + std::to_string(f.Height) + "/" + std::to_string(f.Color) + "/"
        + std::to_string(f.Charset) + "/" + std::to_string(f.Style);
}

// Everything a load could change: the project, every task, the settings and views, and what the
// window and the Options dialog were last given.
std::string StateOf(const CProject& p, const WindowRecorder& w)
{
    std::string s = p.Name + "|" + std::to_string(p.TaskNumber) + "|";
    s += GraphBytes(p.FirstTask.Graph) + GraphBytes(p.FirstTask.Tree) + std::to_string(p.FirstTask.OutputView);
    s += GraphBytes(p.SecondTask.Graph) + std::to_string(p.SecondTask.Current) + "/"
        + std::to_string(p.SecondTask.Supports.size());
    s += GraphBytes(p.ThirdTask.Graph) + GraphBytes(p.ThirdTask.Matching) + std::to_string(p.ThirdTask.OutputView)
        + std::to_string(p.ThirdTask.Graph.FirstPart) + "/" + std::to_string(p.ThirdTask.Graph.SecondPart);
    s += GraphBytes(p.FourthTask.Graph) + std::to_string(p.FourthTask.Joints.Count)
        + std::to_string(p.FourthTask.OutputView);
    const CImage& i = p.Options.Image;
    for (const unsigned v : { unsigned(i.BackColor), unsigned(i.ShowVertexes), unsigned(i.VertexRadius),
             unsigned(i.VertexColor), unsigned(i.ShowEdges), unsigned(i.EdgeWidth), unsigned(i.EdgeColor),
             unsigned(i.ShowNumbers), unsigned(p.Options.Edit.BackColor), unsigned(p.Options.Edit.ShowName),
             unsigned(p.Options.Edit.ShowNumber), unsigned(p.Options.Edit.ShowDefinition),
             unsigned(p.Options.Edit.ShowInput), unsigned(p.Options.Edit.ShowResult),
             unsigned(p.Options.Status.BackColor), unsigned(p.Options.Status.ShowVertexes),
             unsigned(p.Options.Status.ShowEdges), unsigned(p.Options.Status.ShowWeight) })
        s += std::to_string(v) + ",";
    s += FontText(i.NumberFont) + FontText(p.Options.Edit.Font) + FontText(p.Options.Status.Font);
    s += p.Options.Edit.Lines.Text();
    s += p.Options.Status.Text + "|" + std::to_string(w.PictureCount) + "|" + w.StatusCaption + "|"
        + FontText(w.ReportFont) + std::to_string(w.ReportBackColor) + FontText(w.StatusFont)
        + std::to_string(w.StatusBackColor);
    s += w.ReportLines.Text();
    const OptionsDialogRecord& d = w.Dialog;
    s += std::to_string(d.VertexRadiusEdit) + std::to_string(d.VertexCheckBox) + std::to_string(d.BackColorDialog)
        + FontText(d.ResultFontDialog) + std::to_string(d.InputCheckBox);
    return s;
}

class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-project-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        CreateProject(InitialProjectName(), &window, &window);
    }
    void TearDown() override
    {
        DestroyProject();
        fs::remove_all(dir);
    }

    std::string Path(const std::string& name) const { return (dir / name).string(); }

    std::string Saved()
    {
        Project->SaveProject(Path("saved.kvp"));
        return ReadBytes(Path("saved.kvp"));
    }

    std::string Input(const std::string& name, const std::string& text)
    {
        WriteBytes(Path(name), text);
        return Path(name);
    }

    void Load(const std::string& bytes)
    {
        WriteBytes(Path("edited.kvp"), bytes);
        Project->LoadProject(Path("edited.kvp"));
    }

    static constexpr const char* kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";

    fs::path dir;
    WindowRecorder window;
};

TEST_F(ProjectFileTest, ATask1ProjectIsWrittenLineForLineWithoutItsResult)
{
    Project->NewProject("Lab 1", 1, Input("triangle.txt", kTriangle));
    const std::string golden = ReadBytes(Fixture("task1_triangle.kvp"));
    EXPECT_EQ(Saved(), golden);
    const int pictures = window.PictureCount;
    Project->FirstTask.Run();
    EXPECT_EQ(Saved(), golden) << "the tree is not stored";
    EXPECT_EQ(window.PictureCount, pictures + 1) << "saving draws nothing";
}

TEST_F(ProjectFileTest, TheTotalsOfTheLargestGraphAreWrittenExactly)
{
    std::string text = "100\n";
    for (int i = 1; i <= 100; ++i) {
        for (int j = 1; j <= 100; ++j)
            text += i == j ? "0 " : "255 ";
        text += "\n";
    }
    Project->NewProject("Complete", 2, Input("complete100.txt", text));
    const auto lines = LinesOf(Saved());
    ASSERT_EQ(lines.size(), 29u + 1 + 100 + 2);
    EXPECT_EQ(lines[29], "100");
    EXPECT_EQ(lines[30].size(), 4u * 99 + 2);
    EXPECT_EQ(lines[130], "4950");
    EXPECT_EQ(lines[131], "1262250");
}

TEST_F(ProjectFileTest, ATask3ProjectStoresThePartSizesAndTheUpperRightBlock)
{
    Project->NewProject("Bipartite 2x3", 3, Fixture("bipartite_2x3.txt"));
    SetCustomSettings(Project->Options);
    EXPECT_EQ(Saved(), ReadBytes(Fixture("task3_bipartite_custom_settings.kvp")));
}

TEST_F(ProjectFileTest, AnEmptyProjectIsTwentyNineLines)
{
    const std::string saved = Saved();
    EXPECT_EQ(saved, ReadBytes(Fixture("task0_untitled.kvp")));
    EXPECT_EQ(LinesOf(saved).size(), 29u);
}

TEST_F(ProjectFileTest, ATask3FileRestoresSettingsAndMirrorsTheBlock)
{
    Project->LoadProject(Fixture("task3_bipartite_custom_settings.kvp"));
    EXPECT_EQ(Project->Name, "Bipartite 2x3");
    EXPECT_EQ(Project->TaskNumber, 3);
    COptions expected = Project->Options;
    SetCustomSettings(expected);
    ExpectSameStoredSettings(Project->Options, expected);

    const CSharedGraph& g = Project->ThirdTask.Graph;
    EXPECT_EQ(g.FirstPart, 2);
    EXPECT_EQ(g.SecondPart, 3);
    EXPECT_EQ(g.Count, 5);
    EXPECT_EQ(g.Matrix[1][3], 1);
    EXPECT_EQ(g.Matrix[3][1], 1);
    EXPECT_EQ(g.Matrix[2][5], 4);
    EXPECT_EQ(g.Matrix[5][2], 4);
    EXPECT_EQ(g.EdgeCount, 2);
    EXPECT_EQ(g.TotalWeight, 5u);
    EXPECT_EQ(Project->ThirdTask.OutputView, 0);

    // The dialog shows the settings, an out-of-range radius at its bound; the setting stays.
    EXPECT_EQ(window.Dialog.VertexRadiusEdit, 12);
    EXPECT_EQ(Project->Options.Image.VertexRadius, 20);
    EXPECT_EQ(window.Dialog.BackColorDialog, clBtnFace);
    EXPECT_EQ(window.Dialog.ResultFontDialog.Name, "Liberation Mono");
    EXPECT_EQ(window.ReportBackColor, clWindow);
    EXPECT_EQ(window.StatusFont.Name, "Times New Roman");

    EXPECT_EQ(Saved(), ReadBytes(Fixture("task3_bipartite_custom_settings.kvp")));
}

TEST_F(ProjectFileTest, SaveThenOpenRestoresEverySettingAndTheGraphAndShowsTheInput)
{
    const struct {
        int Task;
        std::string Input;
    } cases[] = {
        { 1, Fixture("merge_or_crlf.txt") },
        { 2, Fixture("row_split_over_lines.txt") },
        { 3, Fixture("bipartite_2x3.txt") },
        { 4, Fixture("low_8_bits.txt") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Task);
        SetCustomSettings(Project->Options);
        Project->NewProject("Round trip", std::uint8_t(c.Task), c.Input);
        const ReportLines inputReport = window.ReportLines;
        const std::string inputStatus = window.StatusCaption;
        const QImage inputPicture = window.Picture;
        const std::string graph = c.Task == 3 ? GraphBytes(Project->ThirdTask.Graph)
            : c.Task == 1                     ? GraphBytes(Project->FirstTask.Graph)
            : c.Task == 2                     ? GraphBytes(Project->SecondTask.Graph)
                                              : GraphBytes(Project->FourthTask.Graph);
        Project->ActiveTask()->Run();
        Project->SaveProject(Path("round.kvp"));
        const COptions settings = Project->Options;

        // Into the solved project itself: the result is gone and the input is shown.
        Project->LoadProject(Path("round.kvp"));
        EXPECT_EQ(Project->FirstTask.Tree.Count, 0);
        EXPECT_EQ(Project->FirstTask.OutputView, 0);
        EXPECT_TRUE(Project->SecondTask.Supports.empty());
        EXPECT_EQ(Project->SecondTask.Current, 0);
        EXPECT_EQ(Project->ThirdTask.Matching.EdgeCount, 0);
        EXPECT_EQ(Project->ThirdTask.OutputView, 0);
        EXPECT_EQ(Project->FourthTask.OutputView, 0);
        EXPECT_EQ(window.ReportLines, inputReport);
        EXPECT_EQ(window.StatusCaption, inputStatus);
        EXPECT_EQ(window.Picture, inputPicture);

        // Into a fresh program.
        DestroyProject();
        WindowRecorder fresh;
        CreateProject(InitialProjectName(), &fresh, &fresh);
        Project->LoadProject(Path("round.kvp"));
        EXPECT_EQ(Project->Name, "Round trip");
        EXPECT_EQ(Project->TaskNumber, c.Task);
        ExpectSameStoredSettings(Project->Options, settings);
        const std::string loaded = c.Task == 3 ? GraphBytes(Project->ThirdTask.Graph)
            : c.Task == 1                      ? GraphBytes(Project->FirstTask.Graph)
            : c.Task == 2                      ? GraphBytes(Project->SecondTask.Graph)
                                               : GraphBytes(Project->FourthTask.Graph);
        EXPECT_EQ(loaded, graph);
        EXPECT_EQ(fresh.ReportLines, inputReport);
        EXPECT_EQ(fresh.StatusCaption, inputStatus);
        EXPECT_EQ(fresh.Picture, inputPicture);
        DestroyProject();
        CreateProject(InitialProjectName(), &window, &window);
    }
}

TEST_F(ProjectFileTest, AFileSavedWithAByteOrderMarkOpensAndUtf16IsNamed)
{
    Load("\xEF\xBB\xBF" + ReadBytes(Fixture("task1_triangle.kvp")));
    EXPECT_EQ(Project->Name, "Lab 1") << "the mark is no part of the name";
    EXPECT_EQ(Project->TaskNumber, 1);
    EXPECT_EQ(Project->FirstTask.Graph.Count, 3);

    try {
        Load(std::string("\xFE\xFF\0L\0a\0b", 8));
        ADD_FAILURE() << "opened";
    } catch (const TextEncodingError& e) {
        EXPECT_STREQ(e.what(), "UTF-16 text: save the file as plain text");
    }
    EXPECT_EQ(Project->Name, "Lab 1") << "the open project stays";
}

TEST_F(ProjectFileTest, ColourLinesTakeNamesInAnyCaseAndIntegerForms)
{
    const struct {
        const char* Line;
        TColor Value;
    } cases[] = {
        { "clNavy", 0x00800000 },
        { "clnavy", 0x00800000 },
        { "CLBTNFACE", clBtnFace },
        { "$00123456", 0x00123456 },
        { "0x00123456", 0x00123456 },
        { "x1f", 0x1F },
        { "8388608", 0x00800000 },
        { "  -1", 0xFFFFFFFF },
        { "$80000019", 0x80000019 },
    };
    for (const auto& c : cases) {
        Load(Edited("task0_untitled.kvp", { { 3, c.Line }, { 13, c.Line }, { 26, c.Line } }));
        EXPECT_EQ(Project->Options.Image.BackColor, c.Value) << c.Line;
        EXPECT_EQ(Project->Options.Image.NumberFont.Color, c.Value) << c.Line;
        EXPECT_EQ(Project->Options.Status.Font.Color, c.Value) << c.Line;
    }
}

TEST_F(ProjectFileTest, NumericLinesAreReadAsTheInputFilesAreAndKeepTheirLowEightBits)
{
    Load(Edited("task0_untitled.kvp",
        { { 2, "256" }, { 4, "258" }, { 5, "-1" }, { 8, "  3 and some words" }, { 12, "24" }, { 16, "+7" } }));
    EXPECT_EQ(Project->TaskNumber, 0) << "256 keeps no bit of a task number and reads no graph block";
    EXPECT_EQ(Project->Options.Image.ShowVertexes, 2);
    EXPECT_EQ(Project->Options.Image.VertexRadius, 255);
    EXPECT_EQ(Project->Options.Image.EdgeWidth, 3);
    EXPECT_EQ(Project->Options.Image.NumberFont.Size, 24);
    EXPECT_EQ(Project->Options.Image.NumberFont.Height, 32);
    EXPECT_EQ(Project->Options.Edit.Font.Size, 7);
    EXPECT_EQ(window.Dialog.VertexCheckBox, true) << "a flag of 2 still checks its box";

    Load(Edited("task1_triangle.kvp", { { 2, "257" } }));
    EXPECT_EQ(Project->TaskNumber, 1);
    EXPECT_EQ(Project->FirstTask.Graph.Count, 3);
}

TEST_F(ProjectFileTest, OnlyTheFontsNameSizeAndColourAreRestored)
{
    FontRecord& font = Project->Options.Edit.Font;
    font.Style = fsBold | fsItalic;
    font.Charset = DEFAULT_CHARSET;
    Project->LoadProject(Fixture("task3_bipartite_custom_settings.kvp"));
    EXPECT_EQ(font.Name, "Liberation Mono");
    EXPECT_EQ(font.Size, 14);
    EXPECT_EQ(font.Height, 19);
    EXPECT_EQ(font.Color, clWindowText);
    EXPECT_EQ(font.Style, fsBold | fsItalic);
    EXPECT_EQ(font.Charset, DEFAULT_CHARSET);
}

TEST_F(ProjectFileTest, StoredTotalsAreIgnored)
{
    Load(Edited("task1_triangle.kvp", { { 34, "99" }, { 35, "1234" } }));
    EXPECT_EQ(Project->FirstTask.Graph.EdgeCount, 3);
    EXPECT_EQ(Project->FirstTask.Graph.TotalWeight, 8u);

    Load(Edited("task3_bipartite_custom_settings.kvp", { { 33, "99" }, { 34, "0" } }));
    EXPECT_EQ(Project->ThirdTask.Graph.EdgeCount, 2);
    EXPECT_EQ(Project->ThirdTask.Graph.TotalWeight, 5u);
}

TEST_F(ProjectFileTest, AnUnsymmetricMatrixOfAGeneralGraphIsKeptAsItIs)
{
    for (const int task : { 1, 2, 4 }) {
        SCOPED_TRACE(task);
        Load(Edited("task1_triangle.kvp", { { 2, std::to_string(task) }, { 31, "0 9 5 " }, { 33, "5 1 7 " } }));
        const CStandartGraph& g = task == 1 ? Project->FirstTask.Graph
            : task == 2                     ? Project->SecondTask.Graph
                                            : Project->FourthTask.Graph;
        EXPECT_EQ(g.Matrix[1][2], 9);
        EXPECT_EQ(g.Matrix[2][1], 2);
        EXPECT_EQ(g.Matrix[3][3], 7) << "the diagonal is kept";
        // The totals come from the upper triangle alone.
        EXPECT_EQ(g.EdgeCount, 3);
        EXPECT_EQ(g.TotalWeight, 15u);
    }
}

TEST_F(ProjectFileTest, NamesAreWrittenInWindows1251WhenThePageHoldsThemAndReadBackUnchanged)
{
    const struct {
        std::string Name;
        std::string Line;
    } cases[] = {
        { "  Lab 1  ", "  Lab 1  " },
        { "", "" },
        { "\tTabbed\t", "\tTabbed\t" },
        { "Граф Петрова", "\xC3\xF0\xE0\xF4 \xCF\xE5\xF2\xF0\xEE\xE2\xE0" },
        { "Ёскиз «а» № 1", "\xA8\xF1\xEA\xE8\xE7 \xAB\xE0\xBB \xB9 1" },
        // A character the page lacks keeps the whole name in UTF-8.
        { "Граф ★", "Граф ★" },
        { "Graf 日本", "Graf 日本" },
        // The page's bytes D0 90 would read back as the UTF-8 of "А", so the name stays UTF-8.
        { "Рђ", "Рђ" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Project->Name = c.Name;
        Project->Options.Edit.Font.Name = c.Name;
        const auto lines = LinesOf(Saved());
        ASSERT_GE(lines.size(), 16u);
        EXPECT_EQ(lines[0], c.Line);
        EXPECT_EQ(lines[14], c.Line) << "the report font's face";
        Project->Name = "something else";
        Project->LoadProject(Path("saved.kvp"));
        EXPECT_EQ(Project->Name, c.Name);
        EXPECT_EQ(Project->Options.Edit.Font.Name, c.Name);
    }
}

TEST_F(ProjectFileTest, ANameThatBeginsAsAByteOrderMarkKeepsItsBytes)
{
    const std::string mark = "\xEF\xBB\xBF";
    const struct {
        std::string Name;
        std::string Line;
    } cases[] = {
        // U+FEFF, in UTF-8 as the page lacks it.
        { mark + "Lab", mark + mark + "Lab" },
        { mark, mark + mark },
        // The page's bytes of "\u043F\u00BB\u0457" are the mark's.
        { "п»їЖ", mark + "\xEF\xBB\xBF\xC6" },
        // Kept in UTF-8, whose bytes do not begin as the mark: no mark is added.
        { "п»їabc", "п»їabc" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Project->Name = c.Name;
        const std::string saved = Saved();
        EXPECT_EQ(LinesOf(saved)[0], c.Line);
        Project->Name = "something else";
        Project->LoadProject(Path("saved.kvp"));
        EXPECT_EQ(Project->Name, c.Name);
    }
}

TEST_F(ProjectFileTest, ATextLineThatIsNotUtf8IsReadAsWindows1251)
{
    const struct {
        std::string Line;
        std::string Name;
    } cases[] = {
        { "\xC3\xF0\xE0\xF4 \xB9 1", "Граф № 1" },
        { "\xA8\xF1\xEA\xE8\xE7 \xAB\xE0\xBB", "Ёскиз «а»" },
        { "caf\xE9", "cafй" },
        { "\xC0\x80", "АЂ" },
    };
    for (const auto& c : cases) {
        Load(Edited("task0_untitled.kvp", { { 1, c.Line }, { 15, c.Line } }));
        EXPECT_EQ(Project->Name, c.Name);
        EXPECT_EQ(Project->Options.Edit.Font.Name, c.Name);
    }
}

TEST_F(ProjectFileTest, AFileThatEndsEarlyReadsZerosAndEmptyLines)
{
    const auto task0 = LinesOf(ReadBytes(Fixture("task0_untitled.kvp")));
    const auto task1 = LinesOf(ReadBytes(Fixture("task1_triangle.kvp")));
    const auto task3 = LinesOf(ReadBytes(Fixture("task3_bipartite_custom_settings.kvp")));

    // Cut after the last colour line: the three status flags read as 0.
    Load(Joined(task0, 26));
    EXPECT_EQ(Project->Options.Status.ShowVertexes, 0);
    EXPECT_EQ(Project->Options.Status.ShowEdges, 0);
    EXPECT_EQ(Project->Options.Status.ShowWeight, 0);
    EXPECT_EQ(Project->Options.Status.Font.Color, clYellow);

    // Cut after the vertex count: every cell is 0.
    Load(Joined(task1, 30));
    EXPECT_EQ(Project->FirstTask.Graph.Count, 3);
    EXPECT_EQ(Project->FirstTask.Graph.Matrix[1][2], 0);
    EXPECT_EQ(Project->FirstTask.Graph.EdgeCount, 0);

    // Cut in the middle of row 2, without a line end.
    Load(Joined(task1, 31) + "2 0");
    const CStandartGraph& g = Project->FirstTask.Graph;
    EXPECT_EQ(g.Matrix[1][3], 5);
    EXPECT_EQ(g.Matrix[2][1], 2);
    EXPECT_EQ(g.Matrix[2][3], 0);
    EXPECT_EQ(g.Matrix[3][1], 0);
    EXPECT_EQ(g.EdgeCount, 2);
    EXPECT_EQ(g.TotalWeight, 7u);

    // The last line without its line end, and the totals missing: nothing is lost.
    std::string whole = Joined(task1);
    Load(whole.substr(0, whole.size() - 2));
    EXPECT_EQ(Project->FirstTask.Graph.TotalWeight, 8u);
    Load(Joined(task1, 33));
    EXPECT_EQ(Project->FirstTask.Graph.TotalWeight, 8u);

    // A bipartite file cut after its part sizes.
    Load(Joined(task3, 30));
    EXPECT_EQ(Project->ThirdTask.Graph.Count, 5);
    EXPECT_EQ(Project->ThirdTask.Graph.EdgeCount, 0);
}

TEST_F(ProjectFileTest, ATask0FileLoadsWithoutTouchingAnyTask)
{
    Project->NewProject("Lab 1", 1, Input("triangle.txt", kTriangle));
    Project->FirstTask.Run();
    Project->LoadProject(Fixture("task0_untitled.kvp"));
    EXPECT_EQ(Project->TaskNumber, 0);
    EXPECT_EQ(Project->Name, "Untitled");
    EXPECT_EQ(Project->FirstTask.OutputView, 1);
    EXPECT_EQ(Project->FirstTask.Tree.Count, 3);
    EXPECT_EQ(window.StatusCaption, "The project has not been loaded yet...");
}

TEST_F(ProjectFileTest, AStoredTaskNumberOfFiveTo255IsRefusedAndChangesNothing)
{
    Project->NewProject("Lab 1", 1, Input("triangle.txt", kTriangle));
    Project->FirstTask.Run();
    const int pictures = window.PictureCount;
    for (const char* number : { "5", "7", "-251", "255" }) {
        SCOPED_TRACE(number);
        const std::string stored = number[0] == '-' ? "5" : number;
        try {
            Load(Edited("task1_triangle.kvp", { { 2, number } }));
            ADD_FAILURE() << "opened";
        } catch (const RuntimeError& error) {
            EXPECT_EQ(std::string(error.what()),
                "The project file is for task " + stored + ", but the tasks are numbered 1 to 4");
        }
        EXPECT_EQ(Project->TaskNumber, 1);
        EXPECT_EQ(Project->Name, "Lab 1");
        EXPECT_EQ(Project->FirstTask.OutputView, 1) << "no task is reset";
        EXPECT_EQ(Project->FirstTask.Tree.Count, 3);
        EXPECT_EQ(window.PictureCount, pictures) << "nothing is redrawn";
    }
}

TEST_F(ProjectFileTest, ALoadFillsTheDialogThenAppliesTheSettingsThenRedraws)
{
    DestroyProject();
    test::CallLog recorder;
    CreateProject(InitialProjectName(), &recorder, &recorder);
    recorder.Calls.clear();
    Project->LoadProject(Fixture("task3_bipartite_custom_settings.kvp"));
    const std::vector<std::string>& calls = recorder.Calls;
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls.front(), "dialog");
    const auto style = std::find(calls.begin(), calls.end(), "report style");
    ASSERT_NE(style, calls.end());
    EXPECT_LT(style - calls.begin(), std::ptrdiff_t(calls.size()) - 3);
    EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
        (std::vector<std::string> { "picture", "report", "status" }));
    EXPECT_EQ(recorder.ReportBackColor, clWindow);
}

TEST_F(ProjectFileTest, AFailedLoadLeavesTheProjectExactlyAsItWas)
{
    // Work in two tasks and settings of its own, all shown.
    Project->NewProject("Matching", 3, Fixture("bipartite_2x3.txt"));
    Project->ThirdTask.Run();
    Project->NewProject("Before", 1, Input("triangle.txt", kTriangle));
    Project->FirstTask.Run();
    Project->Options.Edit.ShowInput = 0;
    Project->Options.Image.VertexRadius = 5;
    Project->Options.WriteToDialog(window);
    Project->Options.Apply();
    const std::string before = StateOf(*Project, window);
    const QImage bitmap = Project->Options.Image.Bitmap;
    const QImage picture = window.Picture;

    fs::create_directory(Path("folder.kvp"));
    const std::string tooMany = "The graph has 101 vertices; at most 100 are allowed";
    const struct {
        const char* What;
        std::string Path;
        std::string Bytes;
        std::string Message;
    } cases[] = {
        { "missing file", Path("missing.kvp"), "", "File not found" },
        { "a folder", Path("folder.kvp"), "", "File access denied" },
        { "empty file", "", "", "'' is not a valid integer value" },
        { "cut before a colour", "", Joined(LinesOf(ReadBytes(Fixture("task0_untitled.kvp"))), 12),
            "'' is not a valid integer value" },
        { "bad flag", "", Edited("task3_bipartite_custom_settings.kvp", { { 4, "yes" } }), "Invalid numeric input" },
        { "bad colour", "", Edited("task3_bipartite_custom_settings.kvp", { { 26, "clNavyy" } }),
            "'clNavyy' is not a valid integer value" },
        { "colour with a trailing blank", "", Edited("task3_bipartite_custom_settings.kvp", { { 9, "clSkyBlue " } }),
            "'clSkyBlue ' is not a valid integer value" },
        { "too many vertices", "", Edited("task1_triangle.kvp", { { 30, "101" } }), tooMany },
        { "too many in two parts", "", Edited("task3_bipartite_custom_settings.kvp", { { 30, "60 41" } }), tooMany },
        { "bad cell", "", Edited("task1_triangle.kvp", { { 33, "5 1 z " } }), "Invalid numeric input" },
        { "bad stored total", "", Edited("task3_bipartite_custom_settings.kvp", { { 34, "five" } }),
            "Invalid numeric input" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string path = c.Path;
        if (path.empty()) {
            path = Path("bad.kvp");
            WriteBytes(path, c.Bytes);
        }
        try {
            Project->LoadProject(path);
            ADD_FAILURE() << "loaded";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_EQ(StateOf(*Project, window), before);
        EXPECT_EQ(Project->Options.Image.Bitmap, bitmap);
        EXPECT_EQ(window.Picture, picture);
    }
}

TEST_F(ProjectFileTest, TheKindOfAFailureIsKept)
{
    EXPECT_THROW(Project->LoadProject(Path("missing.kvp")), InOutError);
    EXPECT_THROW(Load(Edited("task0_untitled.kvp", { { 3, "navy" } })), ConvertError);
    EXPECT_THROW(Load(Edited("task1_triangle.kvp", { { 30, "101" } })), GraphLimitError);
}

TEST_F(ProjectFileTest, AFailedSaveLeavesTheOldFileWhole)
{
    const std::string path = Path("project.kvp");
    Project->SaveProject(path);
    const std::string old = ReadBytes(path);
    Project->NewProject("Bigger", 1, Input("triangle.txt", kTriangle));
    {
        test::FileSizeLimit limit(old.size() + 10);
        try {
            Project->SaveProject(path);
            ADD_FAILURE() << "saved";
        } catch (const InOutError& e) {
            EXPECT_EQ(std::string(e.what()), "I/O error 27");
        }
    }
    EXPECT_EQ(ReadBytes(path), old);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "project.kvp", "triangle.txt" })) << "no temporary file is left";

    EXPECT_THROW(Project->SaveProject(Path("no such folder/project.kvp")), InOutError);
}

} // namespace
} // namespace kv
