#pragma once

#include "model/vertex_mask.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

// The small pieces the step texts and tables are written with. The words among them ("and",
// "and 7 more") are in the user's language; numbers, sets and edges are written by code alike in all.

// The parts joined in one allocation.
std::string Concat(std::initializer_list<std::string_view> parts);
// "1, 3, 4"; at most `shown` items, then "and 7 more".
std::string ListText(const std::vector<std::string>& items, std::size_t shown = 10);
// "1", "1 and 3", "1, 3 and 4", as a sentence lists them; past `shown` items the rest is counted,
// not named ("and 2 more"). `total` is how many there are when `items` holds only the first of them.
std::string AndListText(const std::vector<std::string>& items, std::size_t shown = 8, std::uint64_t total = 0);
std::string VertexListText(const std::vector<int>& vertices, std::size_t shown = 10);
// "{1, 3, 4}", "{}" for the empty set.
std::string VertexSetText(const std::vector<int>& vertices, std::size_t shown = 10);
// "2-5".
std::string EdgeText(int i, int j);
// "1 edge", "3 edges": `singular` with an "s" added for any count but 1. English only: a count the
// user reads goes through TrN, which knows the forms of the user's language.
std::string CountText(std::size_t count, const std::string& singular);
// A row of a state table, its cells moved in rather than copied as a braced list would be.
template <typename... Cells> std::vector<std::string> TableRow(Cells&&... cells)
{
    std::vector<std::string> row;
    row.reserve(sizeof...(cells));
    (row.emplace_back(std::forward<Cells>(cells)), ...);
    return row;
}

// The vertices of `mask` in ascending order.
std::vector<int> MaskVertices(VertexMask mask);

} // namespace kv
