#pragma once

#include "presentation/picture_plan.h"
#include "presentation/report_text.h"
#include "presentation/shown_view.h"
#include "presentation/status_text.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

class ProjectTasks;

// What the views draw of a project, handed to them as data: the project's part of the picture,
// the report and the status line. None of it draws anything itself.

// The graph or set the project's task is switched to. Nothing is shown without a project, for a
// task number outside 1..4, for an unknown view value and for a support number beyond the
// supports found.
ShownView ViewShown(const ProjectTasks* project);

// What the picture and the status line show of `project`: nothing while no task is loaded.
std::optional<ShownView> ViewOf(const ProjectTasks& project);

// What the report describes of `project`: nothing while no task is loaded; for a task number
// without a task, only the name.
std::optional<ReportSubject> ReportSubjectOf(const ProjectTasks& project);

// The report, the status line and the picture of the project's current view, as the views build
// them from what the project hands over (the empty project's report and status line without one).
ReportLines BuildReport(const CEdit& settings, const ProjectTasks* project);
std::string StatusText(const CStatus& settings, const ProjectTasks* project);
std::vector<PictureStep> PlanPicture(const PictureSettings& image, const ProjectTasks* project, int width, int height);

} // namespace kv
