#pragma once

// The display settings of a project in the page: the three parts the settings table describes,
// as the window's Options dialog edits them and its project file stores them.

#include "presentation/CEdit.h"
#include "presentation/CStatus.h"
#include "presentation/picture_settings.h"
#include "presentation/settings_table.h"

namespace kv {

struct PageSettings {
    PictureSettings Image;
    CEdit Edit;
    CStatus Status;
};

// The settings the Options dialog starts with.
inline PageSettings InitialSettings()
{
    PageSettings settings;
    ForEachSetting<PageSettings>([&](const auto& s) { ValueIn(s, settings) = s.FromControl(s.Initial); });
    return settings;
}

} // namespace kv
