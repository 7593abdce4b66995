/*
 * Turns course results into text for display: the progress table, command captions and the line
 * that announces the next exercise. CourseProgressTable joins the headings with one row per task
 * given. Headings and row cells match by position alone, six of each, so a column must be added or
 * moved in both functions.
 */
#include "tutor/course_table.h"

#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/misconceptions.h"

namespace kv {

namespace {

constexpr const char* kDash = "\u2014";

} // namespace

std::vector<std::string> CourseTableHeadings()
{
    return {
        std::string(Tr("Course", "Task")),
        std::string(Tr("Course", "Walks")),
        std::string(Tr("Course", "Properties met")),
        std::string(Tr("Course", "Last misconception")),
        std::string(Tr("Course", "Mastered")),
        std::string(Tr("Course", "Next review")),
    };
}

std::vector<std::string> CourseTableRow(const TaskProgress& progress)
{
    const std::size_t all = TaskExerciseProperties(progress.Task).size();
    // NextReview is empty for a task that is not mastered, as CourseProgress leaves it; that cell
    // then shows the dash, as does a last walk without a misconception.
    return {
        Format(Tr("Course", "Task %1"), { std::to_string(progress.Task) }),
        std::to_string(progress.Walks),
        Format(Tr("Course", "%1 of %2"), { std::to_string(progress.Met.size()), std::to_string(all) }),
        progress.LastPattern ? std::string(MisconceptionName(*progress.LastPattern)) : std::string(kDash),
        std::string(progress.Mastered ? Tr("Course", "yes") : Tr("Course", "no")),
        progress.NextReview.empty() ? std::string(kDash) : progress.NextReview,
    };
}

CourseTable CourseProgressTable(const std::vector<TaskProgress>& progress)
{
    CourseTable table { CourseTableHeadings(), {} };
    for (const TaskProgress& task : progress)
        table.Rows.push_back(CourseTableRow(task));
    return table;
}

std::string CourseCommandCaption(CourseCommand command)
{
    switch (command) {
    case CourseCommand::Start:
        return std::string(Tr("Course", "Start the exercise"));
    case CourseCommand::SaveProgress:
        return std::string(Tr("Course", "Save progress..."));
    case CourseCommand::OpenProgress:
        // Leaves the switch for the return below, so that the function ends in a caption on
        // whichever path it takes.
        break;
    }
    return std::string(Tr("Course", "Open progress..."));
}

std::string NextExerciseLine(const NextExercise& next)
{
    const std::string task = std::to_string(next.Task);
    // Review is tested first, so it would win if both flags were set.
    if (next.Review)
        return Format(Tr("Course", "Next: review of Task %1"), { task });
    if (next.WorkedExample)
        return Format(Tr("Course", "Next: Task %1, a worked example"), { task });
    return Format(Tr("Course", "Next: Task %1"), { task });
}

} // namespace kv
