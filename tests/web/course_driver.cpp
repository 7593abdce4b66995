// The course and saved sessions without a front end, for the browser test to compare the page's
// Learn view and Save session with:
//   korvane-course-driver choose RECORD TODAY [--lang en|ru]
//     one JSON line: the next exercise for the course record in file RECORD on TODAY
//     ("YYYY-MM-DD"), with the graph drawn for it;
//   korvane-course-driver session TASK GRAPH DATE STUDENT [--supports] [--worked N] [--lang en|ru]
//     plays the events of standard input, one a line ("show", "undo", "restart" or a move typed),
//     on the practice input as the Steps window drives it, then writes the session as Save
//     session writes it with DATE and STUDENT, and after it each move's verdict as Open session
//     lists it, one a line;
//   korvane-course-driver open SESSION
//     reads a saved session and plays its moves again on its graph as Open session does: each
//     move's verdict as it lists them, or what is wrong with the file on standard error.
#include "platform/text_file.h"
#include "presentation/language.h"
#include "project/course_record.h"
#include "project/project_steps.h"
#include "project/project_tasks.h"
#include "project/saved_session.h"
#include "tests/web/driver_json.h"
#include "tutor/course.h"
#include "tutor/exercise_properties.h"
#include "tutor/practice_input.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace kv;

int Choose(const std::string& record, const std::string& today)
{
    const NextExercise next = ChooseNextExercise(CourseWalksOf(ReadCourseRecord(ReadWholeFile(record))), today);
    const ExercisingGraph drawn = GenerateExercising(next.Task, next.Options, next.Properties);
    std::string properties;
    for (const std::string& code : next.Properties) {
        if (!properties.empty())
            properties += ',';
        properties += Quoted(code);
    }
    char density[32];
    std::snprintf(density, sizeof density, "%.17g", next.Options.Density);
    std::cout << "{\"task\":" << next.Task << ",\"reason\":" << Quoted(next.Reason)
              << ",\"worked\":" << (next.WorkedExample ? "true" : "false")
              << ",\"review\":" << (next.Review ? "true" : "false") << ",\"seed\":\"" << next.Options.Seed
              << "\",\"properties\":[" << properties << "],\"vertices\":" << next.Options.Vertices
              << ",\"firstPart\":" << next.Options.FirstPart << ",\"secondPart\":" << next.Options.SecondPart
              << ",\"density\":" << density << ",\"minWeight\":" << next.Options.MinWeight
              << ",\"maxWeight\":" << next.Options.MaxWeight << ",\"text\":" << Quoted(drawn.Text) << "}\n";
    return 0;
}

int Session(const std::vector<std::string>& args)
{
    bool supports = false;
    std::size_t worked = 0;
    for (std::size_t k = 5; k < args.size(); ++k)
        if (args[k] == "--supports")
            supports = true;
        else if (args[k] == "--worked" && k + 1 < args.size())
            worked = std::stoul(args[++k]);
    ProjectTasks tasks;
    tasks.FirstTask.Reset();
    tasks.SecondTask.Reset();
    tasks.ThirdTask.Reset();
    tasks.FourthTask.Reset();
    tasks.StartFromFile("driver", std::uint8_t(std::stoi(args[1])), args[2]);
    PracticeInput input(
        RecordProjectSteps(tasks), *tasks.InputGraph(), supports ? PracticeMode::Supports : PracticeMode::Steps);
    if (worked > 0)
        input.WorkExample(worked);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "show")
            input.Show();
        else if (line == "undo")
            input.Undo();
        else if (line == "restart")
            input.Restart();
        else
            input.Type(line);
    }
    SavedSession saved = MakeSavedSession(input.Session(), input.Moves(), *tasks.InputGraph());
    saved.Date = args[3];
    saved.Student = args[4];
    std::cout << SavedSessionJson(saved);
    for (const MoveRecord& record : saved.Moves)
        std::cout << MoveRecordVerdictLine(record) << "\n";
    return 0;
}

int Open(const std::string& path)
{
    const SavedSession saved = ReadSavedSession(ReadWholeFile(path));
    const std::unique_ptr<CBaseGraph> played = ReadSessionGraph(saved.Task, saved.Graph);
    PracticeSession practice(saved.Task, *played, saved.Mode);
    ReplaySavedSession(practice, saved);
    for (const MoveRecord& record : saved.Moves)
        std::cout << MoveRecordVerdictLine(record) << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    Language language = Language::English;
    for (std::size_t k = 0; k + 1 < args.size(); ++k)
        if (args[k] == "--lang") {
            language = LanguageFromCode(args[k + 1]).value_or(Language::English);
            args.erase(args.begin() + long(k), args.begin() + long(k) + 2);
            break;
        }
    InstallLanguage(language);
    try {
        if (args.size() == 3 && args[0] == "choose")
            return Choose(args[1], args[2]);
        if (args.size() == 2 && args[0] == "open")
            return Open(args[1]);
        if (args.size() >= 5 && args[0] == "session")
            return Session(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-course-driver: %s\n", error.what());
        return 1;
    }
    std::fputs("usage: korvane-course-driver choose RECORD TODAY | session TASK GRAPH DATE STUDENT [--supports] "
               "[--worked N] | open SESSION [--lang en|ru]\n",
        stderr);
    return 2;
}
