#pragma once

#include "model/CStandartGraph.h"
#include "tutor/answer_verdict.h"

#include <string_view>

namespace kv {

// Task 2's answer check: the list of all minimal supports, one per line, however many lines it has
// (a graph with more supports than lines misses some).
AnswerVerdict CheckSupportsAnswer(const CStandartGraph& graph, std::string_view answer);

// Task 2, on the student's explicit choice: one support, on one line, checked alone for being a
// minimal support; an answer of no line or of more than one cannot be read.
AnswerVerdict CheckOneSupportAnswer(const CStandartGraph& graph, std::string_view answer);

} // namespace kv
