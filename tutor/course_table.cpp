#include "tutor/course_table.h"

#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"
#include "tutor/misconceptions.h"

namespace kv {

namespace {

// The belief's name: its meaning up to the colon ("Kruskal's order").
std::string MisconceptionName(Misconception what)
{
    const std::string_view meaning = MisconceptionMeaning(what);
    return std::string(meaning.substr(0, meaning.find(':')));
}

} // namespace

CourseTable CourseProgressTable(const std::vector<TaskProgress>& progress)
{
    CourseTable table;
    table.Headers = { std::string(Tr("Course", "Task")), std::string(Tr("Course", "Walks")),
        std::string(Tr("Course", "Properties met")), std::string(Tr("Course", "Last misconception")),
        std::string(Tr("Course", "Mastered")), std::string(Tr("Course", "Next review")) };
    for (const TaskProgress& task : progress) {
        const std::size_t all = TaskExerciseProperties(task.Task).size();
        std::string met = Format(Tr("Course", "%1 of %2"), { std::to_string(task.Met.size()), std::to_string(all) });
        if (!task.Met.empty())
            met += ": " + PropertyListText(task.Met);
        table.Rows.push_back({ Format(Tr("Course", "Task %1"), { std::to_string(task.Task) }),
            std::to_string(task.Walks), met, task.LastPattern ? MisconceptionName(*task.LastPattern) : std::string(),
            std::string(task.Mastered ? Tr("Course", "yes") : Tr("Course", "no")), task.NextReview });
    }
    return table;
}

} // namespace kv
