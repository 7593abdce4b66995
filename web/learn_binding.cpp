// The course on the page: the student's course record (their saved sessions, one a line), the
// table of the four tasks and the next exercise, all from the rule the window and korvane-cli
// follow; and the reading of a saved session before the page opens it.
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "project/course_record.h"
#include "project/saved_session.h"
#include "tutor/course.h"
#include "tutor/course_table.h"
#include "tutor/exercise_properties.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace {

using emscripten::val;

val Outcome(bool ok, const std::string& message = {})
{
    val result = val::object();
    result.set("ok", ok);
    result.set("message", message);
    return result;
}

val Strings(const std::vector<std::string>& items)
{
    val array = val::array();
    for (const std::string& item : items)
        array.call<void>("push", item);
    return array;
}

template <typename Command> val Guarded(Command&& command)
{
    try {
        return command();
    } catch (const std::bad_alloc&) {
        return Outcome(false, std::string(Tr("Web", kOutOfMemoryMessage)));
    } catch (const std::exception& error) {
        return Outcome(false, WithFullStop(error.what()));
    }
}

// The graph a session was walked on, read as its task reads it, and its GraphHash.
std::string HashOf(int task, const std::string& text)
{
    return GraphHash(*ReadSessionGraph(task, text));
}

} // namespace

// A student's course on the page: the record as the browser keeps it, and the exercise chosen last.
class WebCourse {
public:
    // Takes the record of a file or of the browser's storage in place of the one held; a record
    // that cannot be read leaves the one held as it was, and the message names its bad line.
    // A record file read whole before anything kept changes, as the Learn window reads it: one
    // with no walk is refused. {ok, student (the last walk's)} or {ok, message}.
    val Open(const std::string& bytes)
    {
        return Guarded([&] {
            std::vector<SavedSession> read = ReadCourseRecord(bytes);
            if (read.empty())
                throw RuntimeError(
                    std::string(Tr("LearnForm", "The file holds no walk of a course: nothing was changed")));
            sessions_ = std::move(read);
            next_.reset();
            val result = Outcome(true);
            result.set("student", sessions_.back().Student);
            return result;
        });
    }

    // The record as Save progress... writes it and the browser keeps it.
    std::string Text() const { return CourseRecordText(sessions_); }
    int Walks() const { return static_cast<int>(sessions_.size()); }

    // The table of the four tasks: {headers, rows}.
    val Progress() const
    {
        const CourseTable table = CourseProgressTable(CourseProgress(CourseWalksOf(sessions_)));
        val result = val::object();
        result.set("headers", Strings(table.Headers));
        val rows = val::array();
        for (const std::vector<std::string>& row : table.Rows)
            rows.call<void>("push", Strings(row));
        result.set("rows", rows);
        return result;
    }

    // The next exercise on `today` ("YYYY-MM-DD"), drawn: {ok, task, reason, worked, review,
    // supports (Task 2 is walked a whole support at a time), text (the graph file), seed,
    // properties (those asked), vertices, firstPart, secondPart, density, minWeight, maxWeight}.
    val Choose(const std::string& today)
    {
        return Guarded([&] {
            const NextExercise next = ChooseNextExercise(CourseWalksOf(sessions_), today);
            const ExercisingGraph drawn = GenerateExercising(next.Task, next.Options, next.Properties);
            next_ = next;
            nextHash_ = HashOf(next.Task, drawn.Text);
            val result = Outcome(true);
            result.set("task", next.Task);
            result.set("reason", next.Reason);
            result.set("worked", next.WorkedExample);
            result.set("review", next.Review);
            result.set("supports", next.Task == 2);
            result.set("text", drawn.Text);
            result.set("seed", std::to_string(next.Options.Seed));
            result.set("properties", Strings(next.Properties));
            result.set("vertices", next.Options.Vertices);
            result.set("firstPart", next.Options.FirstPart);
            result.set("secondPart", next.Options.SecondPart);
            result.set("density", next.Options.Density);
            result.set("minWeight", next.Options.MinWeight);
            result.set("maxWeight", next.Options.MaxWeight);
            return result;
        });
    }

    // A walk finished on the exercise chosen last: its saved session (as the project's savedSession
    // writes it) kept at the end of the record with the exercise's seed and options. A session of
    // another graph is not a walk of the course: {ok: false} and the record as it was.
    val Finish(const std::string& sessionJson)
    {
        return Guarded([&] {
            SavedSession session = ReadSavedSession(sessionJson);
            if (!next_ || session.Task != next_->Task || session.Hash != nextHash_)
                return Outcome(false);
            session.Seed = next_->Options.Seed;
            session.Exercise = SessionExercise { next_->Options, next_->Properties };
            sessions_.push_back(std::move(session));
            next_.reset();
            return Outcome(true);
        });
    }

private:
    std::vector<SavedSession> sessions_;
    std::optional<NextExercise> next_;
    std::string nextHash_;
};

// A saved session as Open session... reads it, checked whole before the page changes: its moves
// played again on its graph must give its verdicts and score. {ok, message, task, graph, supports}.
val ReadSessionFile(const std::string& bytes)
{
    return Guarded([&] {
        const SavedSession saved = ReadSavedSession(bytes);
        if (saved.Graph.empty())
            throw RuntimeError(
                std::string(Tr("StepsForm", "The session names no graph: it was not saved by the Steps window")));
        const std::unique_ptr<CBaseGraph> played = ReadSessionGraph(saved.Task, saved.Graph);
        PracticeSession practice(saved.Task, *played, saved.Mode);
        ReplaySavedSession(practice, saved);
        val result = Outcome(true);
        result.set("task", saved.Task);
        result.set("graph", saved.Graph);
        result.set("supports", saved.Mode == PracticeMode::Supports);
        return result;
    });
}

// The date a session keeps, for milliseconds since 1970 as the browser's clock gives them.
std::string SessionDateAt(double milliseconds)
{
    return SessionDate(static_cast<std::int64_t>(milliseconds / 1000));
}

} // namespace kv

EMSCRIPTEN_BINDINGS(learn)
{
    using namespace emscripten;
    class_<kv::WebCourse>("Course")
        .constructor<>()
        .function("open", &kv::WebCourse::Open)
        .function("text", &kv::WebCourse::Text)
        .function("walks", &kv::WebCourse::Walks)
        .function("progress", &kv::WebCourse::Progress)
        .function("choose", &kv::WebCourse::Choose)
        .function("finish", &kv::WebCourse::Finish);
    function("readSession", &kv::ReadSessionFile);
    function("sessionDate", &kv::SessionDateAt);
}
