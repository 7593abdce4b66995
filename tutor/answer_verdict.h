#pragma once

#include "tutor/kinds.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// One thing wrong with a student's answer, with what it is about. Vertices and edges are numbered
// as the report numbers them; an edge is written with its lower vertex first.
struct AnswerFault {
    // NotAnEdge, WrongWeight, Cycle, NotSpanning, OutsideComponent, NotMinimal, UncoveredEdge,
    // Missing, Duplicate, WrongPart, SharedVertex, NotLargest, NotAJoint; CannotRead only in a
    // VerdictDocument.
    VerdictKind Kind = VerdictKind::CannotRead;
    std::vector<int> Vertices;
    std::vector<std::pair<int, int>> Edges;
    // A sentence that says what is wrong and why.
    std::string Text;
    // The answer line the fault is about (a support of a Task 2 list), or 0 for the whole answer.
    int Line = 0;
    // The vertex sets the fault names, each in order: the supports missing from a Task 2 list (as
    // many as the text names), the support listed twice.
    std::vector<std::vector<int>> Sets {};

    bool operator==(const AnswerFault&) const = default;
};

// What the checker says of an answer.
struct AnswerVerdict {
    int Task = 0;
    // False when the answer text could not be read; Line, Column and Reason then say where and why,
    // and there are no faults.
    bool Readable = true;
    int Line = 0;
    int Column = 0;
    std::string Reason;
    std::vector<AnswerFault> Faults;
    // Remarks that do not make the answer wrong (another optimal answer, a different order, ...).
    std::vector<std::string> Notes;
    // Whether the task's own answer stops at its cap (Task 2's first 65535 supports), as the check
    // found while comparing; unset when the check did not work the task's answer out.
    std::optional<bool> Capped;

    bool IsCorrect() const { return Readable && Faults.empty(); }
};

// The verdict as korvane-cli prints it, one line each: "Correct.", "Wrong: N faults." or
// "Cannot read the answer: line L, column C: <reason>", then "<kind>: <text>" per fault and
// "Note: <text>" per note.
std::vector<std::string> VerdictLines(const AnswerVerdict& verdict);

// The fields of the JSON document {"task", "correct", "faults": [{"kind", "vertices", "edges",
// "text"}], "notes"}. An answer that could not be read is one fault of kind "cannot-read" whose
// text names the line and the column, with no vertices or edges.
struct VerdictDocument {
    int Task = 0;
    bool Correct = false;
    std::vector<AnswerFault> Faults;
    std::vector<std::string> Notes;
};
VerdictDocument ToDocument(const AnswerVerdict& verdict);

// korvane-cli's exit status for a verdict: 0 when correct, 3 otherwise.
int VerdictExitStatus(const AnswerVerdict& verdict);

// What a fault of `kind` is, in words, for the task's answers ("Not a spanning tree"); the kind
// itself for one this table does not know.
std::string FaultKindName(int task, VerdictKind kind);

// One line that tells how to write an answer for `task` (1..4); empty for another number.
std::string_view AnswerFormatHint(int task);

} // namespace kv
