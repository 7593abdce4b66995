#pragma once

#include "presentation/COptions.h"
#include "presentation/picture_export.h"
#include "presentation/view_source.h"
#include "project/project_file.h"
#include "project/project_tasks.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kv {

class CProject;
class MainWindowPort;
class OptionsDialogPort;
class TaskDescriptor;

// What changed in a project, as it tells its listeners once its views are drawn: another project
// was started or opened, the task's input was replaced, the display settings were applied, the
// task was run.
enum class ProjectChange : std::uint8_t { NewProject, Input, Settings, Result };

// A listener's hold on a project's notifications: it stops listening when it is destroyed or
// stopped, and outliving the project does no harm.
class ProjectSubscription {
public:
    ProjectSubscription() = default;
    ProjectSubscription(ProjectSubscription&& other) noexcept;
    ProjectSubscription& operator=(ProjectSubscription&& other) noexcept;
    ProjectSubscription(const ProjectSubscription&) = delete;
    ProjectSubscription& operator=(const ProjectSubscription&) = delete;
    ~ProjectSubscription();

    void Stop();
    // Whether this listens to `project` (which may have gone since).
    bool Follows(const CProject* project) const { return project != nullptr && project == project_; }

private:
    friend class CProject;
    using Listeners = std::map<int, std::function<void(ProjectChange)>>;
    std::weak_ptr<Listeners> listeners_;
    int id_ = 0;
    const CProject* project_ = nullptr;
};

// The one open project: its name, its task and the display settings. It hands the views what they
// draw and tells its listeners what changed.
class CProject final : public ProjectTasks, public ViewSource {
public:
    COptions Options;

    // Where the views are shown and where the settings' controls live.
    MainWindowPort* Window = nullptr;
    OptionsDialogPort* Dialog = nullptr;

    CProject();
    CProject(const CProject&) = delete;
    CProject& operator=(const CProject&) = delete;

    // Starts a new project of task `taskNumber` from an input graph file. The name is checked and
    // the file read into a fresh graph first, so a failure leaves the project exactly as it was.
    void NewProject(const std::string& name, std::uint8_t taskNumber, const std::string& inputFileName);

    // Starts a new project of task `taskNumber` from `graph`, a graph of the kind the task reads
    // (std::invalid_argument otherwise), as NewProject does from the file the graph writes.
    void StartProject(const std::string& name, std::uint8_t taskNumber, const CBaseGraph& graph);

    // Reads a project file; a failure leaves the project exactly as it was. A stored task number
    // other than 0 (the empty project) and 1..4 is refused with UnknownTaskMessage.
    void LoadProject(const std::string& fileName);
    // Writes the project file (replacing an old one whole).
    void SaveProject(const std::string& fileName) const;

    // Rebuilds the three views: the picture, the report, the status line.
    void Redraw();
    // Applies the display settings (Options.Apply: the window's styles and the three views) and
    // tells the listeners that the settings changed.
    void ApplyOptions();

    // What the views draw: the window, the current view, the report's subject.
    MainWindowPort* ViewWindow() const override { return Window; }
    std::optional<ShownView> ViewNow() const override;
    std::optional<ReportSubject> ReportNow() const override;

    // `listener` hears every change of this project, after its views were drawn, until the
    // returned subscription ends.
    ProjectSubscription Listen(std::function<void(ProjectChange)> listener) const;
    // Tells the listeners of this project what changed.
    void Tell(ProjectChange change) const;

    // Runs the active task (which redraws the views); false, running nothing, without one.
    bool Run();

    // Switches the active task to its input view and redraws the picture and the status line;
    // false, changing nothing, without an active task.
    bool ShowInput();
    // Switches to the result view (task 2: to support number `support`, counted from 1) and
    // redraws the picture and the status line; false, changing nothing, when the task is not
    // solved or has no such support.
    bool ShowResult(std::uint32_t support = 1);
    // Like ShowResult, but task 2 shows the support after the one shown, after the last the first.
    bool ShowNextResult();
    // Redraws what a switch of view changes: the picture and the status line.
    void RedrawView();

    // Resets the task `taskNumber` selects and gives it its input: `graph` for tasks 1, 2 and 4,
    // `shared` for task 3. Any other number touches no task.
    void StartTask(std::uint8_t taskNumber, const CStandartGraph& graph, const CSharedGraph& shared);

private:
    std::shared_ptr<ProjectSubscription::Listeners> listeners_ = std::make_shared<ProjectSubscription::Listeners>();
    mutable int lastListener_ = 0;
};

// Saves the picture the project shows: the bitmap itself as BMP or PNG, or the same picture
// drawn as vectors (the shown view planned at the bitmap's size) as SVG or TikZ.
void SaveShownPicture(const std::string& FileName, PictureFormat format, const CProject& project);

// A project tree with the initial name and the Options dialog's initial settings, its views drawn
// once: what a front end that holds its own project makes.
std::unique_ptr<CProject> MakeProject(
    const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog);

} // namespace kv
