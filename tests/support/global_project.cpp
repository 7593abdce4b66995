#include "tests/support/global_project.h"

#include <memory>
#include <utility>

namespace kv {

CProject* Project = nullptr;

void CreateProject(const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog)
{
    // The new project is made whole before it replaces the old one, so a failure on the way (out
    // of memory) leaves Project pointing at a live project, never at a deleted one.
    std::unique_ptr<CProject> created = MakeProject(initialName, window, dialog);
    delete std::exchange(Project, created.release());
}

void DestroyProject()
{
    delete Project;
    Project = nullptr;
}

} // namespace kv
