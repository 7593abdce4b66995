#include "presentation/language.h"
#include "tutor/course_table.h"
#include "tutor/misconceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// The course table names the misconception last followed by its short name, in either language:
// a cell holds a few words, never the sentence that explains the belief.
TEST(CourseTable, NamesEachMisconceptionShortlyInBothLanguages)
{
    for (const Language language : { Language::English, Language::Russian }) {
        ASSERT_TRUE(InstallLanguage(language));
        for (int task = 1; task <= 4; ++task)
            for (const Misconception what : TaskMisconceptions(task)) {
                TaskProgress progress;
                progress.Task = task;
                progress.LastPattern = what;
                const std::string cell = CourseTableRow(progress)[3];
                SCOPED_TRACE(std::string(MisconceptionCode(what)) + ": " + cell);
                EXPECT_EQ(cell, MisconceptionName(what));
                EXPECT_LT(cell.size(), 90u);
                EXPECT_EQ(cell.find('.'), std::string::npos);
                EXPECT_NE(cell, MisconceptionMeaning(what));
            }
    }
    ASSERT_TRUE(InstallLanguage(Language::English));
    TaskProgress kruskal;
    kruskal.Task = 1;
    kruskal.LastPattern = Misconception::KruskalOrder;
    EXPECT_EQ(CourseTableRow(kruskal)[3], "Kruskal's order");
}

} // namespace
} // namespace kv
