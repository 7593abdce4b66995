#pragma once

#include "cli/arguments.h"
#include "cli/companion.h"

namespace kv {

// Writes --generate's exercises as a question bank for a course system: `args.Count` exercises
// seeded from `args.Exercise.Seed` on (a fresh seed when none was given, named in
// `output.Notices`), each as the questions its task's result answers, in Moodle XML or GIFT. The
// bank is written a question at a time: to its output file, which is replaced only once the bank
// is whole, or straight to standard output. The pictures are drawn with `project`, which is left
// on the last exercise.
void WriteQuestionBank(const Arguments& args, CompanionOutput& output, CProject& project);

} // namespace kv
