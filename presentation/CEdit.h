#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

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
    std::vector<std::string> Lines;

    // Rebuilds the report from the open project and shows it in the main window.
    void Refresh();
    // Writes the report, every line ended with CR LF.
    void SaveToFile(const std::string& FileName) const;
};

}  // namespace kv
