#include "platform/errors.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace kv {

namespace {

// Error codes kept in InOutError::Code for the messages that do not come from errno.
constexpr int kReadBeyondEndCode = 100;
constexpr int kInvalidNumericCode = 106;

bool FolderExists(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    struct stat st { };
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string MessageForErrno(int err, const std::string& path)
{
    if (path.empty())
        return "Invalid filename";
    switch (err) {
    case ENOENT:
        return FolderExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
        return "Disk full";
    default: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "I/O error %d", err);
        return buffer;
    }
    }
}

void ThrowErrno(int err, const std::string& path)
{
    throw InOutError(MessageForErrno(err, path), err);
}

void ThrowInvalidNumericInput()
{
    throw InOutError("Invalid numeric input", kInvalidNumericCode);
}

void ThrowReadBeyondEnd()
{
    throw InOutError("Read beyond end of file", kReadBeyondEndCode);
}

void ThrowNotAnInteger(const std::string& text)
{
    throw ConvertError("'" + text + "' is not a valid integer value");
}

void ThrowTooManyVertices(int count)
{
    throw GraphLimitError("The graph has " + std::to_string(count) + " vertices; at most 100 are allowed");
}

void ThrowFileTooLarge(std::size_t limit)
{
    throw InOutError("File too large: more than " + std::to_string(limit >> 20) + " MiB would have to be read", EFBIG);
}

std::string WithFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

} // namespace kv
