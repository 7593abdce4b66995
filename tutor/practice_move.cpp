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

// The longest a word is kept, in bytes: longer than any word a move has (a Russian letter takes
// two), and enough to quote.
constexpr std::size_t kKeptWordLength = 48;

// The phrases that say nothing is left in every task, besides the task's own.
constexpr std::string_view kNoneLeft[] { "none", "none left", "нет", "больше нет" };

// The Cyrillic letter that starts at text[k] (two bytes in UTF-8) as a lower-case code point, ё
// read as е; 0 when no Cyrillic letter starts there.
char32_t CyrillicAt(std::string_view text, std::size_t k)
{
    if (k + 1 >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[k]);
    const auto next = static_cast<unsigned char>(text[k + 1]);
    if ((lead != 0xD0 && lead != 0xD1) || (next & 0xC0) != 0x80)
        return 0;
    char32_t letter = static_cast<char32_t>(((lead & 0x1F) << 6) | (next & 0x3F));
    if (letter >= 0x410 && letter <= 0x42F)
        letter += 0x20;
    else if (letter == 0x401 || letter == 0x451)
        letter = 0x435;
    else if (letter < 0x430 || letter > 0x44F)
        return 0;
    return letter;
}

void AppendLetter(std::string& text, char32_t letter)
{
    text += static_cast<char>(0xC0 | (letter >> 6));
    text += static_cast<char>(0x80 | (letter & 0x3F));
}

// The text with each Cyrillic letter replaced by one Latin letter, so that the number reader, which
// passes over Latin letters, reads the numbers between Russian words, in the same columns.
std::string LatinLetters(std::string_view text)
{
    std::string latin;
    latin.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (CyrillicAt(text, k) != 0) {
            latin += 'a';
            ++k;
        } else {
            latin += text[k];
        }
    }
    return latin;
}

// The keys of the Latin layout, each with the Russian letter the same key types.
constexpr std::string_view kLatinKeys = "qwertyuiop[]asdfghjkl;'zxcvbnm,.";
constexpr char32_t kRussianKeys[] = { U'й', U'ц', U'у', U'к', U'е', U'н', U'г', U'ш', U'щ', U'з', U'х', U'ъ', U'ф',
    U'ы', U'в', U'а', U'п', U'р', U'о', U'л', U'д', U'ж', U'э', U'я', U'ч', U'с', U'м', U'и', U'т', U'ь', U'б', U'ю' };

} // namespace

std::string OtherKeyboardLayout(std::string_view text)
{
    std::string other;
    const auto latinLetter = [&](std::size_t k) { return k < text.size() && IsLetter(text[k]); };
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (const char32_t letter = CyrillicAt(text, k); letter != 0) {
            const char32_t* key = std::find(std::begin(kRussianKeys), std::end(kRussianKeys), letter);
            other += key != std::end(kRussianKeys) ? kLatinKeys[std::size_t(key - std::begin(kRussianKeys))] : '?';
            ++k;
            continue;
        }
        const char c = IsLetter(text[k]) ? static_cast<char>(text[k] | 0x20) : text[k];
        const std::size_t key = kLatinKeys.find(c);
        const bool punctuation = key != std::string_view::npos && !IsLetter(c);
        if (key == std::string_view::npos || (punctuation && !latinLetter(k + 1) && !(k > 0 && latinLetter(k - 1))))
            other += text[k];
        else
            AppendLetter(other, kRussianKeys[key]);
    }
    return other;
}

namespace {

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

bool SaysNoneLeft(const MoveGrammar& grammar, const std::string& phrase)
{
    return std::find(std::begin(kNoneLeft), std::end(kNoneLeft), phrase) != std::end(kNoneLeft)
        || std::find(grammar.NoneLeft.begin(), grammar.NoneLeft.end(), phrase) != grammar.NoneLeft.end();
}

// Whether the word is one of a phrase the task reads.
bool KnownWord(const MoveGrammar& grammar, const std::string& word)
{
    const auto inPhrases = [&word](std::span<const std::string_view> phrases) {
        for (std::string_view phrase : phrases)
            while (!phrase.empty()) {
                const std::size_t blank = phrase.find(' ');
                if (phrase.substr(0, blank) == word)
                    return true;
                phrase = blank == std::string_view::npos ? std::string_view {} : phrase.substr(blank + 1);
            }
        return false;
    };
    return inPhrases(grammar.Yes) || inPhrases(grammar.No) || inPhrases(grammar.Words) || inPhrases(grammar.NoneLeft)
        || inPhrases(kNoneLeft);
}

MoveWords ReadWords(const MoveGrammar& grammar, std::string_view text)
{
    // The longest phrase of a move has four words («рёбер из остова нет»).
    constexpr std::size_t kPhraseWords = 4;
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
        const char32_t cyrillic = CyrillicAt(text, k);
        if (!IsLetter(text[k]) && cyrillic == 0) {
            if (word)
                finish();
            continue;
        }
        if (!word)
            word = Word { {}, column };
        if (cyrillic != 0) {
            if (word->Text.size() + 1 < kKeptWordLength)
                AppendLetter(word->Text, cyrillic);
            ++k;
        } else if (word->Text.size() < kKeptWordLength) {
            word->Text += static_cast<char>(c | 0x20);
        }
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
    // A dash stands between the edge's two ends and nowhere else: "1-2-" starts no path, as a
    // move of this task is one edge.
    {
        AnswerTokens dashes(text, true);
        dashes.NextLine();
        std::size_t numbers = 0;
        std::optional<AnswerToken> previous;
        for (AnswerToken token; dashes.Next(token); previous = token) {
            const bool dash = token.What == AnswerToken::Kind::Dash;
            if (dash && (!previous || previous->What == AnswerToken::Kind::Dash || numbers == 2))
                return Refused(token.Column, std::string(Tr("PracticeMove", "a move names one edge")));
            numbers += dash ? 0 : 1;
        }
        if (previous && previous->What == AnswerToken::Kind::Dash)
            return Refused(previous->Column, std::string(Tr("PracticeMove", "a move names one edge")));
    }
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

// The phrase the line's words make, one blank between them; empty when they are too many to be one.
std::string PhraseOf(const MoveWords& words, std::size_t most)
{
    std::string phrase;
    if (words.Count <= most)
        for (std::size_t k = 0; k < words.First.size() && k < most; ++k)
            phrase += (phrase.empty() ? "" : " ") + words.First[k].Text;
    return phrase;
}

ReadMove ReadLine(const TaskTutor& tutor, int count, std::string_view text, bool retyped = false);

// A word no move of the task has: refused, with the move the line makes on the other keyboard
// layout when it makes one.
ReadMove RefusedWord(const TaskTutor& tutor, int count, std::string_view text, const Word& shown, bool retyped)
{
    if (!retyped) {
        const std::string other = OtherKeyboardLayout(text);
        try {
            if (ReadLine(tutor, count, other, true).What == ReadMove::Result::Move)
                return Refused(shown.Column,
                    Format(
                        Tr("PracticeMove", "%1 is not a move here: perhaps %2, typed with the other keyboard layout"),
                        { QuotedRun(shown.Text), QuotedRun(MoveLineText(other)) }));
        } catch (const AnswerSyntaxError&) {
            // The other layout makes no move either.
        }
    }
    return Refused(shown.Column,
        Format(
            Tr("PracticeMove", "%1 is not a move here: %2"), { QuotedRun(shown.Text), std::string(tutor.MoveHint()) }));
}

ReadMove ReadLine(const TaskTutor& tutor, int count, std::string_view line, bool retyped)
{
    const MoveGrammar& grammar = tutor.Moves();
    const MoveWords words = ReadWords(grammar, line);
    // The numbers are read past Russian words as past English ones.
    const std::string latin = LatinLetters(line);
    const std::string_view text = latin;
    const MoveTokens tokens = ReadTokens(text);
    if (!tokens.Any && words.Count == 0)
        return ReadMove {};

    const std::string phrase = PhraseOf(words, words.First.size());
    const bool noneLeft = SaysNoneLeft(grammar, phrase);
    if (noneLeft && !tokens.Any)
        return Read(PracticeMove::NoneLeft());
    if (words.Count > 0) {
        const int yes = DecisionOf(grammar, phrase);
        if (yes >= 0)
            return ReadDecision(grammar, count, tokens, words, yes);
        if (noneLeft)
            return Refused(tokens.First ? tokens.First->Column : 1,
                std::string(Tr("PracticeMove", "none stands alone on its line")));
        if (words.Unknown)
            return RefusedWord(tutor, count, line, *words.Unknown, retyped);
        // Every word is a move's, but not together: the word past the longest phrase the line
        // begins with is the one too many.
        std::size_t begun = 0;
        for (std::size_t k = 1; k <= words.First.size(); ++k) {
            MoveWords first = words;
            first.Count = k;
            const std::string start = PhraseOf(first, k);
            if (DecisionOf(grammar, start) >= 0 || SaysNoneLeft(grammar, start))
                begun = k;
        }
        if (begun == 0 || begun >= words.First.size())
            return RefusedWord(tutor, count, line, words.First.front(), retyped);
        MoveWords first = words;
        first.Count = begun;
        const Word& extra = words.First[begun];
        return Refused(extra.Column,
            Format(Tr("PracticeMove", "%1 is one word too many after %2: %3"),
                { QuotedRun(extra.Text), QuotedRun(PhraseOf(first, begun)), std::string(tutor.MoveHint()) }));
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
