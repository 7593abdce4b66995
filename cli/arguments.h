#pragma once

#include "presentation/language.h"

#include "tutor/exercise.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A command line the companion cannot act on: exit status 2 with a usage hint.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A message as the catalogue gives it.
    explicit UsageError(std::string_view message)
        : std::runtime_error(std::string(message))
    {
    }
};

// Which view --view asks for; Default keeps the view the task shows after the command.
struct ViewRequest {
    enum class Kind { Default, Input, Result, Support };
    Kind View = Kind::Default;
    // The support number for Kind::Support, counted from 1 (saturated at the 16-bit limit + 1).
    std::uint32_t Support = 0;
    // The value as given, for messages.
    std::string Text;
};

// The most exercises one question bank holds.
inline constexpr std::uint32_t kMaxBankCount = 1000;
// The largest seed a SCORM unit holds: the page reads its seeds as JavaScript numbers.
inline constexpr std::uint64_t kMaxUnitSeed = (std::uint64_t { 1 } << 53) - 1;

// The companion's command line, checked for form but not yet acted on.
struct Arguments {
    enum class Action { Solve, Generate, Summarize, Help, Version };
    Action What = Action::Solve;

    // --task N GRAPH, or --project FILE (exactly one of them).
    std::uint8_t TaskNumber = 0;
    std::string GraphFile;
    std::string ProjectFile;
    std::string Name;

    bool Run = true;
    // --lang en|ru; empty for the locale's language.
    std::string Language;
    bool PrintStatus = false;
    ViewRequest View;
    std::string ReportFile;
    std::string ImageFile;
    std::string SaveProjectFile;

    // --steps FILE ("-" for standard output), --check ANSWER ("-" for standard input), --json for
    // either of them or --practice, and --step K (from 1) for the picture of one step.
    std::string StepsFile;
    std::string CheckFile;
    // --check-support: a Task 2 answer is one minimal support checked alone, not the whole list.
    bool CheckOneSupport = false;
    bool Json = false;
    std::uint64_t Step = 0;

    // --practice MOVES ("-" for standard input): the moves played in a practice session, and
    // --practice-supports for Task 2 practised a whole minimal support at a time.
    std::string PracticeFile;
    bool PracticeSupports = false;

    // --generate TASK: the exercise's task and options (the seed chosen when SeedGiven is false),
    // and --output FILE ("-" or none for standard output).
    int GenerateTask = 0;
    ExerciseOptions Exercise;
    bool SeedGiven = false;
    // --exercising P[,P...]: the properties the graph must have, each once, as given.
    std::vector<std::string> Exercising;
    std::string OutputFile;
    // --count N --bank moodle-xml|gift: N seeded exercises written as a question bank.
    std::uint32_t Count = 0;
    std::string Bank;
    // --bank scorm12: the page's folder (--web DIR; empty for the installed one) and the score that
    // passes the unit (--mastery-score N, 0..100).
    std::string WebFolder;
    int MasteryScore = 80;

    // --summarize FILE...|DIR: the saved sessions and checked answers to summarise.
    std::vector<std::string> SummarizeFiles;
    // --by task|pattern: the table of means per task and kind, or of students per misconception,
    // in place of the rows; --verify: each document played or checked again; --bom: the CSV begins
    // with the UTF-8 mark.
    std::string SummarizeBy;
    bool SummarizeVerify = false;
    bool SummarizeBom = false;
    // --html FILE|-: the summary as one HTML page, written to FILE or standard output.
    std::string SummarizeHtml;
};

// Where a file argument of "-" stands for standard input or output.
inline bool IsStandardStream(const std::string& file)
{
    return file == "-";
}

// Where an option stands in --help and what it goes with: the lines that start a project
// (--task, --name, --project), the options of a project, the teaching options, --generate, and
// the options of an exercise, which go with --generate only, and --summarize, read apart.
enum class CliPart { Start, Project, Teaching, Generate, Exercise, Summarize };

// One option of the command line, as ParseArguments reads it and --help lists it.
struct CliOption {
    // "--report".
    const char* Name;
    // What follows it ("FILE"), or nullptr for a switch.
    const char* Argument;
    // The help's lines for it, or nullptr for one the help names in its own words.
    const char* Help;
    CliPart Part;
    // The argument names a file the command writes, so it may not be empty.
    bool WritesFile = false;
};

// Every option, in the order --help lists them.
std::span<const CliOption> CliOptions();

// Parses the arguments after the program name; throws UsageError for anything malformed.
// The language the sentences and messages are written in: --lang's when it names one, else the
// locale's. Read before the arguments are, so that a usage error speaks it too.
Language CommandLineLanguage(const std::vector<std::string>& args);

Arguments ParseArguments(const std::vector<std::string>& args, const std::string& defaultName);

// Why --practice-supports or --check-support does not go with a task other than 2 (known from
// --task, or from the project file once it is open).
std::string PracticeSupportsProblem(int task);
std::string CheckSupportProblem(int task);

// The one-line hint printed after a usage error (in the user's language), and the text of --help.
std::string_view UsageHint();
std::string HelpText();

} // namespace kv
