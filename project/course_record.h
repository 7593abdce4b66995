#pragma once

#include "project/saved_session.h"
#include "tutor/course.h"

#include <string>
#include <vector>

namespace kv {

// The largest graph whose properties the course tests itself.
inline constexpr int kMeasuredVertices = 20;

// The walk a saved session was, as the course reads it: its task, the properties its graph has
// (those the exercise asked for when the session keeps no graph, or one of more than
// kMeasuredVertices vertices), whether it was finished with
// every step right at the first move and none shown, the misconception its moves followed, and
// its date.
CourseWalk CourseWalkOf(const SavedSession& session);
std::vector<CourseWalk> CourseWalksOf(const std::vector<SavedSession>& sessions);

// A student's course record: their saved sessions in the order walked, one document a line, each
// as SavedSessionJson writes it, so that the summary and the course read it as they read saved
// sessions.
std::string CourseRecordText(const std::vector<SavedSession>& sessions);

// Reads a course record (a single saved session is a record of one; blank lines are passed over).
// Throws RuntimeError naming the line that is not a saved session.
std::vector<SavedSession> ReadCourseRecord(const std::string& bytes);

} // namespace kv
