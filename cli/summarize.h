#pragma once

#include "cli/arguments.h"
#include "cli/companion.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Whether the command line is one of --summarize (before a lone "--", without --help or --version).
bool IsSummarizeCommand(const std::vector<std::string>& args);

// Reads the command line of --summarize FILE...|DIR [--json] [--by task|pattern|mastery] [--verify]
// [--bom]; throws UsageError for anything else on it.
Arguments ParseSummarizeArguments(const std::vector<std::string>& args);

// The hint printed after a usage error of --summarize.
std::string_view SummarizeUsageHint();

// Summarises the saved sessions and --check --json documents named (a folder stands for every
// file in it) as one CSV table (RFC 4180) or one JSON document in `output.Out`. A file that cannot
// be read is named in `output.Notices` and counted there; the status is 1 when no file could be
// read, 0 otherwise (a JSON document is still written then). With --verify each row says whether
// its document bears out its figures: "yes", or the first reason it does not.
void Summarize(const Arguments& args, CompanionOutput& output);

} // namespace kv
