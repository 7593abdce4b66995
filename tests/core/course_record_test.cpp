#include "platform/errors.h"
#include "project/course_record.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

// A finished Task 1 walk on a triangle with a tie, every step right first time.
SavedSession Walked(bool flawless, const std::string& pattern, const std::string& date)
{
    SavedSession session;
    session.Task = 1;
    session.Score = { flawless ? 2 : 1, 2, 0, 2 };
    session.ScoreLine = flawless ? "2 of 2 steps right first time" : "1 of 2 steps right first time";
    session.Finished = true;
    session.Moves = { { 1, "1-2", true, VerdictKind::Right, "Right.", std::string("1-2") } };
    session.PatternCode = pattern;
    session.PatternText = pattern.empty() ? "" : "Your moves follow a belief.";
    session.Graph = "3\n0 1 1\n1 0 1\n1 1 0\n";
    session.Date = date;
    session.Student = "Ann";
    return session;
}

TEST(CourseRecord, IsTheSessionsOneALineAndReadsBackAsTheCourseSawThem)
{
    const std::vector<SavedSession> sessions { Walked(false, "kruskal-order", "2026-12-01T10:00:00Z"),
        Walked(true, "", "2026-12-01T10:05:00Z") };
    const std::string text = CourseRecordText(sessions);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    const std::vector<SavedSession> read = ReadCourseRecord(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(CourseRecordText(read), text);

    const std::vector<CourseWalk> walks = CourseWalksOf(read);
    EXPECT_FALSE(walks[0].Flawless);
    EXPECT_EQ(walks[0].Pattern, Misconception::KruskalOrder);
    EXPECT_TRUE(walks[1].Flawless);
    EXPECT_EQ(walks[1].Pattern, std::nullopt);
    EXPECT_EQ(walks[1].Date, "2026-12-01T10:05:00Z");
    // The properties are those the graph has: a triangle of equal weights is all ties.
    EXPECT_NE(std::find(walks[1].Properties.begin(), walks[1].Properties.end(), "tie"), walks[1].Properties.end());
}

TEST(CourseRecord, ASingleSessionFileIsARecordOfOneAndABadLineIsNamed)
{
    const std::string one = SavedSessionJson(Walked(true, "", "2026-12-01"));
    EXPECT_EQ(ReadCourseRecord(one).size(), 1u);
    EXPECT_EQ(ReadCourseRecord("\n" + one + "\n\n" + one).size(), 2u);
    try {
        ReadCourseRecord(one + "{\"task\": 1}\n");
        FAIL() << "a line that is no session was read";
    } catch (const RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("Line 2"), std::string::npos) << error.what();
    }
}

TEST(CourseWalkOf, AShownStepOrAnUnfinishedWalkIsNotFlawlessAndAnUnknownPatternIsNone)
{
    SavedSession shown = Walked(true, "", "2026-12-01");
    shown.Score.Shown = 1;
    EXPECT_FALSE(CourseWalkOf(shown).Flawless);
    SavedSession unfinished = Walked(true, "", "2026-12-01");
    unfinished.Finished = false;
    EXPECT_FALSE(CourseWalkOf(unfinished).Flawless);
    // Every step passed, but one by a tie broken another way, or by another augmenting path than
    // the labelling's: not the method's move.
    for (const VerdictKind kind : { VerdictKind::Tie, VerdictKind::OtherPath }) {
        SavedSession otherWay = Walked(true, "", "2026-12-01");
        otherWay.Moves.push_back({ 2, "2-3", true, kind, "As light.", std::string("1-3") });
        EXPECT_FALSE(CourseWalkOf(otherWay).Flawless);
    }
    // A code of another task's belief, or none known.
    EXPECT_EQ(CourseWalkOf(Walked(false, "not-alternating", "2026-12-01")).Pattern, std::nullopt);
    // With no graph kept, the exercise's asked properties stand for it.
    SavedSession asked = Walked(true, "", "2026-12-01");
    asked.Graph.clear();
    asked.Exercise = SessionExercise { {}, { "global-trap" } };
    EXPECT_EQ(CourseWalkOf(asked).Properties, std::vector<std::string> { "global-trap" });
    // So do they for a graph larger than the course's, whose properties would take a whole search
    // each: a path of 21 vertices, whose own properties are not "global-trap".
    std::string path = std::to_string(kMeasuredVertices + 1) + "\n";
    for (int i = 0; i <= kMeasuredVertices; ++i)
        for (int j = 0; j <= kMeasuredVertices; ++j)
            path += std::string(i - j == 1 || j - i == 1 ? "1" : "0") + (j < kMeasuredVertices ? " " : "\n");
    asked.Graph = path;
    EXPECT_EQ(CourseWalkOf(asked).Properties, std::vector<std::string> { "global-trap" });
}

} // namespace
} // namespace kv
