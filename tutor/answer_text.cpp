#include "tutor/answer_text.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kv {

namespace {

bool IsLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ContinuesCharacter(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Whether the byte at k begins a character: a continuation byte after an ASCII one stands alone.
bool StartsCharacter(std::string_view line, std::size_t k)
{
    return !ContinuesCharacter(static_cast<unsigned char>(line[k])) || k == 0
        || static_cast<unsigned char>(line[k - 1]) < 0x80;
}

[[noreturn]] void Refuse(const AnswerToken& token, const std::string& reason)
{
    throw AnswerSyntaxError(token.Line, token.Column, reason);
}

// The tokens of one line already read whole.
class LineTokens {
public:
    explicit LineTokens(const AnswerLine& line)
        : line_(line)
    {
    }
    bool Next(AnswerToken& token)
    {
        if (at_ == line_.Tokens.size())
            return false;
        token = line_.Tokens[at_++];
        return true;
    }

private:
    const AnswerLine& line_;
    std::size_t at_ = 0;
};

// The pairs of one line, from a source of its tokens, with one token of look-ahead.
template <typename Source>
void ReadPairsOf(Source& source, bool dashed, int count, const std::function<void(int, int)>& add)
{
    AnswerToken first;
    if (!dashed) {
        AnswerToken second;
        AnswerToken third;
        if (!source.Next(first))
            return;
        if (!source.Next(second))
            Refuse(first, std::string(Tr("AnswerText", "a pair needs two vertices, i-j or i j")));
        if (source.Next(third)) {
            std::size_t numbers = 3;
            for (AnswerToken more; source.Next(more);)
                ++numbers;
            Refuse(third,
                TrN("AnswerText",
                    "a line without '-' holds one pair i j, and this one has %n number|"
                    "a line without '-' holds one pair i j, and this one has %n numbers",
                    nullptr, long(numbers)));
        }
        // Read in reading order: the first vertex's fault is the one named.
        const int i = AnswerVertex(first, count);
        add(i, AnswerVertex(second, count));
        return;
    }
    AnswerToken dash;
    AnswerToken second;
    AnswerToken after;
    bool ahead = source.Next(first);
    while (ahead) {
        if (first.What == AnswerToken::Kind::Dash)
            Refuse(first, std::string(Tr("AnswerText", "'-' must stand between two vertices, as in 1-2")));
        if (!source.Next(dash) || dash.What != AnswerToken::Kind::Dash)
            Refuse(first,
                Format(Tr("AnswerText", "%1 is not part of a pair i-j; on a line with '-' every pair is written i-j"),
                    { QuotedRun(first.Text) }));
        if (!source.Next(second) || second.What != AnswerToken::Kind::Number)
            Refuse(dash, std::string(Tr("AnswerText", "'-' must stand between two vertices, as in 1-2")));
        ahead = source.Next(after);
        if (ahead && after.What == AnswerToken::Kind::Dash)
            Refuse(after,
                std::string(
                    Tr("AnswerText", "a pair joins two vertices; write a path as its pairs, such as 1-2, 2-3")));
        const int i = AnswerVertex(first, count);
        add(i, AnswerVertex(second, count));
        first = after;
    }
}

} // namespace

AnswerTokens::AnswerTokens(std::string_view text, bool lettersSeparate)
    : text_(WithoutUtf8Mark(text))
    , letters_(lettersSeparate)
{
}

bool AnswerTokens::Separates(unsigned char c) const
{
    return c <= 32 || c == ',' || c == '{' || c == '}' || (letters_ && IsLetter(c));
}

namespace {

// What each byte is to the reader, so that a line is scanned once, a byte at a time, by table.
enum ByteClass : std::uint8_t {
    kSeparator = 1,
    kLetter = 2,
    kBrace = 4,
    kDash = 8,
    kLineEnd = 16,
    kComment = 32,
    kDigit = 64,
};

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes {};
    for (int c = 0; c <= 32; ++c)
        classes[static_cast<std::size_t>(c)] = kSeparator;
    for (const char c : { ',', '{', '}' })
        classes[static_cast<unsigned char>(c)] = kSeparator;
    classes['{'] |= kBrace;
    classes['}'] |= kBrace;
    classes['\n'] |= kLineEnd;
    classes['\r'] |= kLineEnd;
    classes['-'] = kDash;
    classes['#'] = kComment;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[static_cast<std::size_t>(c)] = kLetter;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[static_cast<std::size_t>(c)] = kLetter;
    for (int c = '0'; c <= '9'; ++c)
        classes[static_cast<std::size_t>(c)] = kDigit;
    return classes;
}();

std::uint8_t ClassOf(char c)
{
    return kByteClasses[static_cast<unsigned char>(c)];
}

} // namespace

bool AnswerTokens::NextLine()
{
    const char* const data = text_.data();
    const std::size_t size = text_.size();
    const std::uint8_t separates = letters_ ? kSeparator | kLetter : kSeparator;
    while (next_ < size) {
        ++number_;
        std::uint8_t seen = 0;
        bool holds = false;
        std::size_t end = next_;
        for (; end < size; ++end) {
            const std::uint8_t c = ClassOf(data[end]);
            if ((c & (kLineEnd | kComment)) != 0)
                break;
            seen |= c;
            holds = holds || (c & separates) == 0;
        }
        line_ = text_.substr(next_, end - next_);
        // A comment runs to the line's end.
        while (end < size && (ClassOf(data[end]) & kLineEnd) == 0)
            ++end;
        next_ = end;
        if (next_ < size)
            next_ += data[next_] == '\r' && next_ + 1 < size && data[next_ + 1] == '\n' ? 2 : 1;
        at_ = 0;
        column_ = 0;
        braced_ = (seen & kBrace) != 0;
        dashed_ = (seen & kDash) != 0;
        if (holds || braced_)
            return true;
    }
    line_ = {};
    at_ = 0;
    return false;
}

namespace {

std::uint32_t DigitOf(char c)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - '0';
}

// The set on the plain line at `p`, which ends at a line end within the text: that line end, or
// null where the line is not plain. No byte is tested against the text's end, as the line's end
// stops every step.
const char* ReadPlainLine(const char* p, std::uint32_t most, std::array<std::uint64_t, 2>& words, bool& braced)
{
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    bool brace = false;
    int numbers = 0;
    for (;;) {
        std::uint32_t value = DigitOf(*p);
        if (value < 10) {
            // No vertex has more than three digits: a longer number goes to the general reader.
            if (const std::uint32_t second = DigitOf(*++p); second < 10) {
                value = value * 10 + second;
                if (const std::uint32_t third = DigitOf(*++p); third < 10) {
                    value = value * 10 + third;
                    if (DigitOf(*++p) < 10)
                        return nullptr;
                }
            }
            if (value == 0 || value > most)
                return nullptr;
            // Into its word without a branch; a vertex written twice shows in the count at the end.
            const std::uint64_t bit = std::uint64_t { 1 } << (value % 64);
            const std::uint64_t lowBit = value < 64 ? bit : 0;
            low |= lowBit;
            high |= bit ^ lowBit;
            ++numbers;
            // Most numbers stand between spaces.
            if (*p == ' ')
                ++p;
            continue;
        }
        const std::uint8_t kind = ClassOf(*p);
        if ((kind & kSeparator) == 0)
            return nullptr;
        if ((kind & kLineEnd) != 0) {
            if (BitTotal(low) + BitTotal(high) != numbers)
                return nullptr;
            words = { low, high };
            braced = brace;
            return p;
        }
        brace = brace || (kind & kBrace) != 0;
        ++p;
    }
}

// The longest last line without a line end that is read plainly, copied with one added.
constexpr std::size_t kPlainLastLine = 1024;

} // namespace

std::size_t AnswerTokens::LastLineEnd()
{
    if (!lastEnd_) {
        std::size_t end = text_.size();
        while (end > 0 && (ClassOf(text_[end - 1]) & kLineEnd) == 0)
            --end;
        lastEnd_ = end;
    }
    return *lastEnd_;
}

bool AnswerTokens::NextPlainSet(int count, VertexMask& set)
{
    // A mask holds vertices below 128.
    if (letters_ || count < 0 || count >= 128)
        return false;
    const char* const begin = text_.data();
    const char* const stop = begin + text_.size();
    const auto most = static_cast<std::uint32_t>(count);
    const char* p = begin + next_;
    while (p != stop) {
        // The set as two words, vertex v at bit v % 64 of word v / 64.
        std::array<std::uint64_t, 2> words {};
        bool braced = false;
        // One pass over the line: each number is read whole and goes into the set at once; anything
        // the general reader would say more about sends the line there.
        if (p < begin + LastLineEnd()) {
            p = ReadPlainLine(p, most, words, braced);
            if (p == nullptr)
                return false;
            p += *p == '\r' && p + 1 != stop && p[1] == '\n' ? 2 : 1;
        } else {
            // The last line, with no end of its own: read from a copy that has one.
            if (static_cast<std::size_t>(stop - p) >= kPlainLastLine)
                return false;
            std::array<char, kPlainLastLine + 1> last {};
            const auto length = static_cast<std::size_t>(stop - p);
            std::copy(p, stop, last.begin());
            last[length] = '\n';
            if (ReadPlainLine(last.data(), most, words, braced) == nullptr)
                return false;
            p = stop;
        }
        ++number_;
        next_ = static_cast<std::size_t>(p - begin);
        line_ = {};
        at_ = 0;
        column_ = 0;
        braced_ = braced;
        dashed_ = false;
        if (words[0] != 0 || words[1] != 0 || braced) {
            set = static_cast<VertexMask>(words[0]) | (static_cast<VertexMask>(words[1]) << 64);
            return true;
        }
    }
    return false;
}

bool AnswerTokens::Next(AnswerToken& token)
{
    const std::uint8_t separates = letters_ ? kSeparator | kLetter : kSeparator;
    const char* const data = line_.data();
    const std::size_t size = line_.size();
    // Most answers are vertex numbers and spaces: those are read here a byte at a time without
    // the general path's class tests; anything else goes on below, from where this left off.
    while (at_ < size && data[at_] == ' ') {
        ++at_;
        ++column_;
    }
    if (at_ < size && static_cast<unsigned char>(data[at_] - '0') < 10) {
        std::size_t stop = at_;
        std::uint32_t value = 0;
        for (; stop < size && static_cast<unsigned char>(data[stop] - '0') < 10; ++stop)
            value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(data[stop] - '0'), 999999);
        if (stop == size || (ClassOf(data[stop]) & (separates | kDash)) != 0) {
            token.Line = number_;
            token.Column = column_ + 1;
            token.What = AnswerToken::Kind::Number;
            token.Value = value;
            token.Text = line_.substr(at_, std::min<std::size_t>(stop - at_, 20));
            column_ += static_cast<int>(stop - at_);
            at_ = stop;
            return true;
        }
    }
    while (at_ < line_.size()) {
        const auto c = static_cast<unsigned char>(line_[at_]);
        if (c < 0x80 || StartsCharacter(line_, at_))
            ++column_;
        const std::uint8_t kind = ClassOf(line_[at_]);
        if ((kind & separates) != 0) {
            ++at_;
            continue;
        }
        token.Line = number_;
        token.Column = column_;
        if (c == '-') {
            token.What = AnswerToken::Kind::Dash;
            token.Value = 0;
            token.Text = line_.substr(at_, 1);
            ++at_;
            return true;
        }
        std::size_t stop = at_;
        bool digits = true;
        bool ascii = true;
        for (; stop < line_.size(); ++stop) {
            const std::uint8_t d = ClassOf(line_[stop]);
            if ((d & (separates | kDash)) != 0)
                break;
            digits = digits && d == kDigit;
            ascii = ascii && static_cast<unsigned char>(line_[stop]) < 0x80;
        }
        const std::string_view run = line_.substr(at_, stop - at_);
        if (!digits)
            throw AnswerSyntaxError(
                number_, column_, Format(Tr("AnswerText", "%1 is not a whole number"), { QuotedRun(run) }));
        std::uint32_t value = 0;
        for (const char d : run)
            value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(d - '0'), 999999);
        token.What = AnswerToken::Kind::Number;
        token.Value = value;
        token.Text = run.substr(0, 20);
        if (ascii) {
            column_ += static_cast<int>(stop - at_ - 1);
        } else {
            for (std::size_t m = at_ + 1; m < stop; ++m)
                if (StartsCharacter(line_, m))
                    ++column_;
        }
        at_ = stop;
        return true;
    }
    return false;
}

std::size_t AnswerTokens::CountLeft(std::size_t most) const
{
    std::size_t count = 0;
    for (std::size_t k = at_; k < line_.size() && count < most;) {
        const auto c = static_cast<unsigned char>(line_[k]);
        if (Separates(c)) {
            ++k;
            continue;
        }
        ++count;
        if (c == '-') {
            ++k;
            continue;
        }
        while (k < line_.size() && !Separates(static_cast<unsigned char>(line_[k])) && line_[k] != '-')
            ++k;
    }
    return count;
}

bool AnswerLines::Next(AnswerLine& parsed)
{
    if (!tokens_.NextLine())
        return false;
    parsed.Line = tokens_.Line();
    parsed.Braced = tokens_.Braced();
    parsed.Tokens.clear();
    for (AnswerToken token; tokens_.Next(token);)
        parsed.Tokens.push_back(token);
    return true;
}

std::vector<AnswerLine> SplitAnswer(std::string_view text)
{
    std::vector<AnswerLine> lines;
    AnswerLines reader(text);
    AnswerLine line;
    while (reader.Next(line))
        lines.push_back(line);
    return lines;
}

std::string GroupedCount(std::uint64_t count)
{
    return GroupedNumber(count);
}

long CountForm(std::uint64_t count)
{
    constexpr std::uint64_t kLargest = 1'000'000'000'000'000'000;
    return static_cast<long>(count < kLargest ? count : kLargest + count % 100);
}

std::string QuotedRun(std::string_view text)
{
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O2.
    std::string quoted = "'";
    quoted += QuotedInput(text, 20);
    quoted += '\'';
    return quoted;
}

int AnswerVertex(const AnswerToken& token, int count)
{
    if (token.What != AnswerToken::Kind::Number)
        Refuse(token, std::string(Tr("AnswerText", "'-' stands where a vertex is expected")));
    if (count == 0)
        Refuse(token, Format(Tr("AnswerText", "the graph has no vertex, so %1 names none"), { QuotedRun(token.Text) }));
    if (token.Value < 1 || token.Value > static_cast<std::uint32_t>(count))
        Refuse(token, Format(Tr("AnswerText", "vertex %1 is outside 1..%2"), { token.Text, std::to_string(count) }));
    return static_cast<int>(token.Value);
}

std::vector<std::pair<int, int>> ReadAnswerPairs(const std::vector<AnswerLine>& lines, int count)
{
    std::vector<std::pair<int, int>> pairs;
    const auto add = [&pairs](int i, int j) { pairs.emplace_back(i, j); };
    for (const AnswerLine& line : lines) {
        bool dashed = false;
        for (const AnswerToken& token : line.Tokens)
            dashed = dashed || token.What == AnswerToken::Kind::Dash;
        LineTokens source(line);
        ReadPairsOf(source, dashed, count, add);
    }
    return pairs;
}

void ReadLinePairs(AnswerTokens& tokens, int count, const std::function<void(int, int)>& add)
{
    ReadPairsOf(tokens, tokens.Dashed(), count, add);
}

void ForEachAnswerPair(std::string_view answer, int count, const std::function<void(int, int)>& add)
{
    AnswerTokens tokens(answer);
    while (tokens.NextLine())
        ReadLinePairs(tokens, count, add);
}

std::vector<int> ReadAnswerVertices(const AnswerLine& line, int count, const std::string& dashReason)
{
    std::vector<int> vertices;
    for (const AnswerToken& token : line.Tokens) {
        if (token.What == AnswerToken::Kind::Dash)
            Refuse(token, dashReason);
        vertices.push_back(AnswerVertex(token, count));
    }
    return vertices;
}

} // namespace kv
