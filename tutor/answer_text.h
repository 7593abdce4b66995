#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Where and why a student's answer cannot be read. Lines and columns count from 1; a column counts
// characters of UTF-8 text, not bytes.
class AnswerSyntaxError : public std::runtime_error {
public:
    AnswerSyntaxError(int line, int column, const std::string& reason)
        : std::runtime_error(reason)
        , Line(line)
        , Column(column)
    {
    }
    int Line;
    int Column;
};

struct AnswerToken {
    enum class Kind { Number, Dash };
    Kind What = Kind::Number;
    // A number's value, held at 999999 for anything larger (no vertex or weight comes near).
    std::uint32_t Value = 0;
    // The token as written (at most 20 characters), within the answer text it was read from.
    std::string_view Text;
    int Line = 0;
    int Column = 0;
};

struct AnswerLine {
    int Line = 0;
    std::vector<AnswerToken> Tokens;
    // The line held a brace, so "{}" alone still stands for something (the empty support).
    bool Braced = false;
};

// Reads the answer's lines that hold a number, a dash or a brace, one at a time, so that a long
// answer is never held as tokens whole. "#" starts a comment to the end of the line; commas,
// braces, blanks and control characters only separate. Any other run of characters that is not a
// plain decimal number throws AnswerSyntaxError. The tokens point into `text`, which must outlive them.
class AnswerLines {
public:
    explicit AnswerLines(std::string_view text)
        : text_(text)
    {
    }

    // The next such line into `line`; false at the end of the text.
    bool Next(AnswerLine& line);

private:
    std::string_view text_;
    std::size_t start_ = 0;
    int number_ = 0;
};

// Every such line at once, for answers as short as a tree or a matching.
std::vector<AnswerLine> SplitAnswer(std::string_view text);

// The token as a vertex of 1..count, or AnswerSyntaxError at its place.
int AnswerVertex(const AnswerToken& token, int count);

// Reads lines of vertex pairs: "i-j" groups (several to a line) or a line of exactly "i j".
// Vertices must lie in 1..count. Each pair keeps the order written.
std::vector<std::pair<int, int>> ReadAnswerPairs(const std::vector<AnswerLine>& lines, int count);

// Every number of the lines as a vertex of 1..count, refusing dashes with `dashReason`.
std::vector<int> ReadAnswerVertices(const AnswerLine& line, int count, const std::string& dashReason);

} // namespace kv
