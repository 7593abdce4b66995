#pragma once

#include "cli/arguments.h"
#include "cli/teaching_json.h"
#include "presentation/report_lines.h"
#include "tutor/solution_steps.h"

#include <functional>
#include <optional>
#include <string>

namespace kv {

class CProject;

// What a solved command leaves for standard output and standard error.
struct CompanionOutput {
    // Standard output: the report's lines (each ended with LF), then Out.
    ReportLines Report;
    std::string Out;
    // A document that follows Out (--steps - --json, --practice), written a piece at a time as it
    // is made (Task 2's steps are some 17 MB, and never held whole); empty for none.
    std::function<void(const JsonPieces&)> Document;
    std::string Notices;
    // The exit status of a command that succeeded: 0, or 3 for a wrong answer or a wrong move.
    int Status = 0;
};

// Carries out a parsed command on the open project in the window's order: start or open the
// project, run its task, switch the view, then the saves. Run-time failures propagate as
// RuntimeError; a view that does not exist is a UsageError. Notices raised before a failure
// stay in `output`, as the window would have shown them before its error box.
// The steps (--steps, --step), the answer check (--check) and the practice (--practice) are of
// the task on the project's input as it was started or opened, whatever the run does; with
// --steps -, --check or --practice they take standard output in place of the report.
void Solve(const Arguments& args, CompanionOutput& output, CProject& project);

// Writes the exercise graph of --generate to its output file, or returns its bytes for standard
// output. A seed not given is drawn and named in `output.Notices` so the graph can be made again.
void Generate(const Arguments& args, CompanionOutput& output);

} // namespace kv
