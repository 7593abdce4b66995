#include "project/project_views.h"

#include "project/project_tasks.h"
#include "project/task_descriptor.h"

namespace kv {

namespace {

// The empty project (task number 0) shows its own report and status line.
bool NothingLoaded(const ProjectTasks* project)
{
    return !project || project->TaskNumber == 0;
}

} // namespace

ShownView ViewShown(const ProjectTasks* project)
{
    ShownView view;
    if (!project)
        return view;
    const ProjectTasks& p = *project;
    if (const TaskDescriptor* task = p.Descriptor())
        return task->View(p);
    view.Task = p.TaskNumber;
    return view;
}

std::optional<ShownView> ViewOf(const ProjectTasks& project)
{
    if (NothingLoaded(&project))
        return std::nullopt;
    return ViewShown(&project);
}

std::optional<ReportSubject> ReportSubjectOf(const ProjectTasks& project)
{
    if (NothingLoaded(&project))
        return std::nullopt;
    ReportSubject subject;
    subject.Name = project.Name;
    if (const TaskDescriptor* task = project.Descriptor()) {
        subject.Task = &task->Task(project);
        subject.Input = &task->Input(project);
        subject.Bipartite = task->Bipartite();
        subject.Result = task->Result(project);
    }
    return subject;
}

ReportLines BuildReport(const CEdit& settings, const ProjectTasks* project)
{
    const std::optional<ReportSubject> subject = project ? ReportSubjectOf(*project) : std::nullopt;
    return BuildReport(settings, subject ? &*subject : nullptr);
}

std::string StatusText(const CStatus& settings, const ProjectTasks* project)
{
    const std::optional<ShownView> view = project ? ViewOf(*project) : std::nullopt;
    return StatusText(settings, view ? &*view : nullptr);
}

std::vector<PictureStep> PlanPicture(const PictureSettings& image, const ProjectTasks* project, int width, int height)
{
    return PlanPicture(image, ViewShown(project), width, height);
}

} // namespace kv
