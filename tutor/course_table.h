#pragma once

#include "tutor/course.h"

#include <string>
#include <vector>

namespace kv {

// The table of the four tasks every front end of the course shows, in the user's language: the
// task, its walks, the properties met of all the task has, the misconception last named, whether
// it is mastered and the day of its next review.
struct CourseTable {
    std::vector<std::string> Headers;
    std::vector<std::vector<std::string>> Rows;
};

CourseTable CourseProgressTable(const std::vector<TaskProgress>& progress);

} // namespace kv
