#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"
#include "presentation/owner_link.h"

#include <cstdint>
#include <string>

namespace kv {

class ViewSource;

// The status line settings and its text.
class CStatus {
public:
    TColor BackColor = 0;
    FontRecord Font;
    std::uint8_t ShowVertexes = 0;
    std::uint8_t ShowEdges = 0;
    std::uint8_t ShowWeight = 0;
    std::string Text;
    // What the status line describes, and the window that shows it.
    OwnerLink<ViewSource> Owner;

    // Rebuilds the status text from the owner's current view and shows it in the owner's window.
    void Refresh();
};

} // namespace kv
