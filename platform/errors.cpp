#include "platform/errors.h"

#include "platform/catalogue.h"
#include "platform/utf8.h"

#include <cerrno>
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

void AppendHex(std::string& out, const char* prefix, unsigned value, int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    out += prefix;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
}

} // namespace

std::string QuotedInput(std::string_view text, std::size_t most)
{
    std::string quoted;
    std::size_t shown = 0;
    std::size_t k = 0;
    for (; k < text.size() && shown < most; ++shown) {
        char32_t code = 0;
        const std::size_t length = Utf8SequenceAt(text, k, code);
        if (length == 0) {
            AppendHex(quoted, "\\x", static_cast<unsigned char>(text[k]), 2);
            ++k;
            continue;
        }
        if (code == '\t')
            quoted += "\\t";
        else if (code == '\n')
            quoted += "\\n";
        else if (code == '\r')
            quoted += "\\r";
        else if (code < 0x20 || code == 0x7F)
            AppendHex(quoted, "\\x", static_cast<unsigned>(code), 2);
        else if (code >= 0x80 && code <= 0x9F)
            AppendHex(quoted, "\\u", static_cast<unsigned>(code), 4);
        else
            quoted.append(text.substr(k, length));
        k += length;
    }
    if (k < text.size())
        quoted += "...";
    return quoted;
}

std::string MessageForErrno(int err, const std::string& path)
{
    const auto text = [](const char* source) { return std::string(Tr("Errors", source)); };
    if (path.empty())
        return text(KV_TR_NOOP("Errors", "Invalid filename"));
    switch (err) {
    case ENOENT:
        return FolderExists(path) ? text(KV_TR_NOOP("Errors", "File not found"))
                                  : text(KV_TR_NOOP("Errors", "Invalid filename"));
    case ENOTDIR:
        return text(KV_TR_NOOP("Errors", "Invalid filename"));
    case EMFILE:
    case ENFILE:
        return text(KV_TR_NOOP("Errors", "Too many open files"));
    case EACCES:
    case EPERM:
    case EISDIR:
        return text(KV_TR_NOOP("Errors", "File access denied"));
    case ENOSPC:
    case EDQUOT:
        return text(KV_TR_NOOP("Errors", "Disk full"));
    // In the system's own words, which say more than a number.
    case ELOOP:
        return text(KV_TR_NOOP("Errors", "Too many levels of symbolic links"));
    case ENAMETOOLONG:
        return text(KV_TR_NOOP("Errors", "File name too long"));
    default:
        return Format(Tr("Errors", "I/O error %1"), { std::to_string(err) });
    }
}

void ThrowErrno(int err, const std::string& path)
{
    throw InOutError(MessageForErrno(err, path), err);
}

void ThrowInvalidNumericInput()
{
    throw InOutError(std::string(Tr("Errors", "Invalid numeric input")), kInvalidNumericCode);
}

void ThrowReadBeyondEnd()
{
    throw InOutError(std::string(Tr("Errors", "Read beyond end of file")), kReadBeyondEndCode);
}

void ThrowNotAnInteger(const std::string& text)
{
    throw ConvertError(Format(Tr("Errors", "'%1' is not a valid integer value"), { QuotedInput(text) }));
}

void ThrowTooManyVertices(int count)
{
    // Never fewer than 101, so the English has one form; Russian needs its three.
    throw GraphLimitError(TrN("Errors", "The graph has %n vertices; at most 100 are allowed", nullptr, count));
}

void ThrowFileTooLarge(std::size_t limit)
{
    throw InOutError(
        Format(Tr("Errors", "File too large: more than %1 MiB would have to be read"), { std::to_string(limit >> 20) }),
        EFBIG);
}

std::string_view OutOfMemoryMessage()
{
    return Tr("Errors", kOutOfMemoryMessage);
}

std::string WithFullStop(const std::string& message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

} // namespace kv
