#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// Reads a whole file for a reader; a folder or a device is refused with "File access denied".
std::string ReadWholeFile(const std::string& path);

// Writes `bytes` to `path` so that the path holds either its old content or the new one, never
// part of either: a temporary file in the same folder is written, flushed and renamed over it.
// An existing path must be a plain file that could be overwritten; it keeps its permissions, and a
// symbolic link to it stays a link.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The number reader and line skipper of the product's text files.
class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // Skips every character with code <= 32, then converts the following run of characters with
    // code > 32 (at most 32 of them) as a signed decimal 32-bit integer. At the end of the text
    // the number is 0. A run that is not such an integer throws "Invalid numeric input".
    std::int32_t ReadNumber();

    // Moves past the next line end (LF, or CR LF), or to the end of the text.
    void SkipLine();

    // The rest of the current line without its line end, moving past the line end. At the end of
    // the text the line is empty.
    std::string ReadLine();

    bool AtEnd() const { return pos_ >= text_.size(); }
    std::size_t Position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Parses a whole token as a signed decimal 32-bit integer with an optional sign.
bool ParseDecimal32(std::string_view token, std::int32_t& value);

// Collects lines, each ended with CR LF, for one of the product's text files.
class CrLfWriter {
public:
    void Line(std::string_view text)
    {
        bytes_.append(text);
        bytes_.append("\r\n");
    }
    const std::string& Bytes() const { return bytes_; }
    void SaveTo(const std::string& path) const { WriteFileAtomically(path, bytes_); }

private:
    std::string bytes_;
};

}  // namespace kv
