// korvane-cli: answers the commands that draw nothing and read no project file at once, without
// Qt, and hands every other command, its arguments unchanged, to the Qt program beside it
// (korvane-cli in libexec/korvane/, found from this program's folder).
// Loading Qt's libraries alone takes longer than a small graph's whole command.
#include "cli/next_exercise.h"
#include "cli/quick/quick_command.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "presentation/options_record.h"
#include "project/project_tasks.h"
#include "web/table_catalogue.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kRunTimeError = 1;

// Writes everything or reports why it could not, as the Qt program does.
bool WriteAll(std::FILE* stream, std::string_view text, std::string_view more)
{
    errno = 0;
    const auto put = [stream](std::string_view part) {
        return part.empty() || std::fwrite(part.data(), 1, part.size(), stream) == part.size();
    };
    if (put(text) && put(more) && std::fflush(stream) == 0)
        return true;
    const int err = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s\n", kv::WithFullStop(kv::MessageForErrno(err, "-")).c_str());
    return false;
}

// The report's lines, then Task 2's list as its search finds it, then the cap's notice, if the
// list was cut; a failure to write is reported as WriteAll reports it.
bool WriteWithRows(const kv::QuickOutput& output)
{
    errno = 0;
    const std::string_view text = output.Report.Text();
    const bool head = text.empty() || std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    int err = errno;
    // The list's search runs already: it is waited for even when nothing more can be written.
    const bool rows = output.Rows->Write(stdout);
    if (err == 0)
        err = errno;
    if (output.Rows->Capped())
        std::fprintf(stderr, "%s\n", std::string(kv::CappedNotice()).c_str());
    if (head && rows && std::fflush(stdout) == 0)
        return true;
    if (err == 0)
        err = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s\n", kv::WithFullStop(kv::MessageForErrno(err, "-")).c_str());
    return false;
}

#ifndef KORVANE_QT_PROGRAM
#define KORVANE_QT_PROGRAM "../libexec/korvane/korvane-cli"
#endif

// The Qt program, where it is installed beside this one, or in the build tree.
std::string QtProgram()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    std::string folder(self, static_cast<std::size_t>(n));
    folder.erase(folder.rfind('/') + 1);
    for (const char* place : { KORVANE_QT_PROGRAM, "../libexec/korvane/korvane-cli" }) {
        std::string path = folder + place;
        if (::access(path.c_str(), X_OK) == 0)
            return path;
    }
    return folder + KORVANE_QT_PROGRAM;
}

// Whether the program's own messages speak Russian: --lang as the Qt program reads it, else the locale.
bool SpeaksRussian(const std::vector<std::string>& args)
{
    for (std::size_t k = 0; k + 1 < args.size() && args[k] != "--"; ++k)
        if (args[k] == "--lang" && (args[k + 1] == "en" || args[k + 1] == "ru"))
            return args[k + 1] == "ru";
    return kv::LocaleIsRussian().value_or(false);
}

bool HasLanguageOption(const std::vector<std::string>& args)
{
    for (std::size_t k = 0; k + 1 < args.size() && args[k] != "--"; ++k)
        if (args[k] == "--lang" && (args[k + 1] == "en" || args[k + 1] == "ru"))
            return true;
    return false;
}

int HandOver(char** argv)
{
    const std::string program = QtProgram();
    if (!program.empty())
        ::execv(program.c_str(), argv);
    const int err = errno;
    std::fprintf(stderr, "korvane-cli: %s\n",
        kv::Format(kv::Tr("Cli", "cannot start %1: %2"), { program, std::strerror(err) }).c_str());
    return kRunTimeError;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    static const kv::TableCatalogue russian(kv::kCatalogueEntries, kv::kCatalogueEntryCount);
    // The course's choice draws nothing; it is answered here unless only Qt can tell the locale's language.
    if (kv::IsNextExerciseCommand(args) && (HasLanguageOption(args) || kv::LocaleIsRussian())) {
        if (SpeaksRussian(args))
            kv::UseCatalogue(&russian);
        const kv::NextExerciseOutput output = kv::RunNextExercise(args, kv::CurrentDay());
        std::fputs(output.Err.c_str(), stderr);
        return WriteAll(stdout, output.Out, {}) ? output.Status : kRunTimeError;
    }
    const std::optional<kv::QuickCommand> command = kv::ReadQuickCommand(args, kv::InitialProjectName());
    if (command ? command->Russian : SpeaksRussian(args))
        kv::UseCatalogue(&russian);
    if (!command)
        return HandOver(argv);
    const std::optional<kv::QuickOutput> output = kv::RunQuickCommand(*command);
    if (!output)
        return HandOver(argv);
    if (output->Rows)
        return WriteWithRows(*output) ? output->Status : kRunTimeError;
    std::fputs(output->Err.c_str(), stderr);
    return WriteAll(stdout, output->Report.Text(), output->Out) ? output->Status : kRunTimeError;
}
