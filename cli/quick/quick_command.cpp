#include "cli/quick/quick_command.h"

#include "platform/catalogue.h"
#include "platform/text_file.h"
#include "presentation/report_text.h"
#include "presentation/settings_table.h"
#include "presentation/status_text.h"
#include "project/project_tasks.h"
#include "project/project_views.h"
#include "tutor/answer_check.h"
#include "tutor/answer_verdict.h"
#include "tutor/misconceptions.h"

#include <sys/stat.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string_view>

namespace kv {

namespace {

// The display settings the command reads: the Options dialog's defaults.
struct QuickSettings {
    PictureSettings Image;
    CEdit Edit;
    CStatus Status;
};

QuickSettings DefaultSettings()
{
    QuickSettings settings;
    ForEachSetting<QuickSettings>([&](const auto& s) { ValueIn(s, settings) = s.FromControl(s.Initial); });
    return settings;
}

bool IsRegularFile(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Whether `entry` names `code` as its language: "ru", "ru_RU.UTF-8", "ru@...", "ru-RU".
bool NamesLanguage(std::string_view entry, std::string_view code)
{
    if (!entry.starts_with(code))
        return false;
    return entry.size() == code.size() || std::string_view("_.@-").find(entry[code.size()]) != std::string_view::npos;
}

// A language code of two or three lower-case letters, then nothing or a territory, script or
// variant: a language the product does not speak, passed over as Qt passes it.
bool OtherLanguage(std::string_view entry)
{
    std::size_t k = 0;
    while (k < entry.size() && entry[k] >= 'a' && entry[k] <= 'z')
        ++k;
    return (k == 2 || k == 3)
        && (k == entry.size() || std::string_view("_.@-").find(entry[k]) != std::string_view::npos);
}

std::string_view Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

// The verdict on the answer file, as the Qt program writes it: the verdict's lines and the
// misconception a wrong answer follows. The check works out the task's own answer, so the task is
// run only when the check could not tell whether the list is cut.
QuickOutput CheckQuickly(const QuickCommand& command, ProjectTasks& project)
{
    const CBaseGraph* graph = project.InputGraph();
    if (!graph)
        throw std::invalid_argument("no graph");
    const std::string answer = ReadWholeFile(command.CheckFile);
    const AnswerVerdict verdict = CheckAnswer(command.Task, *graph, answer);
    const std::optional<FoundPattern> pattern = AnswerPattern(command.Task, *graph, answer, verdict);
    QuickOutput output;
    if (command.Run) {
        bool capped = verdict.Capped.value_or(false);
        if (!verdict.Capped) {
            CBaseTask* task = project.ActiveTask();
            if (!task)
                throw std::invalid_argument("no task");
            task->Run();
            capped = project.Capped();
        }
        if (capped)
            output.Err = std::string(CappedNotice()) + "\n";
    }
    for (const std::string& line : VerdictLines(verdict))
        output.Out += line + "\n";
    if (pattern)
        output.Out += Format(Tr("Cli", "Pattern: %1"), { AfterColon(pattern->Text) }) + "\n";
    output.Status = VerdictExitStatus(verdict);
    return output;
}

} // namespace

std::optional<bool> LocaleIsRussian()
{
    // Qt reads the list in LANGUAGE, else the first of LC_ALL, LC_MESSAGES and LANG that is set.
    std::string_view list = Variable("LANGUAGE");
    if (list.empty()) {
        for (const char* name : { "LC_ALL", "LC_MESSAGES", "LANG" }) {
            list = Variable(name);
            if (!list.empty())
                break;
        }
        if (list.empty())
            return false;
        if (list.find(':') != std::string_view::npos)
            return std::nullopt;
    }
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (NamesLanguage(entry, "ru"))
            return true;
        if (NamesLanguage(entry, "en") || entry == "C" || entry == "POSIX" || entry.starts_with("C."))
            return false;
        if (!OtherLanguage(entry))
            return std::nullopt;
    }
    return false;
}

std::optional<QuickCommand> ReadQuickCommand(const std::vector<std::string>& args, const std::string& defaultName)
{
    QuickCommand command;
    command.Name = defaultName;
    bool named = false;
    bool report = false;
    std::optional<bool> russian;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        // The value an option takes: the next word, never one that looks like an option.
        const auto value = [&]() -> const std::string* {
            if (k + 1 >= args.size() || args[k + 1].empty() || args[k + 1][0] == '-')
                return nullptr;
            return &args[++k];
        };
        if (word == "--task") {
            const std::string* task = value();
            if (command.Task != 0 || !task || task->size() != 1 || (*task)[0] < '1' || (*task)[0] > '4')
                return std::nullopt;
            command.Task = (*task)[0] - '0';
        } else if (word == "--name") {
            const std::string* name = value();
            if (named || !name)
                return std::nullopt;
            command.Name = *name;
            named = true;
        } else if (word == "--no-run") {
            if (!command.Run)
                return std::nullopt;
            command.Run = false;
        } else if (word == "--status") {
            if (command.PrintStatus)
                return std::nullopt;
            command.PrintStatus = true;
        } else if (word == "--report") {
            // A report file is written by the Qt program, which writes files atomically.
            if (report || k + 1 >= args.size() || args[k + 1] != "-")
                return std::nullopt;
            ++k;
            command.CrLfReport = true;
            report = true;
        } else if (word == "--lang") {
            const std::string* language = value();
            if (russian || !language || (*language != "en" && *language != "ru"))
                return std::nullopt;
            russian = *language == "ru";
        } else if (word == "--check") {
            const std::string* answer = value();
            if (!command.CheckFile.empty() || !answer)
                return std::nullopt;
            command.CheckFile = *answer;
        } else if (!word.empty() && word[0] != '-' && command.GraphFile.empty()) {
            command.GraphFile = word;
        } else {
            return std::nullopt;
        }
    }
    // Standard input or a pipe could not be read a second time by the Qt program.
    if (command.Task == 0 || command.GraphFile.empty() || !IsRegularFile(command.GraphFile))
        return std::nullopt;
    // A check prints its verdict alone; with the report or the status line the Qt program takes it.
    if (!command.CheckFile.empty() && (!IsRegularFile(command.CheckFile) || report || command.PrintStatus))
        return std::nullopt;
    if (!russian)
        russian = LocaleIsRussian();
    if (!russian)
        return std::nullopt;
    command.Russian = *russian;
    return command;
}

std::optional<QuickOutput> RunQuickCommand(const QuickCommand& command)
{
    try {
        ProjectTasks project;
        project.FirstTask.Reset();
        project.SecondTask.Reset();
        project.ThirdTask.Reset();
        project.FourthTask.Reset();
        project.StartFromFile(command.Name, static_cast<std::uint8_t>(command.Task), command.GraphFile);
        QuickOutput output;
        if (!command.CheckFile.empty())
            return CheckQuickly(command, project);
        const QuickSettings settings = DefaultSettings();
        // Task 2's list, the longest report, is written while it is searched, after the rest of
        // the report (which ends with the result's heading before the search).
        if (command.Run && command.Task == 2 && !command.CrLfReport && !command.PrintStatus
            && settings.Edit.ShowResult == 1) {
            output.Rows = std::make_shared<SupportRows>(project.SecondTask);
            output.Report = BuildReport(settings.Edit, &project);
            return output;
        }
        if (command.Run) {
            CBaseTask* task = project.ActiveTask();
            if (!task)
                return std::nullopt;
            task->Run();
            if (project.Capped())
                output.Err = std::string(CappedNotice()) + "\n";
        }
        output.Report = BuildReport(settings.Edit, &project);
        if (command.CrLfReport) {
            CrLfWriter writer;
            for (const std::string_view line : output.Report)
                writer.Line(line);
            output.Out = writer.Bytes();
            output.Report = {};
        }
        if (command.PrintStatus)
            output.Out += StatusText(settings.Status, &project) + "\n";
        return output;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kv
