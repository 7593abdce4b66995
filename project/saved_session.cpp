#include "project/saved_session.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "project/task_descriptor.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/task_tutor.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace kv {

namespace {

using JsonValue = rapidjson::Value;

[[noreturn]] void Unreadable(std::string_view reason)
{
    throw RuntimeError(Format(Tr("SavedSession", "Not a saved practice session: %1"), { reason }));
}

// The member `key` of `object`, or none.
const JsonValue* Member(const JsonValue& object, const char* key)
{
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

bool IsNull(const JsonValue* value)
{
    return !value || value->IsNull();
}

// A whole number from 0 up, within the int range.
int Count(const JsonValue* value, const char* key)
{
    const double number = value && value->IsNumber() ? value->GetDouble() : -1;
    if (number < 0 || number > std::numeric_limits<int>::max() || number != static_cast<int>(number))
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not a whole number from 0"), { key }));
    return static_cast<int>(number);
}

int Count(const JsonValue& object, const char* key)
{
    return Count(Member(object, key), key);
}

bool Flag(const JsonValue& object, const char* key)
{
    const JsonValue* value = Member(object, key);
    if (!value || !value->IsBool())
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not true or false"), { key }));
    return value->GetBool();
}

std::string TextOf(const JsonValue& value)
{
    return std::string(value.GetString(), value.GetStringLength());
}

// A text field; a missing one (or null, where `optional`) is empty.
std::string String(const JsonValue& object, const char* key, bool optional)
{
    const JsonValue* value = Member(object, key);
    if (optional && IsNull(value))
        return {};
    if (!value || !value->IsString())
        Unreadable(Format(Tr("SavedSession", "\"%1\" is not text"), { key }));
    return TextOf(*value);
}

MoveRecord ReadMoveRecord(const JsonValue& object)
{
    if (!object.IsObject())
        Unreadable(Tr("SavedSession", "a move is not an object"));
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
    const JsonValue* taken = Member(object, "taken");
    if (taken && taken->IsString())
        record.Taken = TextOf(*taken);
    else if (!taken || !taken->IsNull())
        Unreadable(Tr("SavedSession", "a move's \"taken\" is neither text nor null"));
    return record;
}

[[noreturn]] void NotDrawn()
{
    Unreadable(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from"));
}

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

void Key(JsonWriter& writer, const char* key)
{
    writer.Key(key);
}

void Text(JsonWriter& writer, const std::string& text)
{
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void TextOrNull(JsonWriter& writer, bool present, const std::string& text)
{
    if (present)
        Text(writer, text);
    else
        writer.Null();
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
    rapidjson::StringBuffer buffer;
    JsonWriter writer(buffer);
    writer.StartObject();
    Key(writer, "schema");
    writer.String(kDocumentSchema);
    Key(writer, "task");
    writer.Int(session.Task);
    Key(writer, "mode");
    writer.String(session.Mode == PracticeMode::Supports ? "supports" : "steps");
    Key(writer, "score");
    Text(writer, session.ScoreLine);
    Key(writer, "right_first_time");
    writer.Int(session.Score.RightFirstTime);
    Key(writer, "total_steps");
    writer.Int(session.Score.Total);
    Key(writer, "shown");
    writer.Int(session.Score.Shown);
    Key(writer, "finished");
    writer.Bool(session.Finished);
    Key(writer, "fraction");
    writer.Double(PracticeFraction(session.Score));
    Key(writer, "next");
    TextOrNull(writer, !session.Finished, session.Next);
    Key(writer, "moves");
    writer.StartArray();
    for (const MoveRecord& record : session.Moves) {
        writer.StartObject();
        Key(writer, "line");
        writer.Int(record.Line);
        Key(writer, "move");
        Text(writer, record.Move);
        Key(writer, "correct");
        writer.Bool(record.Correct);
        Key(writer, "kind");
        Text(writer, std::string(VerdictKindText(record.Kind)));
        Key(writer, "text");
        Text(writer, record.Text);
        Key(writer, "taken");
        TextOrNull(writer, record.Taken.has_value(), record.Taken.value_or(std::string()));
        writer.EndObject();
    }
    writer.EndArray();
    Key(writer, "pattern");
    if (session.PatternCode.empty()) {
        writer.Null();
    } else {
        writer.StartObject();
        Key(writer, "code");
        Text(writer, session.PatternCode);
        Key(writer, "text");
        Text(writer, session.PatternText);
        writer.EndObject();
    }
    Key(writer, "graph");
    Text(writer, session.Graph);
    Key(writer, "graph_hash");
    Text(writer, session.Hash);
    // A seed is any 64-bit value, more than a JSON number keeps exactly.
    Key(writer, "seed");
    TextOrNull(writer, session.Seed.has_value(), session.Seed ? std::to_string(*session.Seed) : std::string());
    if (session.Exercise) {
        const ExerciseOptions& options = session.Exercise->Options;
        Key(writer, "exercise");
        writer.StartObject();
        Key(writer, "vertices");
        writer.Int(options.Vertices);
        Key(writer, "first_part");
        writer.Int(options.FirstPart);
        Key(writer, "second_part");
        writer.Int(options.SecondPart);
        Key(writer, "density");
        writer.Double(options.Density);
        Key(writer, "weights");
        writer.StartArray();
        writer.Int(options.MinWeight);
        writer.Int(options.MaxWeight);
        writer.EndArray();
        Key(writer, "properties");
        writer.StartArray();
        for (const std::string& code : session.Exercise->Properties)
            Text(writer, code);
        writer.EndArray();
        writer.EndObject();
    }
    Key(writer, "date");
    Text(writer, session.Date);
    Key(writer, "student");
    Text(writer, session.Student);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

SavedSession ReadSavedSession(const std::string& bytes)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(
        bytes.data(), bytes.size());
    if (document.HasParseError())
        Unreadable(Format(Tr("SavedSession", "not JSON: %1 at offset %2"),
            { rapidjson::GetParseError_En(document.GetParseError()), std::to_string(document.GetErrorOffset()) }));
    if (!document.IsObject())
        Unreadable(Tr("SavedSession", "not a JSON object"));
    const JsonValue& object = document;
    const JsonValue* moves = Member(object, "moves");
    if (!moves || !moves->IsArray())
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
    if (Member(object, "shown"))
        session.Score.Shown = Count(object, "shown");
    if (session.Score.RightFirstTime > session.Score.Total)
        Unreadable(Tr("SavedSession", "more steps right first time than steps"));
    session.Finished = Flag(object, "finished");
    session.Next = String(object, "next", true);
    session.ScoreLine = String(object, "score", false);
    for (const JsonValue& move : moves->GetArray())
        session.Moves.push_back(ReadMoveRecord(move));

    const JsonValue* pattern = Member(object, "pattern");
    if (pattern && pattern->IsObject()) {
        session.PatternCode = String(*pattern, "code", false);
        session.PatternText = String(*pattern, "text", false);
    } else if (!IsNull(pattern)) {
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
    const JsonValue* exercise = Member(object, "exercise");
    if (exercise && exercise->IsObject()) {
        const JsonValue& fields = *exercise;
        SessionExercise drawn;
        drawn.Options.Vertices = Count(fields, "vertices");
        drawn.Options.FirstPart = Count(fields, "first_part");
        drawn.Options.SecondPart = Count(fields, "second_part");
        const JsonValue* density = Member(fields, "density");
        if (!density || !density->IsNumber())
            NotDrawn();
        drawn.Options.Density = density->GetDouble();
        const JsonValue* weights = Member(fields, "weights");
        const JsonValue* properties = Member(fields, "properties");
        if (!weights || !weights->IsArray() || weights->Size() != 2 || !properties || !properties->IsArray())
            NotDrawn();
        drawn.Options.MinWeight = Count(&(*weights)[0], "min");
        drawn.Options.MaxWeight = Count(&(*weights)[1], "max");
        for (const JsonValue& code : properties->GetArray()) {
            if (!code.IsString())
                NotDrawn();
            drawn.Properties.push_back(TextOf(code));
        }
        drawn.Options.Seed = session.Seed.value_or(0);
        session.Exercise = std::move(drawn);
    } else if (!IsNull(exercise)) {
        NotDrawn();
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
