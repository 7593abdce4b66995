#pragma once

#include "cli/arguments.h"
#include "cli/companion.h"

#include <string>

namespace kv {

// Writes --generate's exercises as a SCORM 1.2 package (a zip) a course system plays as one
// activity: the page's files from `args.WebFolder` (or the folder installed with the programs),
// its index.html loading unit.js, which names the exercises (task, generator options, seeds
// args.Exercise.Seed on, a fresh one named in `output.Notices` when none was given), and
// imsmanifest.xml listing every file. Each exercise is drawn here first, so that one the page could
// not draw fails the command, not the student. The zip goes to args.OutputFile, replaced only once
// whole, or to standard output (`output.Out`).
void WriteScormPackage(const Arguments& args, CompanionOutput& output);

} // namespace kv
