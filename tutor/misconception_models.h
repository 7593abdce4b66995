#pragma once

#include "model/CBaseGraph.h"
#include "tutor/misconceptions.h"
#include "tutor/solution_steps.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

// The pieces the tasks' models of their misconceptions are built from, shared by the practice
// patterns (misconceptions.cpp) and each task's reading of a wrong answer (tutor/tasks/).
namespace kv::beliefs {

using WeightMatrix = decltype(CBaseGraph::Matrix);
using VertexFlags = std::array<bool, kMaxVertices + 1>;

// The edge a-b with its smaller end first.
StepEdge Ordered(int a, int b);
// The edges in row order, each once.
std::vector<StepEdge> Sorted(std::vector<StepEdge> edges);

// Prim's tree before step `s`: its vertices, in the order they joined, and its edges.
struct TreeSoFar {
    VertexFlags In {};
    std::vector<int> Order;
    std::vector<StepEdge> Edges;
};
TreeSoFar TreeBefore(const SolutionSteps& steps, std::size_t s, int n);
// The lightest edge leaving the tree of vertices `in`, a tie taken at the first pair i < j in
// column order; none when no edge leaves it.
std::optional<StepEdge> ColumnPick(const WeightMatrix& m, int n, const VertexFlags& in);

// Which of `supports` a belief counts as minimal supports of the graph.
std::vector<bool> CountedSupports(
    Misconception what, const std::vector<std::vector<int>>& supports, const WeightMatrix& m, int n);
// Which of `supports` the answer's lines name; none when a line names a set outside the list.
std::optional<std::vector<bool>> NamedSupports(
    std::string_view answer, int n, const std::vector<std::vector<int>>& supports);

// The labelling's pairs after its greedy pass, and the pairs it would hold before step `s` had it
// never flipped a path.
std::vector<StepEdge> GreedyPairs(const SolutionSteps& steps);
std::vector<StepEdge> UnflippedPairs(const SolutionSteps& steps, std::size_t s);

// Whether belief `what` calls v a joint, where removing v leaves `pieces` components.
bool CallsJoint(Misconception what, const WeightMatrix& m, int n, int v, std::size_t pieces);
// The vertices a joints answer names, in order and once; none when it holds a dash.
std::optional<std::vector<int>> AnswerVertices(std::string_view answer, int n);

// The one misconception of `task` for which `follows` holds; none when none or several do.
template <typename Follows> std::optional<Misconception> OnlyOne(int task, Follows follows)
{
    std::optional<Misconception> found;
    for (const Misconception what : TaskMisconceptions(task)) {
        if (!follows(what))
            continue;
        if (found)
            return std::nullopt;
        found = what;
    }
    return found;
}

} // namespace kv::beliefs
