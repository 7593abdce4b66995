// The window's and the command line's project: its file written and read by the shared lines of
// project_file.h, then shown.
#include "project/CProject.h"

#include "platform/text_file.h"
#include "presentation/window_ports.h"
#include "project/project_file.h"

#include <utility>

namespace kv {

void CProject::SaveProject(const std::string& fileName) const
{
    // A failed save leaves the old file whole.
    WriteFileAtomically(fileName, ProjectFileBytes(*this, Options));
}

void CProject::LoadProject(const std::string& fileName)
{
    TakeProjectFile(ReadProjectFile(fileName, Options), *this, Options);
    if (Dialog)
        Options.WriteToDialog(*Dialog);
    ApplyOptions();
    Redraw();
    Tell(ProjectChange::NewProject);
}

} // namespace kv
