#pragma once

#include "model/CStandartGraph.h"
#include "tutor/answer_verdict.h"

#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// Task 1's answer check: the edges of a spanning tree of vertex 1's component, as i-j pairs or as
// a weight matrix.
AnswerVerdict CheckTreeAnswer(const CStandartGraph& graph, std::string_view answer);

// The edges a Task 1 answer names, read as its check reads them (pairs or a weight matrix), each
// with its lower vertex first and once; AnswerSyntaxError when the answer cannot be read.
std::vector<std::pair<int, int>> ReadTreeAnswer(const CStandartGraph& graph, std::string_view answer);

} // namespace kv
