#include "presentation/CStatus.h"

#include "presentation/status_text.h"
#include "presentation/view_source.h"
#include "presentation/window_ports.h"

namespace kv {

void CStatus::Refresh()
{
    const ViewSource* owner = Owner.Get();
    const std::optional<ShownView> view = owner ? owner->ViewNow() : std::nullopt;
    Text = StatusText(*this, view ? &*view : nullptr);
    if (MainWindowPort* window = owner ? owner->ViewWindow() : nullptr)
        window->SetStatusCaption(Text);
}

} // namespace kv
