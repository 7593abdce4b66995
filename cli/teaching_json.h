#pragma once

#include "tutor/answer_verdict.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_run.h"
#include "tutor/solution_steps.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The steps as one JSON document: {"task", "capped", "outline", "steps"}, each step with "text",
// "line", "kind", "state" (the table's rows, its header row first) and its task's own fields.
// Vertices are numbered as in the report.
std::string StepsAsJson(const SolutionSteps& steps);

// Receives a document's bytes in order, a piece at a time; each piece is valid during the call.
using JsonPieces = std::function<void(std::string_view)>;

// The same document handed to `put` in pieces as it is written, never held whole.
void WriteStepsAsJson(const SolutionSteps& steps, const JsonPieces& put);

// The verdict as one JSON document: {"schema", "task", "correct", "fraction" (1 or 0), "graph_hash",
// "faults": [{"kind", "vertices", "edges", "text"}], "notes", "pattern"}; an answer that cannot be
// read is one fault of kind "cannot-read". "pattern" is {"code", "text"} of the misconception the
// answer follows, or null; `graphHash` names the graph the answer is checked against.
// What a checked answer's document keeps so that the check can be made again: the answer's text
// (when it is at most kKeptAnswerBytes), the graph file's text, and whether one support was checked.
struct CheckedAnswer {
    std::string_view Answer;
    std::string Graph;
    bool OneSupport = false;
};
inline constexpr std::size_t kKeptAnswerBytes = std::size_t { 16 } << 20;

// With `kept`'s graph, the document also has "answer" (the text, or null when it is longer than
// kKeptAnswerBytes), "graph" and "one_support".
std::string VerdictAsJson(const AnswerVerdict& verdict, const std::optional<FoundPattern>& pattern,
    const std::string& graphHash, const CheckedAnswer& kept = {});

// Hands each move's record of a practice session to `take`, in order.
using MoveRecords = std::function<void(const std::function<void(const MoveRecord&)>& take)>;

// What a practice document is written from: the session as the moves left it, and the moves'
// records, which are asked for once, while the document is written, so that none need be kept.
struct PracticeDocument {
    const PracticeSession& Session;
    MoveRecords Moves;
    std::optional<FoundPattern> Pattern;
    std::string GraphHash;
    // The input graph file's text, written as "graph" when it is not empty.
    std::string GraphText;
};

// The moves of a practice session as one JSON document: {"schema", "task", "mode", "score",
// "right_first_time", "total_steps", "finished", "fraction", "graph_hash", "next", "moves": [{"line",
// "move", "correct", "kind", "text", "taken"}]}, "taken" null where the step was not taken and
// "next" null once the walk is finished, then "pattern" as for a verdict; with a graph text, "graph"
// too: the input graph file's text, on which the moves can be played again. Handed to `put` in
// pieces as it is written.
void WritePracticeAsJson(const PracticeDocument& document, const JsonPieces& put);
// The same document whole, from records already kept.
std::string PracticeAsJson(const PracticeSession& session, const std::vector<MoveRecord>& records,
    const std::optional<FoundPattern>& pattern, const std::string& graphHash, const std::string& graphText = {});

} // namespace kv
