#include "project/CProject.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/window_ports.h"
#include "project/project_views.h"
#include "project/task_descriptor.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace kv {

CProject::CProject()
{
    Options.SetOwner(this);
    auto redraw = [this] {
        Redraw();
        Tell(ProjectChange::Result);
    };
    FirstTask.Changed = redraw;
    SecondTask.Changed = redraw;
    ThirdTask.Changed = redraw;
    FourthTask.Changed = redraw;
}

void CProject::NewProject(const std::string& name, std::uint8_t taskNumber, const std::string& inputFileName)
{
    StartFromFile(name, taskNumber, inputFileName);
    Redraw();
    Tell(ProjectChange::NewProject);
}

void CProject::StartProject(const std::string& name, std::uint8_t taskNumber, const CBaseGraph& graph)
{
    StartFromGraph(name, taskNumber, graph);
    Redraw();
    Tell(ProjectChange::NewProject);
}

void CProject::StartTask(std::uint8_t taskNumber, const CStandartGraph& graph, const CSharedGraph& shared)
{
    if (StartInput(taskNumber, graph, shared))
        Tell(ProjectChange::Input);
}

void CProject::Redraw()
{
    Options.Image.Draw();
    Options.Edit.Refresh();
    Options.Status.Refresh();
}

void CProject::ApplyOptions()
{
    Options.Apply();
    Tell(ProjectChange::Settings);
}

std::optional<ShownView> CProject::ViewNow() const
{
    return ViewOf(*this);
}

std::optional<ReportSubject> CProject::ReportNow() const
{
    return ReportSubjectOf(*this);
}

bool CProject::Run()
{
    CBaseTask* task = ActiveTask();
    if (!task)
        return false;
    task->Run();
    return true;
}

bool CProject::ShowInput()
{
    // Any other task number shows nothing of a task, so there is nothing to redraw.
    if (!SelectInput())
        return false;
    RedrawView();
    return true;
}

bool CProject::ShowResult(std::uint32_t support)
{
    if (!SelectResult(support))
        return false;
    RedrawView();
    return true;
}

bool CProject::ShowNextResult()
{
    const TaskDescriptor* task = Descriptor();
    return ShowResult(task ? task->NextResult(*this) : 1u);
}

void CProject::RedrawView()
{
    Options.Image.Draw();
    Options.Status.Refresh();
}

void SaveShownPicture(const std::string& FileName, PictureFormat format, const CProject& project)
{
    SaveShownPicture(FileName, format, project.Options.Image, ViewShown(&project));
}

std::unique_ptr<CProject> MakeProject(const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog)
{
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
    created->Options.Apply();
    return created;
}

ProjectSubscription::ProjectSubscription(ProjectSubscription&& other) noexcept
    : listeners_(std::move(other.listeners_))
    , id_(std::exchange(other.id_, 0))
    , project_(std::exchange(other.project_, nullptr))
{
}

ProjectSubscription& ProjectSubscription::operator=(ProjectSubscription&& other) noexcept
{
    if (this != &other) {
        Stop();
        listeners_ = std::move(other.listeners_);
        id_ = std::exchange(other.id_, 0);
        project_ = std::exchange(other.project_, nullptr);
    }
    return *this;
}

ProjectSubscription::~ProjectSubscription()
{
    Stop();
}

void ProjectSubscription::Stop()
{
    if (const auto listeners = listeners_.lock())
        listeners->erase(id_);
    listeners_.reset();
    project_ = nullptr;
}

ProjectSubscription CProject::Listen(std::function<void(ProjectChange)> listener) const
{
    ProjectSubscription subscription;
    subscription.id_ = ++lastListener_;
    subscription.listeners_ = listeners_;
    subscription.project_ = this;
    listeners_->emplace(subscription.id_, std::move(listener));
    return subscription;
}

void CProject::Tell(ProjectChange change) const
{
    // A listener may stop listening while it hears, so the calls go through a copy.
    const auto listeners = *listeners_;
    for (const auto& [number, listener] : listeners)
        listener(change);
}

} // namespace kv
