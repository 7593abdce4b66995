#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

// A zip archive put together in memory, for a course system to unpack: each file deflated (or
// stored, where deflating would not make it smaller), CRC-32 and all, every date the same fixed
// one, so that the same files given in the same order make the same bytes on every machine.
class ZipArchive {
public:
    // Adds `bytes` as the file `name` ("folder/file.js"; '/' between folders).
    void Add(std::string_view name, std::string_view bytes);
    // The whole archive: the entries, the central directory and its end record.
    std::string Finish();

private:
    std::string data_;
    std::string directory_;
    std::uint16_t entries_ = 0;
};

} // namespace kv
