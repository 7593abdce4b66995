// Placeholder until the project file lands; replaced whole by it.
#include "project/CProject.h"

#include "platform/errors.h"

namespace kv {

void CProject::LoadProject(const std::string&)
{
    throw RuntimeError("Opening projects is not available yet");
}

void CProject::SaveProject(const std::string&) const
{
    throw RuntimeError("Saving projects is not available yet");
}

}  // namespace kv
