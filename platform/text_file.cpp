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
#include <random>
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
    size_ = std::min(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), kMaxReadBytes);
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
    // Reserved at once, one byte more to see the end, rather than grown by copying as it is read.
    bytes.reserve(file.SizeAtOpen() + 1);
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

// A name for a temporary from its pattern, as mkstemp would choose it, for a file that is given
// a name only once it is written.
std::string RandomName(std::string pattern)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 draw(std::random_device {}() ^ static_cast<std::uint64_t>(::getpid()));
    for (std::size_t k = pattern.size() - 6; k < pattern.size(); ++k)
        pattern[k] = kLetters[draw() % (sizeof kLetters - 1)];
    return pattern;
}

std::string FolderOf(const std::string& target)
{
    const auto slash = target.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : target.substr(0, slash);
}

// Gives the unnamed file `fd` the name `name`, which must not exist yet; 0 or the error.
int LinkUnnamed(int fd, const std::string& name)
{
    // The direct way needs a privilege most users lack; the process's own view of its files
    // needs none.
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno == EEXIST)
        return EEXIST;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    return errno;
}

// 0, or the error of writing all of `bytes`.
int WriteAll(int fd, std::string_view bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

// 0, or the error of copying all of `from` (read from its start) to `to`.
int CopyAll(int from, int to)
{
    std::string buffer(std::size_t { 1 } << 16, '\0');
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(from, buffer.data(), buffer.size(), at);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (got == 0)
            return 0;
        if (const int err = WriteAll(to, std::string_view(buffer.data(), static_cast<std::size_t>(got))))
            return err;
        at += got;
    }
}

} // namespace

bool UnnamedTemporaries = true;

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

AtomicFileWriter::AtomicFileWriter(const std::string& path)
    : path_(path)
{
    if (path.empty())
        ThrowErrno(ENOENT, path);
    struct stat st { };
    exists_ = ::stat(path.c_str(), &st) == 0;
    // A link that loops, or a name too long, names no file that could be written.
    if (!exists_ && (errno == ELOOP || errno == ENAMETOOLONG))
        ThrowErrno(errno, path);
    if (exists_ && S_ISDIR(st.st_mode))
        ThrowErrno(EISDIR, path);
    // Any other name ending in a slash names no file that could be created.
    if (path.back() == '/')
        ThrowErrno(ENOENT, "");
    // A device or a pipe cannot be swapped for a plain file (that would put one in its place), and
    // needs no protection from a half-written file: it takes the bytes directly.
    if (exists_ && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) || S_ISFIFO(st.st_mode))) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (fd_ < 0)
            ThrowErrno(errno, path);
        way_ = Way::Direct;
        return;
    }
    if (exists_ && !S_ISREG(st.st_mode))
        ThrowErrno(EACCES, path);
    // A file that could not be overwritten in place (read-only) is not replaced behind its back.
    if (exists_ && ::access(path.c_str(), W_OK) != 0)
        ThrowErrno(errno, path);
    target_ = LinkTarget(path);
    temporary_ = TemporaryPattern(target_);
    // The new file gets the old file's permissions, or those a plain new file would get.
    mode_t mode = st.st_mode & 07777;
    if (!exists_) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (UnnamedTemporaries) {
        fd_ = ::open(FolderOf(target_).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            way_ = Way::Unnamed;
            ::fchmod(fd_, mode);
            if (WhileTemporaryExists)
                WhileTemporaryExists("");
            return;
        }
        // A system or file system without unnamed files, or a folder that refuses them, takes
        // the named temporary, which also says why no file can be made there.
    }
    int err = 0;
    {
        TerminationHeld held;
        fd_ = ::mkstemp(temporary_.data());
        err = errno;
        if (fd_ >= 0)
            g_temporary.store(temporary_.c_str());
    }
    if (fd_ < 0) {
        if (exists_ && (err == EACCES || err == EPERM)) {
            // No temporary can be made beside a file that may itself be written (a writable file
            // in a read-only folder): it is overwritten in place, so a failure half-way leaves it
            // cut short, which is all that can be done there.
            fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd_ < 0)
                ThrowErrno(errno, path);
            way_ = Way::InPlace;
            return;
        }
        ThrowErrno(err, target_);
    }
    way_ = Way::Named;
    if (WhileTemporaryExists)
        WhileTemporaryExists(temporary_);
    // mkstemp creates the file private.
    ::fchmod(fd_, mode);
}

AtomicFileWriter::~AtomicFileWriter()
{
    GiveUp();
}

void AtomicFileWriter::GiveUp()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    fd_ = -1;
    if (way_ == Way::Named) {
        TerminationHeld held;
        ::unlink(temporary_.c_str());
        g_temporary.store(nullptr);
    }
}

void AtomicFileWriter::Fail(int err)
{
    GiveUp();
    ThrowErrno(err, path_);
}

void AtomicFileWriter::Write(std::string_view bytes)
{
    if (fd_ < 0)
        return;
    if (const int err = WriteAll(fd_, bytes))
        Fail(err);
}

void AtomicFileWriter::Commit()
{
    if (fd_ < 0)
        return;
    // A device or a pipe has nothing to flush to a disk (and refuses fsync).
    if (way_ != Way::Direct && ::fsync(fd_) != 0)
        Fail(errno);
    if (way_ == Way::Unnamed) {
        NameAndReplace();
        return;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        if (way_ == Way::Named) {
            TerminationHeld held;
            ::unlink(temporary_.c_str());
            g_temporary.store(nullptr);
        }
        ThrowErrno(err, path_);
    }
    if (way_ != Way::Named)
        return;
    TerminationHeld held;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temporary_.c_str());
        g_temporary.store(nullptr);
        ThrowErrno(err, path_);
    }
    g_temporary.store(nullptr);
}

// The unnamed file is named for as short a while as can be: a path that does not exist yet takes
// the name itself; an existing one is replaced by renaming over it. Signals that end the program
// are held meanwhile, so only a kill -9 in those few instructions could leave the name behind.
void AtomicFileWriter::NameAndReplace()
{
    TerminationHeld held;
    int err = exists_ ? EEXIST : LinkUnnamed(fd_, target_);
    for (int tries = 0; err == EEXIST && tries < 100; ++tries) {
        const std::string name = RandomName(temporary_);
        err = LinkUnnamed(fd_, name);
        if (err == 0) {
            if (::rename(name.c_str(), target_.c_str()) != 0) {
                err = errno;
                ::unlink(name.c_str());
                Fail(err);
            }
        }
    }
    if (err != 0) {
        // The file cannot be given a name here (no /proc, say): its content goes into a named
        // temporary after all.
        const int made = ::mkstemp(temporary_.data());
        if (made < 0)
            Fail(errno);
        g_temporary.store(temporary_.c_str());
        struct stat st { };
        ::fstat(fd_, &st);
        ::fchmod(made, st.st_mode & 07777);
        err = CopyAll(fd_, made);
        if (err == 0 && ::fsync(made) != 0)
            err = errno;
        if (::close(made) != 0 && err == 0)
            err = errno;
        if (err == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
            err = errno;
        if (err != 0)
            ::unlink(temporary_.c_str());
        g_temporary.store(nullptr);
        if (err != 0)
            Fail(err);
    }
    const int fd = fd_;
    fd_ = -1;
    ::close(fd);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicFileWriter writer(path);
    writer.Write(bytes);
    writer.Commit();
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
