#include "tutor/practice_run.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/answer_text.h"

#include <algorithm>
#include <utility>

namespace kv {

std::vector<MoveRecord> PlayMoves(PracticeSession& session, std::string_view moves)
{
    std::vector<MoveRecord> records;
    PlayMoves(session, moves, [&records](MoveRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

void PlayMoves(PracticeSession& session, std::string_view moves, const std::function<void(MoveRecord&&)>& take)
{
    if (StartsAsUtf16(moves)) {
        // Read byte by byte, every line would be refused for a misleading reason.
        // kUtf16TextMessage in the user's language.
        take(MoveRecord { 1, "", false, VerdictKind::CannotRead,
            Format(Tr("PracticeRun", "column %1: %2"),
                { "1", Tr("PracticeRun", "UTF-16 text: save the file as plain text") }),
            {} });
        return;
    }
    std::size_t judged = 0;
    moves = WithoutUtf8Mark(moves);
    int number = 0;
    std::size_t start = 0;
    while (start < moves.size()) {
        ++number;
        std::size_t end = moves.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = moves.size();
        const std::string_view line = moves.substr(start, end - start);
        start = end + (end + 1 < moves.size() && moves[end] == '\r' && moves[end + 1] == '\n' ? 2 : 1);

        const ReadMove read = ReadPracticeMove(session.Task(), session.VertexCount(), line);
        if (read.What == ReadMove::Result::Blank)
            continue;
        MoveRecord record;
        record.Line = number;
        if (judged == kMostJudgedMoves) {
            record.Kind = VerdictKind::NotRead;
            record.Text = Format(
                Tr("PracticeRun",
                    "the moves from this line on were not read: a move file is judged for its first %1 moves."),
                { GroupedCount(kMostJudgedMoves) });
            take(std::move(record));
            break;
        }
        ++judged;
        record.Move = QuotedInput(MoveLineText(line));
        if (read.What == ReadMove::Result::Unreadable) {
            record.Kind = VerdictKind::CannotRead;
            record.Text = Format(Tr("PracticeRun", "column %1: %2"), { std::to_string(read.Column), read.Reason });
            take(std::move(record));
            continue;
        }
        const PracticeMove answer = session.Answer();
        const MoveVerdict verdict = session.Play(read.Move);
        record.Correct = verdict.IsCorrect();
        record.Kind = verdict.Kind;
        record.Text = verdict.Text;
        if (verdict.Taken)
            record.Taken = MoveText(session.Task(), answer);
        take(std::move(record));
    }
}

std::string MoveRecordLine(const MoveRecord& record)
{
    const std::string line = std::to_string(record.Line);
    if (record.Kind == VerdictKind::CannotRead)
        return Format(Tr("PracticeRun", "Line %1: cannot read the move: %2"), { line, record.Text });
    if (record.Kind == VerdictKind::NotRead)
        return Format(Tr("PracticeRun", "Line %1: not read: %2"), { line, record.Text });
    // The kind stays a code in every language: a grader reads it.
    if (record.Kind != VerdictKind::Right)
        return Format(record.Correct ? Tr("PracticeRun", "Line %1, %2: correct (%3). %4")
                                     : Tr("PracticeRun", "Line %1, %2: wrong (%3). %4"),
            { line, record.Move, VerdictKindText(record.Kind), record.Text });
    return Format(
        record.Correct ? Tr("PracticeRun", "Line %1, %2: correct. %3") : Tr("PracticeRun", "Line %1, %2: wrong. %3"),
        { line, record.Move, record.Text });
}

int PracticeExitStatus(const PracticeSession& session, const std::vector<MoveRecord>& records)
{
    return PracticeExitStatus(
        session, std::all_of(records.begin(), records.end(), [](const MoveRecord& record) { return record.Correct; }));
}

int PracticeExitStatus(const PracticeSession& session, bool everyMoveCorrect)
{
    return session.Finished() && everyMoveCorrect ? 0 : 3;
}

} // namespace kv
