#include "platform/text_file.h"

#include "platform/errors.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

constexpr std::size_t kMaxTokenLength = 32;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : fd_(fd)
    {
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

} // namespace

InputFile::InputFile(const std::string& path)
    : path_(path)
{
    if (path.empty())
        ThrowErrno(ENOENT, path);
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        ThrowErrno(errno, path);
    struct stat st { };
    if (::fstat(fd.get(), &st) != 0)
        ThrowErrno(errno, path);
    if (S_ISDIR(st.st_mode))
        ThrowErrno(EISDIR, path);
    if (!S_ISREG(st.st_mode))
        ThrowErrno(EACCES, path);
    fd_ = fd.release();
}

InputFile::~InputFile()
{
    ::close(fd_);
}

std::string_view InputFile::NextPiece()
{
    constexpr std::size_t kPiece = 65536;
    buffer_.resize(kPiece);
    // At the bound, one more byte tells a file that ends there from one that goes on.
    const std::size_t want = read_ < kMaxReadBytes ? std::min(kPiece, kMaxReadBytes - read_) : 1;
    for (;;) {
        const ssize_t got = ::read(fd_, buffer_.data(), want);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno, path_);
        }
        if (got > 0 && read_ >= kMaxReadBytes)
            ThrowFileTooLarge(kMaxReadBytes);
        read_ += static_cast<std::size_t>(got);
        return std::string_view(buffer_.data(), static_cast<std::size_t>(got));
    }
}

std::string ReadWholeFile(const std::string& path)
{
    InputFile file(path);
    std::string bytes;
    for (std::string_view piece; !(piece = file.NextPiece()).empty();)
        bytes.append(piece);
    return bytes;
}

void (*WhileTemporaryExists)(const std::string& temporary) = nullptr;

namespace {

// The temporary being written, for the termination handler to remove; null when there is none.
std::atomic<const char*> g_temporary { nullptr };
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

constexpr int kTerminationSignals[] = { SIGTERM, SIGINT, SIGHUP };
struct sigaction g_previous[3];

void RemoveTemporaryAndEnd(int signal)
{
    if (const char* temporary = g_temporary.load())
        ::unlink(temporary);
    for (std::size_t k = 0; k < std::size(kTerminationSignals); ++k)
        if (kTerminationSignals[k] == signal)
            ::sigaction(signal, &g_previous[k], nullptr);
    // Delivered once the handler returns, with what the signal did before.
    ::raise(signal);
}

// Holds the termination signals back while the temporary is made or given up, so that no signal
// falls between its creation and its being known to the handler.
class TerminationHeld {
public:
    TerminationHeld()
    {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal : kTerminationSignals)
            ::sigaddset(&held, signal);
        ::sigprocmask(SIG_BLOCK, &held, &previous_);
    }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;
    ~TerminationHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_;
};

// The file a path names once its symbolic links are followed, even to a file that does not exist
// yet: a save through a link writes beside the link's target, and the link stays.
std::string LinkTarget(const std::string& path)
{
    std::string target = path;
    // As many links as the system itself follows; a loop then fails when the file is opened.
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st { };
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            break;
        // Some file systems give a link no size; the buffer is then large enough for any.
        std::string link(std::max<std::size_t>(static_cast<std::size_t>(st.st_size) + 1, 4096), '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size())
            break;
        link.resize(static_cast<std::size_t>(length));
        const auto slash = target.find_last_of('/');
        target = link.front() == '/' || slash == std::string::npos ? link : target.substr(0, slash + 1) + link;
    }
    if (char* real = ::realpath(target.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    return target;
}

// A temporary beside `target` that a user recognises: ".korvane-report.txt.a8Xk2Q", hidden, named
// for the program and the file, within the longest name a folder holds.
std::string TemporaryPattern(const std::string& target)
{
    constexpr std::size_t kLongestName = 255;
    const std::string prefix = ".korvane-";
    const std::string suffix = ".XXXXXX";
    const auto slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::size_t room = kLongestName - prefix.size() - suffix.size();
    if (name.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name.resize(cut);
    }
    return folder + prefix + name + suffix;
}

void WriteAll(int fd, std::string_view bytes, const std::function<void(int)>& fail)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(put);
    }
    if (::fsync(fd) != 0)
        fail(errno);
}

// The fallback where no temporary can be made beside a file that may itself be written (a
// writable file in a read-only folder): the file is overwritten in place, so a failure half-way
// leaves it cut short, which is all that can be done there.
void WriteInPlace(const std::string& path, const std::string& target, std::string_view bytes)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (fd.get() < 0)
        ThrowErrno(errno, path);
    WriteAll(fd.get(), bytes, [&](int err) { ThrowErrno(err, path); });
    if (::close(fd.release()) != 0)
        ThrowErrno(errno, path);
}

} // namespace

void RemoveTemporariesOnTermination()
{
    for (std::size_t k = 0; k < std::size(kTerminationSignals); ++k) {
        struct sigaction action { };
        action.sa_handler = RemoveTemporaryAndEnd;
        ::sigemptyset(&action.sa_mask);
        struct sigaction previous { };
        ::sigaction(kTerminationSignals[k], nullptr, &previous);
        // A signal the program was started to ignore (nohup) stays ignored.
        if (previous.sa_handler == SIG_IGN)
            continue;
        g_previous[k] = previous;
        ::sigaction(kTerminationSignals[k], &action, nullptr);
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    if (path.empty())
        ThrowErrno(ENOENT, path);
    struct stat st { };
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode))
        ThrowErrno(EISDIR, path);
    // Any other name ending in a slash names no file that could be created.
    if (path.back() == '/')
        ThrowErrno(ENOENT, "");
    // Renaming over a device or a pipe would put a plain file in its place, so, as for reading,
    // only a plain file is replaced.
    if (exists && !S_ISREG(st.st_mode))
        ThrowErrno(EACCES, path);
    // A file that could not be overwritten in place (read-only) is not replaced behind its back.
    if (exists && ::access(path.c_str(), W_OK) != 0)
        ThrowErrno(errno, path);
    const std::string target = LinkTarget(path);
    std::string temp = TemporaryPattern(target);
    int made = -1;
    int err = 0;
    {
        TerminationHeld held;
        made = ::mkstemp(temp.data());
        err = errno;
        if (made >= 0)
            g_temporary.store(temp.c_str());
    }
    if (made < 0) {
        if (exists && (err == EACCES || err == EPERM)) {
            WriteInPlace(path, target, bytes);
            return;
        }
        ThrowErrno(err, target);
    }
    FileDescriptor fd(made);
    auto fail = [&](int err) {
        {
            TerminationHeld held;
            ::unlink(temp.c_str());
            g_temporary.store(nullptr);
        }
        ThrowErrno(err, path);
    };
    if (WhileTemporaryExists)
        WhileTemporaryExists(temp);
    // mkstemp creates the file private; give it the old file's permissions, or those a plain new
    // file would get.
    mode_t mode = st.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd.get(), mode);
    WriteAll(fd.get(), bytes, fail);
    if (::close(fd.release()) != 0)
        fail(errno);
    TerminationHeld held;
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        g_temporary.store(nullptr);
        ThrowErrno(err, path);
    }
    g_temporary.store(nullptr);
}

bool ParseDecimal32(std::string_view token, std::int32_t& value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    if (i == token.size())
        return false;
    long long magnitude = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > static_cast<long long>(INT32_MAX) + 1)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT32_MAX || signedValue < INT32_MIN)
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

bool StartsAsUtf16(std::string_view text)
{
    return text.size() >= 2 && ((text[0] == '\xFF' && text[1] == '\xFE') || (text[0] == '\xFE' && text[1] == '\xFF'));
}

std::string_view WithoutUtf8Mark(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}

void TextReader::StartOfText()
{
    // The mark is looked for in the first piece only: a file's first read holds its first bytes.
    started_ = true;
    if (StartsAsUtf16(text_))
        throw TextEncodingError(std::string(Tr("Errors", kUtf16TextMessage)));
    const std::string_view rest = WithoutUtf8Mark(text_);
    pos_ = text_.size() - rest.size();
}

bool TextReader::NextPiece()
{
    if (!file_)
        return false;
    for (;;) {
        text_ = file_->NextPiece();
        pos_ = 0;
        if (text_.empty())
            return false;
        if (!started_)
            StartOfText();
        if (pos_ < text_.size())
            return true;
    }
}

std::int32_t TextReader::ReadNumber()
{
    while (HasChar() && static_cast<unsigned char>(text_[pos_]) <= 32)
        ++pos_;
    if (!HasChar())
        return 0;
    // A token may run across two pieces of a file, so it is gathered here.
    char token[kMaxTokenLength];
    std::size_t length = 0;
    while (length < kMaxTokenLength && HasChar() && static_cast<unsigned char>(text_[pos_]) > 32)
        token[length++] = text_[pos_++];
    std::int32_t value = 0;
    if (!ParseDecimal32(std::string_view(token, length), value))
        ThrowInvalidNumericInput();
    return value;
}

void TextReader::SkipLine()
{
    while (HasChar()) {
        const std::size_t end = text_.find('\n', pos_);
        if (end != std::string_view::npos) {
            pos_ = end + 1;
            return;
        }
        pos_ = text_.size();
    }
}

std::string TextReader::ReadLine()
{
    std::string line;
    while (HasChar()) {
        const std::size_t end = text_.find('\n', pos_);
        line.append(text_.substr(pos_, end == std::string_view::npos ? std::string_view::npos : end - pos_));
        if (end != std::string_view::npos) {
            pos_ = end + 1;
            break;
        }
        pos_ = text_.size();
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

} // namespace kv
