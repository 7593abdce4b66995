#pragma once

#include "model/CBaseGraph.h"
#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/answer_text.h"
#include "tutor/answer_verdict.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the tasks' answer checks share: the names of vertices, edges and sets in a verdict's
// texts, the verdict of an answer that cannot be read, and the tally of pairs written twice.
namespace kv::answer_check {

using Edge = std::pair<int, int>;

// Faults of one kind explained one by one; the rest are counted in one more fault or note, so no
// answer gets a verdict out of proportion to the graph.
constexpr std::size_t kExplainedFaults = 100;
using Adjacency = std::array<VertexMask, kMaxVertices + 1>;

Edge Ordered(int a, int b);
std::string EdgeName(const Edge& e);
std::string VertexNames(const std::vector<int>& vertices);
std::string EdgeNames(const std::vector<Edge>& edges);
// "1-5 is not an edge of the graph." for one or several edges.
std::string NotEdgesText(const std::vector<Edge>& edges);
// "{1, 2, 3}", the first ten vertices and how many more.
std::string SetName(VertexMask mask);

// The verdict of `task` on an answer that cannot be read where `error` says.
AnswerVerdict Unreadable(int task, const AnswerSyntaxError& error);
// An answer saved as UTF-16 is refused whole: read byte by byte it would only give a misleading
// reason. None for any other answer.
std::optional<AnswerVerdict> RefusedEncoding(int task, std::string_view answer);

// The edges along a path, each with its lower vertex first.
std::vector<Edge> PathEdges(const std::vector<int>& path);

// Counts how often each pair is written, so that a pair written many times is said once.
class PairTally {
public:
    explicit PairTally(int count);
    // True the first time `e` is written.
    bool Add(const Edge& e);
    // "1-2 is written 3 times; it counts once." for each pair written more than once, in the
    // order of their second writing.
    void AddNotes(std::vector<std::string>& notes) const;

private:
    std::size_t size_;
    std::vector<std::uint64_t> times_;
    std::vector<Edge> repeated_;
};

} // namespace kv::answer_check
