#pragma once

#include "model/CBaseGraph.h"
#include "tutor/exercise.h"
#include "tutor/practice_run.h"
#include "tutor/practice_session.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The version every JSON document of a check, a practice or a summary names as its "schema", so
// that a grader can tell what it reads.
inline constexpr const char* kDocumentSchema = "korvane/1";

// A short name of the graph's content: 16 hexadecimal digits of the FNV-1a hash of the text the
// graph writer writes, so the same graph has the same name whether it came from a graph file,
// a project or an exercise.
std::string GraphHash(const CBaseGraph& graph);

// The share of a practice's steps answered right first time, 0 to 1: right first time over the
// steps of the whole walk, so that an unfinished walk earns only what it did. A walk with no step
// to answer has nothing to get wrong and scores 1.
double PracticeFraction(const PracticeScore& score);

// What New exercise... drew a session's graph from, so that the graph can be drawn again: the
// generator's options (their seed is the session's) and the properties asked for.
struct SessionExercise {
    ExerciseOptions Options;
    std::vector<std::string> Properties;
};

// A practice session as the Steps window saves it: what `--practice --json` writes of the moves,
// with the graph's bytes, the seed of the exercise it came from, the date and the student.
struct SavedSession {
    int Task = 0;
    PracticeMode Mode = PracticeMode::Steps;
    PracticeScore Score;
    // "R of A steps right first time", as the session said it.
    std::string ScoreLine;
    bool Finished = false;
    // What the next step asks for; empty once finished.
    std::string Next;
    std::vector<MoveRecord> Moves;
    // The misconception the wrong moves follow, when one explains them: its code and sentence, as
    // "pattern" {"code", "text"} of `--practice --json`; both empty when none does.
    std::string PatternCode;
    std::string PatternText;

    // The input graph file's text, as the graph writer writes it, and its GraphHash. A plain
    // `--practice --json` document has neither.
    std::string Graph;
    std::string Hash;
    std::optional<std::uint64_t> Seed;
    // With the seed, since the seed alone does not make the graph; none in sessions saved before
    // it was kept.
    std::optional<SessionExercise> Exercise;
    // ISO 8601 in UTC, "2026-12-25T10:08:42Z".
    std::string Date;
    std::string Student;
};

// The session's state as it stands, with the records of its moves.
SavedSession MakeSavedSession(
    const PracticeSession& session, const std::vector<MoveRecord>& moves, const CBaseGraph& graph);

// One JSON document on one line: {"schema", "task", "mode", "score", "right_first_time",
// "total_steps", "shown", "finished", "fraction", "next", "moves", "pattern" ({"code", "text"}, or
// null), "graph", "graph_hash", "seed" (a decimal string, or null), "exercise" (only with one:
// {"vertices", "first_part", "second_part", "density", "weights": [A, B], "properties"}), "date",
// "student"}.
std::string SavedSessionJson(const SavedSession& session);

// Reads a saved session, or the document of `--practice --json` (then without graph, seed, date
// and student). Throws RuntimeError saying what is missing or wrong.
SavedSession ReadSavedSession(const std::string& bytes);

// The graph a session keeps as its text, read as task 1..4 reads its input file: made symmetric,
// its totals counted. Throws the graph reader's errors.
std::unique_ptr<CBaseGraph> ReadSessionGraph(int task, const std::string& text);

// Plays the saved session's moves again on `practice`, made fresh on the session's graph, so that
// it stands as it was left. Throws RuntimeError, naming the move, when a move the session played
// cannot be read, and when the moves do not give the session's verdicts or its score.
void ReplaySavedSession(PracticeSession& practice, const SavedSession& saved);

// The date as SavedSession keeps it, for seconds since 1970 in UTC.
std::string SessionDate(std::int64_t secondsSinceEpoch);

} // namespace kv
