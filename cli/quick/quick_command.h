#pragma once

#include "cli/quick/support_rows.h"
#include "presentation/report_lines.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// A command korvane-cli answers without Qt: a task started from a graph file, run or not, with
// the report (LF lines, or --report - for CR LF) and the status line on standard output, or the
// check of an answer file on it. It draws nothing and reads no project file, so neither the
// picture machinery nor the fonts are loaded.
struct QuickCommand {
    int Task = 0;
    std::string GraphFile;
    std::string Name;
    bool Run = true;
    bool PrintStatus = false;
    bool CrLfReport = false;
    bool Russian = false;
    // The answer file --check reads (a regular file, so that the Qt program could read it again);
    // the verdict then takes the report's place.
    std::string CheckFile;
};

// The command `args` (without the program's name) asks for, when it is one QuickCommand covers
// and every word of it is one the Qt program reads the same way; nothing otherwise, and the Qt
// program takes the whole command. `defaultName` is the name without --name.
std::optional<QuickCommand> ReadQuickCommand(const std::vector<std::string>& args, const std::string& defaultName);

// The language Qt gives the user's locale (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): true for
// Russian, false for English, nothing where the entries are not ones this reading is sure of.
std::optional<bool> LocaleIsRussian();

// What a quick command writes: standard error first, then the report's lines (each ended with
// LF) and Out on standard output. With Rows, Task 2's list is written after the report's lines,
// as its search finds it, and the cap's notice, when the list is cut, goes to standard error last.
struct QuickOutput {
    std::string Err;
    ReportLines Report;
    std::string Out;
    int Status = 0;
    std::shared_ptr<SupportRows> Rows;
};

// Carries out the command; nothing when it fails in any way (a file that cannot be read, a bad
// name, memory), so that the Qt program reports the failure with its own message and status. It
// writes nothing itself.
std::optional<QuickOutput> RunQuickCommand(const QuickCommand& command);

} // namespace kv
