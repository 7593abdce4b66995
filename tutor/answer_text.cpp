#include "tutor/answer_text.h"

namespace kv {

namespace {

bool Separates(unsigned char c)
{
    return c <= 32 || c == ',' || c == '{' || c == '}';
}

bool EndsRun(unsigned char c)
{
    return Separates(c) || c == '-' || c == '#';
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

std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 20;
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal + std::string at -O2.
    std::string quoted = "'";
    if (text.size() <= kShown) {
        quoted += text;
        quoted += '\'';
        return quoted;
    }
    std::size_t cut = kShown;
    while (cut > 0 && ContinuesCharacter(static_cast<unsigned char>(text[cut])))
        --cut;
    quoted += text.substr(0, cut);
    quoted += "...'";
    return quoted;
}

[[noreturn]] void Refuse(const AnswerToken& token, const std::string& reason)
{
    throw AnswerSyntaxError(token.Line, token.Column, reason);
}

} // namespace

bool AnswerLines::Next(AnswerLine& parsed)
{
    while (start_ < text_.size()) {
        ++number_;
        std::size_t end = text_.find('\n', start_);
        if (end == std::string_view::npos)
            end = text_.size();
        const std::string_view line = text_.substr(start_, end - start_);
        start_ = end + 1;

        parsed.Line = number_;
        parsed.Tokens.clear();
        parsed.Braced = false;
        int column = 0;
        std::size_t k = 0;
        while (k < line.size()) {
            const auto c = static_cast<unsigned char>(line[k]);
            if (StartsCharacter(line, k))
                ++column;
            if (c == '#')
                break;
            if (Separates(c)) {
                parsed.Braced = parsed.Braced || c == '{' || c == '}';
                ++k;
                continue;
            }
            AnswerToken token;
            token.Line = number_;
            token.Column = column;
            if (c == '-') {
                token.What = AnswerToken::Kind::Dash;
                token.Text = line.substr(k, 1);
                parsed.Tokens.push_back(token);
                ++k;
                continue;
            }
            std::size_t stop = k;
            bool digits = true;
            while (stop < line.size() && !EndsRun(static_cast<unsigned char>(line[stop]))) {
                const char d = line[stop];
                digits = digits && d >= '0' && d <= '9';
                ++stop;
            }
            const std::string_view run = line.substr(k, stop - k);
            if (!digits)
                throw AnswerSyntaxError(number_, column, Quoted(run) + " is not a whole number");
            std::uint32_t value = 0;
            for (const char d : run)
                value = std::min<std::uint32_t>(value * 10 + static_cast<std::uint32_t>(d - '0'), 999999);
            token.Value = value;
            token.Text = run.substr(0, 20);
            parsed.Tokens.push_back(token);
            for (std::size_t m = k + 1; m < stop; ++m)
                if (StartsCharacter(line, m))
                    ++column;
            k = stop;
        }
        if (!parsed.Tokens.empty() || parsed.Braced)
            return true;
    }
    return false;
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

int AnswerVertex(const AnswerToken& token, int count)
{
    if (token.What != AnswerToken::Kind::Number)
        Refuse(token, "'-' stands where a vertex is expected");
    if (count == 0)
        Refuse(token, "the graph has no vertex, so " + Quoted(token.Text) + " names none");
    if (token.Value < 1 || token.Value > static_cast<std::uint32_t>(count))
        Refuse(token, "vertex " + std::string(token.Text) + " is outside 1.." + std::to_string(count));
    return static_cast<int>(token.Value);
}

std::vector<std::pair<int, int>> ReadAnswerPairs(const std::vector<AnswerLine>& lines, int count)
{
    std::vector<std::pair<int, int>> pairs;
    for (const AnswerLine& line : lines) {
        const std::vector<AnswerToken>& tokens = line.Tokens;
        if (tokens.empty())
            continue;
        bool dashed = false;
        for (const AnswerToken& token : tokens)
            dashed = dashed || token.What == AnswerToken::Kind::Dash;
        if (!dashed) {
            if (tokens.size() != 2)
                Refuse(tokens[tokens.size() < 2 ? 0 : 2],
                    tokens.size() < 2 ? "a pair needs two vertices, i-j or i j"
                                      : "a line without '-' holds one pair i j, and this one has "
                            + std::to_string(tokens.size()) + " numbers");
            pairs.emplace_back(AnswerVertex(tokens[0], count), AnswerVertex(tokens[1], count));
            continue;
        }
        for (std::size_t k = 0; k < tokens.size(); k += 3) {
            if (tokens[k].What == AnswerToken::Kind::Dash)
                Refuse(tokens[k], "'-' must stand between two vertices, as in 1-2");
            if (k + 1 >= tokens.size() || tokens[k + 1].What != AnswerToken::Kind::Dash)
                Refuse(tokens[k],
                    Quoted(tokens[k].Text)
                        + " is not part of a pair i-j; on a line with '-' every pair is written i-j");
            if (k + 2 >= tokens.size() || tokens[k + 2].What != AnswerToken::Kind::Number)
                Refuse(tokens[k + 1], "'-' must stand between two vertices, as in 1-2");
            if (k + 3 < tokens.size() && tokens[k + 3].What == AnswerToken::Kind::Dash)
                Refuse(tokens[k + 3], "a pair joins two vertices; write a path as its pairs, such as 1-2, 2-3");
            pairs.emplace_back(AnswerVertex(tokens[k], count), AnswerVertex(tokens[k + 2], count));
        }
    }
    return pairs;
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
