#include "project/saved_session.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "project/task_descriptor.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/task_tutor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <charconv>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace kv {

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

[[noreturn]] void Unreadable(std::string_view reason)
{
    throw RuntimeError(Format(Tr("SavedSession", "Not a saved practice session: %1"), { reason }));
}

// A whole number from 0 up, within the int range.
int Count(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(key);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > std::numeric_limits<int>::max()
        || number != static_cast<int>(number))
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not a whole number from 0"), { key }));
    return static_cast<int>(number);
}

bool Flag(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool())
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not true or false"), { key }));
    return value.toBool();
}

// A text field; a missing one (or null, where `optional`) is empty.
std::string String(const QJsonObject& object, const char* key, bool optional)
{
    const QJsonValue value = object.value(key);
    if (optional && (value.isUndefined() || value.isNull()))
        return {};
    if (!value.isString())
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not text"), { key }));
    return value.toString().toStdString();
}

MoveRecord ReadMoveRecord(const QJsonValue& value)
{
    if (!value.isObject())
        Unreadable(Tr("SavedSession", "a move is not an object"));
    const QJsonObject object = value.toObject();
    MoveRecord record;
    record.Line = Count(object, "line");
    record.Move = String(object, "move", false);
    record.Correct = Flag(object, "correct");
    const std::string kind = String(object, "kind", false);
    const std::optional<VerdictKind> known = VerdictKindOf(kind);
    if (!known)
        Unreadable(Format(Tr("SavedSession", "a move's \"kind\" is no kind of verdict: %1"), { kind.substr(0, 40) }));
    record.Kind = *known;
    record.Text = String(object, "text", false);
    const QJsonValue taken = object.value("taken");
    if (taken.isString())
        record.Taken = taken.toString().toStdString();
    else if (!taken.isNull())
        Unreadable(Tr("SavedSession", "a move's \"taken\" is neither text nor null"));
    return record;
}

} // namespace

std::string GraphHash(const CBaseGraph& graph)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : graph.ToText()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    char digits[17];
    for (int k = 15; k >= 0; --k) {
        digits[k] = "0123456789abcdef"[hash & 0xf];
        hash >>= 4;
    }
    digits[16] = '\0';
    return digits;
}

double PracticeFraction(const PracticeScore& score)
{
    if (score.Total <= 0)
        return 1.0;
    return static_cast<double>(score.RightFirstTime) / score.Total;
}

SavedSession MakeSavedSession(
    const PracticeSession& session, const std::vector<MoveRecord>& moves, const CBaseGraph& graph)
{
    SavedSession saved;
    saved.Task = session.Task();
    saved.Mode = session.Mode();
    saved.Score = session.Score();
    saved.ScoreLine = ScoreText(saved.Score);
    saved.Finished = session.Finished();
    if (!saved.Finished)
        saved.Next = session.Request().Prompt;
    saved.Moves = moves;
    if (const std::optional<FoundPattern> pattern = PracticePattern(session)) {
        saved.PatternCode = std::string(MisconceptionCode(pattern->What));
        saved.PatternText = pattern->Text;
    }
    saved.Graph = graph.ToText();
    saved.Hash = GraphHash(graph);
    return saved;
}

std::string SavedSessionJson(const SavedSession& session)
{
    QJsonArray moves;
    for (const MoveRecord& record : session.Moves)
        moves.append(
            QJsonObject { { "line", record.Line }, { "move", Text(record.Move) }, { "correct", record.Correct },
                { "kind", Text(std::string(VerdictKindText(record.Kind))) }, { "text", Text(record.Text) },
                { "taken", record.Taken ? QJsonValue(Text(*record.Taken)) : QJsonValue(QJsonValue::Null) } });
    QJsonObject document;
    document["schema"] = kDocumentSchema;
    document["task"] = session.Task;
    document["mode"] = session.Mode == PracticeMode::Supports ? "supports" : "steps";
    document["score"] = Text(session.ScoreLine);
    document["right_first_time"] = session.Score.RightFirstTime;
    document["total_steps"] = session.Score.Total;
    document["shown"] = session.Score.Shown;
    document["finished"] = session.Finished;
    document["fraction"] = PracticeFraction(session.Score);
    document["next"] = session.Finished ? QJsonValue(QJsonValue::Null) : QJsonValue(Text(session.Next));
    document["moves"] = moves;
    document["pattern"] = session.PatternCode.empty()
        ? QJsonValue(QJsonValue::Null)
        : QJsonValue(QJsonObject { { "code", Text(session.PatternCode) }, { "text", Text(session.PatternText) } });
    document["graph"] = Text(session.Graph);
    document["graph_hash"] = Text(session.Hash);
    // A seed is any 64-bit value, more than a JSON number keeps exactly.
    document["seed"] = session.Seed ? QJsonValue(QString::number(*session.Seed)) : QJsonValue(QJsonValue::Null);
    if (session.Exercise) {
        const ExerciseOptions& options = session.Exercise->Options;
        QJsonArray properties;
        for (const std::string& code : session.Exercise->Properties)
            properties.append(Text(code));
        document["exercise"] = QJsonObject { { "vertices", options.Vertices }, { "first_part", options.FirstPart },
            { "second_part", options.SecondPart }, { "density", options.Density },
            { "weights", QJsonArray { options.MinWeight, options.MaxWeight } }, { "properties", properties } };
    }
    document["date"] = Text(session.Date);
    document["student"] = Text(session.Student);
    return QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

SavedSession ReadSavedSession(const std::string& bytes)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError)
        Unreadable(Format(Tr("SavedSession", "not JSON: %1 at offset %2"),
            { error.errorString().toStdString(), std::to_string(error.offset) }));
    if (!document.isObject())
        Unreadable(Tr("SavedSession", "not a JSON object"));
    const QJsonObject object = document.object();
    if (!object.value("moves").isArray())
        Unreadable(Tr("SavedSession", "it has no \"moves\""));

    SavedSession session;
    session.Task = Count(object, "task");
    if (!TutorOf(session.Task))
        Unreadable(Tr("SavedSession", "\"task\" is not 1 to 4"));
    const std::string mode = String(object, "mode", false);
    if (mode != "steps" && mode != "supports")
        Unreadable(Tr("SavedSession", "\"mode\" is neither steps nor supports"));
    session.Mode = mode == "supports" ? PracticeMode::Supports : PracticeMode::Steps;
    session.Score.RightFirstTime = Count(object, "right_first_time");
    session.Score.Total = Count(object, "total_steps");
    if (object.contains("shown"))
        session.Score.Shown = Count(object, "shown");
    if (session.Score.RightFirstTime > session.Score.Total)
        Unreadable(Tr("SavedSession", "more steps right first time than steps"));
    session.Finished = Flag(object, "finished");
    session.Next = String(object, "next", true);
    session.ScoreLine = String(object, "score", false);
    for (const QJsonValue& move : object.value("moves").toArray())
        session.Moves.push_back(ReadMoveRecord(move));

    const QJsonValue pattern = object.value("pattern");
    if (pattern.isObject()) {
        session.PatternCode = String(pattern.toObject(), "code", false);
        session.PatternText = String(pattern.toObject(), "text", false);
    } else if (!pattern.isUndefined() && !pattern.isNull()) {
        Unreadable(Tr("SavedSession", "\"pattern\" is neither an object nor null"));
    }
    session.Graph = String(object, "graph", true);
    session.Hash = String(object, "graph_hash", true);
    const std::string seed = String(object, "seed", true);
    if (!seed.empty()) {
        std::uint64_t value = 0;
        const auto [at, failed] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (failed != std::errc {} || at != seed.data() + seed.size())
            Unreadable(Tr("SavedSession", "\"seed\" is not a whole number"));
        session.Seed = value;
    }
    const QJsonValue exercise = object.value("exercise");
    if (exercise.isObject()) {
        const QJsonObject fields = exercise.toObject();
        SessionExercise drawn;
        drawn.Options.Vertices = Count(fields, "vertices");
        drawn.Options.FirstPart = Count(fields, "first_part");
        drawn.Options.SecondPart = Count(fields, "second_part");
        if (!fields.value("density").isDouble())
            Unreadable(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from"));
        drawn.Options.Density = fields.value("density").toDouble();
        const QJsonArray weights = fields.value("weights").toArray();
        if (weights.size() != 2 || !fields.value("properties").isArray())
            Unreadable(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from"));
        const QJsonObject bounds { { "min", weights[0] }, { "max", weights[1] } };
        drawn.Options.MinWeight = Count(bounds, "min");
        drawn.Options.MaxWeight = Count(bounds, "max");
        for (const QJsonValue& code : fields.value("properties").toArray()) {
            if (!code.isString())
                Unreadable(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from"));
            drawn.Properties.push_back(code.toString().toStdString());
        }
        drawn.Options.Seed = session.Seed.value_or(0);
        session.Exercise = std::move(drawn);
    } else if (!exercise.isUndefined() && !exercise.isNull()) {
        Unreadable(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from"));
    }
    session.Date = String(object, "date", true);
    session.Student = String(object, "student", true);
    return session;
}

namespace {

template <typename Graph> std::unique_ptr<CBaseGraph> ReadInput(const std::string& text)
{
    auto graph = std::make_unique<Graph>();
    graph->Clear();
    graph->LoadFromText(text);
    graph->Symmetrize();
    graph->UpdateTotals();
    return graph;
}

} // namespace

std::unique_ptr<CBaseGraph> ReadSessionGraph(int task, const std::string& text)
{
    const TaskDescriptor* descriptor = DescriptorOf(task);
    if (descriptor) {
        const std::unique_ptr<CBaseGraph> read = descriptor->NewGraph();
        read->LoadFromText(text);
        return descriptor->InputFrom(*read);
    }
    // A task the project does not run (one a test adds) reads the graph of its tutor's kind.
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        throw std::invalid_argument("no such task");
    if (tutor->Bipartite())
        return ReadInput<CSharedGraph>(text);
    return ReadInput<CStandartGraph>(text);
}

void ReplaySavedSession(PracticeSession& practice, const SavedSession& saved)
{
    const std::size_t agreed = ReplayMoves(practice, saved.Moves);
    if (agreed < saved.Moves.size()) {
        const MoveRecord& record = saved.Moves[agreed];
        const bool played = record.Kind != VerdictKind::CannotRead && record.Kind != VerdictKind::NotRead
            && record.Kind != VerdictKind::Undo && record.Kind != VerdictKind::Restart
            && record.Kind != VerdictKind::Worked && record.Move != "show";
        if (played
            && ReadPracticeMove(practice.Task(), practice.VertexCount(), record.Move).What != ReadMove::Result::Move)
            throw RuntimeError(Format(Tr("SavedSession", "The session's move '%1' cannot be read"), { record.Move }));
    }
    const PracticeScore score = practice.Score();
    if (agreed < saved.Moves.size() || score.RightFirstTime != saved.Score.RightFirstTime
        || score.Total != saved.Score.Total || practice.Finished() != saved.Finished)
        throw RuntimeError(
            std::string(Tr("SavedSession", "The session's moves do not give its score: the file has been changed")));
}

std::string SessionDate(std::int64_t secondsSinceEpoch)
{
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts {};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace kv
