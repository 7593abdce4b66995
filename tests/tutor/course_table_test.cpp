/*
 * Turns two hand-made walks into progress with CourseProgress, edits one task's entry by hand, and
 * checks the text cells CourseProgressTable makes of it.
 */
#include "tutor/course_table.h"

#include "tutor/exercise_properties.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(CourseTable, ShowsEachTaskAsTheWalksLeftIt)
{
    // Task 1: walked twice, the last time in Kruskal's order; Task 4 mastered; 2 and 3 untouched.
    const std::size_t firstAll = TaskExerciseProperties(1).size();
    const std::vector<CourseWalk> walks {
        { 1, { "tie" }, true, std::nullopt, "2025-03-03T10:00" },
        { 1, { "global-trap" }, false, Misconception::KruskalOrder, "2025-03-03T10:05" },
    };
    std::vector<TaskProgress> progress = CourseProgress(walks);
    // Entries are indexed by task number minus one, so 3 is Task 4.
    progress[3].Mastered = true;
    progress[3].NextReview = "2025-03-04";
    const CourseTable table = CourseProgressTable(progress);
    ASSERT_EQ(table.Headers.size(), 6u);
    // Fatal, because the rows are indexed up to 3 below.
    ASSERT_EQ(table.Rows.size(), 4u);
    for (const std::vector<std::string>& row : table.Rows)
        EXPECT_EQ(row.size(), table.Headers.size());
    // Properties count as met even on a flawed walk: "tie" and "global-trap" make 2.
    EXPECT_EQ(table.Rows[0],
        (std::vector<std::string> {
            "Task 1", "2", "2 of " + std::to_string(firstAll), "Kruskal's order", "no", "\u2014" }));
    EXPECT_EQ(table.Rows[1][1], "0");
    // Only the prefix is compared, so Task 2's property total may change.
    EXPECT_EQ(table.Rows[1][2].substr(0, 5), "0 of ");
    EXPECT_EQ(table.Rows[1][3], "\u2014");
    EXPECT_EQ(table.Rows[3][4], "yes");
    EXPECT_EQ(table.Rows[3][5], "2025-03-04");
}

} // namespace
} // namespace kv
