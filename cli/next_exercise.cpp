/*
 * Turns a --next-exercise command line into text for standard error, text for standard output and
 * an exit status, all held in memory. RunNextExercise drives it: ReadCommand checks the words,
 * ReadSessions loads and merges the named files, ChooseNextExercise picks from their walks, and
 * the result is formatted as plain text or JSON. Both formats take their command from
 * GenerateArguments, so they name the same exercise. Unreadable files are gathered in one list,
 * and a single entry there stops the choice.
 */
#include "cli/next_exercise.h"

#include "cli/session_files.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/course_record.h"
#include "project/saved_session.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <ctime>
#include <new>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace kv {

namespace {

// main.cpp keeps its own copies of these two values, so a change to one pair must be made in the
// other.
constexpr int kRunTimeError = 1;
constexpr int kUsageError = 2;

struct NextExerciseCommand {
    std::vector<std::string> Files;
    std::string Today;
    bool Json = false;
};

// Kept apart from other exceptions so that RunNextExercise gives status 2 and the usage hint to
// command-line mistakes alone. The view is copied into a string, since runtime_error takes no
// string_view.
class NextExerciseUsage : public std::runtime_error {
public:
    explicit NextExerciseUsage(std::string_view message)
        : std::runtime_error(std::string(message))
    {
    }
};

// Reads the words from left to right; the first mistake throws. The presence of --next-exercise is
// not checked here, as IsNextExerciseCommand has settled it before main calls RunNextExercise.
// What comes back names at least one file.
NextExerciseCommand ReadCommand(const std::vector<std::string>& args)
{
    NextExerciseCommand command;
    bool next = false, json = false, today = false, language = false, onlyFiles = false;
    const auto once = [](bool& seen, const std::string& word) {
        if (seen)
            throw NextExerciseUsage(Format(Tr("Cli", "option %1 given twice"), { word }));
        seen = true;
    };
    // Takes k by reference and leaves it on the option's value, so the loop's own ++k moves past
    // it: for `--today 2025-03-04 a.json` at k = 0 it returns args[1], and the loop goes on at k =
    // 2. A next word that begins with two dashes is taken for an option, not a value.
    const auto argument = [&args](std::size_t& k) -> const std::string& {
        const std::string& word = args[k];
        if (k + 1 == args.size())
            throw NextExerciseUsage(Format(Tr("Cli", "option %1 needs an argument"), { word }));
        if (args[k + 1].compare(0, 2, "--") == 0)
            throw NextExerciseUsage(Format(Tr("Cli", "option %1 needs an argument before %2"), { word, args[k + 1] }));
        return args[++k];
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        // Tested first, so that after a lone "--" even a word such as --json names a file.
        if (onlyFiles) {
            command.Files.push_back(word);
        } else if (word == "--") {
            onlyFiles = true;
        } else if (word == "--next-exercise") {
            once(next, word);
        } else if (word == "--json") {
            once(json, word);
            command.Json = true;
        } else if (word == "--today") {
            once(today, word);
            command.Today = argument(k);
            // The length is tested beside DayNumber: 2025-3-4 has eight characters and is refused
            // whatever DayNumber makes of it.
            if (command.Today.size() != 10 || !DayNumber(command.Today))
                throw NextExerciseUsage(
                    Format(Tr("Course", "--today takes a day as YYYY-MM-DD, such as 2025-03-04, not '%1'"),
                        { QuotedInput(command.Today) }));
        } else if (word == "--lang") {
            // The language was chosen before the arguments were read; here it is only checked.
            once(language, word);
            const std::string& code = argument(k);
            if (code != "en" && code != "ru")
                throw NextExerciseUsage(Format(Tr("Cli", "--lang takes en or ru, not '%1'"), { code }));
        } else if (word.size() > 1 && word[0] == '-') {
            throw NextExerciseUsage(Format(
                Tr("Course", "%1 does not go with --next-exercise, which reads a student's saved sessions"), { word }));
        } else {
            command.Files.push_back(word);
        }
    }
    if (command.Files.empty())
        throw NextExerciseUsage(Tr("Course", "--next-exercise needs the student's saved sessions or course record"));
    return command;
}

std::string_view UsageHint()
{
    return Tr("Course",
        "usage: korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]; see korvane-cli --help");
}

// Every walk of the files, each file's sessions in its own order; the files merged by date, ties
// in the order given. A session given twice (the same file twice, or the same document in a record
// and on its own) is one walk.
std::vector<SavedSession> ReadSessions(
    const std::vector<std::string>& files, std::vector<summary::Unreadable>& unreadable)
{
    std::vector<SavedSession> sessions;
    std::set<std::pair<dev_t, ino_t>> filesRead;
    std::set<std::string> documents;
    int filesWithSessions = 0;
    for (const std::string& file : files) {
        struct stat status { };
        // Device and inode identify the file, so a second path or link to it is skipped. When stat
        // fails, the name still goes on to the reading below, where a failure is recorded with its
        // reason.
        if (::stat(file.c_str(), &status) == 0 && !filesRead.insert({ status.st_dev, status.st_ino }).second)
            continue;
        try {
            bool some = false;
            // The document's JSON is the key for duplicates and is made before the session is
            // moved from. A repeat inside one file is dropped as well.
            for (SavedSession& session : ReadCourseRecord(ReadWholeFile(file)))
                if (documents.insert(SavedSessionJson(session)).second) {
                    sessions.push_back(std::move(session));
                    some = true;
                }
            // Only files that gave a new session count: a record followed by a lone copy of one of
            // its sessions makes 1, so the record's order is kept.
            filesWithSessions += some ? 1 : 0;
        } catch (const std::bad_alloc&) {
            // bad_alloc is a std::exception too; without this clause a lack of memory would be
            // reported as an unreadable file.
            throw;
        } catch (const std::exception& error) {
            unreadable.push_back({ file, WithFullStop(error.what()) });
        }
    }
    // One record is kept in the order walked, as it is; several are merged.
    if (filesWithSessions > 1)
        std::stable_sort(sessions.begin(), sessions.end(),
            [](const SavedSession& a, const SavedSession& b) { return a.Date < b.Date; });
    return sessions;
}

std::string DensityText(double density)
{
    // to_chars gives the shortest digits that read back as the same double, with a point in any
    // locale: 0.25 gives "0.25". That form takes at most 24 characters, so 32 are enough and the
    // fallback is not reached.
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, density);
    return error == std::errc {} ? std::string(text, end) : std::string("0.4");
}

std::string Joined(const std::vector<std::string>& words, std::string_view between)
{
    std::string text;
    for (const std::string& word : words) {
        if (!text.empty())
            text += between;
        text += word;
    }
    return text;
}

std::string TextOf(const NextExercise& next)
{
    std::string text = Format(Tr("Course", "Next exercise: Task %1"), { std::to_string(next.Task) }) + "\n";
    text += "korvane-cli " + Joined(GenerateArguments(next), " ") + "\n";
    text += std::string(next.WorkedExample ? Tr("Course", "Worked example: yes") : Tr("Course", "Worked example: no"))
        + "\n";
    text += std::string(next.Review ? Tr("Course", "Review: yes") : Tr("Course", "Review: no")) + "\n";
    text += Format(Tr("Course", "Reason: %1"), { next.Reason }) + "\n";
    return text;
}

} // namespace

bool IsNextExerciseCommand(const std::vector<std::string>& args)
{
    // Where the options end: the lone "--", or args.end() without one. The searches below stop
    // there, so a find that returns `files` found nothing, and in `-- --next-exercise` the second
    // word is a file.
    const auto files = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), files, "--next-exercise") != files
        && std::find(args.begin(), files, "--help") == files && std::find(args.begin(), files, "--version") == files;
}

std::string CurrentDay()
{
    return SessionDate(static_cast<std::int64_t>(std::time(nullptr))).substr(0, 10);
}

std::vector<std::string> GenerateArguments(const NextExercise& next)
{
    const ExerciseOptions& o = next.Options;
    // Each option and its value are separate words, ready to pass as arguments. With parts of 3
    // and 4, Task 3 gives `--vertices 3,4`; weights from 1 to 9 give `--weights 1..9`.
    std::vector<std::string> words { "--generate", std::to_string(next.Task), "--vertices",
        next.Task == 3 ? std::to_string(o.FirstPart) + "," + std::to_string(o.SecondPart) : std::to_string(o.Vertices),
        "--density", DensityText(o.Density), "--weights",
        std::to_string(o.MinWeight) + ".." + std::to_string(o.MaxWeight), "--seed", std::to_string(o.Seed) };
    if (!next.Properties.empty()) {
        words.emplace_back("--exercising");
        words.push_back(Joined(next.Properties, ","));
    }
    return words;
}

std::string NextExerciseJson(const NextExercise& next, const std::string& today)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The length is passed along, as a string_view need not end with a NUL.
    const auto text = [&writer](std::string_view value) {
        writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
    };
    writer.StartObject();
    writer.Key("schema");
    writer.String(kDocumentSchema);
    writer.Key("task");
    writer.Int(next.Task);
    writer.Key("generate");
    writer.StartArray();
    for (const std::string& word : GenerateArguments(next))
        text(word);
    writer.EndArray();
    writer.Key("properties");
    writer.StartArray();
    for (const std::string& code : next.Properties)
        text(code);
    writer.EndArray();
    writer.Key("worked_example");
    writer.Bool(next.WorkedExample);
    writer.Key("review");
    writer.Bool(next.Review);
    writer.Key("reason");
    text(next.Reason);
    writer.Key("today");
    text(today);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

NextExerciseOutput RunNextExercise(const std::vector<std::string>& args, const std::string& now)
{
    NextExerciseOutput output;
    NextExerciseCommand command;
    try {
        command = ReadCommand(args);
    } catch (const NextExerciseUsage& error) {
        const std::string problem = error.what();
        output.Err = "korvane-cli: " + (problem.ends_with('.') ? problem : problem + ".") + "\n"
            + std::string(UsageHint()) + "\n";
        output.Status = kUsageError;
        return output;
    }
    try {
        std::vector<summary::Unreadable> unreadable;
        // Both calls add to `unreadable`, so the files at fault are named together in one run and
        // not one at a time.
        const std::vector<std::string> files = FilesNamed(command.Files, unreadable);
        const std::vector<SavedSession> sessions = ReadSessions(files, unreadable);
        if (!unreadable.empty()) {
            for (const summary::Unreadable& u : unreadable)
                output.Err
                    += QuotedInput(u.File, std::string::npos) + ": " + QuotedInput(u.Reason, std::string::npos) + "\n";
            output.Err += std::string(Tr("Course", "No exercise chosen: the choice rests on every session.")) + "\n";
            output.Status = kRunTimeError;
            return output;
        }
        const std::string today = command.Today.empty() ? now : command.Today;
        const NextExercise next = ChooseNextExercise(CourseWalksOf(sessions), today);
        output.Out = command.Json ? NextExerciseJson(next, today) : TextOf(next);
    } catch (const std::bad_alloc&) {
        // Assigned, not appended: what had been gathered is dropped and standard output stays
        // empty, so a run that fails here prints no half-made answer.
        output.Err = WithFullStop(std::string(OutOfMemoryMessage())) + "\n";
        output.Out.clear();
        output.Status = kRunTimeError;
    }
    return output;
}

} // namespace kv
