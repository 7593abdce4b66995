#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"

#include <cstdint>
#include <string>

namespace kv {

// The status line settings and its text.
class CStatus {
public:
    TColor BackColor = 0;
    FontRecord Font;
    std::uint8_t ShowVertexes = 0;
    std::uint8_t ShowEdges = 0;
    std::uint8_t ShowWeight = 0;
    std::string Text;

    // Rebuilds the status text from the open project and shows it in the main window.
    void Refresh();
};

}  // namespace kv
