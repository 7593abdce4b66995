#pragma once

#include "tutor/course.h"

#include <string>
#include <vector>

namespace kv {

// The words every front end shows around the course, in the user's language, so that the window,
// the page and the companion say the same.

// The headings of the table of the four tasks: the task, its walks, the properties met of all,
// the last misconception named, mastered, the next review.
std::vector<std::string> CourseTableHeadings();

// One task's row under those headings: "Task 1", "3", "2 of 4", "Kruskal's order", "yes", "2025-03-04"
// (a dash where nothing was named or no review is set).
std::vector<std::string> CourseTableRow(const TaskProgress& progress);

// The whole table: the headings and a row a task.
struct CourseTable {
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;
};
CourseTable CourseProgressTable(const std::vector<TaskProgress>& progress);

// The captions of the course's commands.
enum class CourseCommand { Start, SaveProgress, OpenProgress };
std::string CourseCommandCaption(CourseCommand command);

// What the next exercise is, before its reason: "Next: Task 1, a worked example",
// "Next: review of Task 2", "Next: Task 3".
std::string NextExerciseLine(const NextExercise& next);

} // namespace kv
