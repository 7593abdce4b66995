#pragma once

#include "model/CBaseGraph.h"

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

// The shape of an answer for task 1..4 on `graph` (a CSharedGraph for Task 3, a CStandartGraph
// otherwise). Task 2 answers list several supports, and one picture shows one of them: the support
// on answer line `line`, or the first when no support stands on that line. An answer that cannot
// be read, another task number or a graph of the wrong kind names nothing.
AnswerShape ReadAnswerShape(int task, const CBaseGraph& graph, std::string_view answer, int line = 0);

} // namespace kv
