#pragma once

#include "presentation/CStatus.h"
#include "presentation/shown_view.h"

#include <string>

namespace kv {

// The status line for `view`, as `settings` choose what it names: the vertices, edges and weight
// of the graph or set shown; "The project has not been loaded yet..." without a view (no task
// loaded).
std::string StatusText(const CStatus& settings, const ShownView* view);

} // namespace kv
