#pragma once

#include "presentation/CEdit.h"
#include "presentation/CImage.h"
#include "presentation/CStatus.h"
#include "presentation/owner_link.h"

namespace kv {

class ViewSource;
class OptionsDialogPort;

// The display settings of the three views.
class COptions {
public:
    CImage Image;
    CEdit Edit;
    CStatus Status;
    // What the settings draw, and where; the three views reach it through their own links.
    OwnerLink<ViewSource> Owner;

    // Links the settings and the three views to `owner`.
    void SetOwner(ViewSource* owner);

    // Copies the Options dialog's controls into the settings.
    void ReadFromDialog(const OptionsDialogPort& dialog);
    // Copies the settings into the Options dialog's controls.
    void WriteToDialog(OptionsDialogPort& dialog) const;
    // Pushes the settings into the owner's window and rebuilds the three views. Whoever owns the
    // settings tells its own listeners that they changed.
    void Apply();
};

} // namespace kv
