#pragma once

#include "tutor/course.h"

#include <string>
#include <vector>

namespace kv {

// Whether the command line is one of --next-exercise (before a lone "--", without --help or
// --version).
bool IsNextExerciseCommand(const std::vector<std::string>& args);

// What --next-exercise writes: standard error first, then standard output, and the exit status.
struct NextExerciseOutput {
    std::string Err;
    std::string Out;
    int Status = 0;
};

// korvane-cli --next-exercise SESSION... [--today YYYY-MM-DD] [--lang en|ru] [--json]: reads a
// student's saved sessions and course records (a folder stands for the files in it), merges their
// walks in date order (ties in the order given) and writes the exercise the course gives next. A
// file that cannot be read is named on standard error and nothing is chosen (status 1): the choice
// rests on every walk. A usage error gives status 2 and the usage hint. It needs no Qt, so the
// quick program and the Qt program answer it with the same bytes. `now` is the current day, used
// without --today.
NextExerciseOutput RunNextExercise(const std::vector<std::string>& args, const std::string& now);

// The current UTC day, "YYYY-MM-DD".
std::string CurrentDay();

// The arguments of korvane-cli --generate that draw the exercise: --generate T --vertices N (Task
// 3: A,B) --density P --weights A..B --seed S, and --exercising P,... when it asks for properties.
std::vector<std::string> GenerateArguments(const NextExercise& next);

// The exercise as --next-exercise --json writes it: {"schema", "task", "generate", "properties",
// "worked_example", "review", "reason", "today"} on one line.
std::string NextExerciseJson(const NextExercise& next, const std::string& today);

} // namespace kv
