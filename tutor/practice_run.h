#pragma once

#include "tutor/practice_session.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// What korvane-cli reports of one line of a move file; the fields of its JSON record
// {"move", "correct", "kind", "text", "taken"}.
struct MoveRecord {
    // The line of the move file, from 1.
    int Line = 0;
    // The move as written, without its comment and the blanks around it.
    std::string Move;
    bool Correct = false;
    // The verdict's kind, CannotRead for a line that cannot be read, or NotRead for the line at
    // which reading stopped.
    VerdictKind Kind = VerdictKind::CannotRead;
    // The verdict's explanation; for an unreadable line "column C: <reason>".
    std::string Text;
    // The step taken, written as a move ("1-4" for a tie at 2-5); none when the step was not taken.
    std::optional<std::string> Taken;
};

// The most moves one move file has judged. A walk right from start to end asks for far fewer
// (Task 2's steps stop at 20000), so a file that goes on past this is wrong already; the rest of
// it is not read, and one more record, of kind NotRead, says so.
inline constexpr std::size_t kMostJudgedMoves = 100000;

// Plays the moves of `moves`, one per line (a line ends at LF, CR LF or a lone CR), in order;
// blank and comment lines are passed over. A line that cannot be read gives a record of its own
// and leaves the session as it was. A record's move is quoted as messages quote input: at most
// 60 characters, control characters escaped.
std::vector<MoveRecord> PlayMoves(PracticeSession& session, std::string_view moves);
// The same, each record handed to `take` as soon as its move is played and none kept, so that a
// long file is judged in memory independent of its length.
void PlayMoves(PracticeSession& session, std::string_view moves, const std::function<void(MoveRecord&&)>& take);

// Plays the kept records of a session's moves (those of PlayMoves, or of the window's practice:
// moves, "show", "undo", "restart", "worked N") again on `session`, fresh on the session's graph,
// and checks each against its record: a move is judged as the record says (right or not, its
// kind, the step taken), a line kept as unreadable cannot be read, and the line where reading
// stopped is the last. Returns the index of the first record the replay does not bear out, or
// records.size() when every one agrees.
std::size_t ReplayMoves(PracticeSession& session, const std::vector<MoveRecord>& records);

// One line per move: "Line 3, 2-5: wrong (not-crossing). <text>", "Line 1, 1-2: correct. <text>",
// "Line 2, 2-5: correct (tie). <text>", "Line 4: cannot read the move: column C: <reason>",
// "Line 100003: not read: <text>".
std::string MoveRecordLine(const MoveRecord& record);

// korvane-cli's exit status for a move file: 0 when the walk is finished and every move was right,
// 3 otherwise (an empty file, or one that stops half-way, passes nothing).
int PracticeExitStatus(const PracticeSession& session, const std::vector<MoveRecord>& records);
// The same, told whether every record was correct.
int PracticeExitStatus(const PracticeSession& session, bool everyMoveCorrect);

} // namespace kv
