#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"
#include "presentation/owner_link.h"
#include "presentation/report_lines.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

class ViewSource;

// The report settings and the report's lines.
class CEdit {
public:
    TColor BackColor = 0;
    FontRecord Font;
    std::uint8_t ShowName = 0;
    std::uint8_t ShowNumber = 0;
    std::uint8_t ShowDefinition = 0;
    std::uint8_t ShowInput = 0;
    std::uint8_t ShowResult = 0;
    ReportLines Lines;
    // What the report describes, and the window that shows it.
    OwnerLink<ViewSource> Owner;

    // Rebuilds the report from the owner and shows it in the owner's window.
    void Refresh();
    // Writes the report, every line ended with CR LF.
    void SaveToFile(const std::string& FileName) const;
    // The bytes SaveToFile writes.
    std::string CrLfBytes() const;
};

} // namespace kv
