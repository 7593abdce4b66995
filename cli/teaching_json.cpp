#include "cli/teaching_json.h"

#include "platform/decimal.h"
#include "project/saved_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kv {

namespace {

QString Code(std::string_view code)
{
    return QString::fromLatin1(code.data(), qsizetype(code.size()));
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

QJsonArray Vertices(const std::vector<int>& vertices)
{
    QJsonArray array;
    for (int v : vertices)
        array.append(v);
    return array;
}

QJsonArray Pair(int i, int j)
{
    return QJsonArray { i, j };
}

QJsonArray Strings(const std::vector<std::string>& lines)
{
    QJsonArray array;
    for (const std::string& line : lines)
        array.append(Text(line));
    return array;
}

QJsonValue PatternValue(const std::optional<FoundPattern>& pattern)
{
    if (!pattern)
        return QJsonValue(QJsonValue::Null);
    return QJsonObject { { "code", Text(std::string(MisconceptionCode(pattern->What))) },
        { "text", Text(pattern->Text) } };
}

// One line per document, so that a script can read a file of them line by line.
std::string Bytes(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace

// Takes RapidJSON's bytes into a buffer of its own and hands them on a piece at a time: the
// writer asks for room once per value and then puts its characters unchecked.
class JsonStreamOut {
public:
    using Ch = char;
    explicit JsonStreamOut(const JsonPieces& put)
        : put_(put)
        , buffer_(kPiece)
    {
    }
    void Reserve(std::size_t count)
    {
        if (used_ + count <= buffer_.size())
            return;
        Drain();
        if (count > buffer_.size())
            buffer_.resize(count);
    }
    void PutUnsafe(char c) { buffer_[used_++] = c; }
    // After Reserve: the characters at once.
    void PutUnsafe(std::string_view text)
    {
        text.copy(buffer_.data() + used_, text.size());
        used_ += text.size();
    }
    void Put(char c)
    {
        Reserve(1);
        PutUnsafe(c);
    }
    // After Reserve: where the next character goes, and how far a caller that put characters there
    // itself has put them.
    char* Cursor() { return buffer_.data() + used_; }
    void Advance(const char* to) { used_ = static_cast<std::size_t>(to - buffer_.data()); }
    void Flush() { }
    void Finish() { Drain(); }

private:
    // Large enough that a piece costs one write, small enough to stay in the cache.
    static constexpr std::size_t kPiece = std::size_t(1) << 16;

    void Drain()
    {
        if (used_ > 0)
            put_(std::string_view(buffer_.data(), used_));
        used_ = 0;
    }

    const JsonPieces& put_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};

} // namespace kv

namespace rapidjson {
template <> inline void PutReserve(kv::JsonStreamOut& stream, size_t count)
{
    stream.Reserve(count);
}
template <> inline void PutUnsafe(kv::JsonStreamOut& stream, char c)
{
    stream.PutUnsafe(c);
}
} // namespace rapidjson

namespace kv {
namespace {

// RapidJSON's writer, with the values most of a document is made of put whole: a string that
// needs no escape, and an array of vertices. Each gives the bytes the writer's own calls give.
class JsonWriter : public rapidjson::Writer<JsonStreamOut> {
public:
    using Writer::Writer;

    void PlainString(std::string_view text)
    {
        Prefix(rapidjson::kStringType);
        os_->Reserve(text.size() + 2);
        os_->PutUnsafe('"');
        os_->PutUnsafe(text);
        os_->PutUnsafe('"');
        EndValue(true);
    }

    void IntArray(const std::vector<int>& values)
    {
        Prefix(rapidjson::kArrayType);
        os_->Reserve(2 + 12 * values.size());
        char* out = os_->Cursor();
        *out++ = '[';
        for (std::size_t k = 0; k < values.size(); ++k) {
            if (k > 0)
                *out++ = ',';
            out = PutDecimal(out, values[k]);
        }
        *out++ = ']';
        os_->Advance(out);
        EndValue(true);
    }
};

// Where the encoding check puts the characters it has read.
struct DiscardOut {
    using Ch = char;
    void Put(char) { }
};

// Whether the writer's escaping gives the bytes Qt's gives: valid UTF-8 without a control
// character other than those with a short escape (Qt writes the rest in lower-case hex, RapidJSON
// in upper case, and Qt replaces invalid UTF-8).
bool WriterEscapesAsQt(std::string_view text)
{
    // Most texts are plain ASCII, which needs no decoding.
    bool ascii = true;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return true;
    DiscardOut discard;
    rapidjson::MemoryStream in(text.data(), text.size());
    while (in.Tell() < text.size()) {
        const auto c = static_cast<unsigned char>(in.Peek());
        if (c < 0x20 && c != '\b' && c != '\f' && c != '\n' && c != '\r' && c != '\t')
            return false;
        if (!rapidjson::UTF8<>::Validate(in, discard))
            return false;
    }
    return true;
}

// Whether the text is plain ASCII without a quote, a backslash or a control character, sixteen or
// eight bytes at a time: a document is some 17 MB of text, nearly all of it plain.
bool NeedsNoEscape(std::string_view text)
{
    std::size_t k = 0;
#ifdef __SSE2__
    // As signed bytes, those from 0x80 up are below 0x20 too.
    const __m128i space = _mm_set1_epi8(0x20);
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; k + 16 <= text.size(); k += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + k));
        const __m128i escaped = _mm_or_si128(
            _mm_cmplt_epi8(bytes, space), _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)));
        if (_mm_movemask_epi8(escaped) != 0)
            return false;
    }
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    // Whether a byte of the word is below `n` (n <= 128), or is zero.
    const auto below = [](std::uint64_t word, std::uint64_t n) { return (word - kOnes * n) & ~word & kHigh; };
    for (; k + 8 <= text.size(); k += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + k, 8);
        if (((word & kHigh) | below(word, 0x20) | below(word ^ (kOnes * '"'), 1) | below(word ^ (kOnes * '\\'), 1))
            != 0)
            return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(k), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
}

void Text(JsonWriter& writer, std::string_view text)
{
    // Most texts need no escape: put whole.
    if (NeedsNoEscape(text)) {
        writer.PlainString(text);
        return;
    }
    if (WriterEscapesAsQt(text)) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    // The rare text with other control characters or broken UTF-8 goes through Qt's own writer.
    const QByteArray array = QJsonDocument(QJsonArray { Text(std::string(text)) }).toJson(QJsonDocument::Compact);
    writer.RawValue(array.constData() + 1, static_cast<std::size_t>(array.size() - 2), rapidjson::kStringType);
}

void Key(JsonWriter& writer, std::string_view key)
{
    writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
}

void Vertices(JsonWriter& writer, const std::vector<int>& vertices)
{
    writer.IntArray(vertices);
}

void Pair(JsonWriter& writer, int i, int j)
{
    writer.StartArray();
    writer.Int(i);
    writer.Int(j);
    writer.EndArray();
}

void Pairs(JsonWriter& writer, const std::vector<StepEdge>& edges)
{
    writer.StartArray();
    for (const StepEdge& e : edges)
        Pair(writer, e.i, e.j);
    writer.EndArray();
}

void Strings(JsonWriter& writer, const std::vector<std::string>& lines)
{
    writer.StartArray();
    for (const std::string& line : lines)
        Text(writer, line);
    writer.EndArray();
}

void TableRows(JsonWriter& writer, const StepTable& table)
{
    writer.StartArray();
    if (!table.headers.empty())
        Strings(writer, table.headers);
    for (const auto& row : table.rows)
        Strings(writer, row);
    writer.EndArray();
}

// The fields every step has, each written where its name falls among the task's own.
void KindAndLine(JsonWriter& writer, const Step& step)
{
    Key(writer, "kind");
    Text(writer, StepKindText(step.kind));
    Key(writer, "line");
    writer.Int(step.line);
}

void StateAndText(JsonWriter& writer, const Step& step)
{
    Key(writer, "state");
    TableRows(writer, step.state);
    Key(writer, "text");
    Text(writer, step.text);
}

void WriteStep(JsonWriter& writer, const Step& step, const FirstTaskStep& detail)
{
    const bool add = step.kind == FirstStepKind::Add;
    writer.StartObject();
    if (add) {
        Key(writer, "edge");
        Pair(writer, detail.edge.i, detail.edge.j);
    }
    KindAndLine(writer, step);
    Key(writer, "scanned");
    writer.StartArray();
    for (const WeightedEdge& e : detail.scanned) {
        writer.StartArray();
        writer.Int(e.i);
        writer.Int(e.j);
        writer.Int(e.weight);
        writer.EndArray();
    }
    writer.EndArray();
    StateAndText(writer, step);
    Key(writer, "tree_weight");
    writer.Int(detail.treeWeight);
    if (add) {
        Key(writer, "weight");
        writer.Int(detail.edge.weight);
    }
    writer.EndObject();
}

void WriteStep(JsonWriter& writer, const Step& step, const SecondTaskStep& detail)
{
    const bool found = step.kind == SecondStepKind::Found;
    writer.StartObject();
    Key(writer, "chosen");
    Vertices(writer, detail.chosen);
    if (found) {
        Key(writer, "index");
        writer.Int(detail.index);
    }
    KindAndLine(writer, step);
    Key(writer, "state");
    TableRows(writer, step.state);
    if (found) {
        Key(writer, "support");
        Vertices(writer, detail.support);
    }
    Key(writer, "text");
    Text(writer, step.text);
    if (step.kind == SecondStepKind::Leave || step.kind == SecondStepKind::Take || step.kind == SecondStepKind::Back) {
        Key(writer, "vertex");
        writer.Int(detail.vertex);
    }
    writer.EndObject();
}

void WriteStep(JsonWriter& writer, const Step& step, const ThirdTaskStep& detail)
{
    writer.StartObject();
    if (step.kind == ThirdStepKind::Maximal) {
        Key(writer, "cover");
        Vertices(writer, detail.cover);
    }
    Key(writer, "kind");
    Text(writer, StepKindText(step.kind));
    const bool level = step.kind == ThirdStepKind::LabelFree || step.kind == ThirdStepKind::LabelLevel;
    if (level) {
        // Each label put at the step's level as [vertex, the vertex it came from (0: the source)].
        Key(writer, "labelled");
        writer.StartArray();
        for (const LabelOrigin& l : detail.labelled)
            Pair(writer, l.vertex, l.from);
        writer.EndArray();
    }
    // An object's keys in order of their names as text ("10" before "2"), a later label of the
    // same vertex in place of an earlier one.
    std::vector<std::pair<std::string, const std::string*>> labels;
    for (const VertexLabel& label : detail.labels)
        labels.emplace_back(std::to_string(label.vertex), &label.text);
    std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Key(writer, "labels");
    writer.StartObject();
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (k + 1 < labels.size() && labels[k + 1].first == labels[k].first)
            continue;
        Key(writer, labels[k].first);
        const std::string& text = *labels[k].second;
        int level = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, level);
        if (!text.empty() && error == std::errc {} && at == end)
            writer.Int(level);
        else
            Text(writer, text);
    }
    writer.EndObject();
    if (level) {
        Key(writer, "level");
        writer.Int(detail.level);
    }
    Key(writer, "line");
    writer.Int(step.line);
    Key(writer, "pairs");
    Pairs(writer, detail.pairs);
    if (step.kind == ThirdStepKind::Augment) {
        Key(writer, "path");
        Vertices(writer, detail.path);
    }
    if (detail.sinkFrom != 0) {
        // The free second-part vertex that labels the sink.
        Key(writer, "sink");
        writer.Int(detail.sinkFrom);
    }
    StateAndText(writer, step);
    writer.EndObject();
}

void WriteStep(JsonWriter& writer, const Step& step, const FourthTaskStep& detail)
{
    const bool remove = step.kind == FourthStepKind::Remove;
    writer.StartObject();
    Key(writer, "components");
    writer.StartArray();
    for (const std::vector<int>& component : detail.components)
        Vertices(writer, component);
    writer.EndArray();
    if (remove) {
        Key(writer, "joint");
        writer.Bool(detail.joint);
    }
    KindAndLine(writer, step);
    StateAndText(writer, step);
    if (remove) {
        Key(writer, "vertex");
        writer.Int(detail.vertex);
    }
    writer.EndObject();
}

// A step with no fields of its task's own.
void WriteStep(JsonWriter& writer, const Step& step, const PlainStep&)
{
    writer.StartObject();
    KindAndLine(writer, step);
    StateAndText(writer, step);
    writer.EndObject();
}

// The answer's text as a JSON string after `into`: bytes that are not UTF-8 become U+FFFD, as in
// every other text of the documents. Written a character at a time, never through a second copy:
// an answer may be megabytes long.
void AppendAnswerString(std::string& into, std::string_view text)
{
    into += '"';
    rapidjson::MemoryStream in(text.data(), text.size());
    DiscardOut discard;
    while (in.Tell() < text.size()) {
        const std::size_t at = in.Tell();
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x20 && c < 0x80) {
            if (c == '"' || c == '\\')
                into += '\\';
            into += static_cast<char>(c);
            in.Take();
            continue;
        }
        if (c < 0x20) {
            static constexpr char kShort[] = "btn\0fr";
            if (c >= '\b' && c <= '\r' && c != 0x0b) {
                into += '\\';
                into += kShort[c - '\b'];
            } else {
                into += "\\u00";
                into += "0123456789abcdef"[c >> 4];
                into += "0123456789abcdef"[c & 0xf];
            }
            in.Take();
            continue;
        }
        if (rapidjson::UTF8<>::Validate(in, discard)) {
            into.append(text.substr(at, in.Tell() - at));
        } else {
            into += "\uFFFD";
            // Past the byte that broke the sequence, at least one.
            while (in.Tell() <= at)
                in.Take();
        }
    }
    into += '"';
}

// The document with "answer" as its first key, its keys staying in the order of their names.
std::string WithAnswer(const std::string& document, std::string_view answer)
{
    std::string bytes;
    bytes.reserve(document.size() + std::min(answer.size(), kKeptAnswerBytes) + 16);
    bytes += "{\"answer\":";
    if (answer.size() > kKeptAnswerBytes)
        bytes += "null";
    else
        AppendAnswerString(bytes, answer);
    bytes += ',';
    bytes.append(document, 1);
    return bytes;
}

} // namespace

void WriteStepsAsJson(const SolutionSteps& steps, const JsonPieces& put)
{
    // The document is written as it goes, never built as a tree nor held whole: Task 2 alone has a
    // million values, and each step made when asked for is made once, as it is written.
    JsonStreamOut out(put);
    JsonWriter writer(out);
    // Objects keep their keys in the byte order of the names, as the documents always had them.
    writer.StartObject();
    Key(writer, "capped");
    writer.Bool(steps.capped);
    Key(writer, "outline");
    Strings(writer, steps.outline);
    Key(writer, "steps");
    writer.StartArray();
    const auto write = [&writer](const Step& step) {
        std::visit([&](const auto& detail) { WriteStep(writer, step, detail); }, step.detail);
    };
    // The document draws no picture, so a step made when asked for is made without its marks.
    if (steps.steps.Made())
        for (std::size_t k = 0; k < steps.steps.size(); ++k)
            write(steps.steps.Unmarked(k));
    else
        for (const Step& step : steps.steps)
            write(step);
    writer.EndArray();
    Key(writer, "task");
    writer.Int(steps.task);
    writer.EndObject();
    out.Put('\n');
    out.Finish();
}

std::string StepsAsJson(const SolutionSteps& steps)
{
    std::string bytes;
    WriteStepsAsJson(steps, [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

std::string VerdictAsJson(const AnswerVerdict& verdict, const std::optional<FoundPattern>& pattern,
    const std::string& graphHash, const CheckedAnswer& kept)
{
    const VerdictDocument fields = ToDocument(verdict);
    QJsonArray faults;
    for (const AnswerFault& fault : fields.Faults) {
        QJsonArray edges;
        for (const auto& [i, j] : fault.Edges)
            edges.append(Pair(i, j));
        faults.append(QJsonObject { { "kind", Code(VerdictKindText(fault.Kind)) },
            { "vertices", Vertices(fault.Vertices) }, { "edges", edges }, { "text", Text(fault.Text) } });
    }
    QJsonObject document;
    document["schema"] = kDocumentSchema;
    document["task"] = fields.Task;
    document["correct"] = fields.Correct;
    document["fraction"] = fields.Correct ? 1 : 0;
    document["graph_hash"] = Text(graphHash);
    document["faults"] = faults;
    document["notes"] = Strings(fields.Notes);
    document["pattern"] = PatternValue(pattern);
    if (kept.Graph.empty())
        return Bytes(document);
    document["graph"] = Text(kept.Graph);
    document["one_support"] = kept.OneSupport;
    return WithAnswer(Bytes(document), kept.Answer);
}

namespace {

void WritePattern(JsonWriter& writer, const std::optional<FoundPattern>& pattern)
{
    if (!pattern) {
        writer.Null();
        return;
    }
    writer.StartObject();
    Key(writer, "code");
    Text(writer, MisconceptionCode(pattern->What));
    Key(writer, "text");
    Text(writer, pattern->Text);
    writer.EndObject();
}

// A number as Qt's JSON writer gives it: the shortest text that reads back as the same double.
void QtNumber(JsonWriter& writer, double value)
{
    const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    writer.RawValue(text.constData(), static_cast<std::size_t>(text.size()), rapidjson::kNumberType);
}

void WriteMove(JsonWriter& writer, const MoveRecord& record)
{
    writer.StartObject();
    Key(writer, "correct");
    writer.Bool(record.Correct);
    Key(writer, "kind");
    Text(writer, VerdictKindText(record.Kind));
    Key(writer, "line");
    writer.Int(record.Line);
    Key(writer, "move");
    Text(writer, record.Move);
    Key(writer, "taken");
    if (record.Taken)
        Text(writer, *record.Taken);
    else
        writer.Null();
    Key(writer, "text");
    Text(writer, record.Text);
    writer.EndObject();
}

// One field of a document: its name and what writes its value.
struct DocumentField {
    std::string_view Name;
    std::function<void(JsonWriter&)> Write;
};

// An object of `fields`, its keys in the byte order of their names, as the documents always had them.
void WriteFields(JsonWriter& writer, std::vector<DocumentField> fields)
{
    std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
    writer.StartObject();
    for (const DocumentField& field : fields) {
        Key(writer, field.Name);
        field.Write(writer);
    }
    writer.EndObject();
}

} // namespace

void WritePracticeAsJson(const PracticeDocument& document, const JsonPieces& put)
{
    const PracticeSession& session = document.Session;
    const PracticeScore score = session.Score();
    const auto integer = [](int value) { return [value](JsonWriter& writer) { writer.Int(value); }; };
    const auto text
        = [](std::string value) { return [value = std::move(value)](JsonWriter& writer) { Text(writer, value); }; };
    const auto flag = [](bool value) { return [value](JsonWriter& writer) { writer.Bool(value); }; };
    // The document's fields, one row each.
    std::vector<DocumentField> fields {
        { "schema", text(kDocumentSchema) },
        { "task", integer(session.Task()) },
        { "mode", text(session.Mode() == PracticeMode::Supports ? "supports" : "steps") },
        { "score", text(ScoreText(score)) },
        { "right_first_time", integer(score.RightFirstTime) },
        { "total_steps", integer(score.Total) },
        { "finished", flag(session.Finished()) },
        { "fraction", [fraction = PracticeFraction(score)](JsonWriter& writer) { QtNumber(writer, fraction); } },
        { "graph_hash", text(document.GraphHash) },
        { "next",
            [&session](JsonWriter& writer) {
                if (session.Finished())
                    writer.Null();
                else
                    Text(writer, session.Request().Prompt);
            } },
        // The moves are written as they are played, never held.
        { "moves",
            [&document](JsonWriter& writer) {
                writer.StartArray();
                document.Moves([&writer](const MoveRecord& record) { WriteMove(writer, record); });
                writer.EndArray();
            } },
        { "pattern", [&document](JsonWriter& writer) { WritePattern(writer, document.Pattern); } },
    };
    if (!document.GraphText.empty())
        fields.push_back({ "graph", [&document](JsonWriter& writer) { Text(writer, document.GraphText); } });
    JsonStreamOut out(put);
    JsonWriter writer(out);
    WriteFields(writer, std::move(fields));
    // One line per document, so that a script can read a file of them line by line.
    out.Put('\n');
    out.Finish();
}

std::string PracticeAsJson(const PracticeSession& session, const std::vector<MoveRecord>& records,
    const std::optional<FoundPattern>& pattern, const std::string& graphHash, const std::string& graphText)
{
    const PracticeDocument document { session,
        [&records](const auto& take) {
            for (const MoveRecord& record : records)
                take(record);
        },
        pattern, graphHash, graphText };
    std::string bytes;
    WritePracticeAsJson(document, [&bytes](std::string_view piece) { bytes.append(piece); });
    return bytes;
}

} // namespace kv
