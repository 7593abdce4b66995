#include "tutor/practice_move.h"

#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_text.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The longest a word is kept: longer than any word a move has, and enough to quote.
constexpr std::size_t kKeptWordLength = 24;

struct Word {
    std::string Text;
    int Column = 0;
};

ReadMove Refused(int column, std::string reason)
{
    ReadMove read;
    read.What = ReadMove::Result::Unreadable;
    read.Column = column;
    read.Reason = std::move(reason);
    return read;
}

ReadMove Read(PracticeMove move)
{
    ReadMove read;
    read.What = ReadMove::Result::Move;
    read.Move = std::move(move);
    return read;
}

// The answer of a decision phrase for the task: 1 yes, 0 no, -1 when the task has no such phrase.
int DecisionOf(const MoveGrammar& grammar, const std::string& phrase)
{
    const auto among = [&](std::span<const std::string_view> phrases) {
        return std::find(phrases.begin(), phrases.end(), phrase) != phrases.end();
    };
    if (among(grammar.Yes))
        return 1;
    if (among(grammar.No))
        return 0;
    return -1;
}

// What a move line holds, read in one pass: its words (the first few of them and how many, and
// the first that is no word of the task's moves) and the first of its tokens.
struct MoveWords {
    std::vector<Word> First;
    std::size_t Count = 0;
    std::optional<Word> Unknown;
};

bool KnownWord(const MoveGrammar& grammar, const std::string& word)
{
    return DecisionOf(grammar, word) >= 0
        || std::find(grammar.Words.begin(), grammar.Words.end(), word) != grammar.Words.end();
}

MoveWords ReadWords(const MoveGrammar& grammar, std::string_view text)
{
    // The longest phrase of a move has three words ("not a joint").
    constexpr std::size_t kPhraseWords = 3;
    MoveWords words;
    std::optional<Word> word;
    const auto finish = [&] {
        ++words.Count;
        if (!words.Unknown && !KnownWord(grammar, word->Text))
            words.Unknown = *word;
        if (words.First.size() <= kPhraseWords)
            words.First.push_back(std::move(*word));
        word.reset();
    };
    int column = 0;
    for (std::size_t k = 0; k < text.size() && text[k] != '#'; ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        // A continuation byte after an ASCII one stands alone, as the answer reader counts.
        if ((c & 0xC0) != 0x80 || k == 0 || static_cast<unsigned char>(text[k - 1]) < 0x80)
            ++column;
        if (!IsLetter(text[k])) {
            if (word)
                finish();
            continue;
        }
        if (!word)
            word = Word { {}, column };
        if (word->Text.size() < kKeptWordLength)
            word->Text += static_cast<char>(c | 0x20);
    }
    if (word)
        finish();
    return words;
}

// The numbers and dashes of a move line, read once so that a line that cannot be read is refused
// first, as an answer is: the first token, the first two numbers and how many numbers in all.
struct MoveTokens {
    bool Any = false;
    std::optional<AnswerToken> First;
    std::vector<AnswerToken> Numbers;
    std::size_t NumberCount = 0;
    std::optional<AnswerToken> Fourth;
};

MoveTokens ReadTokens(std::string_view text)
{
    MoveTokens read;
    AnswerTokens tokens(text, true);
    read.Any = tokens.NextLine();
    if (!read.Any)
        return read;
    std::size_t count = 0;
    for (AnswerToken token; tokens.Next(token); ++count) {
        if (count == 0)
            read.First = token;
        if (count == 3)
            read.Fourth = token;
        if (token.What == AnswerToken::Kind::Number) {
            if (read.Numbers.size() < 2)
                read.Numbers.push_back(token);
            ++read.NumberCount;
        }
    }
    return read;
}

ReadMove ReadDecision(const MoveGrammar& grammar, int count, const MoveTokens& tokens, const MoveWords& words, int yes)
{
    if (tokens.NumberCount == 0)
        return Refused(words.First.front().Column, std::string(Tr("PracticeMove", grammar.NoVertex)));
    if (tokens.NumberCount > 1)
        return Refused(tokens.Numbers[1].Column, std::string(Tr("PracticeMove", "a move decides one vertex")));
    return Read(PracticeMove::Decision(AnswerVertex(tokens.Numbers.front(), count), yes == 1));
}

ReadMove ReadEdge(int count, std::string_view text, const MoveTokens& read)
{
    AnswerTokens tokens(text, true);
    tokens.NextLine();
    std::size_t pairs = 0;
    std::pair<int, int> first;
    ReadLinePairs(tokens, count, [&](int i, int j) {
        if (pairs++ == 0)
            first = { i, j };
    });
    if (pairs != 1)
        return Refused(read.Fourth ? read.Fourth->Column : 1, std::string(Tr("PracticeMove", "a move names one edge")));
    return Read(PracticeMove::Edge(first.first, first.second));
}

ReadMove ReadSupport(int count, std::string_view text)
{
    AnswerTokens tokens(text, true);
    tokens.NextLine();
    // The support is a set: a vertex written twice is kept once, so no line makes the move grow.
    std::vector<int> vertices;
    VertexMask seen = 0;
    for (AnswerToken token; tokens.Next(token);) {
        if (token.What == AnswerToken::Kind::Dash)
            return Refused(token.Column,
                std::string(Tr("PracticeMove", "a support is a list of vertices, such as {1, 3}, without '-'")));
        const int v = AnswerVertex(token, count);
        if (!HasVertex(seen, v))
            vertices.push_back(v);
        seen |= VertexBit(v);
    }
    return Read(PracticeMove::Support(std::move(vertices)));
}

ReadMove ReadPath(const TaskTutor& tutor, int count, std::string_view text)
{
    AnswerTokens tokens(text, true);
    tokens.NextLine();
    // A path longer than 2 (count + 1) vertices visits one twice within its first count + 1 and
    // within its last count + 1, and the path is judged from one end; its middle is dropped, so
    // no line makes the move grow.
    const std::size_t ends = static_cast<std::size_t>(std::max(count, 0)) + 1;
    std::vector<int> path;
    AnswerToken previous;
    bool hasPrevious = false;
    AnswerToken token;
    bool more = tokens.Next(token);
    while (more) {
        AnswerToken next;
        const bool hasNext = tokens.Next(next);
        if (token.What == AnswerToken::Kind::Dash) {
            const bool between = hasPrevious && previous.What == AnswerToken::Kind::Number && hasNext
                && next.What == AnswerToken::Kind::Number;
            if (!between)
                return Refused(token.Column,
                    std::string(Tr("PracticeMove", "'-' must stand between two vertices, as in 2-5-1-6")));
        } else {
            const int v = AnswerVertex(token, count);
            // "2-5, 5-1, 1-6" names the path by its edges; a vertex never follows itself on a path.
            if (path.empty() || path.back() != v)
                path.push_back(v);
            if (path.size() >= 4 * ends)
                path.erase(
                    path.begin() + static_cast<std::ptrdiff_t>(ends), path.end() - static_cast<std::ptrdiff_t>(ends));
        }
        previous = token;
        hasPrevious = true;
        token = next;
        more = hasNext;
    }
    if (path.empty())
        return Refused(1, std::string(tutor.MoveHint()));
    return Read(PracticeMove::Path(std::move(path)));
}

ReadMove ReadLine(const TaskTutor& tutor, int count, std::string_view text)
{
    const MoveGrammar& grammar = tutor.Moves();
    const MoveWords words = ReadWords(grammar, text);
    const MoveTokens tokens = ReadTokens(text);
    if (!tokens.Any && words.Count == 0)
        return ReadMove {};

    std::string phrase;
    if (words.Count <= 3)
        for (const Word& word : words.First)
            phrase += (phrase.empty() ? "" : " ") + word.Text;
    if (phrase == "none") {
        if (tokens.Any)
            return Refused(tokens.First ? tokens.First->Column : 1,
                std::string(Tr("PracticeMove", "none stands alone on its line")));
        return Read(PracticeMove::NoneLeft());
    }
    if (words.Count > 0) {
        const int yes = DecisionOf(grammar, phrase);
        if (yes < 0) {
            const Word& shown = words.Unknown ? *words.Unknown : words.First.front();
            return Refused(shown.Column,
                Format(Tr("PracticeMove", "%1 is not a move here: %2"),
                    { QuotedRun(shown.Text), std::string(tutor.MoveHint()) }));
        }
        return ReadDecision(grammar, count, tokens, words, yes);
    }

    switch (grammar.Plain) {
    case MoveGrammar::Numbers::Edge:
        if (!tokens.First)
            return Refused(1, std::string(tutor.MoveHint()));
        return ReadEdge(count, text, tokens);
    case MoveGrammar::Numbers::Support:
        return ReadSupport(count, text);
    case MoveGrammar::Numbers::Path:
        return ReadPath(tutor, count, text);
    case MoveGrammar::Numbers::Decision:
        break;
    }
    return Refused(tokens.First ? tokens.First->Column : 1, std::string(Tr("PracticeMove", grammar.NumbersAlone)));
}

} // namespace

std::string_view MoveLineText(std::string_view line)
{
    line = line.substr(0, line.find_first_of("\r\n"));
    line = line.substr(0, line.find('#'));
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

ReadMove ReadPracticeMove(int task, int count, std::string_view line)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        return Refused(1, Format(Tr("PracticeMove", "there is no task %1 to practise"), { std::to_string(task) }));
    try {
        return ReadLine(*tutor, count, line.substr(0, line.find_first_of("\r\n")));
    } catch (const AnswerSyntaxError& error) {
        return Refused(error.Column, error.what());
    }
}

std::string MoveText(int task, const PracticeMove& move)
{
    switch (move.What) {
    case PracticeMove::Kind::Edge:
        return move.Vertices.size() == 2 ? EdgeText(move.Vertices[0], move.Vertices[1]) : "?";
    case PracticeMove::Kind::Path:
        return VertexListText(move.Vertices, move.Vertices.size());
    case PracticeMove::Kind::Decision: {
        const std::string vertex = move.Vertices.empty() ? "?" : std::to_string(move.Vertices.front());
        const TaskTutor* tutor = TutorOf(task);
        if (!tutor)
            return vertex;
        const MoveGrammar& grammar = tutor->Moves();
        return vertex + " " + std::string(move.Yes ? grammar.YesText : grammar.NoText);
    }
    case PracticeMove::Kind::Support:
        return VertexSetText(move.Vertices, move.Vertices.size());
    case PracticeMove::Kind::NoneLeft:
        break;
    }
    return "none";
}

} // namespace kv
