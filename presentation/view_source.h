#pragma once

#include "presentation/report_text.h"
#include "presentation/shown_view.h"

#include <optional>

namespace kv {

class MainWindowPort;

// What the three views draw and where they show it, as the one who owns the settings hands it
// over: the project implements it, so the views draw from the data it gives them and know
// nothing else of it.
class ViewSource {
public:
    // The window the views are shown in; nullptr when they are shown nowhere.
    virtual MainWindowPort* ViewWindow() const = 0;
    // What the picture and the status line show; nothing while no task is loaded.
    virtual std::optional<ShownView> ViewNow() const = 0;
    // What the report describes; nothing while no task is loaded.
    virtual std::optional<ReportSubject> ReportNow() const = 0;

protected:
    ViewSource() = default;
    ViewSource(const ViewSource&) = default;
    ViewSource& operator=(const ViewSource&) = default;
    ~ViewSource() = default;
};

} // namespace kv
