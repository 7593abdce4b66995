#pragma once

#include "presentation/CEdit.h"
#include "presentation/CImage.h"
#include "presentation/CStatus.h"

namespace kv {

class OptionsDialogPort;

// The display settings of the three views.
class COptions {
public:
    CImage Image;
    CEdit Edit;
    CStatus Status;

    // Copies the Options dialog's controls into the settings.
    void ReadFromDialog(const OptionsDialogPort& dialog);
    // Copies the settings into the Options dialog's controls.
    void WriteToDialog(OptionsDialogPort& dialog) const;
    // Pushes the settings into the main window and rebuilds the three views.
    void Apply();
};

}  // namespace kv
