#include "presentation/bmp_bytes.h"

namespace kv {

namespace {

void PutLE(std::string& bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.push_back(char((value >> (8 * i)) & 0xFFu));
}

} // namespace

std::string BmpHeader(std::uint32_t width, std::uint32_t height)
{
    const std::uint32_t pixelBytes = BmpStride(width) * height;
    constexpr std::uint32_t headers = 14 + 40;
    constexpr std::uint32_t pixelsPerMetre = 3780; // 96 pixels per inch

    std::string bytes;
    bytes += "BM";
    PutLE(bytes, headers + pixelBytes, 4);
    PutLE(bytes, 0, 4); // reserved
    PutLE(bytes, headers, 4);
    PutLE(bytes, 40, 4);
    PutLE(bytes, width, 4);
    PutLE(bytes, height, 4); // positive: rows bottom first
    PutLE(bytes, 1, 2); // planes
    PutLE(bytes, 24, 2); // bits per pixel
    PutLE(bytes, 0, 4); // no compression
    PutLE(bytes, pixelBytes, 4);
    PutLE(bytes, pixelsPerMetre, 4);
    PutLE(bytes, pixelsPerMetre, 4);
    PutLE(bytes, 0, 4); // colours used
    PutLE(bytes, 0, 4); // important colours
    return bytes;
}

} // namespace kv
