#include "tutor/practice_run.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/answer_text.h"

#include <algorithm>
#include <charconv>
#include <system_error>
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
        // A move kept cut short or escaped would not read back as the move played: it is kept as
        // the move read, so that the session can be played again from its records.
        if (read.What == ReadMove::Result::Move) {
            const ReadMove again = ReadPracticeMove(session.Task(), session.VertexCount(), record.Move);
            if (again.What != ReadMove::Result::Move || !(again.Move == read.Move))
                record.Move = MoveText(session.Task(), read.Move);
        }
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

std::size_t ReplayMoves(PracticeSession& session, const std::vector<MoveRecord>& records)
{
    const auto agrees = [&session](const MoveRecord& record, const MoveVerdict& verdict, const PracticeMove& answer) {
        const std::optional<std::string> taken
            = verdict.Taken ? std::optional<std::string>(MoveText(session.Task(), answer)) : std::nullopt;
        return verdict.IsCorrect() == record.Correct && verdict.Kind == record.Kind && taken == record.Taken;
    };
    for (std::size_t k = 0; k < records.size(); ++k) {
        const MoveRecord& record = records[k];
        switch (record.Kind) {
        case VerdictKind::CannotRead:
            if (ReadPracticeMove(session.Task(), session.VertexCount(), record.Move).What
                    != ReadMove::Result::Unreadable
                || record.Correct)
                return k;
            continue;
        case VerdictKind::NotRead:
            if (k + 1 != records.size())
                return k;
            continue;
        case VerdictKind::Undo:
            if (!session.Undo())
                return k;
            continue;
        case VerdictKind::Restart:
            session.Restart();
            continue;
        case VerdictKind::Worked: {
            const std::string_view count
                = std::string_view(record.Move).substr(std::min(record.Move.size(), std::size_t(7)));
            std::size_t steps = 0;
            const auto [at, error] = std::from_chars(count.data(), count.data() + count.size(), steps);
            if (record.Move.rfind("worked ", 0) != 0 || error != std::errc {} || at != count.data() + count.size())
                return k;
            session.WorkExample(steps);
            continue;
        }
        default:
            break;
        }
        const PracticeMove answer = session.Answer();
        if (record.Move == "show") {
            if (!agrees(record, session.Show(), answer))
                return k;
            continue;
        }
        const ReadMove read = ReadPracticeMove(session.Task(), session.VertexCount(), record.Move);
        if (read.What != ReadMove::Result::Move || !agrees(record, session.Play(read.Move), answer))
            return k;
    }
    return records.size();
}

std::string MoveRecordLine(const MoveRecord& record)
{
    const std::string line = std::to_string(record.Line);
    if (record.Kind == VerdictKind::CannotRead)
        return WithFullStop(Format(Tr("PracticeRun", "Line %1: cannot read the move: %2"), { line, record.Text }));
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
