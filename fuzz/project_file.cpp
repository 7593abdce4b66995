// Feeds arbitrary bytes to the project-file reader over a project that already holds work, then
// redraws and saves what it accepted.
#include "fuzz/fuzz_check.h"
#include "fuzz/graph_checks.h"
#include "fuzz/task_solver.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"

#include <QGuiApplication>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

namespace {

using namespace kv;
using namespace kv::fuzz;

std::filesystem::path WorkFolder;

void RemoveWorkFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(WorkFolder, ignored);
}

std::string PathOf(const char* name)
{
    return (WorkFolder / name).string();
}

void WriteBytes(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    KV_FUZZ_CHECK(out.good());
}

std::string ReadBytes(const std::string& path)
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
    StateWriter& operator<<(const std::vector<std::string>& lines)
    {
        *this << lines.size();
        for (const std::string& line : lines)
            *this << line;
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
State StateOf(const CProject& project, const WindowRecorder& window)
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
std::string SavedBytes(const CProject& project, const char* name)
{
    std::string bytes;
    Accepted([&] {
        project.SaveProject(PathOf(name));
        bytes = ReadBytes(PathOf(name));
    });
    return bytes;
}

bool TryLoad(CProject& project, const std::string& path)
{
    return Accepted([&] { project.LoadProject(path); });
}

void CheckGraphsWithinBounds(const CProject& project)
{
    KV_FUZZ_CHECK(project.FirstTask.Graph.Count <= kMaxVertices);
    KV_FUZZ_CHECK(project.SecondTask.Graph.Count <= kMaxVertices);
    KV_FUZZ_CHECK(project.FourthTask.Graph.Count <= kMaxVertices);
    CheckParts(project.ThirdTask.Graph);
}

// A solved Task 1 project over a small weighted graph: the state a failed load must leave alone.
void StartProjectWithWork(WindowRecorder& window)
{
    CreateProject(InitialProjectName(), &window, &window);
    static const char graph[] = "4\n0 2 0 1\n2 0 3 0\n0 3 0 4\n1 0 4 0\n";
    WriteBytes(PathOf("before.txt"), graph, sizeof graph - 1);
    Project->NewProject("Before", 1, PathOf("before.txt"));
    Project->ActiveTask()->Run();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_project_file";
    static char* argv[] = { name, nullptr };
    static QGuiApplication application(argc, argv);

    std::string folder = (std::filesystem::temp_directory_path() / "korvane-fuzz-XXXXXX").string();
    KV_FUZZ_CHECK(mkdtemp(folder.data()) != nullptr);
    WorkFolder = folder;
    std::atexit(RemoveWorkFolder);
    return 0;
}

namespace {

// The project with work in it and what it looked like; a refused file leaves it as it was, so it
// is built again only after a file was accepted.
struct Before {
    WindowRecorder Window;
    State Looks;
    std::string Saved;
};

std::unique_ptr<Before> Prepared;

void Prepare()
{
    if (Prepared)
        return;
    Prepared = std::make_unique<Before>();
    StartProjectWithWork(Prepared->Window);
    Prepared->Looks = StateOf(*Project, Prepared->Window);
    Prepared->Saved = SavedBytes(*Project, "before.kvp");
}

void Discard()
{
    DestroyProject();
    Prepared.reset();
}

// A loaded project shows the input of its task and holds no result for it.
void CheckShowsInput(const CProject& project)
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prepare();
    WindowRecorder& window = Prepared->Window;
    WriteBytes(PathOf("input.kvp"), reinterpret_cast<const char*>(data), size);
    const int picturesBefore = window.PictureCount;
    if (!TryLoad(*Project, PathOf("input.kvp"))) {
        // A refused file leaves the project, its views and the dialog exactly as they were.
        KV_FUZZ_CHECK(StateOf(*Project, window) == Prepared->Looks);
        KV_FUZZ_CHECK(SavedBytes(*Project, "after.kvp") == Prepared->Saved);
        return 0;
    }

    CheckGraphsWithinBounds(*Project);
    KV_FUZZ_CHECK(window.PictureCount > picturesBefore);
    CheckShowsInput(*Project);

    Project->Redraw();
    KV_FUZZ_CHECK(Accepted([&] { Project->SaveProject(PathOf("saved.kvp")); }));

    // What the writer wrote, the reader takes back, and writing it again gives the same bytes.
    const std::string savedOnce = ReadBytes(PathOf("saved.kvp"));
    KV_FUZZ_CHECK(TryLoad(*Project, PathOf("saved.kvp")));
    KV_FUZZ_CHECK(SavedBytes(*Project, "again.kvp") == savedOnce);

    // The user's next step: run the task and see its result drawn with the settings read.
    CBaseTask* task = Project->ActiveTask();
    if (task && (Project->TaskNumber != 2 || Project->SecondTask.Graph.Count <= kSupportsLimit)) {
        const int picturesBeforeRun = window.PictureCount;
        Accepted([&] { task->Run(); });
        KV_FUZZ_CHECK(window.PictureCount > picturesBeforeRun);
    }
    Discard();
    return 0;
}
