#pragma once

#include "tutor/exercise.h"
#include "tutor/misconceptions.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

// A walk a student made through one exercise, as the course reads it.
struct CourseWalk {
    int Task = 0;
    // The codes of the task's properties the exercise has.
    std::vector<std::string> Properties;
    // Finished with every step right at the first move and none shown, each the method's own
    // move (no tie broken another way); a walk whose moves follow a misconception is never
    // flawless, whatever this says.
    bool Flawless = false;
    // The misconception the walk's moves followed, if one did.
    std::optional<Misconception> Pattern;
    // When: "YYYY-MM-DD", optionally followed by a time ("2025-03-04T10:15:00Z"); the walks are
    // taken in this order, walks of the same moment in the order given.
    std::string Date;
};

// Where a student stands in one task, after the walks.
struct TaskProgress {
    int Task = 0;
    int Walks = 0;
    // The properties of the task met in some walk, codes in the task's order.
    std::vector<std::string> Met;
    std::optional<Misconception> LastPattern;
    bool Mastered = false;
    // A mastered task: the reviews passed on schedule, and the day of the next one ("YYYY-MM-DD").
    int Reviews = 0;
    std::string NextReview;
};

// The exercise the course gives next.
struct NextExercise {
    int Task = 0;
    // The generator's arguments: its options (the seed drawn from the walks) and the properties asked.
    ExerciseOptions Options;
    std::vector<std::string> Properties;
    // The first steps are shown as the method takes them.
    bool WorkedExample = false;
    // A review of a mastered task.
    bool Review = false;
    // Why this exercise, as a sentence in the user's language.
    std::string Reason;
};

// Days before a mastered task comes back: after 1, then 3, then every 7 days.
int ReviewInterval(int reviewsPassed);

// A mastered task comes back within one sitting (the walks of one day) once this many walks of
// the other tasks followed its mastery.
constexpr int kInterleavedReview = 2;

// The day "YYYY-MM-DD" at the start of `date` as a count of days since 1970-01-01; none for a
// text that does not begin with a real day.
std::optional<long> DayNumber(const std::string& date);
std::string DayText(long day);

// The student's standing in each task (1..4), from the walks on `today` ("YYYY-MM-DD").
//
// A task is mastered after two walks of it in a row that were flawless, on exercises that between
// them have every property of the task, so that no misconception passes untested. A walk of a
// mastered task is a review: a slip puts the task back to practice; a flawless walk on or after
// the review's day moves the next review 1, 3, then 7 days on.
std::vector<TaskProgress> CourseProgress(const std::vector<CourseWalk>& walks);

// The next exercise for the student, `today` being "YYYY-MM-DD" (a walk dated later counts as
// today's). The same walks on the same day give the same exercise, seed and all:
// - a review that is due (its day has come, or within the day's sitting after exercises of the
//   other tasks);
// - else the task of the last walk while it is not mastered, else the first task not mastered,
//   which starts with a worked example; after a walk that followed a misconception, an exercise
//   with the properties that expose it; otherwise one with the properties not met yet (or, on
//   the way to mastery, those the last walk lacked);
// - with every task mastered and no review due, the review that comes first.
// Properties asked together that no graph of the course's size has are cut to as many as the
// draws give together, in the order asked.
NextExercise ChooseNextExercise(const std::vector<CourseWalk>& walks, const std::string& today);

} // namespace kv
