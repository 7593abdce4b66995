#pragma once

#include <string>

namespace kv {

// The save commands' file-name rule: `extension` (".kvp") is appended unless the path already
// ends with it, compared case-sensitively.
inline std::string WithExtension(const std::string& path, const std::string& extension)
{
    if (path.size() >= extension.size()
        && path.compare(path.size() - extension.size(), extension.size(), extension) == 0)
        return path;
    return path + extension;
}

} // namespace kv
