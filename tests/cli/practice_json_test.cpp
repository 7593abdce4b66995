// The practice document, written a piece at a time as the moves are played, has the bytes Qt's
// JSON writer gives the same fields: keys in byte order, Qt's shortest numbers, its escapes.
#include "cli/teaching_json.h"

#include "project/saved_session.h"
#include "tests/tutor/step_graphs.h"
#include "tutor/practice_run.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kv {
namespace {

QString Q(std::string_view text)
{
    // The length is passed because a string_view need not end in a zero byte. Bytes that are not
    // valid UTF-8 become replacement characters, which the case with the bytes FF FE depends on.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The document as one tree serialised by Qt, the form the document has always had.
std::string QtDocument(const PracticeSession& session, const std::vector<MoveRecord>& records,
    const std::optional<FoundPattern>& pattern, const std::string& hash)
{
    QJsonArray moves;
    // A move without a taken step gets an explicit null, so every record has the same six keys.
    for (const MoveRecord& r : records)
        moves.append(QJsonObject { { "line", r.Line }, { "move", Q(r.Move) }, { "correct", r.Correct },
            { "kind", Q(VerdictKindText(r.Kind)) }, { "text", Q(r.Text) },
            { "taken", r.Taken ? QJsonValue(Q(*r.Taken)) : QJsonValue(QJsonValue::Null) } });
    const PracticeScore score = session.Score();
    // QJsonObject keeps its keys sorted, so the order written here has no effect on the output.
    // The prompt of the next step is asked for only while the session is unfinished; afterwards
    // the field is null.
    QJsonObject document { { "schema", kDocumentSchema }, { "task", session.Task() },
        { "mode", session.Mode() == PracticeMode::Supports ? "supports" : "steps" }, { "score", Q(ScoreText(score)) },
        { "right_first_time", score.RightFirstTime }, { "total_steps", score.Total },
        { "finished", session.Finished() }, { "fraction", PracticeFraction(score) }, { "graph_hash", Q(hash) },
        { "next", session.Finished() ? QJsonValue(QJsonValue::Null) : QJsonValue(Q(session.Request().Prompt)) },
        { "moves", moves },
        { "pattern",
            pattern ? QJsonValue(
                QJsonObject { { "code", Q(MisconceptionCode(pattern->What)) }, { "text", Q(pattern->Text) } })
                    : QJsonValue(QJsonValue::Null) } };
    // Qt's compact form has no line end, so the document's closing one is added here.
    return QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// Two ways of writing are held to one expectation: the document made at once from finished
// records, and the one streamed while the moves are played a second time.
TEST(PracticeJson, TheStreamedDocumentHasQtsBytes)
{
    // Prim on a 7-vertex graph; K2,2; a path with a joint.
    const std::string prim = "5\n0 2 2 0 0\n2 0 1 3 0\n2 1 0 3 0\n0 3 3 0 0\n0 0 0 0 0\n";
    const std::string square = "4\n0 0 1 1\n0 0 1 1\n1 1 0 0\n1 1 0 0\n";
    const std::string path = "5\n0 1 0 0 0\n1 0 1 0 0\n0 1 0 1 0\n0 0 1 0 0\n0 0 0 0 0\n";
    // In the second case D0 B6 is one letter in UTF-8 and FF FE is not UTF-8 at all, so the
    // streamed writer must both pass letters through and replace bad bytes as Qt does.
    const struct {
        const char* label;
        int task;
        std::string graph;
        PracticeMode mode;
        std::string moves;
    } cases[] = {
        // 1 of 3 right first time: a fraction Qt writes as 0.3333333333333333.
        { "a fraction of thirds, a wrong edge, a tie", 1, prim, PracticeMode::Steps,
            "3-4\n2-3\n1-3\n2-3\n3-4\nnone\n" },
        { "quotes, backslashes, control characters and letters in the moves", 1, prim, PracticeMode::Steps,
            "\"1-2\\\n1-\x01\n\xd0\xb6-2\n\xff\xfe-1\n\t1-2\n" },
        { "whole supports, finished", 2, square, PracticeMode::Supports, "{1, 2}\n{3, 4}\nnone\n" },
        { "no moves at all", 4, path, PracticeMode::Steps, "" },
        { "a misconception", 4, path, PracticeMode::Steps, "1 joint\n2 not\n3 not\n4 joint\n5 joint\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const CStandartGraph graph = GraphOf(c.graph);
        // This session is kept unplayed. Playing changes a session, and the streamed document
        // needs to begin again from the first step.
        const PracticeSession start(c.task, graph, c.mode);
        PracticeSession session = start;
        const std::vector<MoveRecord> records = PlayMoves(session, c.moves);
        // Moves of the kinds CannotRead and NotRead are left out, so the search for a
        // misconception rests on the lines of the other moves alone.
        std::vector<int> lines;
        for (const MoveRecord& record : records)
            if (record.Kind != VerdictKind::CannotRead && record.Kind != VerdictKind::NotRead)
                lines.push_back(record.Line);
        const std::optional<FoundPattern> pattern = PracticePattern(session, lines);
        const std::string expected = QtDocument(session, records, pattern, "0123456789abcdef");
        // The played session supplies the score and the next step, so it has to be the one the
        // records came from.
        EXPECT_EQ(PracticeAsJson(session, records, pattern, "0123456789abcdef"), expected);
        // Played again while written, handed on in pieces.
        std::string streamed;
        // The played session is passed for the fields about the whole walk, while the moves come
        // from the callback, which hands on one record at a time.
        WritePracticeAsJson({ session,
                                [&](const auto& take) {
                                    // A fresh copy is made on each call, so the callback gives the
                                    // same records however often it is run. Replaying on the
                                    // played session would meet its later steps and give other
                                    // verdicts.
                                    PracticeSession again = start;
                                    PlayMoves(again, c.moves, [&take](MoveRecord&& record) { take(record); });
                                },
                                pattern, "0123456789abcdef", {} },
            [&streamed](std::string_view piece) { streamed.append(piece); });
        // Where the pieces are cut does not matter; only their joined bytes are compared.
        EXPECT_EQ(streamed, expected);
    }
}

} // namespace
} // namespace kv
