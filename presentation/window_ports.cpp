#include "presentation/window_ports.h"

namespace kv {

const std::string& InitialProjectName()
{
    static const std::string name = "Untitled";
    return name;
}

OptionsDialogRecord InitialOptionsDialogRecord()
{
    OptionsDialogRecord record;
    auto courier = [](int pixels, TColor colour) {
        FontRecord font;
        font.Name = "Courier New";
        font.SetHeight(pixels);
        font.Color = colour;
        font.Charset = RUSSIAN_CHARSET;
        font.Style = 0;
        return font;
    };
    record.NumberFontDialog = courier(16, clWhite);
    record.ResultFontDialog = courier(15, clYellow);
    record.StatusFontDialog = courier(16, clYellow);
    return record;
}

}  // namespace kv
