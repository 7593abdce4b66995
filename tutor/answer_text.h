#pragma once

#include "model/vertex_mask.h"

#include <cstdint>
#include <functional>
#include <optional>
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

// Reads an answer one token at a time, so that an answer of any length is never held as tokens:
// NextLine moves to the next line that holds a number, a dash or a brace, and Next gives that
// line's tokens in order. A line ends at LF, CR LF or a lone CR. "#" starts a comment to the end
// of the line; commas, braces, blanks and control characters only separate (and, with
// `lettersSeparate`, ASCII letters: a move's words are read apart from its numbers). Any other run
// of characters that is not a plain decimal number throws AnswerSyntaxError when Next reaches it.
// The tokens point into `text`, which must outlive them.
class AnswerTokens {
public:
    // A UTF-8 byte-order mark at the start of `text` is passed over.
    explicit AnswerTokens(std::string_view text, bool lettersSeparate = false);

    // False at the end of the text.
    bool NextLine();
    int Line() const { return number_; }
    // The line holds a brace, so "{}" alone still stands for something (the empty support).
    bool Braced() const { return braced_; }
    // The line holds a dash (outside its comment).
    bool Dashed() const { return dashed_; }
    // The next token of the line into `token`; false at the line's end.
    bool Next(AnswerToken& token);
    // Reads the next line that holds something straight into `set` when it is written plainly:
    // vertices of 1..count in ASCII digits, each once, apart by blanks, commas or braces (a line of
    // braces alone is the empty set), without a comment. False, with that line left unread for
    // NextLine and Next, at any other line (which they read, or say what is wrong with it) and at
    // the end of the text. Line() is then the line read; Next has nothing more on it.
    bool NextPlainSet(int count, VertexMask& set);
    // How many tokens are left on the line, counted up to `most` without reading them as numbers.
    std::size_t CountLeft(std::size_t most) const;

private:
    bool Separates(unsigned char c) const;
    // Where the text's last line end ends (0 when it has none), found once.
    std::size_t LastLineEnd();

    std::string_view text_;
    bool letters_ = false;
    std::size_t next_ = 0;
    int number_ = 0;
    std::string_view line_;
    std::size_t at_ = 0;
    int column_ = 0;
    bool braced_ = false;
    bool dashed_ = false;
    std::optional<std::size_t> lastEnd_;
};

// The answer's lines that hold a number, a dash or a brace, one at a time, each with its tokens:
// for readers whose lines are short (a tree's matrix rows, a support).
class AnswerLines {
public:
    explicit AnswerLines(std::string_view text)
        : tokens_(text)
    {
    }

    // The next such line into `line`; false at the end of the text.
    bool Next(AnswerLine& line);

private:
    AnswerTokens tokens_;
};

// Every such line at once, for answers as short as a tree or a matching.
std::vector<AnswerLine> SplitAnswer(std::string_view text);

// The token as a vertex of 1..count, or AnswerSyntaxError at its place.
int AnswerVertex(const AnswerToken& token, int count);

// Reads lines of vertex pairs: "i-j" groups (several to a line) or a line of exactly "i j".
// Vertices must lie in 1..count. Each pair keeps the order written.
std::vector<std::pair<int, int>> ReadAnswerPairs(const std::vector<AnswerLine>& lines, int count);

// The same, pair by pair: `add` gets each pair in the order written, and reading stops at the
// first that cannot be read. ReadLinePairs reads the rest of the current line of `tokens`.
void ForEachAnswerPair(std::string_view answer, int count, const std::function<void(int, int)>& add);
void ReadLinePairs(AnswerTokens& tokens, int count, const std::function<void(int, int)>& add);

// A count as the checker writes it, its thousands grouped as the user's language groups them:
// "2,621,440" in English.
std::string GroupedCount(std::uint64_t count);

// A count as TrN takes it to choose the form of the words around it: the count itself, or past
// long's range one with the same last two digits.
long CountForm(std::uint64_t count);

// A piece of the student's text as a message quotes it: at most 20 characters, then "...", in
// quotes, control characters escaped.
std::string QuotedRun(std::string_view text);

// Every number of the lines as a vertex of 1..count, refusing dashes with `dashReason`.
std::vector<int> ReadAnswerVertices(const AnswerLine& line, int count, const std::string& dashReason);

} // namespace kv
