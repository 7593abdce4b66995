#include "cli/companion.h"

#include "platform/errors.h"
#include "presentation/picture_export.h"
#include "project/CProject.h"

namespace kv {

namespace {

// Shows the requested view as "View input" and "View output" do.
void SwitchView(CProject& project, const ViewRequest& request)
{
    using Kind = ViewRequest::Kind;
    if (request.View == Kind::Default)
        return;
    if (project.TaskNumber < 1 || project.TaskNumber > 4)
        throw UsageError("the project has not been loaded yet, so it has no view to show");
    if (request.View == Kind::Input) {
        project.ShowInput();
        return;
    }
    const bool supports = project.TaskNumber == 2;
    if (request.View == Kind::Support && !supports)
        throw UsageError(
            "task " + std::to_string(project.TaskNumber) + " has no support views; --view takes input or result");
    if (!project.Solved())
        throw UsageError("the problem has not been solved yet, so it has no result view");
    const std::uint32_t k = request.View == Kind::Support ? request.Support : 1;
    if (!project.ShowResult(k)) {
        const std::uint32_t count = project.SecondTask.SupportCount;
        throw UsageError("there is no support " + request.Text + "; the graph has " + std::to_string(count)
            + (count == 1 ? " minimal support" : " minimal supports"));
    }
}

} // namespace

void Solve(const Arguments& args, CompanionOutput& output)
{
    CProject& project = *Project;

    if (args.TaskNumber == 0)
        project.LoadProject(args.ProjectFile);
    else
        project.NewProject(args.Name, args.TaskNumber, args.GraphFile);

    if (args.Run) {
        if (!project.Run())
            throw RuntimeError("The project has not been loaded yet!");
        if (project.Capped())
            output.Notices += std::string(CSecondTask::CappedNotice) + "\n";
    }

    SwitchView(project, args.View);

    if (!args.ReportFile.empty())
        project.Options.Edit.SaveToFile(args.ReportFile);
    if (!args.ImageFile.empty())
        SaveShownPicture(args.ImageFile, PictureFormatOf(args.ImageFile), project);
    if (!args.SaveProjectFile.empty())
        project.SaveProject(args.SaveProjectFile);

    if (args.ReportFile.empty())
        for (const std::string& line : project.Options.Edit.Lines)
            output.Out += line + "\n";
    if (args.PrintStatus)
        output.Out += project.Options.Status.Text + "\n";
}

} // namespace kv
