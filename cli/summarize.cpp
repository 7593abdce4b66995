#include "cli/summarize.h"

#include "cli/session_files.h"
#include "cli/summary_figures.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/utf8.h"
#include "project/course_record.h"
#include "project/saved_session.h"
#include "tutor/answer_check.h"
#include "tutor/exercise_properties.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/practice_run.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/supports/supports_check.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

namespace kv {

namespace {

using summary::Attempt;
using summary::ClassSummary;
using summary::KindCount;
using summary::Mean;
using summary::PatternCount;
using summary::Row;
using summary::StudentLine;
using summary::Unreadable;

// How a text of the summary is shown where it must stay one line of valid UTF-8: control
// characters and bytes that are not UTF-8 written as escapes (\n, \x1b, \xff), whole.
std::string Visible(std::string_view text)
{
    return QuotedInput(text, std::numeric_limits<std::size_t>::max());
}

// A text for a JSON document: as it is when it is UTF-8 (JSON escapes the rest), else Visible.
QString JsonText(const std::string& text)
{
    return QString::fromStdString(IsValidUtf8(text) ? text : Visible(text));
}

// The file's name without its folder and its last extension: "answers/anna.json" is anna's.
std::string StudentOfFile(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ModificationDate(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return SessionDate(status.st_mtime);
}

// ---- Reading a document ----------------------------------------------------------------------
//
// A document is read as a stream of JSON events, keeping the few fields the summary needs and
// nothing of the rest: a session of a hundred thousand moves, some 60 MB, costs little more than
// its moves, and those only when they are to be played again.

// A value as read: its type, and its content when it is a number, true or false, or text.
struct Value {
    enum class Type { Missing, Null, Bool, Number, String, Array, Object };
    Type Kind = Type::Missing;
    bool Flag = false;
    double Number = 0;
    std::string Text;
};

using Fields = std::map<std::string, Value, std::less<>>;

[[noreturn]] void NotASession(std::string_view reason)
{
    throw RuntimeError(Format(Tr("SavedSession", "Not a saved practice session: %1"), { reason }));
}

std::string_view NotAJsonObject()
{
    return Tr("Summarize", "Not a saved session or a --check --json document: it is not a JSON object");
}

const Value& Field(const Fields& fields, std::string_view key)
{
    static const Value missing;
    const auto found = fields.find(key);
    return found == fields.end() ? missing : found->second;
}

// A whole number from 0 up, within the int range.
int Count(const Fields& fields, const char* key)
{
    const Value& value = Field(fields, key);
    if (value.Kind != Value::Type::Number || value.Number < 0 || value.Number > std::numeric_limits<int>::max()
        || value.Number != std::floor(value.Number))
        NotASession(Format(Tr("SavedSession", "\"%1\" is not a whole number from 0"), { key }));
    return static_cast<int>(value.Number);
}

bool Flag(const Fields& fields, const char* key)
{
    const Value& value = Field(fields, key);
    if (value.Kind != Value::Type::Bool)
        NotASession(Format(Tr("SavedSession", "\"%1\" is not true or false"), { key }));
    return value.Flag;
}

// A text field; a missing one (or null, where `optional`) is empty.
std::string String(const Fields& fields, const char* key, bool optional)
{
    const Value& value = Field(fields, key);
    if (optional && (value.Kind == Value::Type::Missing || value.Kind == Value::Type::Null))
        return {};
    if (value.Kind != Value::Type::String)
        NotASession(Format(Tr("SavedSession", "\"%1\" is not text"), { key }));
    return value.Text;
}

// The most move records kept to be played again; a session the window or korvane-cli writes has
// far fewer (a move file is judged for its first 100,000 moves).
constexpr std::size_t kMostKeptMoves = kMostJudgedMoves + 1;

// A move the student made and got wrong: not a step taken back, a restart, steps worked or shown,
// nor the line a move file stopped at.
bool IsWrongMove(const MoveRecord& record)
{
    switch (record.Kind) {
    case VerdictKind::Undo:
    case VerdictKind::Restart:
    case VerdictKind::Worked:
    case VerdictKind::Shown:
    case VerdictKind::NotRead:
        return false;
    default:
        return !record.Correct;
    }
}

// The events of one document. A fault found on the way (a move that is not one) stops the reading
// and is kept in Fault.
class DocumentReader : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, DocumentReader> {
public:
    explicit DocumentReader(bool keep)
        : keep_(keep)
    {
    }

    Fields Top;
    Fields Pattern;
    Fields Exercise;
    std::vector<Value> Weights;
    std::vector<Value> Properties;
    std::vector<MoveRecord> Moves;
    bool MovesCut = false;
    // The kinds of a checked answer's faults, and a walk's wrong moves counted by their kind.
    std::vector<std::string> FaultKinds;
    std::map<std::string, int> WrongMoves;
    bool RootIsObject = false;
    std::string Fault;

    bool Null() { return Put(Value { Value::Type::Null, false, 0, {} }); }
    bool Bool(bool flag) { return Put(Value { Value::Type::Bool, flag, 0, {} }); }
    bool Int(int n) { return Number(n); }
    bool Uint(unsigned n) { return Number(n); }
    bool Int64(std::int64_t n) { return Number(static_cast<double>(n)); }
    bool Uint64(std::uint64_t n) { return Number(static_cast<double>(n)); }
    bool Double(double n) { return Number(n); }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        Value value { Value::Type::String, false, 0, {} };
        // What no check reads is not kept: a move's explanation, and an answer not to be checked.
        const Place place = Here();
        if (!(place == Place::Move && key_ == "text") && !(place == Place::Top && key_ == "answer" && !keep_))
            value.Text.assign(text, length);
        return Put(std::move(value));
    }
    bool StartObject()
    {
        if (frames_.empty())
            RootIsObject = true;
        else if (!Put(Value { Value::Type::Object, false, 0, {} }))
            return false;
        frames_.push_back({ Inner(), true });
        if (frames_.back().At == Place::Move)
            move_ = Fields {};
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        key_.assign(text, length);
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        const Place place = frames_.back().At;
        frames_.pop_back();
        return place != Place::Move || EndMove();
    }
    bool StartArray()
    {
        if (frames_.empty())
            return false;
        if (!Put(Value { Value::Type::Array, false, 0, {} }))
            return false;
        frames_.push_back({ Inner(), false });
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        frames_.pop_back();
        return true;
    }

private:
    // Where a value stands: the fields kept are known by where they are.
    enum class Place { Top, Moves, Move, Pattern, Exercise, Weights, Properties, Faults, Fault, Elsewhere };
    struct Frame {
        Place At;
        bool Object;
    };

    Place Here() const { return frames_.empty() ? Place::Elsewhere : frames_.back().At; }

    // Where the values of the container about to start stand.
    Place Inner() const
    {
        if (frames_.empty())
            return Place::Top;
        switch (frames_.back().At) {
        case Place::Top:
            return key_ == "moves"   ? Place::Moves
                : key_ == "pattern"  ? Place::Pattern
                : key_ == "exercise" ? Place::Exercise
                : key_ == "faults"   ? Place::Faults
                                     : Place::Elsewhere;
        case Place::Moves:
            return Place::Move;
        case Place::Faults:
            return Place::Fault;
        case Place::Exercise:
            return key_ == "weights" ? Place::Weights : key_ == "properties" ? Place::Properties : Place::Elsewhere;
        default:
            return Place::Elsewhere;
        }
    }

    bool Number(double n) { return Put(Value { Value::Type::Number, false, n, {} }); }

    bool Put(Value value)
    {
        switch (Here()) {
        case Place::Top:
            Top[key_] = std::move(value);
            break;
        case Place::Pattern:
            Pattern[key_] = std::move(value);
            break;
        case Place::Exercise:
            Exercise[key_] = std::move(value);
            break;
        case Place::Weights:
            Weights.push_back(std::move(value));
            break;
        case Place::Properties:
            Properties.push_back(std::move(value));
            break;
        case Place::Move:
            move_[key_] = std::move(value);
            break;
        case Place::Moves:
            if (value.Kind != Value::Type::Object)
                return Stop(Format(Tr("SavedSession", "Not a saved practice session: %1"),
                    { Tr("SavedSession", "a move is not an object") }));
            break;
        case Place::Fault:
            if (key_ == "kind" && value.Kind == Value::Type::String)
                FaultKinds.push_back(std::move(value.Text));
            break;
        case Place::Faults:
        case Place::Elsewhere:
            break;
        }
        return true;
    }

    bool Stop(std::string fault)
    {
        Fault = std::move(fault);
        return false;
    }

    // A move's fields read whole: checked as a saved session's are, and kept to be played again.
    bool EndMove()
    {
        try {
            MoveRecord record;
            record.Line = Count(move_, "line");
            record.Move = kv::String(move_, "move", false);
            record.Correct = Flag(move_, "correct");
            const std::string kind = kv::String(move_, "kind", false);
            const std::optional<VerdictKind> known = VerdictKindOf(kind);
            if (!known)
                NotASession(
                    Format(Tr("SavedSession", "a move's \"kind\" is no kind of verdict: %1"), { kind.substr(0, 40) }));
            record.Kind = *known;
            kv::String(move_, "text", false);
            const Value& taken = Field(move_, "taken");
            if (taken.Kind == Value::Type::String)
                record.Taken = taken.Text;
            else if (taken.Kind != Value::Type::Null)
                NotASession(Tr("SavedSession", "a move's \"taken\" is neither text nor null"));
            if (IsWrongMove(record))
                ++WrongMoves[std::string(VerdictKindText(record.Kind))];
            if (keep_ && Moves.size() < kMostKeptMoves)
                Moves.push_back(std::move(record));
            else if (keep_)
                MovesCut = true;
        } catch (const RuntimeError& error) {
            return Stop(error.what());
        }
        return true;
    }

    bool keep_;
    std::vector<Frame> frames_;
    std::string key_;
    Fields move_;
};

// The fields of a document, read from its bytes. A text with a raw control character (NUL, ESC,
// a line break) is no JSON, as bytes that are not UTF-8 are not.
DocumentReader ReadFields(std::string_view bytes, bool keep)
{
    bytes = WithoutUtf8Mark(bytes);
    DocumentReader handler(keep);
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    rapidjson::Reader reader;
    constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseStopWhenDoneFlag
        | rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
    if (!handler.Fault.empty())
        throw RuntimeError(handler.Fault);
    // A NUL byte reads as the end of the text; whatever follows the document must be blank.
    const std::string_view rest = bytes.substr(std::min(stream.Tell(), bytes.size()));
    if (result.IsError() || !handler.RootIsObject || rest.find_first_not_of(" \t\r\n") != std::string_view::npos)
        throw RuntimeError(std::string(NotAJsonObject()));
    return handler;
}

// What a document holds, beyond the row it makes: what --verify needs to play or check it again.
struct Document {
    Attempt Row;
    bool Practice = false;
    PracticeMode Mode = PracticeMode::Steps;
    std::string Graph;
    std::optional<std::uint64_t> Seed;
    std::optional<SessionExercise> Drawn;
    bool HasShown = false;
    std::vector<MoveRecord> Moves;
    bool MovesCut = false;
    // A checked answer: its text (none in a document that did not keep it) and how it was checked.
    std::optional<std::string> Answer;
    bool OneSupport = false;
    bool Correct = false;
};

std::optional<SessionExercise> ReadExercise(const DocumentReader& fields, std::optional<std::uint64_t> seed)
{
    const Value::Type kind = Field(fields.Top, "exercise").Kind;
    if (kind == Value::Type::Missing || kind == Value::Type::Null)
        return std::nullopt;
    const auto wrong
        = [] { NotASession(Tr("SavedSession", "\"exercise\" is not what New exercise... drew the graph from")); };
    if (kind != Value::Type::Object || fields.Weights.size() != 2
        || Field(fields.Exercise, "density").Kind != Value::Type::Number
        || Field(fields.Exercise, "properties").Kind != Value::Type::Array)
        wrong();
    SessionExercise drawn;
    drawn.Options.Vertices = Count(fields.Exercise, "vertices");
    drawn.Options.FirstPart = Count(fields.Exercise, "first_part");
    drawn.Options.SecondPart = Count(fields.Exercise, "second_part");
    drawn.Options.Density = Field(fields.Exercise, "density").Number;
    const Fields weights { { "min", fields.Weights[0] }, { "max", fields.Weights[1] } };
    drawn.Options.MinWeight = Count(weights, "min");
    drawn.Options.MaxWeight = Count(weights, "max");
    for (const Value& code : fields.Properties) {
        if (code.Kind != Value::Type::String)
            wrong();
        drawn.Properties.push_back(code.Text);
    }
    drawn.Options.Seed = seed.value_or(0);
    return drawn;
}

// A practice session, checked as the Steps window checks the sessions it opens.
Document ReadPractice(DocumentReader& fields)
{
    const Fields& top = fields.Top;
    if (Field(top, "moves").Kind != Value::Type::Array)
        NotASession(Tr("SavedSession", "it has no \"moves\""));
    Document document;
    document.Practice = true;
    Attempt& attempt = document.Row;
    attempt.Task = Count(top, "task");
    if (!TutorOf(attempt.Task))
        NotASession(Tr("SavedSession", "\"task\" is not 1 to 4"));
    const std::string mode = String(top, "mode", false);
    if (mode != "steps" && mode != "supports")
        NotASession(Tr("SavedSession", "\"mode\" is neither steps nor supports"));
    document.Mode = mode == "supports" ? PracticeMode::Supports : PracticeMode::Steps;
    PracticeScore score;
    score.RightFirstTime = Count(top, "right_first_time");
    score.Total = Count(top, "total_steps");
    document.HasShown = Field(top, "shown").Kind != Value::Type::Missing;
    if (document.HasShown)
        score.Shown = Count(top, "shown");
    if (score.RightFirstTime > score.Total)
        NotASession(Tr("SavedSession", "more steps right first time than steps"));
    attempt.Finished = Flag(top, "finished");
    String(top, "next", true);
    String(top, "score", false);
    const Value::Type pattern = Field(top, "pattern").Kind;
    if (pattern == Value::Type::Object) {
        attempt.Pattern = String(fields.Pattern, "code", false);
        String(fields.Pattern, "text", false);
    } else if (pattern != Value::Type::Missing && pattern != Value::Type::Null) {
        NotASession(Tr("SavedSession", "\"pattern\" is neither an object nor null"));
    }
    document.Graph = String(top, "graph", true);
    attempt.Hash = String(top, "graph_hash", true);
    const std::string seed = String(top, "seed", true);
    if (!seed.empty()) {
        std::uint64_t value = 0;
        const auto [at, failed] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
        if (failed != std::errc {} || at != seed.data() + seed.size())
            NotASession(Tr("SavedSession", "\"seed\" is not a whole number"));
        document.Seed = value;
    }
    document.Drawn = ReadExercise(fields, document.Seed);
    attempt.Date = String(top, "date", true);
    attempt.Student = String(top, "student", true);

    attempt.Exercise = document.Seed ? "seed " + std::to_string(*document.Seed) : attempt.Hash;
    attempt.Kind = document.Mode == PracticeMode::Supports ? "practice-supports" : "practice";
    attempt.RightFirstTime = score.RightFirstTime;
    attempt.Steps = score.Total;
    attempt.Shown = score.Shown;
    attempt.Fraction = PracticeFraction(score);
    document.Moves = std::move(fields.Moves);
    document.MovesCut = fields.MovesCut;
    attempt.WrongMoves = std::move(fields.WrongMoves);
    // The walk as the course reads a saved session, from the same fields.
    SavedSession session;
    session.Task = attempt.Task;
    session.Score = score;
    session.Finished = attempt.Finished;
    session.PatternCode = attempt.Pattern;
    session.Graph = document.Graph;
    session.Exercise = document.Drawn;
    session.Date = attempt.Date;
    attempt.Walk = CourseWalkOf(session);
    return document;
}

Document ReadCheck(const DocumentReader& fields)
{
    const Fields& top = fields.Top;
    const Value& task = Field(top, "task");
    if (task.Kind != Value::Type::Number || task.Number != std::floor(task.Number) || task.Number < 1
        || task.Number > 255 || !TutorOf(static_cast<int>(task.Number)))
        throw RuntimeError(std::string(Tr("Summarize", "Not a checked answer: \"task\" is not 1 to 4")));
    if (Field(top, "correct").Kind != Value::Type::Bool || Field(top, "faults").Kind != Value::Type::Array)
        throw RuntimeError(
            std::string(Tr("Summarize", "Not a checked answer: it has no \"correct\" or no \"faults\"")));
    Document document;
    Attempt& attempt = document.Row;
    attempt.Task = static_cast<int>(task.Number);
    document.Correct = Field(top, "correct").Flag;
    const auto text = [&top](const char* key) {
        const Value& value = Field(top, key);
        return value.Kind == Value::Type::String ? value.Text : std::string();
    };
    attempt.Hash = text("graph_hash");
    attempt.Exercise = attempt.Hash;
    attempt.Kind = "check";
    // An answer is a walk of one step: right or not, and finished.
    attempt.RightFirstTime = document.Correct ? 1 : 0;
    attempt.Steps = 1;
    attempt.Finished = true;
    attempt.Fraction = document.Correct ? 1 : 0;
    attempt.Student = text("student");
    attempt.Date = text("date");
    const Value& code = Field(fields.Pattern, "code");
    if (Field(top, "pattern").Kind == Value::Type::Object && code.Kind == Value::Type::String)
        attempt.Pattern = code.Text;
    document.Graph = text("graph");
    if (Field(top, "answer").Kind == Value::Type::String)
        document.Answer = text("answer");
    document.OneSupport = Field(top, "one_support").Kind == Value::Type::Bool && Field(top, "one_support").Flag;
    // Each kind of fault once, and only the kinds a check gives.
    for (const std::string& kind : fields.FaultKinds)
        if (VerdictKindOf(kind)
            && std::find(attempt.Faults.begin(), attempt.Faults.end(), kind) == attempt.Faults.end())
            attempt.Faults.push_back(kind);
    return document;
}

// ---- Verifying a document ----------------------------------------------------------------------

// The graph the document keeps, when it is the one its hash names; the reason it is not otherwise.
std::unique_ptr<CBaseGraph> KeptGraph(const Document& document, std::string& reason)
{
    if (document.Graph.empty()) {
        reason = "no-graph";
        return nullptr;
    }
    std::unique_ptr<CBaseGraph> graph;
    try {
        graph = ReadSessionGraph(document.Row.Task, document.Graph);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        reason = "graph";
        return nullptr;
    }
    if (GraphHash(*graph) != document.Row.Hash) {
        reason = "graph";
        return nullptr;
    }
    return graph;
}

// Whether a seeded exercise's graph is the one its seed and options draw.
std::string VerifyExercise(const Document& document)
{
    if (!document.Seed)
        return {};
    if (!document.Drawn)
        return "no-exercise";
    try {
        const ExercisingGraph drawn
            = GenerateExercising(document.Row.Task, document.Drawn->Options, document.Drawn->Properties);
        if (GraphHash(*ReadSessionGraph(document.Row.Task, drawn.Text)) != document.Row.Hash)
            return "exercise";
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return "exercise";
    }
    return {};
}

std::string VerifyPractice(const Document& document, const CBaseGraph& graph)
{
    if (document.MovesCut)
        return "moves";
    const Attempt& row = document.Row;
    PracticeSession session(row.Task, graph, document.Mode);
    if (ReplayMoves(session, document.Moves) != document.Moves.size())
        return "moves";
    const PracticeScore score = session.Score();
    if (score.RightFirstTime != row.RightFirstTime || score.Total != row.Steps
        || (document.HasShown && score.Shown != row.Shown))
        return "score";
    if (session.Finished() != row.Finished)
        return "finished";
    const std::optional<FoundPattern> pattern = PracticePattern(session);
    if ((pattern ? std::string(MisconceptionCode(pattern->What)) : std::string()) != row.Pattern)
        return "pattern";
    return "yes";
}

std::string VerifyCheck(const Document& document, const CBaseGraph& graph)
{
    if (!document.Answer)
        return "no-answer";
    const int task = document.Row.Task;
    std::optional<FoundPattern> pattern;
    AnswerVerdict verdict;
    if (document.OneSupport) {
        if (!HasSupports(task))
            return "answer";
        verdict = CheckOneSupportAnswer(static_cast<const CStandartGraph&>(graph), *document.Answer);
    } else {
        verdict = CheckAnswer(task, graph, *document.Answer);
        pattern = AnswerPattern(task, graph, *document.Answer, verdict);
    }
    if (ToDocument(verdict).Correct != document.Correct)
        return "score";
    if ((pattern ? std::string(MisconceptionCode(pattern->What)) : std::string()) != document.Row.Pattern)
        return "pattern";
    return "yes";
}

// "yes", or the first reason the document does not bear out what it says.
std::string Verify(const Document& document)
{
    std::string reason;
    const std::unique_ptr<CBaseGraph> graph = KeptGraph(document, reason);
    if (!graph)
        return reason;
    if (!document.Practice)
        return VerifyCheck(document, *graph);
    if (const std::string exercise = VerifyExercise(document); !exercise.empty())
        return exercise;
    return VerifyPractice(document, *graph);
}

// ---- The summary -------------------------------------------------------------------------------

// A document read, with the digest of its bytes: the same bytes twice are one document.
struct Read {
    Attempt Row;
    QByteArray Digest;
};

Read ReadDocument(std::string_view bytes, const std::string& path, bool verify)
{
    Read read;
    Document document;
    {
        read.Digest = QCryptographicHash::hash(
            QByteArrayView(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256);
        DocumentReader fields = ReadFields(bytes, verify);
        document = Field(fields.Top, "moves").Kind != Value::Type::Missing ? ReadPractice(fields) : ReadCheck(fields);
    }
    if (verify)
        document.Row.Verified = Verify(document);
    read.Row = std::move(document.Row);
    Attempt& attempt = read.Row;
    if (attempt.Student.empty())
        attempt.Student = StudentOfFile(path);
    if (attempt.Date.empty())
        attempt.Date = ModificationDate(path);
    attempt.File = path;
    return read;
}

// The documents of a file: one, or a course record's, one a line (a record is known by its first
// line being a document by itself). A line of a record that is not one names the file's fault.
std::vector<Read> ReadAttempts(const std::string& path, bool verify)
{
    const std::string bytes = ReadWholeFile(path);
    try {
        return { ReadDocument(bytes, path, verify) };
    } catch (const RuntimeError&) {
        const std::size_t first = bytes.find_first_not_of(" \t\r\n");
        const std::size_t end = first == std::string::npos ? std::string::npos : bytes.find('\n', first);
        bool record = end != std::string::npos && bytes.find_first_not_of(" \t\r\n", end) != std::string::npos;
        if (record) {
            try {
                ReadFields(std::string_view(bytes).substr(first, end - first), false);
            } catch (const RuntimeError&) {
                record = false;
            }
        }
        if (!record)
            throw;
    }
    std::vector<Read> reads;
    int line = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        ++line;
        // Each line with its line break, so that it is the same document as a file of its own.
        const std::string text = bytes.substr(at, end - at) + "\n";
        at = end + 1;
        if (text.find_first_not_of(" \t\r\n") == std::string::npos)
            continue;
        try {
            reads.push_back(ReadDocument(text, path, verify));
        } catch (const RuntimeError& error) {
            throw RuntimeError(Format(Tr("SavedSession", "Line %1: %2"), { std::to_string(line), error.what() }));
        }
    }
    return reads;
}

// The better of two attempts: the higher fraction, then the later date, then the later file.
bool Better(const Attempt& a, const Attempt& b)
{
    return std::tie(a.Fraction, a.Date, a.File) > std::tie(b.Fraction, b.Date, b.File);
}

std::vector<Row> Rows(const std::vector<Attempt>& attempts)
{
    std::map<std::tuple<std::string, int, std::string, std::string, std::string>, Row> rows;
    for (const Attempt& attempt : attempts) {
        Row& row = rows[{ attempt.Student, attempt.Task, attempt.Exercise, attempt.Hash, attempt.Kind }];
        if (row.Attempts == 0 || Better(attempt, row.Best))
            row.Best = attempt;
        ++row.Attempts;
    }
    std::vector<Row> list;
    for (auto& [key, row] : rows)
        list.push_back(row);
    return list;
}

std::vector<Mean> Means(const std::vector<Row>& rows)
{
    std::map<std::pair<int, std::string>, Mean> means;
    for (const Row& row : rows) {
        Mean& mean = means[{ row.Best.Task, row.Best.Kind }];
        mean.Task = row.Best.Task;
        mean.Kind = row.Best.Kind;
        ++mean.Rows;
        mean.Fraction += row.Best.Fraction;
    }
    std::vector<Mean> list;
    for (auto& [key, mean] : means) {
        mean.Fraction /= mean.Rows;
        list.push_back(mean);
    }
    return list;
}

std::vector<PatternCount> Patterns(const std::vector<Attempt>& attempts)
{
    std::map<std::pair<int, std::string>, std::pair<std::set<std::string>, int>> seen;
    for (const Attempt& attempt : attempts)
        if (!attempt.Pattern.empty()) {
            auto& [students, count] = seen[{ attempt.Task, attempt.Pattern }];
            students.insert(attempt.Student);
            ++count;
        }
    std::vector<PatternCount> list;
    for (const auto& [key, counts] : seen)
        list.push_back({ key.first, key.second, static_cast<int>(counts.first.size()), counts.second });
    return list;
}

// How many students made each kind of fault or wrong move, in any attempt, and how often.
template <typename Times> std::vector<KindCount> KindCounts(const std::vector<Attempt>& attempts, Times times)
{
    std::map<std::pair<int, std::string>, std::pair<std::set<std::string>, int>> seen;
    for (const Attempt& attempt : attempts)
        times(attempt, [&](const std::string& kind, int count) {
            auto& [students, total] = seen[{ attempt.Task, kind }];
            students.insert(attempt.Student);
            total += count;
        });
    std::vector<KindCount> list;
    for (const auto& [key, counts] : seen)
        list.push_back({ key.first, key.second, static_cast<int>(counts.first.size()), counts.second });
    return list;
}

std::vector<StudentLine> Students(const std::vector<Row>& rows)
{
    std::map<std::string, StudentLine> students;
    for (const Row& row : rows) {
        const Attempt& best = row.Best;
        StudentLine& line = students[best.Student];
        line.Student = best.Student;
        line.Best = line.Exercises == 0 ? best.Fraction : std::max(line.Best, best.Fraction);
        ++line.Exercises;
        line.Attempts += row.Attempts;
        line.Mean += best.Fraction;
        line.Finished += best.Finished ? 1 : 0;
        line.Flawless += best.Finished && best.Steps > 0 && best.RightFirstTime == best.Steps ? 1 : 0;
        line.Verified += best.Verified == "yes" ? 1 : 0;
    }
    std::vector<StudentLine> list;
    for (auto& [name, line] : students) {
        line.Mean /= line.Exercises;
        list.push_back(line);
    }
    return list;
}

// Every figure of the summary, from the documents read.
ClassSummary Figures(const std::vector<Attempt>& attempts, std::vector<Unreadable> unreadable, bool verify)
{
    ClassSummary summary;
    summary.Rows = Rows(attempts);
    summary.NotRead = std::move(unreadable);
    summary.Read = attempts.size();
    double total = 0;
    for (const Row& row : summary.Rows)
        total += row.Best.Fraction;
    summary.Fraction = summary.Rows.empty() ? 0.0 : total / static_cast<double>(summary.Rows.size());
    summary.Means = Means(summary.Rows);
    summary.Patterns = Patterns(attempts);
    summary.Faults = KindCounts(attempts, [](const Attempt& attempt, const auto& add) {
        for (const std::string& kind : attempt.Faults)
            add(kind, 1);
    });
    summary.WrongMoves = KindCounts(attempts, [](const Attempt& attempt, const auto& add) {
        for (const auto& [kind, count] : attempt.WrongMoves)
            add(kind, count);
    });
    summary.Students = Students(summary.Rows);
    // Mastery is judged over every walk, not only each exercise's best, in the order read.
    std::map<std::string, std::vector<CourseWalk>> walks;
    for (const Attempt& attempt : attempts)
        if (attempt.Walk)
            walks[attempt.Student].push_back(*attempt.Walk);
    for (StudentLine& line : summary.Students)
        line.Mastery = CourseProgress(walks[line.Student]);
    summary.Verify = verify;
    return summary;
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(const std::string& raw)
{
    const std::string field = Visible(raw);
    // A spreadsheet takes a cell that begins with one of these as a formula; a student's name
    // such as "=HYPERLINK(...)" must stay text when the teacher opens the summary.
    const std::string text
        = !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos ? "'" + field : field;
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        if (k != 0)
            line += ',';
        line += CsvField(fields[k]);
    }
    return line + "\r\n";
}

// At most four decimals, without trailing zeros: 1, 0.5, 0.6667.
std::string FractionText(double fraction)
{
    const long scaled = std::lround(fraction * 10000);
    std::string text = std::to_string(scaled / 10000);
    long rest = scaled % 10000;
    if (rest == 0)
        return text;
    std::string decimals = std::to_string(rest);
    decimals.insert(0, 4 - decimals.size(), '0');
    while (decimals.back() == '0')
        decimals.pop_back();
    return text + "." + decimals;
}

constexpr const char* kCsvHeader
    = "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date";

std::string Csv(const std::vector<Row>& rows, bool verify)
{
    std::string csv = std::string(kCsvHeader) + (verify ? ",verified" : "") + "\r\n";
    for (const Row& row : rows) {
        const Attempt& a = row.Best;
        std::vector<std::string> fields = { a.Student, std::to_string(a.Task), a.Exercise, a.Kind,
            std::to_string(row.Attempts), std::to_string(a.RightFirstTime), std::to_string(a.Steps),
            std::to_string(a.Shown), a.Finished ? "true" : "false", FractionText(a.Fraction), a.Pattern, a.Date };
        if (verify)
            fields.push_back(a.Verified);
        csv += CsvLine(fields);
    }
    return csv;
}

std::string MeansCsv(const std::vector<Mean>& means)
{
    std::string csv = "task,kind,rows,fraction\r\n";
    for (const Mean& mean : means)
        csv += CsvLine(
            { std::to_string(mean.Task), mean.Kind, std::to_string(mean.Rows), FractionText(mean.Fraction) });
    return csv;
}

std::string Codes(const std::vector<std::string>& codes)
{
    std::string text;
    for (const std::string& code : codes)
        text += (text.empty() ? "" : " ") + code;
    return text;
}

std::string MasteryCsv(const std::vector<StudentLine>& students)
{
    std::string csv = "student,task,walks,met,last_pattern,mastered,reviews,next_review\r\n";
    for (const StudentLine& line : students)
        for (const TaskProgress& p : line.Mastery)
            csv += CsvLine({ line.Student, std::to_string(p.Task), std::to_string(p.Walks), Codes(p.Met),
                p.LastPattern ? std::string(MisconceptionCode(*p.LastPattern)) : std::string(),
                p.Mastered ? "true" : "false", std::to_string(p.Reviews), p.NextReview });
    return csv;
}

std::string PatternsCsv(const std::vector<PatternCount>& patterns)
{
    std::string csv = "task,pattern,students,attempts\r\n";
    for (const PatternCount& p : patterns)
        csv += CsvLine({ std::to_string(p.Task), p.Code, std::to_string(p.Students), std::to_string(p.Attempts) });
    return csv;
}

QJsonArray KindCountsJson(const std::vector<KindCount>& counts, const char* times)
{
    QJsonArray list;
    for (const KindCount& count : counts)
        list.append(QJsonObject { { "task", count.Task }, { "kind", JsonText(count.Kind) },
            { "students", count.Students }, { times, count.Times } });
    return list;
}

std::string Json(const ClassSummary& summary)
{
    QJsonArray list;
    for (const Row& row : summary.Rows) {
        const Attempt& a = row.Best;
        QJsonObject object { { "student", JsonText(a.Student) }, { "task", a.Task },
            { "exercise", JsonText(a.Exercise) }, { "kind", JsonText(a.Kind) }, { "attempts", row.Attempts },
            { "right_first_time", a.RightFirstTime }, { "steps", a.Steps }, { "shown", a.Shown },
            { "finished", a.Finished }, { "fraction", a.Fraction },
            { "pattern", a.Pattern.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(JsonText(a.Pattern)) },
            { "date", JsonText(a.Date) } };
        if (summary.Verify)
            object["verified"] = JsonText(a.Verified);
        list.append(object);
    }
    QJsonArray failed;
    for (const Unreadable& u : summary.NotRead)
        failed.append(QJsonObject { { "file", JsonText(u.File) }, { "reason", JsonText(u.Reason) } });
    QJsonArray means;
    for (const Mean& mean : summary.Means)
        means.append(QJsonObject { { "task", mean.Task }, { "kind", JsonText(mean.Kind) }, { "rows", mean.Rows },
            { "fraction", mean.Fraction } });
    QJsonArray patterns;
    for (const PatternCount& p : summary.Patterns)
        patterns.append(QJsonObject { { "task", p.Task }, { "pattern", JsonText(p.Code) }, { "students", p.Students },
            { "attempts", p.Attempts } });
    QJsonArray students;
    for (const StudentLine& line : summary.Students) {
        QJsonObject object { { "student", JsonText(line.Student) }, { "exercises", line.Exercises },
            { "attempts", line.Attempts }, { "best", line.Best }, { "fraction", line.Mean },
            { "finished", line.Finished }, { "right_first_time", line.Flawless } };
        if (summary.Verify)
            object["verified"] = line.Verified;
        QJsonObject mastery;
        for (const TaskProgress& p : line.Mastery) {
            QJsonArray met;
            for (const std::string& code : p.Met)
                met.append(QString::fromStdString(code));
            mastery[QString::number(p.Task)] = QJsonObject { { "walks", p.Walks }, { "met", met },
                { "last_pattern",
                    p.LastPattern ? QJsonValue(QString::fromUtf8(
                        MisconceptionCode(*p.LastPattern).data(), qsizetype(MisconceptionCode(*p.LastPattern).size())))
                                  : QJsonValue(QJsonValue::Null) },
                { "mastered", p.Mastered }, { "reviews", p.Reviews },
                { "next_review",
                    p.NextReview.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(JsonText(p.NextReview)) } };
        }
        object["mastery"] = mastery;
        students.append(object);
    }
    QJsonObject document;
    document["schema"] = kDocumentSchema;
    document["fraction"] = summary.Fraction;
    document["rows"] = list;
    document["read"] = static_cast<qint64>(summary.Read);
    document["unreadable"] = failed;
    document["means"] = means;
    document["patterns"] = patterns;
    document["faults"] = KindCountsJson(summary.Faults, "answers");
    document["wrong_moves"] = KindCountsJson(summary.WrongMoves, "moves");
    document["students"] = students;
    return QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

// The page to standard output ("-") or to its file, whole or not at all.
void WriteHtml(const std::string& file, const ClassSummary& summary, CompanionOutput& output)
{
    std::string page = summary::SummaryHtml(summary);
    if (IsStandardStream(file)) {
        output.Out = std::move(page);
        return;
    }
    try {
        WriteFileAtomically(file, page);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        output.Notices += Visible(file) + ": " + WithFullStop(error.what()) + "\n";
        output.Status = 1;
    }
}

} // namespace

bool IsSummarizeCommand(const std::vector<std::string>& args)
{
    const auto files = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), files, "--summarize") != files && std::find(args.begin(), files, "--help") == files
        && std::find(args.begin(), files, "--version") == files;
}

Arguments ParseSummarizeArguments(const std::vector<std::string>& args)
{
    Arguments parsed;
    parsed.What = Arguments::Action::Summarize;
    bool summarize = false, json = false, language = false, onlyFiles = false, by = false, html = false;
    const auto once = [](bool& seen, const std::string& word) {
        if (seen)
            throw UsageError(Format(Tr("Cli", "option %1 given twice"), { word }));
        seen = true;
    };
    const auto argument = [&args](std::size_t& k) -> const std::string& {
        const std::string& word = args[k];
        if (k + 1 == args.size())
            throw UsageError(Format(Tr("Cli", "option %1 needs an argument"), { word }));
        if (args[k + 1].compare(0, 2, "--") == 0)
            throw UsageError(Format(Tr("Cli", "option %1 needs an argument before %2"), { word, args[k + 1] }));
        return args[++k];
    };
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        if (onlyFiles) {
            parsed.SummarizeFiles.push_back(word);
        } else if (word == "--") {
            onlyFiles = true;
        } else if (word == "--summarize") {
            once(summarize, word);
        } else if (word == "--json") {
            once(json, word);
            parsed.Json = true;
        } else if (word == "--verify") {
            once(parsed.SummarizeVerify, word);
        } else if (word == "--bom") {
            once(parsed.SummarizeBom, word);
        } else if (word == "--html") {
            once(html, word);
            parsed.SummarizeHtml = argument(k);
        } else if (word == "--by") {
            once(by, word);
            parsed.SummarizeBy = argument(k);
            if (parsed.SummarizeBy != "task" && parsed.SummarizeBy != "pattern" && parsed.SummarizeBy != "mastery")
                throw UsageError(Format(Tr("Summarize", "--by takes task, pattern or mastery, not '%1'"),
                    { QuotedInput(parsed.SummarizeBy) }));
        } else if (word == "--lang") {
            // The notices' language, chosen before the arguments were read; here it is only checked.
            once(language, word);
            parsed.Language = argument(k);
            if (!LanguageFromCode(parsed.Language))
                throw UsageError(Format(Tr("Cli", "--lang takes en or ru, not '%1'"), { parsed.Language }));
        } else if (word.size() > 1 && word[0] == '-') {
            throw UsageError(Format(
                Tr("Summarize", "%1 does not go with --summarize, which reads saved sessions and checked answers"),
                { word }));
        } else {
            parsed.SummarizeFiles.push_back(word);
        }
    }
    // The JSON document has the means and the misconceptions already, and no mark.
    if (parsed.Json && (by || parsed.SummarizeBom))
        throw UsageError(
            Format(Tr("Summarize", "%1 goes with the CSV table, not with --json"), { by ? "--by" : "--bom" }));
    // The page holds the rows, the means and the misconceptions, and is no CSV.
    if (html && (parsed.Json || by || parsed.SummarizeBom))
        throw UsageError(Format(Tr("Summarize", "--html does not go with %1"),
            { parsed.Json ? "--json"
                    : by  ? "--by"
                          : "--bom" }));
    if (parsed.SummarizeFiles.empty())
        throw UsageError(Tr("Summarize", "--summarize needs the files or the folder to summarise"));
    return parsed;
}

std::string_view SummarizeUsageHint()
{
    return Tr("Summarize",
        "usage: korvane-cli --summarize FILE...|DIR [--json | --html FILE|-] [--by task|pattern|mastery] [--verify] "
        "[--bom]; "
        "see "
        "korvane-cli --help");
}

void Summarize(const Arguments& args, CompanionOutput& output)
{
    std::vector<Unreadable> unreadable;
    const std::vector<std::string> files = FilesNamed(args.SummarizeFiles, unreadable);
    std::vector<Attempt> attempts;
    // A file named twice (or through a folder and by itself) is read once; a copy of a document
    // under another name is the same document, and counts once for its student.
    std::set<std::pair<dev_t, ino_t>> filesRead;
    std::map<std::pair<QByteArray, std::string>, std::string> documents;
    std::string copies;
    for (const std::string& file : files) {
        struct stat status { };
        if (::stat(file.c_str(), &status) == 0 && !filesRead.insert({ status.st_dev, status.st_ino }).second)
            continue;
        try {
            for (Read& read : ReadAttempts(file, args.SummarizeVerify)) {
                const auto [first, fresh] = documents.emplace(std::pair(read.Digest, read.Row.Student), file);
                if (!fresh) {
                    copies += Format(Tr("Summarize", "%1: the same document as %2; counted once."),
                                  { Visible(file), Visible(first->second) })
                        + "\n";
                    continue;
                }
                attempts.push_back(std::move(read.Row));
            }
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            unreadable.push_back({ file, WithFullStop(error.what()) });
        }
    }
    for (const Unreadable& u : unreadable)
        output.Notices += Visible(u.File) + ": " + Visible(u.Reason) + "\n";
    output.Notices += copies;
    const std::size_t tried = attempts.size() + unreadable.size();
    const std::size_t notRead = unreadable.size();
    const ClassSummary summary = Figures(attempts, std::move(unreadable), args.SummarizeVerify);
    if (attempts.empty()) {
        output.Notices += tried == 0 ? Tr("Summarize", "Nothing to summarise: no file was found.")
                                     : Tr("Summarize", "Nothing to summarise: no file could be read.");
        output.Notices += "\n";
        output.Status = 1;
        // A script reading the document still gets one, saying what could not be read.
        if (args.Json)
            output.Out = Json(summary);
        return;
    }
    if (notRead != 0)
        output.Notices += Format(TrN("Summarize", "%1 of %n file could not be read.|%1 of %n files could not be read.",
                                     nullptr, long(tried)),
                              { std::to_string(notRead) })
            + "\n";
    if (args.Json) {
        output.Out = Json(summary);
        return;
    }
    if (!args.SummarizeHtml.empty()) {
        WriteHtml(args.SummarizeHtml, summary, output);
        return;
    }
    // Spreadsheets take a file without the mark for one in the system's 8-bit code page.
    if (args.SummarizeBom)
        output.Out = "\xEF\xBB\xBF";
    if (args.SummarizeBy == "task")
        output.Out += MeansCsv(summary.Means);
    else if (args.SummarizeBy == "pattern")
        output.Out += PatternsCsv(summary.Patterns);
    else if (args.SummarizeBy == "mastery")
        output.Out += MasteryCsv(summary.Students);
    else
        output.Out += Csv(summary.Rows, args.SummarizeVerify);
}

} // namespace kv
