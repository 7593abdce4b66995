#pragma once

#include "model/CBaseGraph.h"

namespace kv {

// A general undirected weighted graph.
class CStandartGraph : public CBaseGraph {
public:
    std::uint16_t EdgeCount = 0;
    // The exact sum of the edge weights (it cannot overflow: at most 4950 edges of 255).
    std::uint32_t TotalWeight = 0;

    void Clear() override;
    void LoadFromFile(const std::string& FileName) override;
    void SaveToFile(const std::string& FileName) const override;
    void LoadFromText(std::string_view text) override;
    std::string ToText() const override;

    // Counts the edges and their weights over the upper triangle, without the diagonal.
    void UpdateTotals();

    // Reads a vertex count and its rows from `reader`, as the input graph file holds them.
    // A count above 100 throws before anything is stored.
    void ReadFrom(TextReader& reader);
};

} // namespace kv
