#include "project/CProject.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/window_ports.h"

#include <map>
#include <memory>
#include <utility>

namespace kv {

CProject* Project = nullptr;

CProject::CProject()
{
    Options.SetOwner(this);
    auto redraw = [this] { Redraw(); };
    FirstTask.Changed = redraw;
    SecondTask.Changed = redraw;
    ThirdTask.Changed = redraw;
    FourthTask.Changed = redraw;
}

namespace {

template <typename Graph> Graph ReadInputGraph(const std::string& fileName)
{
    Graph graph;
    graph.Clear();
    graph.LoadFromFile(fileName);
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
        // Read before touching anything: a bad file leaves the old project whole.
        CStandartGraph graph;
        CSharedGraph shared;
        if (taskNumber == 3)
            shared = ReadInputGraph<CSharedGraph>(inputFileName);
        else
            graph = ReadInputGraph<CStandartGraph>(inputFileName);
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
    TellRedrawn(*this);
}

CBaseTask* CProject::ActiveTask()
{
    return const_cast<CBaseTask*>(std::as_const(*this).ActiveTask());
}

const CBaseTask* CProject::ActiveTask() const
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

const CBaseGraph* CProject::InputGraph() const
{
    switch (TaskNumber) {
    case 1:
        return &FirstTask.Graph;
    case 2:
        return &SecondTask.Graph;
    case 3:
        return &ThirdTask.Graph;
    case 4:
        return &FourthTask.Graph;
    default:
        return nullptr;
    }
}

bool CProject::Run()
{
    CBaseTask* task = ActiveTask();
    if (!task)
        return false;
    task->Run();
    return true;
}

bool CProject::Capped() const
{
    return TaskNumber == 2 && SecondTask.Capped;
}

bool CProject::Solved() const
{
    switch (TaskNumber) {
    case 1:
        return FirstTask.Tree.Count == FirstTask.Graph.Count;
    case 2:
        return SecondTask.SupportCount != 0;
    case 3:
        return ThirdTask.Matching.Count == ThirdTask.Graph.Count;
    case 4:
        return FourthTask.Joints.Count == FourthTask.Graph.Count;
    default:
        return false;
    }
}

bool CProject::ShowInput()
{
    switch (TaskNumber) {
    case 1:
        FirstTask.OutputView = 0;
        break;
    case 2:
        SecondTask.Current = 0;
        break;
    case 3:
        ThirdTask.OutputView = 0;
        break;
    case 4:
        FourthTask.OutputView = 0;
        break;
    default:
        // Any other task number shows nothing of a task, so there is nothing to redraw.
        return false;
    }
    RedrawView();
    return true;
}

bool CProject::ShowResult(std::uint32_t support)
{
    if (!Solved())
        return false;
    switch (TaskNumber) {
    case 1:
        FirstTask.OutputView = 1;
        break;
    case 2:
        if (support < 1 || support > SecondTask.SupportCount)
            return false;
        SecondTask.Current = std::uint16_t(support);
        break;
    case 3:
        ThirdTask.OutputView = 1;
        break;
    case 4:
        FourthTask.OutputView = 1;
        break;
    }
    RedrawView();
    return true;
}

bool CProject::ShowNextResult()
{
    if (TaskNumber == 2 && SecondTask.SupportCount != 0)
        return ShowResult(SecondTask.Current % SecondTask.SupportCount + 1u);
    return ShowResult();
}

void CProject::RedrawView()
{
    Options.Image.Draw();
    Options.Status.Refresh();
}

void CreateProject(const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog)
{
    // The new tree is built whole before it replaces the old one, so a failure on the way (out
    // of memory) leaves Project pointing at a live project, never at a deleted one.
    auto created = std::make_unique<CProject>();
    created->Window = window;
    created->Dialog = dialog;
    created->Name = initialName;
    created->TaskNumber = 0;
    created->FirstTask.Reset();
    created->SecondTask.Reset();
    created->ThirdTask.Reset();
    created->FourthTask.Reset();
    if (dialog)
        created->Options.ReadFromDialog(*dialog);
    delete std::exchange(Project, created.release());
    // The views draw the global project, so they are drawn once it is the new one.
    Project->Options.Apply();
}

void DestroyProject()
{
    delete Project;
    Project = nullptr;
}

namespace {

std::map<int, std::function<void(const CProject&)>>& RedrawListeners()
{
    static std::map<int, std::function<void(const CProject&)>> listeners;
    return listeners;
}

} // namespace

int ListenToRedraws(std::function<void(const CProject&)> listener)
{
    static int last = 0;
    RedrawListeners().emplace(++last, std::move(listener));
    return last;
}

void StopListening(int listener)
{
    RedrawListeners().erase(listener);
}

void TellRedrawn(const CProject& project)
{
    // A listener may stop listening while it hears, so the calls go through a copy.
    const auto listeners = RedrawListeners();
    for (const auto& [number, listener] : listeners)
        listener(project);
}

} // namespace kv
