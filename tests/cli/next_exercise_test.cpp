// --next-exercise: the course's choice for a student's saved sessions, as the core makes it.
#include "cli/next_exercise.h"
#include "cli_process.h"
#include "course_sessions.h"

#include "project/course_record.h"
#include "tutor/exercise_properties.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kv::test {
namespace {

// Task 1 mastered on the 1st, then Task 2 begun with a slip.
std::vector<SavedSession> Progressed()
{
    // The sessions stand in time order, five minutes apart. The merge test depends on this: it
    // saves index 2 as a.json and index 0 as c.json, so that order by name is the reverse of order
    // by date.
    return { Walked(1, 11, true, "", "2026-12-01T10:00:00Z"), Walked(1, 12, true, "", "2026-12-01T10:05:00Z"),
        Walked(2, 13, false, "minimum-supports", "2026-12-01T10:10:00Z") };
}

// What the core chooses for the record's sessions, as --next-exercise --json writes it.
std::string CoreChoice(const std::string& record, const std::string& today)
{
    // It takes the text of the record, not the sessions, so the expected bytes come from the same
    // content the program is given. The day is passed twice: once to choose by, once to be written
    // into the JSON.
    return NextExerciseJson(ChooseNextExercise(CourseWalksOf(ReadCourseRecord(record)), today), today);
}

// Each case is checked in three ways: the JSON against the core's own, the core's choice against
// the table, and the printed command by running it and comparing the graph it draws.
TEST(CliNextExercise, PrintsWhatTheCoreChoosesForTheSameSessionsAndACommandThatDrawsIt)
{
    TempFolder folder;
    const std::vector<SavedSession> progressed = Progressed();
    // The second and third cases share their sessions and differ only in the day: on 2026-12-01
    // the choice stays with Task 2, and one day later it turns to a review of Task 1. So the day
    // must always be given, or the expected values would shift with the clock.
    const struct {
        const char* label;
        std::vector<SavedSession> sessions;
        const char* today;
        int task;
        bool worked;
        bool review;
    } cases[] = {
        { "a new student", {}, "2026-12-01", 1, true, false },
        { "after a slip: what exposes it", progressed, "2026-12-01", 2, false, false },
        { "the next day: Task 1's review", progressed, "2026-12-02", 1, false, true },
        { "one walk of Task 4, two weeks on", { Walked(4, 5, true, "", "2026-11-01T08:00:00Z") }, "2026-11-15", 4,
            false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string record = folder.Write("anna.course", CourseRecordText(c.sessions));
        const ProcessResult json = RunCli({ "--next-exercise", record, "--today", c.today, "--json" });
        // An ASSERT ends the whole test, not just this case, since without a good exit there is no
        // output worth comparing.
        ASSERT_EQ(json.ExitStatus, 0) << json.Err;
        EXPECT_EQ(json.Err, "");
        // The record is read back from disk, so both sides start from the same bytes. This alone
        // would pass if the core chose badly, which is why the choice is also held against the
        // table further down.
        EXPECT_EQ(json.Out, CoreChoice(ReadFile(record), c.today));
        // The same sessions on the same day: the same bytes.
        EXPECT_EQ(RunCli({ "--next-exercise", record, "--today", c.today, "--json" }).Out, json.Out);

        // Here the sessions go to the core directly, without passing through the record's text, so
        // the table's values do not depend on the record being written and read correctly.
        const NextExercise next = ChooseNextExercise(CourseWalksOf(c.sessions), c.today);
        EXPECT_EQ(next.Task, c.task);
        EXPECT_EQ(next.WorkedExample, c.worked);
        EXPECT_EQ(next.Review, c.review);
        // The same words serve twice: joined by single spaces they must equal the printed command
        // line, and unjoined they are the arguments of the real run.
        const std::vector<std::string> generate = GenerateArguments(next);
        std::string command = "korvane-cli";
        for (const std::string& word : generate)
            command += " " + word;
        const ProcessResult text = RunCli({ "--next-exercise", record, "--today", c.today });
        ASSERT_EQ(text.ExitStatus, 0) << text.Err;
        // The whole output is compared, so an added, missing or reordered line fails. The reason
        // is taken from the core's choice because the table holds no wording for it.
        EXPECT_EQ(text.Out,
            "Next exercise: Task " + std::to_string(c.task) + "\n" + command
                + "\nWorked example: " + (c.worked ? "yes" : "no") + "\nReview: " + (c.review ? "yes" : "no")
                + "\nReason: " + next.Reason + "\n");
        // The command line draws the very graph the course means.
        const ProcessResult drawn = RunCli(generate);
        ASSERT_EQ(drawn.ExitStatus, 0) << drawn.Err;
        // Equality holds only if the arguments carry every option and property that shapes the
        // graph; one lost on the way to the command line would draw another.
        EXPECT_EQ(drawn.Out, GenerateExercising(next.Task, next.Options, next.Properties).Text);
    }
}

TEST(CliNextExercise, SessionsOfSeveralFilesAreMergedInDateOrderWhateverTheirNamesOrOrder)
{
    TempFolder folder;
    const std::vector<SavedSession> sessions = Progressed();
    const std::string record = folder.Write("anna.course", CourseRecordText(sessions));
    // The expectation comes from one record holding all three sessions in date order; every way of
    // giving them below must lead to these bytes.
    const std::string expected = CoreChoice(ReadFile(record), "2026-12-01");
    // Named so that the folder lists them latest first.
    std::filesystem::create_directory(folder.File("sessions"));
    const std::string a = folder.Write("sessions/a.json", SavedSessionJson(sessions[2]));
    const std::string b = folder.Write("sessions/b.json", SavedSessionJson(sessions[1]));
    const std::string c = folder.Write("sessions/c.json", SavedSessionJson(sessions[0]));
    // The folder and the first list give the sessions as 10:10, 10:05, 10:00, the second list as
    // 10:00, 10:10, 10:05. Neither is date order, so the program has to sort by the time inside
    // each session.
    for (const std::vector<std::string>& given :
        { std::vector<std::string> { folder.File("sessions") }, { a, b, c }, { c, a, b },
            // A session in the record and on its own is one walk.
            { record, b } }) {
        std::vector<std::string> args { "--next-exercise", "--today", "2026-12-01", "--json" };
        // The files follow the options, so one list of arguments serves for a folder, three files
        // or a record with a file.
        args.insert(args.end(), given.begin(), given.end());
        const ProcessResult result = RunCli(args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Out, expected) << given.front();
    }
}

TEST(CliNextExercise, WithoutTodayItIsTheCurrentDayInUtc)
{
    TempFolder folder;
    // An empty record is valid input: it stands for a student with no sessions, and the program
    // still makes a choice.
    const std::string record = folder.Write("new.course", "");
    const ProcessResult result = RunCli({ "--next-exercise", record, "--json" });
    ASSERT_EQ(result.ExitStatus, 0) << result.Err;
    const std::size_t at = result.Out.find("\"today\":\"");
    ASSERT_NE(at, std::string::npos) << result.Out;
    // The text searched for is 9 characters long and a day such as 2026-12-01 is 10, so this cuts
    // out just the date. Only its being a real day is checked, so a run across midnight gives the
    // same result.
    EXPECT_TRUE(DayNumber(result.Out.substr(at + 9, 10))) << result.Out;
}

TEST(CliNextExercise, ABadFileIsNamedAndNothingIsChosenAndABadCommandLineIsAUsageError)
{
    TempFolder folder;
    const std::string good = folder.Write("good.json", SavedSessionJson(Progressed()[0]));
    const std::string cut = folder.Write("cut.course", SavedSessionJson(Progressed()[0]) + "{\"task\": 1}\n");
    const std::string missing = folder.File("missing.json");
    // One good file stands among the bad ones. The program must neither choose from it alone nor
    // stop at the first bad file: both are reported, in the order given.
    const ProcessResult bad = RunCli({ "--next-exercise", good, cut, missing, "--today", "2026-12-01" });
    EXPECT_EQ(bad.ExitStatus, 1);
    EXPECT_EQ(bad.Out, "");
    // Searching backwards from position 0 can match only at the very start, so this asks that the
    // message begin with the cut file's name.
    EXPECT_EQ(bad.Err.rfind(cut + ": Line 2: ", 0), 0u) << bad.Err;
    EXPECT_NE(bad.Err.find("\n" + missing + ": File not found.\n"), std::string::npos) << bad.Err;
    EXPECT_TRUE(bad.Err.ends_with("\nNo exercise chosen: the choice rests on every session.\n")) << bad.Err;

    const std::string hint
        = "usage: korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]; see korvane-cli --help\n";
    // 2026 is not a leap year, so 2026-02-29 has the right form but is no day; the next case is a
    // real day with a time after it. Both must be refused with the text quoted as given.
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } usage[] = {
        { { "--next-exercise" }, "--next-exercise needs the student's saved sessions or course record." },
        { { "--next-exercise", good, "--today", "2026-02-29" },
            "--today takes a day as YYYY-MM-DD, such as 2025-03-04, not '2026-02-29'." },
        { { "--next-exercise", good, "--today", "2026-12-01T10:00" },
            "--today takes a day as YYYY-MM-DD, such as 2025-03-04, not '2026-12-01T10:00'." },
        { { "--next-exercise", good, "--today" }, "option --today needs an argument." },
        { { "--next-exercise", good, "--json", "--json" }, "option --json given twice." },
        { { "--next-exercise", good, "--task", "1" },
            "--task does not go with --next-exercise, which reads a student's saved sessions." },
    };
    for (const auto& u : usage) {
        SCOPED_TRACE(u.problem);
        const ProcessResult result = RunCli(u.args);
        // Status 2 marks a command line that cannot be understood, status 1 above a file that
        // cannot be used.
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "korvane-cli: " + std::string(u.problem) + "\n" + hint);
    }
    // A file named after a lone "--" may look like an option.
    const std::string dashed = folder.Write("--today", "");
    EXPECT_EQ(RunCli({ "--next-exercise", "--today", "2026-12-01", "--", dashed }).ExitStatus, 0);
}

} // namespace
} // namespace kv::test
