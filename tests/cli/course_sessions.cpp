/*
 * Builds saved practice sessions without playing them: the score, move and pattern are filled in
 * directly, while the graph is really generated. The graph text and the exercise record come from
 * the same options and property list, so the exercise can be drawn again from what is saved.
 */
#include "course_sessions.h"

#include "tutor/exercise_properties.h"

namespace kv::test {

std::vector<std::string> AllProperties(int task)
{
    std::vector<std::string> codes;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        codes.emplace_back(p.Code);
    return codes;
}

SavedSession Walked(int task, std::uint64_t seed, bool flawless, const std::string& pattern, const std::string& date)
{
    ExerciseOptions options;
    options.Seed = seed;
    SavedSession session;
    session.Task = task;
    session.Mode = task == 2 ? PracticeMode::Supports : PracticeMode::Steps;
    // Set by hand, not counted from Moves: a walk with a mistake reads "2 of 3 steps right first
    // time", a flawless one "3 of 3".
    session.Score = { flawless ? 3 : 2, 3, 0, 3 };
    session.ScoreLine = std::to_string(session.Score.RightFirstTime) + " of 3 steps right first time";
    session.Finished = true;
    session.Moves = { { 1, "none", flawless, flawless ? VerdictKind::Right : VerdictKind::Heavier, "", std::nullopt } };
    session.PatternCode = pattern;
    session.PatternText = pattern.empty() ? "" : "Your moves follow a belief.";
    session.Graph = GenerateExercising(task, options, AllProperties(task)).Text;
    session.Seed = seed;
    session.Exercise = SessionExercise { options, AllProperties(task) };
    session.Date = date;
    session.Student = "Anna";
    return session;
}

} // namespace kv::test
