#pragma once
// What the project-file targets share: their work folder, and the whole state of the project and
// of the views it was shown in, to compare before and after a command.
#include "fuzz/fuzz_check.h"
#include "fuzz/graph_checks.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "tests/support/global_project.h"

#include <QImage>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace kv::fuzz {

inline std::filesystem::path WorkFolder;

inline void RemoveWorkFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(WorkFolder, ignored);
}

inline std::string PathOf(const char* name)
{
    return (WorkFolder / name).string();
}

inline void WriteBytes(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    KV_FUZZ_CHECK(out.good());
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// Appends the bytes of plain values and the lengths and bytes of strings, so two states compare
// as two strings.
class StateWriter {
public:
    std::string Bytes;

    template <typename T> StateWriter& operator<<(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    StateWriter& operator<<(const std::string& text)
    {
        *this << text.size();
        Bytes += text;
        return *this;
    }
    StateWriter& operator<<(const ReportLines& lines)
    {
        *this << lines.size();
        for (std::string_view line : lines)
            *this << std::string(line);
        return *this;
    }
    StateWriter& operator<<(const FontRecord& font)
    {
        return *this << font.Name << font.Size << font.Height << font.Color << font.Charset << font.Style;
    }
    StateWriter& operator<<(const CStandartGraph& graph)
    {
        return *this << graph.Count << graph.Items << graph.Matrix << graph.EdgeCount << graph.TotalWeight;
    }
    StateWriter& operator<<(const CSharedGraph& graph)
    {
        return *this << graph.Count << graph.Items << graph.Matrix << graph.FirstPart << graph.SecondPart
                     << graph.EdgeCount << graph.TotalWeight;
    }
};

// The pictures are kept as shared copies and compared pixel by pixel only when needed.
struct State {
    std::string Fields;
    QImage Bitmap;
    QImage Picture;

    bool operator==(const State& other) const
    {
        return Fields == other.Fields && Bitmap == other.Bitmap && Picture == other.Picture;
    }
};

// Everything a command could change: the project, its settings and views, and what the window
// and the Options dialog were last given.
inline State StateOf(const CProject& project, const WindowRecorder& window)
{
    StateWriter s;
    s << project.Name << project.TaskNumber;
    s << project.FirstTask.Number << project.FirstTask.Definition << project.FirstTask.Graph << project.FirstTask.Tree
      << project.FirstTask.OutputView;
    s << project.SecondTask.Number << project.SecondTask.Definition << project.SecondTask.Graph
      << project.SecondTask.Current << project.SecondTask.SupportCount << project.SecondTask.Supports.size();
    for (const CSet& support : project.SecondTask.Supports)
        s << support.Count << support.Items;
    s << project.ThirdTask.Number << project.ThirdTask.Definition << project.ThirdTask.Graph
      << project.ThirdTask.Matching << project.ThirdTask.OutputView;
    s << project.FourthTask.Number << project.FourthTask.Definition << project.FourthTask.Graph
      << project.FourthTask.Joints.Count << project.FourthTask.Joints.Items << project.FourthTask.OutputView;

    const CImage& image = project.Options.Image;
    s << image.BackColor << image.ShowVertexes << image.VertexRadius << image.VertexColor << image.ShowEdges
      << image.EdgeWidth << image.EdgeColor << image.ShowNumbers << image.NumberFont << image.PenWidth
      << image.SurfaceFont;
    const CEdit& edit = project.Options.Edit;
    s << edit.BackColor << edit.Font << edit.ShowName << edit.ShowNumber << edit.ShowDefinition << edit.ShowInput
      << edit.ShowResult << edit.Lines;
    const CStatus& status = project.Options.Status;
    s << status.BackColor << status.Font << status.ShowVertexes << status.ShowEdges << status.ShowWeight << status.Text;

    s << window.PictureCount << window.ReportLines << window.StatusCaption << window.ReportFont
      << window.ReportBackColor << window.StatusFont << window.StatusBackColor;
    const OptionsDialogRecord& d = window.Dialog;
    s << d.VertexCheckBox << d.VertexRadiusEdit << d.VertexColorDialog << d.EdgeCheckBox << d.EdgeWidthEdit
      << d.EdgeColorDialog << d.NumbersCheckBox << d.NumberFontDialog << d.BackColorDialog << d.ResultFontDialog
      << d.ResultColorDialog << d.NameCheckBox << d.NumberCheckBox << d.DefinitionCheckBox << d.InputCheckBox
      << d.OutputCheckBox << d.StatusFontDialog << d.StatusColorDialog << d.VertexesCheckBox2 << d.EdgesCheckBox2
      << d.WeightCheckBox2;
    return { s.Bytes, image.Bitmap, window.Picture };
}

// The project file as SaveProject writes it, or nothing where saving is refused.
inline std::string SavedBytes(const CProject& project, const char* name)
{
    std::string bytes;
    Accepted([&] {
        project.SaveProject(PathOf(name));
        bytes = ReadBytes(PathOf(name));
    });
    return bytes;
}

inline bool TryLoad(CProject& project, const std::string& path)
{
    return Accepted([&] { project.LoadProject(path); });
}

inline void CheckGraphsWithinBounds(const CProject& project)
{
    KV_FUZZ_CHECK(project.FirstTask.Graph.Count <= kMaxVertices);
    KV_FUZZ_CHECK(project.SecondTask.Graph.Count <= kMaxVertices);
    KV_FUZZ_CHECK(project.FourthTask.Graph.Count <= kMaxVertices);
    CheckParts(project.ThirdTask.Graph);
}

// Makes the work folder once per process; it is removed when the process ends.
inline void MakeWorkFolder()
{
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
    KV_FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
    WorkFolder = folder;
    std::atexit(RemoveWorkFolder);
}

// A solved Task 1 project over a small weighted graph: the state a failed load must leave alone.
inline void StartProjectWithWork(WindowRecorder& window)
{
    CreateProject(InitialProjectName(), &window, &window);
    static const char graph[] = "4\n0 2 0 1\n2 0 3 0\n0 3 0 4\n1 0 4 0\n";
    WriteBytes(PathOf("before.txt"), graph, sizeof graph - 1);
    Project->NewProject("Before", 1, PathOf("before.txt"));
    Project->ActiveTask()->Run();
}

// A loaded project shows the input of its task and holds no result for it.
inline void CheckShowsInput(const CProject& project)
{
    switch (project.TaskNumber) {
    case 1:
        KV_FUZZ_CHECK(project.FirstTask.OutputView == 0 && project.FirstTask.Tree.Count == 0);
        break;
    case 2:
        KV_FUZZ_CHECK(project.SecondTask.Current == 0 && project.SecondTask.Supports.empty());
        break;
    case 3:
        KV_FUZZ_CHECK(project.ThirdTask.OutputView == 0 && project.ThirdTask.Matching.Count == 0);
        break;
    case 4:
        KV_FUZZ_CHECK(project.FourthTask.OutputView == 0 && project.FourthTask.Joints.Count == 0);
        break;
    default:
        break;
    }
}

} // namespace kv::fuzz
