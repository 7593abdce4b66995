#pragma once

#include "platform/catalogue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// The most that is read from one input file: a graph of 100 vertices fits many times over, and
// a file that would need more (a huge or a wrong file) is refused instead of filling the memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t { 64 } << 20;

// An input file read in pieces, so that a reader takes only what it needs; a folder or a device
// is refused with "File access denied".
class InputFile {
public:
    explicit InputFile(const std::string& path);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile();

    // The next piece of the file, empty at its end. Throws "File too large" once more than
    // kMaxReadBytes would have to be read.
    std::string_view NextPiece();

    // The file's size when it was opened, within the bound: room to reserve for the whole of it.
    std::size_t SizeAtOpen() const { return size_; }

private:
    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    std::size_t read_ = 0;
    std::string buffer_;
};

// Reads a whole file, within the same bound.
std::string ReadWholeFile(const std::string& path);

// Writes `bytes` to `path` so that the path holds either its old content or the new one, never
// part of either: the new content is written and flushed beside it, then renamed over it. Where the
// system allows, that file has no name while it is written (O_TMPFILE), so that even a kill -9
// half-way leaves nothing behind; it is named only to be renamed. Elsewhere it is the hidden
// temporary ".korvane-NAME.XXXXXX". An existing path must be a plain file that could be
// overwritten; it keeps its permissions. A device or a pipe (/dev/null, a FIFO) cannot be replaced,
// so it is written directly, as a shell's redirection writes it. Through a symbolic link the file
// it names is written (made, if the link dangles), and the link stays. Where no temporary can be
// made but the file itself may be written (a writable file in a read-only folder), the file is
// overwritten in place, and then nothing more is promised: a failure half-way leaves it cut short.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// WriteFileAtomically a piece at a time, for content too large to be held whole: the path keeps
// its old content until Commit, and a writer destroyed before it (by an exception) leaves it so.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
    ~AtomicFileWriter();

    void Write(std::string_view bytes);
    // Puts the content written in the path's place.
    void Commit();

private:
    enum class Way { Unnamed, Named, InPlace, Direct };
    [[noreturn]] void Fail(int err);
    void GiveUp();
    void NameAndReplace();

    std::string path_;
    std::string target_;
    std::string temporary_;
    Way way_ = Way::Named;
    bool exists_ = false;
    int fd_ = -1;
};

// Makes SIGTERM, SIGINT and SIGHUP remove the temporary of a WriteFileAtomically in progress; the
// signal then does what it did before (ends the program). Both front ends call it at start.
void RemoveTemporariesOnTermination();

// For the tests: called once the new content's file is made, before it is filled, with the
// temporary's name, or an empty name when the file has none yet.
extern void (*WhileTemporaryExists)(const std::string& temporary);

// For the tests: false makes every save take the named temporary, as on a system that has no
// unnamed files.
extern bool UnnamedTemporaries;

// What a text file saved as UTF-16 (by its byte-order mark, in either byte order) is refused with,
// in English; Tr("Errors", kUtf16TextMessage) gives it in the user's language.
inline constexpr const char* kUtf16TextMessage = KV_TR_NOOP("Errors", "UTF-16 text: save the file as plain text");

// Whether `text` begins with a UTF-16 byte-order mark, FF FE or FE FF.
bool StartsAsUtf16(std::string_view text);

// `text` without the UTF-8 byte-order mark (EF BB BF) that some editors put at its start.
std::string_view WithoutUtf8Mark(std::string_view text);

// The number reader and line skipper of the product's text files. A UTF-8 byte-order mark at the
// start of the text is passed over; a UTF-16 one throws kUtf16TextMessage.
class TextReader {
public:
    explicit TextReader(std::string_view text)
        : text_(text)
    {
        StartOfText();
    }
    // Reads from `file` piece by piece, as far as the numbers and lines asked for go.
    explicit TextReader(InputFile& file)
        : file_(&file)
    {
    }

    // Skips every character with code <= 32, then converts the following run of characters with
    // code > 32 (at most 32 of them) as a signed decimal 32-bit integer. At the end of the text
    // the number is 0. A run that is not such an integer throws "Invalid numeric input".
    std::int32_t ReadNumber();

    // Moves past the next line end (LF, or CR LF), or to the end of the text.
    void SkipLine();

    // The rest of the current line without its line end, moving past the line end. At the end of
    // the text the line is empty.
    std::string ReadLine();

    bool AtEnd() { return !HasChar(); }

private:
    // True when a character is left at pos_, reading the next piece of the file if need be.
    bool HasChar() { return pos_ < text_.size() || NextPiece(); }
    bool NextPiece();
    void StartOfText();

    std::string_view text_;
    bool started_ = false;
    std::size_t pos_ = 0;
    InputFile* file_ = nullptr;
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

} // namespace kv
