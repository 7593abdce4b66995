#pragma once

#include "model/CSharedGraph.h"
#include "tutor/answer_verdict.h"

#include <string_view>

namespace kv {

// Task 3's answer check: the pairs of a largest matching, first-part vertex 1..FirstPart,
// second-part vertex FirstPart+1..Count.
AnswerVerdict CheckMatchingAnswer(const CSharedGraph& graph, std::string_view answer);

} // namespace kv
