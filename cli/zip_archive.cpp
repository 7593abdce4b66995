#include "cli/zip_archive.h"

#include "platform/errors.h"

#include <zlib.h>

#include <limits>
#include <new>

namespace kv {

namespace {

// 1980-01-01 00:00, the earliest date a zip entry can hold.
constexpr std::uint16_t kFixedTime = 0;
constexpr std::uint16_t kFixedDate = (0 << 9) | (1 << 5) | 1;
// Made on Unix (so that unzip keeps the permissions below), by zip format 2.0.
constexpr std::uint16_t kMadeBy = (3 << 8) | 20;
constexpr std::uint16_t kNeeded = 20;
// A plain file, rw-r--r--.
constexpr std::uint32_t kUnixPermissions = 0100644u << 16;

void Put16(std::string& out, std::uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Raw deflate (no zlib header), as a zip entry of method 8 holds it.
std::string Deflated(std::string_view bytes)
{
    z_stream stream {};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::bad_alloc();
    out.resize(written);
    return out;
}

} // namespace

void ZipArchive::Add(std::string_view name, std::string_view bytes)
{
    // The classic format counts in 32 bits and 65535 entries; a page is far below both.
    constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max() / 2;
    if (bytes.size() > limit || data_.size() > limit || name.size() > 0xFFFF || entries_ == 0xFFFF)
        throw RuntimeError(std::string(Tr("Zip", "The package would be too large")));
    const std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    std::string deflated = Deflated(bytes);
    const bool store = deflated.size() >= bytes.size();
    const std::string_view body = store ? bytes : std::string_view(deflated);
    const std::uint16_t method = store ? 0 : 8;
    const std::uint32_t offset = static_cast<std::uint32_t>(data_.size());
    bool utf8 = false;
    for (const char c : name)
        utf8 = utf8 || static_cast<unsigned char>(c) >= 0x80;

    const auto common = [&](std::string& out) {
        Put16(out, kNeeded);
        Put16(out, utf8 ? 0x0800 : 0); // bit 11: the name is UTF-8
        Put16(out, method);
        Put16(out, kFixedTime);
        Put16(out, kFixedDate);
        Put32(out, crc);
        Put32(out, static_cast<std::uint32_t>(body.size()));
        Put32(out, static_cast<std::uint32_t>(bytes.size()));
        Put16(out, static_cast<std::uint32_t>(name.size()));
        Put16(out, 0); // no extra field
    };
    Put32(data_, 0x04034b50);
    common(data_);
    data_ += name;
    data_ += body;

    Put32(directory_, 0x02014b50);
    Put16(directory_, kMadeBy);
    common(directory_);
    Put16(directory_, 0); // no comment
    Put16(directory_, 0); // disk
    Put16(directory_, 0); // internal attributes
    Put32(directory_, kUnixPermissions);
    Put32(directory_, offset);
    directory_ += name;
    ++entries_;
}

std::string ZipArchive::Finish()
{
    std::string out = std::move(data_);
    const std::uint32_t directoryAt = static_cast<std::uint32_t>(out.size());
    out += directory_;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, entries_);
    Put16(out, entries_);
    Put32(out, static_cast<std::uint32_t>(directory_.size()));
    Put32(out, directoryAt);
    Put16(out, 0); // no comment
    data_.clear();
    directory_.clear();
    entries_ = 0;
    return out;
}

} // namespace kv
