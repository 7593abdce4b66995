#include "cli/companion.h"

#include "cli/teaching_json.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/picture_export.h"
#include "presentation/step_picture.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "project/saved_session.h"
#include "tutor/answer_check.h"
#include "tutor/exercise_properties.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_run.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/supports/supports_check.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

namespace kv {

namespace {

// Shows the requested view as "View input" and "View output" do.
void SwitchView(CProject& project, const ViewRequest& request)
{
    using Kind = ViewRequest::Kind;
    if (request.View == Kind::Default)
        return;
    if (!project.Loaded())
        throw UsageError(Tr("Cli", "the project has not been loaded yet, so it has no view to show"));
    if (request.View == Kind::Input) {
        project.ShowInput();
        return;
    }
    const bool supports = HasSupports(project.TaskNumber);
    if (request.View == Kind::Support && !supports)
        throw UsageError(Format(Tr("Cli", "task %1 has no support views; --view takes input or result"),
            { std::to_string(project.TaskNumber) }));
    if (!project.Solved())
        throw UsageError(Tr("Cli", "the problem has not been solved yet, so it has no result view"));
    const std::uint32_t k = request.View == Kind::Support ? request.Support : 1;
    if (!project.ShowResult(k)) {
        const std::uint32_t count = project.SecondTask.SupportCount;
        throw UsageError(Format(TrN("Cli",
                                    "there is no support %1; the graph has %n minimal support|there is no support "
                                    "%1; the graph has %n minimal supports",
                                    nullptr, long(count)),
            { request.Text }));
    }
}

SolutionSteps RecordSteps(const CProject& project)
{
    SolutionSteps steps = RecordProjectSteps(project);
    if (steps.task == 0)
        throw RuntimeError(std::string(NotLoadedMessage()));
    return steps;
}

// Standard input, within the bound of any input file.
std::string ReadStandardInput()
{
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            return text;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno, "-");
        }
        if (text.size() + static_cast<std::size_t>(n) > kMaxReadBytes)
            ThrowFileTooLarge(kMaxReadBytes);
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// A student's file (an answer or moves), or standard input for "-".
std::string ReadStudentFile(const std::string& file)
{
    return IsStandardStream(file) ? ReadStandardInput() : ReadWholeFile(file);
}

// The verdict on an answer file, and the misconception a wrong answer follows.
struct CheckOutcome {
    AnswerVerdict Verdict;
    std::optional<FoundPattern> Pattern;
    // The answer as read, which the JSON document keeps.
    std::string Answer;
};

CheckOutcome CheckAnswerFile(const CProject& project, const Arguments& args)
{
    const CBaseGraph* graph = project.InputGraph();
    if (!graph)
        throw RuntimeError(std::string(NotLoadedMessage()));
    if (args.CheckOneSupport && !HasSupports(project.TaskNumber))
        throw UsageError(CheckSupportProblem(project.TaskNumber));
    std::string answer = ReadStudentFile(args.CheckFile);
    // One support alone is no list, so it shows nothing of which supports the student counts.
    CheckOutcome outcome;
    if (args.CheckOneSupport) {
        outcome.Verdict = CheckOneSupportAnswer(static_cast<const CStandartGraph&>(*graph), answer);
    } else {
        outcome.Verdict = CheckAnswer(project.TaskNumber, *graph, answer);
        outcome.Pattern = AnswerPattern(project.TaskNumber, *graph, answer, outcome.Verdict);
    }
    if (args.Json)
        outcome.Answer = std::move(answer);
    return outcome;
}

// The moves of a practice session played in order, and the session as they left it. No record is
// kept: what is written of the moves plays them again, from the session as it started, as it is
// written, so a file of 100,000 moves takes no more memory than a short one.
struct PracticeOutcome {
    PracticeSession Session;
    PracticeSession Start;
    std::string Moves;
    bool EveryMoveCorrect = true;
    std::optional<FoundPattern> Pattern;

    // Hands each move's record to `take`, in order.
    void Replay(const std::function<void(const MoveRecord&)>& take) const
    {
        PracticeSession again = Start;
        PlayMoves(again, Moves, [&take](MoveRecord&& record) { take(record); });
    }
};

PracticeOutcome PlayMoveFile(const CProject& project, const Arguments& args)
{
    const CBaseGraph* graph = project.InputGraph();
    if (!graph)
        throw RuntimeError(std::string(NotLoadedMessage()));
    if (args.PracticeSupports && !HasSupports(project.TaskNumber))
        throw UsageError(PracticeSupportsProblem(project.TaskNumber));
    // The file is read before the steps are recorded, so a missing one fails at once.
    std::string moves = ReadStudentFile(args.PracticeFile);
    PracticeSession session(
        project.TaskNumber, *graph, args.PracticeSupports ? PracticeMode::Supports : PracticeMode::Steps);
    PracticeOutcome outcome { session, std::move(session), std::move(moves), true, std::nullopt };
    // Each line read as a move is one move played, so the lines name the session's moves in order.
    std::vector<int> lines;
    PlayMoves(outcome.Session, outcome.Moves, [&](MoveRecord&& record) {
        if (record.Kind != VerdictKind::CannotRead && record.Kind != VerdictKind::NotRead)
            lines.push_back(record.Line);
        outcome.EveryMoveCorrect = outcome.EveryMoveCorrect && record.Correct;
    });
    outcome.Pattern = PracticePattern(outcome.Session, lines);
    return outcome;
}

// One verdict line per move, then the score and, when steps are left, what the next one asks.
void WritePracticeText(const PracticeOutcome& outcome, const JsonPieces& put)
{
    outcome.Replay([&put](const MoveRecord& record) { put(MoveRecordLine(record) + "\n"); });
    std::string text = Format(Tr("Cli", "Score: %1."), { ScoreText(outcome.Session.Score()) }) + "\n";
    if (outcome.Pattern)
        text += Format(Tr("Cli", "Pattern: %1"), { AfterColon(outcome.Pattern->Text) }) + "\n";
    if (!outcome.Session.Finished())
        text += Format(Tr("Cli", "Next: %1"), { AfterColon(outcome.Session.Request().Prompt) }) + "\n";
    put(text);
}

// The picture of one step as the Steps window shows it: its marks over the faded input graph, at
// the size of the project's own picture, in the format the file name asks for.
void SaveStepImage(const CProject& project, const Step& step, const std::string& path)
{
    const CImage& image = project.Options.Image;
    const ShownView subject = StepsSubject(project);
    const int width = image.Bitmap.isNull() ? kDefaultPictureSide : image.Bitmap.width();
    const int height = image.Bitmap.isNull() ? kDefaultPictureSide : image.Bitmap.height();
    const PictureFormat format = PictureFormatOf(path);
    const CImage faded = FadedSettings(image);
    // Only the raster formats draw the bitmap.
    const bool raster = format == PictureFormat::Bmp || format == PictureFormat::Png;
    SavePicture(path, format,
        { raster ? DrawStepPicture(image, subject, step.marks, width, height) : QImage {},
            [&] { return PlanStepPicture(image, subject, step.marks, width, height); }, &faded, width, height });
}

} // namespace

void Generate(const Arguments& args, CompanionOutput& output)
{
    ExerciseOptions options = args.Exercise;
    if (!args.SeedGiven) {
        options.Seed = FreshExerciseSeed();
        output.Notices += "Seed: " + std::to_string(options.Seed) + "\n";
    }
    std::string text;
    if (args.Exercising.empty()) {
        text = GenerateExerciseText(args.GenerateTask, options);
    } else {
        ExercisingGraph graph = GenerateExercising(args.GenerateTask, options, args.Exercising);
        output.Notices += "Properties: " + PropertyListText(graph.Properties) + "\n";
        text = std::move(graph.Text);
    }
    if (args.OutputFile.empty() || IsStandardStream(args.OutputFile))
        output.Out = text;
    else
        WriteFileAtomically(args.OutputFile, text);
}

void Solve(const Arguments& args, CompanionOutput& output, CProject& project)
{
    if (args.TaskNumber == 0)
        project.LoadProject(args.ProjectFile);
    else
        project.NewProject(args.Name, args.TaskNumber, args.GraphFile);

    // Both are of the input as started or opened, before the run.
    std::optional<SolutionSteps> steps;
    if (!args.StepsFile.empty() || args.Step != 0) {
        steps = RecordSteps(project);
        if (args.Step > steps->steps.size())
            throw UsageError(Format(Tr("Cli", "there is no step %1; the steps are numbered 1 to %2"),
                { std::to_string(args.Step), std::to_string(steps->steps.size()) }));
    }
    std::optional<CheckOutcome> verdict;
    if (!args.CheckFile.empty())
        verdict = CheckAnswerFile(project, args);
    std::optional<PracticeOutcome> practice;
    if (!args.PracticeFile.empty())
        practice = PlayMoveFile(project, args);

    // A check prints its verdict alone, and has worked out the task's own answer already: the task
    // is run only when a report file, a picture, a saved project or a view asks for its result.
    const bool resultUnused = verdict && verdict->Verdict.Capped && !practice && args.ReportFile.empty()
        && args.ImageFile.empty() && args.SaveProjectFile.empty() && args.View.View == ViewRequest::Kind::Default;
    if (args.Run && resultUnused) {
        if (*verdict->Verdict.Capped)
            output.Notices += std::string(CappedNotice()) + "\n";
    } else if (args.Run) {
        if (!project.Run())
            throw RuntimeError(std::string(NotLoadedMessage()));
        if (project.Capped())
            output.Notices += std::string(CappedNotice()) + "\n";
    }

    SwitchView(project, args.View);

    const bool reportOut = IsStandardStream(args.ReportFile);
    if (!args.ReportFile.empty() && !reportOut)
        project.Options.Edit.SaveToFile(args.ReportFile);
    if (args.Step != 0)
        SaveStepImage(project, steps->steps.Make(args.Step - 1), args.ImageFile);
    else if (!args.ImageFile.empty())
        SaveShownPicture(args.ImageFile, PictureFormatOf(args.ImageFile), project);
    if (!args.SaveProjectFile.empty())
        project.SaveProject(args.SaveProjectFile);

    const bool stepsOut = steps && IsStandardStream(args.StepsFile);
    if (steps && !args.StepsFile.empty() && !stepsOut)
        WriteFileAtomically(args.StepsFile, args.Json ? StepsAsJson(*steps) : StepsAsText(*steps));

    // Standard output carries one document: the steps, the verdict or the report.
    if (stepsOut) {
        if (args.Json) {
            auto recorded = std::make_shared<const SolutionSteps>(std::move(*steps));
            output.Document = [recorded](const JsonPieces& put) { WriteStepsAsJson(*recorded, put); };
        } else
            output.Out = StepsAsText(*steps);
        return;
    }
    if (verdict) {
        if (args.Json) {
            const CBaseGraph& graph = *project.InputGraph();
            output.Out = VerdictAsJson(verdict->Verdict, verdict->Pattern, GraphHash(graph),
                { verdict->Answer, graph.ToText(), args.CheckOneSupport });
        } else {
            for (const std::string& line : VerdictLines(verdict->Verdict))
                output.Out += line + "\n";
            if (verdict->Pattern)
                output.Out += Format(Tr("Cli", "Pattern: %1"), { AfterColon(verdict->Pattern->Text) }) + "\n";
        }
        output.Status = VerdictExitStatus(verdict->Verdict);
        return;
    }
    if (practice) {
        output.Status = PracticeExitStatus(practice->Session, practice->EveryMoveCorrect);
        // The moves are played again as the verdicts are written: a file of 100,000 moves has a
        // document of some 16 MB.
        auto played = std::make_shared<const PracticeOutcome>(std::move(*practice));
        if (!args.Json) {
            output.Document = [played](const JsonPieces& put) { WritePracticeText(*played, put); };
            return;
        }
        output.Document = [played, hash = GraphHash(*project.InputGraph()), graph = project.InputGraph()->ToText()](
                              const JsonPieces& put) {
            WritePracticeAsJson({ played->Session, [&played](const auto& take) { played->Replay(take); },
                                    played->Pattern, hash, graph },
                put);
        };
        return;
    }
    if (reportOut) {
        // The bytes "Save result..." writes.
        output.Out = project.Options.Edit.CrLfBytes();
    } else if (args.ReportFile.empty()) {
        // The report's own buffer is written out as it stands, not copied.
        output.Report = project.Options.Edit.Lines;
    }
    if (args.PrintStatus)
        output.Out += project.Options.Status.Text + "\n";
}

} // namespace kv
