#pragma once

#include "platform/catalogue.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

// Every failure the user can see is one of these; the message is the text shown in the error box.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// File input/output failures ("File not found", "Disk full", "I/O error 5", ...).
class InOutError : public RuntimeError {
public:
    InOutError(const std::string& message, int code)
        : RuntimeError(message)
        , Code(code)
    {
    }
    int Code;
};

// A text that is neither a colour name nor an integer.
class ConvertError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// A text file in an encoding the product does not read (UTF-16).
class TextEncodingError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// An input graph larger than the model can hold.
class GraphLimitError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

// The message for a failed system call on `path`, chosen by `err` (an errno value).
std::string MessageForErrno(int err, const std::string& path);

// Throws the InOutError that `err` stands for.
[[noreturn]] void ThrowErrno(int err, const std::string& path);

// How a message shows a piece of the user's input: at most `most` characters of it,
// then "..." when there is more; control characters (NUL included), DEL, the C1 controls and bytes
// that are not UTF-8 are written as escapes (\t, \n, \r, \xHH, \u0085), so no message is cut
// short or reaches a terminal as a command.
inline constexpr std::size_t kQuotedCharacters = 60;
std::string QuotedInput(std::string_view text, std::size_t most = kQuotedCharacters);

[[noreturn]] void ThrowInvalidNumericInput();
[[noreturn]] void ThrowReadBeyondEnd();
[[noreturn]] void ThrowNotAnInteger(const std::string& text);
[[noreturn]] void ThrowTooManyVertices(int count);
// An input file from which more than `limit` bytes would have to be read.
[[noreturn]] void ThrowFileTooLarge(std::size_t limit);

// What both front ends say when memory runs out, in place of the library's own text: the English,
// and the message in the user's language.
inline constexpr const char* kOutOfMemoryMessage = KV_TR_NOOP("Errors", "Out of memory");
std::string_view OutOfMemoryMessage();

// The error box text: a full stop is added when the last character's code is above that of '.'.
std::string WithFullStop(const std::string& message);

} // namespace kv
