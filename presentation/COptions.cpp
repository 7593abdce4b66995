#include "presentation/COptions.h"

#include "presentation/settings_table.h"
#include "presentation/view_source.h"
#include "presentation/window_ports.h"

namespace kv {

void COptions::SetOwner(ViewSource* owner)
{
    Owner.Set(owner);
    Image.Owner.Set(owner);
    Edit.Owner.Set(owner);
    Status.Owner.Set(owner);
}

void COptions::ReadFromDialog(const OptionsDialogPort& dialog)
{
    const OptionsDialogRecord r = dialog.ReadControls();
    ForEachSetting([&](const auto& s) { ValueIn(s, *this) = s.FromControl(r.*s.Control); });
}

void COptions::WriteToDialog(OptionsDialogPort& dialog) const
{
    // The controls show the settings as they can (see the kinds of setting); the settings
    // themselves stay as they are until the next OK.
    OptionsDialogRecord r;
    ForEachSetting([&](const auto& s) { r.*s.Control = s.ToControl(ValueIn(s, *this)); });
    dialog.WriteControls(r);
}

void COptions::Apply()
{
    Image.Draw();
    if (MainWindowPort* window = Owner.Get() ? Owner.Get()->ViewWindow() : nullptr) {
        window->SetReportStyle(Edit.Font, Edit.BackColor);
        window->SetStatusStyle(Status.Font, Status.BackColor);
    }
    Edit.Refresh();
    Status.Refresh();
}

} // namespace kv
