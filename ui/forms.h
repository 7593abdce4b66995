#pragma once

namespace kv {

class CProject;

// Hands `project` to every window made so far that works on one; nullptr when it has gone.
void HandProjectToForms(CProject* project);

} // namespace kv
