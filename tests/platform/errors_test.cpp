#include "platform/errors.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {
namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "korvane-platform-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RuntimeError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(Errors, QuotedInputIsShortAndShowsNoControlCharacter)
{
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        { "clRed", "clRed" },
        { "", "" },
        { std::string(60, 'a'), std::string(60, 'a') },
        { std::string(61, 'a'), std::string(60, 'a') + "..." },
        // Characters are counted, not bytes, and a character is never cut.
        { std::string(59, 'a') + "\xD0\x96\xD0\x96", std::string(59, 'a') + "\xD0\x96..." },
        { std::string("a\0b", 3), "a\\x00b" },
        { "\t\r\n\x1B[31m\x7F", "\\t\\r\\n\\x1b[31m\\x7f" },
        // A C1 control, and bytes that are not UTF-8 at all.
        { "\xC2\x9B"
          "2J",
            "\\u009b2J" },
        { "\xFF\xC0\xAF\xE2\x82", "\\xff\\xc0\\xaf\\xe2\\x82" },
        // An escape counts as one character of the input.
        { std::string(100, '\0'),
            [] {
                std::string text;
                for (int k = 0; k < 60; ++k)
                    text += "\\x00";
                return text + "...";
            }() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedInput(c.text), c.quoted) << c.text;
}

TEST(Errors, ErrnoMapsToTheUserMessages)
{
    const struct {
        int err;
        const char* message;
    } cases[] = {
        { EMFILE, "Too many open files" },
        { ENFILE, "Too many open files" },
        { EACCES, "File access denied" },
        { EPERM, "File access denied" },
        { EISDIR, "File access denied" },
        { ENOSPC, "Disk full" },
        { EDQUOT, "Disk full" },
        { ENOTDIR, "Invalid filename" },
        { ELOOP, "Too many levels of symbolic links" },
        { ENAMETOOLONG, "File name too long" },
        { EIO, "I/O error 5" },
        { EROFS, "I/O error 30" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageForErrno(c.err, "/tmp/x"), c.message) << c.err;
    EXPECT_EQ(MessageForErrno(ENOENT, ""), "Invalid filename");
}

TEST(Errors, FullStopIsAddedAfterCharactersAboveTheFullStop)
{
    EXPECT_EQ(WithFullStop("File not found"), "File not found.");
    EXPECT_EQ(WithFullStop("I/O error 5"), "I/O error 5.");
    EXPECT_EQ(WithFullStop("Done."), "Done.");
    EXPECT_EQ(WithFullStop("Really!"), "Really!");
    EXPECT_EQ(WithFullStop("'x' is not a valid integer value"), "'x' is not a valid integer value.");
    EXPECT_EQ(WithFullStop(""), "");
}

TEST_F(TempDir, OpeningFailuresGiveTheirMessages)
{
    fs::create_directory(dir / "folder");
    std::ofstream(Path("locked.txt")) << "1";
    fs::permissions(dir / "locked.txt", fs::perms::none);
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(Path("missing.txt")); }), "File not found");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(Path("nofolder/missing.txt")); }), "Invalid filename");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(""); }), "Invalid filename");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(Path("folder")); }), "File access denied");
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(Path("locked.txt/graph.txt")); }), "Invalid filename")
        << "a file where a folder is wanted";
    if (::geteuid() != 0) { // root reads any file
        EXPECT_EQ(MessageOf([&] { ReadWholeFile(Path("locked.txt")); }), "File access denied");
    }
    // A link to itself, and a name longer than a folder holds, to read and to write.
    fs::create_symlink("loop.txt", dir / "loop.txt");
    const std::string tooLong = Path(std::string(300, 'n') + ".txt");
    for (const auto& [path, message] : { std::pair { Path("loop.txt"), "Too many levels of symbolic links" },
             std::pair { tooLong, "File name too long" } }) {
        EXPECT_EQ(MessageOf([&] { ReadWholeFile(path); }), message);
        EXPECT_EQ(MessageOf([&] { WriteFileAtomically(path, "x"); }), message);
    }
    EXPECT_TRUE(fs::is_symlink(dir / "loop.txt")) << "the looping link is not replaced";
}

TEST_F(TempDir, AtomicWriteReplacesTheFileWholeAndLeavesNoTemporary)
{
    const std::string path = Path("out.txt");
    WriteFileAtomically(path, "old");
    WriteFileAtomically(path, "new content");
    EXPECT_EQ(ReadWholeFile(path), "new content");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(TempDir, FailedAtomicWriteKeepsTheOldFile)
{
    fs::create_directory(dir / "target");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(Path("target"), "x"); }), "File access denied");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(Path("target/"), "x"); }), "File access denied");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(Path("out.txt/"), "x"); }), "Invalid filename");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically("", "x"); }), "Invalid filename");
    EXPECT_EQ(MessageOf([&] { WriteFileAtomically(Path("nofolder/out.txt"), "x"); }), "Invalid filename");
    if (::geteuid() != 0) { // root writes anywhere
        const std::string readOnly = Path("read_only.txt");
        WriteFileAtomically(readOnly, "old");
        fs::permissions(readOnly, fs::perms::owner_read);
        EXPECT_EQ(MessageOf([&] { WriteFileAtomically(readOnly, "new"); }), "File access denied");
        fs::permissions(readOnly, fs::perms::owner_all);
        EXPECT_EQ(ReadWholeFile(readOnly), "old");
    }
}

TEST_F(TempDir, ADeviceOrAPipeIsWrittenDirectly)
{
    // No temporary can go beside /dev/null, and none is needed.
    WriteFileAtomically("/dev/null", "discarded");
    fs::create_symlink("/dev/null", dir / "null");
    WriteFileAtomically(Path("null"), "discarded");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A pipe keeps being a pipe, and its reader gets the bytes.
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteFileAtomically(pipe, "through the pipe");
    char got[64] = {};
    EXPECT_EQ(::read(reader, got, sizeof got), 16);
    ::close(reader);
    EXPECT_EQ(std::string(got), "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 2u) << "no temporary is left";
}

// Whether `dir` takes files without a name, as most Linux file systems do.
bool TakesUnnamedFiles(const fs::path& dir)
{
    const int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Both ways of writing the new content: into a file without a name, and into the named temporary.
class BothWays : public TempDir, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        UnnamedTemporaries = GetParam();
    }
    void TearDown() override
    {
        UnnamedTemporaries = true;
        TempDir::TearDown();
    }
    std::size_t Files() const
    {
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
            ++files;
        return files;
    }
};

INSTANTIATE_TEST_SUITE_P(Saves, BothWays, ::testing::Values(true, false),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Unnamed" : "Named"; });

TEST_P(BothWays, APieceAtATimeTheFileChangesOnlyOnCommit)
{
    const std::string path = Path("bank.xml");
    WriteFileAtomically(path, "old");
    {
        AtomicFileWriter writer(path);
        writer.Write("first ");
        writer.Write("second");
        EXPECT_EQ(ReadWholeFile(path), "old");
        writer.Commit();
    }
    EXPECT_EQ(ReadWholeFile(path), "first second");
    {
        // Given up half-way, as an exception would.
        AtomicFileWriter writer(path);
        writer.Write("never");
    }
    EXPECT_EQ(ReadWholeFile(path), "first second");
    // A new file appears whole.
    {
        AtomicFileWriter writer(Path("fresh.txt"));
        writer.Write("whole");
        EXPECT_FALSE(fs::exists(Path("fresh.txt")));
        writer.Commit();
    }
    EXPECT_EQ(ReadWholeFile(Path("fresh.txt")), "whole");
    EXPECT_EQ(Files(), 2u) << "no temporary is left";
}

TEST_P(BothWays, ATerminationSignalDuringASaveLeavesNoTemporary)
{
    const std::string path = Path("out.txt");
    WriteFileAtomically(path, "old");
    for (const int signal : { SIGTERM, SIGINT, SIGHUP }) {
        SCOPED_TRACE(signal);
        static int sent;
        sent = signal;
        EXPECT_EXIT(
            {
                RemoveTemporariesOnTermination();
                WhileTemporaryExists = [](const std::string&) { ::raise(sent); };
                WriteFileAtomically(path, std::string(1 << 20, 'n'));
                std::_Exit(0);
            },
            ::testing::KilledBySignal(signal), "");
        EXPECT_EQ(ReadWholeFile(path), "old");
        EXPECT_EQ(Files(), 1u) << "the temporary is gone";
    }
}

TEST_F(TempDir, AKillDuringASaveLeavesNoTemporary)
{
    if (!TakesUnnamedFiles(dir))
        GTEST_SKIP() << "this file system has no unnamed files";
    const std::string path = Path("out.txt");
    WriteFileAtomically(path, "old");
    // Killed with the new content's file made and half of it written, then with all of it.
    for (const std::size_t written : { std::size_t { 1 } << 19, std::size_t { 1 } << 20 }) {
        static std::size_t half;
        half = written;
        EXPECT_EXIT(
            {
                AtomicFileWriter writer(path);
                writer.Write(std::string(half, 'n'));
                ::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(ReadWholeFile(path), "old");
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
            ++files;
        EXPECT_EQ(files, 1u) << "nothing is left beside the file";
    }
}

TEST_F(TempDir, WritingThroughALinkReplacesTheFileItNames)
{
    fs::create_directory(dir / "real");
    const std::string file = Path("real/graph.txt");
    WriteFileAtomically(file, "old");
    fs::create_symlink(file, dir / "link.txt");
    WriteFileAtomically(Path("link.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(ReadWholeFile(file), "new");

    // A relative link to a relative link, each from its own folder, and a link to no file yet.
    fs::create_directory(dir / "other");
    fs::create_symlink("../real/graph.txt", dir / "other" / "near.txt");
    fs::create_symlink("other/near.txt", dir / "far.txt");
    WriteFileAtomically(Path("far.txt"), "newer");
    EXPECT_EQ(ReadWholeFile(file), "newer");
    EXPECT_TRUE(fs::is_symlink(dir / "far.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "other" / "near.txt"));
    fs::create_symlink("real/later.txt", dir / "dangling.txt");
    WriteFileAtomically(Path("dangling.txt"), "made");
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.txt"));
    EXPECT_EQ(ReadWholeFile(Path("real/later.txt")), "made");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "real"))
        ++files;
    EXPECT_EQ(files, 2u) << "no temporary is left";
}

// Runs `body` as a user without the rights of root, so that a folder's permissions bind (root
// writes anywhere): in a child process that takes the user "nobody" when the tests run as root.
// The folder `dir` is handed to that user first.
void AsUnprivileged(const fs::path& dir, const std::function<bool()>& body)
{
    if (::geteuid() != 0) {
        EXPECT_TRUE(body());
        return;
    }
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    EXPECT_EXIT(
        {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                std::_Exit(2);
            std::_Exit(body() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(TempDir, AWritableFileInAReadOnlyFolderIsWrittenInPlace)
{
    const std::string path = Path("kept.txt");
    WriteFileAtomically(path, "old");
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    AsUnprivileged(dir, [&] {
        // No temporary can be made there; the file itself takes the new bytes.
        WriteFileAtomically(path, "new content");
        return ReadWholeFile(path) == "new content"
            && MessageOf([&] { WriteFileAtomically(Path("fresh.txt"), "x"); }) == "File access denied";
    });
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(path), "new content");
    EXPECT_FALSE(fs::exists(Path("fresh.txt")));
}

TEST_F(TempDir, TheTemporaryIsNamedForTheProgramAndTheFile)
{
    static std::string seen;
    UnnamedTemporaries = false;
    WhileTemporaryExists = [](const std::string& temporary) { seen = temporary; };
    const std::string path = Path("report.txt");
    WriteFileAtomically(path, "x");
    const fs::path temporary(seen);
    EXPECT_EQ(temporary.parent_path(), dir);
    EXPECT_EQ(temporary.filename().string().substr(0, 20), ".korvane-report.txt.");
    EXPECT_EQ(temporary.filename().string().size(), 26u);
    // A name near the longest a folder holds still leaves room for the temporary's.
    const std::string longest = Path(std::string(250, 'n') + ".txt");
    WriteFileAtomically(longest, "y");
    WhileTemporaryExists = nullptr;
    UnnamedTemporaries = true;
    EXPECT_LE(fs::path(seen).filename().string().size(), 255u);
    EXPECT_EQ(ReadWholeFile(longest), "y");
}

TEST_P(BothWays, ReplacedFileKeepsItsPermissionsAndANewOneTakesTheUsual)
{
    const std::string path = Path("shared.txt");
    WriteFileAtomically(path, "old");
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(ReadWholeFile(path), "new");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    WriteFileAtomically(Path("fresh.txt"), "x");
    EXPECT_EQ(static_cast<mode_t>(fs::status(Path("fresh.txt")).permissions()), 0666 & ~mask);
}

// Writes `text` at the start of a file that then runs on, unread and taking no disk space, to
// `size` bytes of NULs, which the reader takes as blanks.
std::string SparseFile(const std::string& path, const std::string& text, off_t size)
{
    std::ofstream(path, std::ios::binary) << text;
    fs::resize_file(path, static_cast<std::uintmax_t>(size));
    return path;
}

TEST_F(TempDir, AFileIsReadOnlyAsFarAsItsNumbersGo)
{
    // A 3 GiB file whose numbers end at its start is read in a moment.
    const std::string path = SparseFile(Path("huge.txt"), "2\n0 7\n7 0\n", off_t { 3 } << 30);
    InputFile file(path);
    TextReader reader(file);
    EXPECT_EQ(reader.ReadNumber(), 2);
    reader.SkipLine();
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_EQ(reader.ReadNumber(), 7);
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "7 0");
}

TEST_F(TempDir, NumbersAndLinesRunAcrossThePiecesOfAFile)
{
    // The file is read 64 KiB at a time: a number and a line break across that boundary.
    std::string text(65534, ' ');
    text += "1234\r\nnext line\n";
    text += std::string(65536 * 2, 'x') + "\nlast";
    std::ofstream(Path("pieces.txt"), std::ios::binary) << text;
    InputFile file(Path("pieces.txt"));
    TextReader reader(file);
    EXPECT_EQ(reader.ReadNumber(), 1234);
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_EQ(reader.ReadLine(), "next line");
    EXPECT_EQ(reader.ReadLine(), std::string(65536 * 2, 'x'));
    EXPECT_EQ(reader.ReadLine(), "last");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadNumber(), 0);
}

TEST_F(TempDir, MoreThan64MiBToReadIsRefused)
{
    const std::string tooLarge = "File too large: more than 64 MiB would have to be read";
    const off_t limit = static_cast<off_t>(kMaxReadBytes);
    // A number that only begins after the bound.
    std::string path = SparseFile(Path("late.txt"), "", limit);
    std::ofstream(path, std::ios::binary | std::ios::app) << "5";
    EXPECT_EQ(MessageOf([&] {
        InputFile file(path);
        TextReader(file).ReadNumber();
    }),
        tooLarge);
    EXPECT_EQ(MessageOf([&] { ReadWholeFile(path); }), tooLarge);
    // A file of exactly the bound is read to its end.
    path = SparseFile(Path("exact.txt"), "", limit - 1);
    std::ofstream(path, std::ios::binary | std::ios::app) << "5";
    InputFile file(path);
    TextReader reader(file);
    EXPECT_EQ(reader.ReadNumber(), 5);
    EXPECT_EQ(reader.ReadNumber(), 0);
    EXPECT_EQ(ReadWholeFile(path).size(), kMaxReadBytes);
}

} // namespace
} // namespace kv
