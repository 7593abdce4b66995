#pragma once

// A picture's pixels as a 24-bit bottom-up Windows BMP, without Qt: the window writes its bitmap
// with it, the page the pixels of its canvas.

#include <cstdint>
#include <string>

namespace kv {

// The 54 bytes before the pixels of a width x height BMP: the file header and the 40-byte
// information header at 96 pixels per inch.
std::string BmpHeader(std::uint32_t width, std::uint32_t height);

// The bytes of each row of pixels: three a pixel, padded to a multiple of four.
constexpr std::uint32_t BmpStride(std::uint32_t width)
{
    return (width * 3 + 3) / 4 * 4;
}

// The whole file; `rgbAt(x, y)` is the colour of the pixel at (x, y), row 0 at the top, as
// 0x00RRGGBB.
template <typename Pixel> std::string BmpBytes(std::uint32_t width, std::uint32_t height, Pixel&& rgbAt)
{
    const std::uint32_t stride = BmpStride(width);
    std::string bytes = BmpHeader(width, height);
    bytes.reserve(bytes.size() + std::size_t(stride) * height);
    for (std::uint32_t row = height; row-- > 0;) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t rgb = rgbAt(x, row);
            bytes.push_back(char(rgb & 0xFFu));
            bytes.push_back(char((rgb >> 8) & 0xFFu));
            bytes.push_back(char((rgb >> 16) & 0xFFu));
        }
        bytes.append(stride - width * 3, '\0');
    }
    return bytes;
}

} // namespace kv
