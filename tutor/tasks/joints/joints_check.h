#pragma once

#include "model/CStandartGraph.h"
#include "tutor/answer_verdict.h"

#include <string_view>

namespace kv {

// Task 4's answer check: every joint (articulation point); an empty answer says there is none.
AnswerVerdict CheckJointsAnswer(const CStandartGraph& graph, std::string_view answer);

} // namespace kv
