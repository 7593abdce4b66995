#include "project/CProject.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/window_ports.h"

namespace kv {

CProject* Project = nullptr;

CProject::CProject()
{
    auto redraw = [this] { Redraw(); };
    FirstTask.Changed = redraw;
    SecondTask.Changed = redraw;
    ThirdTask.Changed = redraw;
    FourthTask.Changed = redraw;
}

namespace {

template <typename Graph> Graph ReadInputGraph(const std::string& text)
{
    Graph graph;
    graph.Clear();
    graph.LoadFromText(text);
    graph.Symmetrize();
    graph.UpdateTotals();
    return graph;
}

} // namespace

bool IsOneLineName(const std::string& name)
{
    return name.find_first_of("\r\n") == std::string::npos;
}

void CProject::NewProject(const std::string& name, std::uint8_t taskNumber, const std::string& inputFileName)
{
    if (!IsOneLineName(name))
        throw RuntimeError("The project name must be on one line");
    if (taskNumber >= 1 && taskNumber <= 4) {
        const std::string text = ReadWholeFile(inputFileName);
        // Parse before touching anything: a bad file leaves the old project whole.
        CStandartGraph graph;
        CSharedGraph shared;
        if (taskNumber == 3)
            shared = ReadInputGraph<CSharedGraph>(text);
        else
            graph = ReadInputGraph<CStandartGraph>(text);
        StartTask(taskNumber, graph, shared);
    }
    Name = name;
    TaskNumber = taskNumber;
    Redraw();
}

void CProject::StartTask(std::uint8_t taskNumber, const CStandartGraph& graph, const CSharedGraph& shared)
{
    // Reset also returns the task's view to its input.
    switch (taskNumber) {
    case 1:
        FirstTask.Reset();
        FirstTask.Graph = graph;
        break;
    case 2:
        SecondTask.Reset();
        SecondTask.Graph = graph;
        break;
    case 3:
        ThirdTask.Reset();
        ThirdTask.Graph = shared;
        break;
    case 4:
        FourthTask.Reset();
        FourthTask.Graph = graph;
        break;
    default:
        break;
    }
}

void CProject::Redraw()
{
    Options.Image.Draw();
    Options.Edit.Refresh();
    Options.Status.Refresh();
}

CBaseTask* CProject::ActiveTask()
{
    switch (TaskNumber) {
    case 1:
        return &FirstTask;
    case 2:
        return &SecondTask;
    case 3:
        return &ThirdTask;
    case 4:
        return &FourthTask;
    default:
        return nullptr;
    }
}

void CreateProject(const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog)
{
    delete Project;
    Project = new CProject;
    Project->Window = window;
    Project->Dialog = dialog;
    Project->Name = initialName;
    Project->TaskNumber = 0;
    Project->FirstTask.Reset();
    Project->SecondTask.Reset();
    Project->ThirdTask.Reset();
    Project->FourthTask.Reset();
    if (dialog)
        Project->Options.ReadFromDialog(*dialog);
    Project->Options.Apply();
}

void DestroyProject()
{
    delete Project;
    Project = nullptr;
}

} // namespace kv
