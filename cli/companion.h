#pragma once

#include "cli/arguments.h"

#include <string>

namespace kv {

// What a solved command leaves for standard output and standard error.
struct CompanionOutput {
    std::string Out;
    std::string Notices;
};

// Carries out a parsed command on the open project in the window's order: start or open the
// project, run its task, switch the view, then the saves. Run-time failures propagate as
// RuntimeError; a view that does not exist is a UsageError. Notices raised before a failure
// stay in `output`, as the window would have shown them before its error box.
void Solve(const Arguments& args, CompanionOutput& output);

} // namespace kv
