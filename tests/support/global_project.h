#pragma once

// One project for the tests, the fuzz targets and the benchmarks that drive the views through a
// project as the main window holds it, without a window of their own to hold it.

#include "project/CProject.h"

#include <string>

namespace kv {

// The project CreateProject made; none before it or after DestroyProject.
extern CProject* Project;

// Makes the project (MakeProject), in place of the one there was.
void CreateProject(const std::string& initialName, MainWindowPort* window, OptionsDialogPort* dialog);

// Releases the project; nothing is saved.
void DestroyProject();

} // namespace kv
