/*
 * Turns a list of names into the paths to read, opening a directory one level deep and passing any
 * other name through unchecked, so a missing file is left for the caller to report. Entries that
 * cannot be examined go to the caller's list and the walk goes on.
 */
#include "cli/session_files.h"

#include "platform/errors.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kv {

std::vector<std::string> FilesNamed(const std::vector<std::string>& names, std::vector<summary::Unreadable>& unreadable)
{
    using summary::Unreadable;
    std::vector<std::string> files;
    for (const std::string& name : names) {
        std::error_code error;
        if (!std::filesystem::is_directory(name, error)) {
            files.push_back(name);
            continue;
        }
        std::vector<std::string> inside;
        std::vector<Unreadable> broken;
        for (std::filesystem::directory_iterator it(name, error), end; !error && it != end; it.increment(error)) {
            // Hidden files (.DS_Store, .gitkeep) are a folder's housekeeping, not a student's work.
            if (it->path().filename().string().rfind('.', 0) == 0)
                continue;
            std::error_code status;
            // Follows links, so a link to a regular file counts as that file.
            const std::filesystem::file_status target = std::filesystem::status(it->path(), status);
            if (status)
                broken.push_back(
                    { it->path().string(), WithFullStop(MessageForErrno(status.value(), it->path().string())) });
            else if (std::filesystem::is_regular_file(target))
                inside.push_back(it->path().string());
        }
        if (error)
            unreadable.push_back({ name, MessageForErrno(error.value(), name) });
        // Directory order is unspecified; sorting within a folder gives the same list on each run,
        // while the order of the names given is kept.
        std::sort(inside.begin(), inside.end());
        std::sort(
            broken.begin(), broken.end(), [](const Unreadable& a, const Unreadable& b) { return a.File < b.File; });
        files.insert(files.end(), inside.begin(), inside.end());
        unreadable.insert(unreadable.end(), broken.begin(), broken.end());
    }
    return files;
}

} // namespace kv
