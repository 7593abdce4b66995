#include "project/course_record.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/exercise_properties.h"
#include "tutor/misconceptions.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace kv {

namespace {

std::optional<Misconception> MisconceptionOfCode(int task, const std::string& code)
{
    for (const Misconception what : TaskMisconceptions(task))
        if (MisconceptionCode(what) == code)
            return what;
    return std::nullopt;
}

} // namespace

CourseWalk CourseWalkOf(const SavedSession& session)
{
    CourseWalk walk;
    walk.Task = session.Task;
    bool measured = false;
    if (!session.Graph.empty()) {
        try {
            const std::unique_ptr<CBaseGraph> graph = ReadSessionGraph(session.Task, session.Graph);
            // Some properties are tested by a whole search, which takes a large graph a good part
            // of a second; the course's exercises are small, and a larger graph counts by what its
            // exercise asked for.
            if (graph->VertexCount() <= kMeasuredVertices) {
                walk.Properties = ExercisePropertiesOf(session.Task, *graph);
                measured = true;
            }
        } catch (const std::exception&) {
            // A graph the session cannot give back counts by what its exercise asked for.
        }
    }
    if (!measured && session.Exercise)
        walk.Properties = session.Exercise->Properties;
    // A move the practice lets pass but the method does not make (a tie broken another way, another
    // augmenting path than the labelling's) is not right at every step, whatever belief it follows.
    const bool otherWay = std::any_of(session.Moves.begin(), session.Moves.end(), [](const MoveRecord& move) {
        return move.Correct && (move.Kind == VerdictKind::Tie || move.Kind == VerdictKind::OtherPath);
    });
    walk.Flawless = session.Finished && session.Score.Shown == 0 && session.Score.RightFirstTime == session.Score.Total
        && !otherWay;
    walk.Pattern = MisconceptionOfCode(session.Task, session.PatternCode);
    walk.Date = session.Date;
    return walk;
}

std::vector<CourseWalk> CourseWalksOf(const std::vector<SavedSession>& sessions)
{
    std::vector<CourseWalk> walks;
    walks.reserve(sessions.size());
    for (const SavedSession& session : sessions)
        walks.push_back(CourseWalkOf(session));
    return walks;
}

std::string CourseRecordText(const std::vector<SavedSession>& sessions)
{
    std::string text;
    for (const SavedSession& session : sessions)
        text += SavedSessionJson(session);
    return text;
}

std::vector<SavedSession> ReadCourseRecord(const std::string& bytes)
{
    std::vector<SavedSession> sessions;
    // One session as a file of its own, on one line or spread over several.
    try {
        sessions.push_back(ReadSavedSession(bytes));
        return sessions;
    } catch (const RuntimeError&) {
        // Then one a line.
    }
    std::size_t at = 0;
    int line = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        ++line;
        const std::string text = bytes.substr(at, end - at);
        at = end + 1;
        if (text.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        try {
            sessions.push_back(ReadSavedSession(text));
        } catch (const RuntimeError& error) {
            throw RuntimeError(Format(Tr("SavedSession", "Line %1: %2"), { std::to_string(line), error.what() }));
        }
    }
    return sessions;
}

} // namespace kv
