#pragma once

#include "cli/summary_figures.h"

#include <string>
#include <vector>

namespace kv {

// The files named, a folder standing for the files in it (by name, without its sub-folders and
// hidden files). A link in a folder that leads nowhere, or round in a loop, cannot be read and is
// put in `unreadable` with its message.
std::vector<std::string> FilesNamed(
    const std::vector<std::string>& names, std::vector<summary::Unreadable>& unreadable);

} // namespace kv
