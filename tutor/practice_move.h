#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// One move of a practice session: what the student does at a step, in vertices as the report
// numbers them.
struct PracticeMove {
    enum class Kind {
        // Task 1: the edge added next.
        Edge,
        // Task 3: an augmenting path, its vertices in order.
        Path,
        // Task 2: leave the vertex out (No) or take it (Yes); Task 4: the vertex is a joint (Yes) or not.
        Decision,
        // Task 2, whole supports at a time: the vertices of the next minimal support.
        Support,
        // Nothing is left: no edge leaves the tree, no augmenting path, no further support.
        NoneLeft,
    };
    Kind What = Kind::NoneLeft;
    // Edge: its two ends as named; Path: the vertices in order; Decision: the one vertex; Support: the set.
    std::vector<int> Vertices;
    bool Yes = false;

    static PracticeMove Edge(int i, int j) { return { Kind::Edge, { i, j }, false }; }
    static PracticeMove Path(std::vector<int> vertices) { return { Kind::Path, std::move(vertices), false }; }
    static PracticeMove Decision(int vertex, bool yes) { return { Kind::Decision, { vertex }, yes }; }
    static PracticeMove Support(std::vector<int> vertices) { return { Kind::Support, std::move(vertices), false }; }
    static PracticeMove NoneLeft() { return { Kind::NoneLeft, {}, false }; }

    bool operator==(const PracticeMove&) const = default;
};

// How a task's practice moves are written: what the numbers of a move without words name, and
// the words of a decision on a vertex. Each task's tutor holds its own (TaskTutor::Moves).
struct MoveGrammar {
    enum class Numbers : std::uint8_t {
        // An edge "2-5" or "2 5".
        Edge,
        // A support "{1, 3}" ("{}" empty).
        Support,
        // A path "2 5 1 6" (or "2-5-1-6").
        Path,
        // Nothing: numbers stand with a decision's words; NumbersAlone says what to write.
        Decision,
    };
    Numbers Plain = Numbers::Edge;
    // The phrases that decide a vertex yes and no, lower case, words separated by one blank, in
    // English and in Russian (with е for ё, as they are read); empty for a task whose moves decide nothing.
    std::span<const std::string_view> Yes;
    std::span<const std::string_view> No;
    // Words of the phrases that are no phrase alone ("a" of "not a joint").
    std::span<const std::string_view> Words;
    // A decision as MoveText writes it after the vertex: "take", "leave".
    std::string_view YesText;
    std::string_view NoText;
    // English, looked up in the user's language (context "PracticeMove"): the reason a decision
    // without its vertex gets, and for Numbers::Decision the one numbers without a phrase get.
    const char* NoVertex = "";
    const char* NumbersAlone = "";
    // The phrases besides "none" (and «нет», «больше нет») that say nothing is left: the words of
    // the task's own button, as in "no edge leaves".
    std::span<const std::string_view> NoneLeft {};
};

// A line of a move file as read: a move, a line with nothing to read (blank or a comment), or a
// line that cannot be read, with the column (from 1, in characters) and the reason.
struct ReadMove {
    enum class Result { Move, Blank, Unreadable };
    Result What = Result::Blank;
    PracticeMove Move;
    int Column = 0;
    std::string Reason;
};

// Reads one move for a task on a graph of `count` vertices, in the answer syntax ('#' starts a
// comment; commas, braces and blanks separate):
//   Task 1  an edge "2-5" or "2 5"
//   Task 2  a decision "4 leave" / "4 take" (also "4 no" / "4 yes"), or a support "{1, 3}" ("{}" empty)
//   Task 3  a path "2 5 1 6" (or "2-5-1-6")
//   Task 4  "3 joint" / "3 not" (also "3 yes" / "3 no", "3 not a joint")
// and "none" for nothing left. The words may be Russian, as the window's buttons say them
// ("4 взять", "3 не точка", "нет"); a word typed with the other keyboard layout ("тщту") is refused
// with the move it probably meant. Words are read in any case; only the first line of `line`
// counts. Never throws for the text's sake.
ReadMove ReadPracticeMove(int task, int count, std::string_view line);

// The move written as ReadPracticeMove reads it: "2-5", "2, 5, 1, 6", "4 take", "3 not", "{1, 3}",
// "none".
std::string MoveText(int task, const PracticeMove& move);

// The text as the same keys type it on the other keyboard layout (Latin or Russian): Latin letters
// become Russian ones and Russian letters Latin ones. A punctuation key that types a Russian
// letter ("[" for «х», "," for «б») counts as one only next to a Latin letter, so that "{1, 3}"
// stays as it is.
std::string OtherKeyboardLayout(std::string_view text);

// The move part of a move-file line: its first line, without the comment and the blanks around it.
std::string_view MoveLineText(std::string_view line);

} // namespace kv
