// korvane-cli: solves one project from the command line with the window's own core, so a
// folder of graph files can be checked from a script.
#include "cli/arguments.h"
#include "cli/companion.h"
#include "cli/next_exercise.h"
#include "cli/question_bank.h"
#include "cli/scorm_package.h"
#include "cli/summarize.h"
#include "cli/teaching_json.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef KORVANE_VERSION
#define KORVANE_VERSION "3.8"
#endif

namespace {

constexpr int kRunTimeError = 1;
constexpr int kUsageError = 2;

// Standard error carries only the product's own messages; Qt's diagnostics stay out of it.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

// Writes everything or reports why it could not, as the error box would.
bool WriteAll(std::FILE* stream, std::string_view text, std::string_view more = {})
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

// Writes a document as it is made, a piece at a time, and reports as WriteAll does. A write that
// fails stops the writing; what was written stays written.
bool WriteDocument(std::FILE* stream, const std::function<void(const kv::JsonPieces&)>& document)
{
    errno = 0;
    bool written = true;
    document([stream, &written](std::string_view piece) {
        if (written && std::fwrite(piece.data(), 1, piece.size(), stream) != piece.size())
            written = false;
    });
    if (written && std::fflush(stream) == 0)
        return true;
    const int err = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s\n", kv::WithFullStop(kv::MessageForErrno(err, "-")).c_str());
    return false;
}

int UsageFailure(const std::string& problem, std::string_view usage = kv::UsageHint())
{
    const std::string hint(usage);
    // A sentence like every other message, even where it ends with a quoted value.
    const std::string sentence = problem.ends_with('.') ? problem : problem + ".";
    std::fprintf(stderr, "korvane-cli: %s\n%s\n", sentence.c_str(), hint.c_str());
    return kUsageError;
}

int RunTimeFailure(const std::string& message)
{
    std::fprintf(stderr, "%s\n", kv::WithFullStop(message).c_str());
    return kRunTimeError;
}

int SolveWithProject(const kv::Arguments& args)
{
    // The shown picture is drawn only for --image, and for a Moodle bank's questions; a step's
    // picture is drawn apart from it.
    const bool bankPictures = args.What == kv::Arguments::Action::Generate && args.Bank == "moodle-xml";
    const bool pictures = bankPictures || !args.ImageFile.empty();
    // The picture's fonts need a GUI application, but no window is ever shown: the offscreen
    // platform always starts, while the one a desktop session exports (xcb from ssh or cron,
    // with no display) would abort the program. A command that draws nothing starts neither the
    // platform nor the font configuration.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    // Qt sees none of our arguments, so a project name such as "-platform" stays ours.
    int qtArgc = 1;
    char programName[] = "korvane-cli";
    char* qtArgv[] = { programName, nullptr };
    std::optional<QGuiApplication> guiApplication;
    std::optional<QCoreApplication> coreApplication;
    if (pictures)
        guiApplication.emplace(qtArgc, qtArgv);
    else
        coreApplication.emplace(qtArgc, qtArgv);

    kv::WindowRecorder recorder;
    recorder.DrawsPictures = bankPictures || (!args.ImageFile.empty() && args.Step == 0);
    const std::unique_ptr<kv::CProject> project = kv::MakeProject(kv::InitialProjectName(), &recorder, &recorder);
    kv::CompanionOutput output;
    int status = 0;
    std::string failure;
    try {
        if (args.What == kv::Arguments::Action::Generate)
            kv::WriteQuestionBank(args, output, *project);
        else
            kv::Solve(args, output, *project);
    } catch (const kv::UsageError& error) {
        status = kUsageError;
        failure = error.what();
    } catch (const std::bad_alloc&) {
        status = kRunTimeError;
        failure = kv::OutOfMemoryMessage();
    } catch (const std::exception& error) {
        status = kRunTimeError;
        failure = error.what();
    }
    // Notices come first, as the window shows them before any later error box.
    std::fputs(output.Notices.c_str(), stderr);
    if (status == kUsageError)
        UsageFailure(failure);
    else if (status == kRunTimeError)
        RunTimeFailure(failure);
    else if (!WriteAll(stdout, output.Report.Text(), output.Out))
        status = kRunTimeError;
    else
        status = output.Status;
    if (status != kUsageError && status != kRunTimeError && output.Document) {
        // Each step or move is made as it is written, so memory can run out here too.
        try {
            if (!WriteDocument(stdout, output.Document))
                status = kRunTimeError;
        } catch (const std::bad_alloc&) {
            status = RunTimeFailure(std::string(kv::OutOfMemoryMessage()));
        }
    }
    return status;
}

// An exercise is plain bytes: no project and no picture, so no Qt application either; nor has a
// SCORM package, whose page draws its exercises itself.
int GenerateExercise(const kv::Arguments& args)
{
    kv::CompanionOutput output;
    std::string failure;
    try {
        if (args.Bank == "scorm12")
            kv::WriteScormPackage(args, output);
        else
            kv::Generate(args, output);
    } catch (const std::bad_alloc&) {
        failure = kv::OutOfMemoryMessage();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The seed is named even when the file cannot be written, so the graph can be made elsewhere.
    std::fputs(output.Notices.c_str(), stderr);
    if (!failure.empty())
        return RunTimeFailure(failure);
    return WriteAll(stdout, output.Out) ? 0 : kRunTimeError;
}

// A summary reads JSON documents only: no project, no picture.
int SummarizeDocuments(const kv::Arguments& args)
{
    kv::CompanionOutput output;
    try {
        kv::Summarize(args, output);
    } catch (const std::bad_alloc&) {
        std::fputs(output.Notices.c_str(), stderr);
        return RunTimeFailure(std::string(kv::OutOfMemoryMessage()));
    }
    std::fputs(output.Notices.c_str(), stderr);
    if (!WriteAll(stdout, output.Out))
        return kRunTimeError;
    return output.Status;
}

} // namespace

int main(int argc, char** argv)
{
    // A save cut short by a kill leaves no temporary beside the file.
    kv::RemoveTemporariesOnTermination();
    const std::vector<std::string> args(argv + 1, argv + argc);
    kv::InstallLanguage(kv::CommandLineLanguage(args));
    // The course's choice reads saved sessions only: no project, no picture, no Qt application.
    if (kv::IsNextExerciseCommand(args)) {
        const kv::NextExerciseOutput output = kv::RunNextExercise(args, kv::CurrentDay());
        std::fputs(output.Err.c_str(), stderr);
        return WriteAll(stdout, output.Out) ? output.Status : kRunTimeError;
    }
    kv::Arguments parsed;
    try {
        parsed = kv::ParseArguments(args, kv::InitialProjectName());
    } catch (const kv::UsageError& error) {
        return UsageFailure(error.what(), kv::IsSummarizeCommand(args) ? kv::SummarizeUsageHint() : kv::UsageHint());
    }
    switch (parsed.What) {
    case kv::Arguments::Action::Help:
        return WriteAll(stdout, kv::HelpText()) ? 0 : kRunTimeError;
    case kv::Arguments::Action::Version:
        return WriteAll(stdout, std::string("korvane-cli " KORVANE_VERSION " beta\n")) ? 0 : kRunTimeError;
    case kv::Arguments::Action::Generate:
        // A question bank holds the exercises' pictures, which need the project's drawing.
        return parsed.Bank.empty() || parsed.Bank == "scorm12" ? GenerateExercise(parsed) : SolveWithProject(parsed);
    case kv::Arguments::Action::Summarize:
        return SummarizeDocuments(parsed);
    case kv::Arguments::Action::Solve:
        break;
    }
    return SolveWithProject(parsed);
}
