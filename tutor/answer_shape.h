#pragma once

#include "model/CBaseGraph.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// What a student's answer names, to be drawn over the input graph: the edges of a tree or a
// matching, the vertices of a support or the joints. Numbered as the report numbers them.
struct AnswerShape {
    std::vector<std::pair<int, int>> Edges;
    std::vector<int> Vertices;
};

// The shape of an answer for `task` on `graph` (of the task's kind), as its tutor's ReadShape reads
// it. Task 2 answers list several supports, and one picture shows one of them: the support on
// answer line `line`, or the first when no support stands on that line. An answer that cannot be
// read, a number without a task or a graph of the wrong kind names nothing.
AnswerShape ReadAnswerShape(int task, const CBaseGraph& graph, std::string_view answer, int line = 0);

// Why a '-' in an answer whose shape is read names nothing.
extern const std::string kShapeNoDash;

} // namespace kv
