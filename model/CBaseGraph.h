#pragma once

#include "model/CSet.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

class TextReader;

// A graph over the vertices 1..Count as a matrix of byte weights; 0 means no edge.
// Row and column 0 are unused.
class CBaseGraph : public CSet {
public:
    std::array<std::array<std::uint8_t, kMaxVertices + 1>, kMaxVertices + 1> Matrix {};

    virtual ~CBaseGraph() = default;

    virtual void Clear() = 0;
    virtual void LoadFromFile(const std::string& FileName) = 0;
    virtual void SaveToFile(const std::string& FileName) const = 0;

    // Reads the graph from the text of an input graph file, as LoadFromFile does.
    virtual void LoadFromText(std::string_view text) = 0;
    // The text SaveToFile writes.
    virtual std::string ToText() const = 0;

    // Makes the matrix symmetric by bitwise OR of mirrored cells; the diagonal is untouched.
    void Symmetrize();

protected:
    CBaseGraph() = default;
    CBaseGraph(const CBaseGraph&) = default;
    CBaseGraph& operator=(const CBaseGraph&) = default;

    void ClearCells();
};

} // namespace kv
