#pragma once

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"

#include <string>
#include <string_view>

namespace kv {

// The short form of an input graph a link to the page carries (`#task=1&graph=...`), so a graph can
// be opened from a course page or lecture notes. A general graph is "g" and a bipartite one "b",
// followed by base64url (no padding) of bytes: the vertex count and the cells of the upper triangle,
// the diagonal included, row by row (then, only for a matrix that is not symmetric, the cells below
// the diagonal); a bipartite graph, the two part sizes and the rows of its first part. Every weight
// is kept. A zero byte is followed by how many zero cells it stands for (1..255), so a sparse graph
// of 100 vertices takes some hundred characters.
std::string CompactGraph(const CStandartGraph& graph);
std::string CompactGraph(const CSharedGraph& graph);

// A short form read back: its kind, and the graph file text (as SaveToFile writes it) that opens
// the same graph. Anything that is not such a form throws RuntimeError with a message for the user.
struct CompactGraphFile {
    bool Bipartite = false;
    std::string FileText;
};
CompactGraphFile ReadCompactGraph(std::string_view form);

// Whether a pasted text is an edge list rather than a graph file: a line that begins "a-b".
bool IsEdgeList(std::string_view text);

// An edge list read into the graph file text of the same graph. Its first line holds the vertex
// count (the two part sizes for a bipartite graph); each further line holds one edge "a-b" or
// "a-b weight" (weight 1 to 255, 1 when not given), vertices numbered from 1 as the report numbers
// them, a bipartite edge joining the two parts. Blank lines are skipped. A line that cannot be read
// throws RuntimeError naming the line.
std::string EdgeListFileText(std::string_view text, bool bipartite);

} // namespace kv
