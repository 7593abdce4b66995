/*
 * Builds a palette PNG by hand. One pass over the pixels gives each an index into a colour table
 * filled in order of first appearance; a second packs those indices into rows, which zlib
 * compresses before the chunks are appended in the order PNG requires. The table must be complete
 * before packing starts, because its size fixes the bit depth. A 257th colour abandons this work
 * and hands the whole picture to Qt. An empty string reports a null picture or a failed encoding.
 */
#include "cli/bank_png.h"

#include <QBuffer>
#include <QByteArray>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

namespace {

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data)
{
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The length counts the data alone but the checksum covers type and data, so the start is
    // taken after the length is written.
    const std::size_t start = png.size();
    png.append(type);
    png.append(data);
    // Taken only after both appends, since growing the string may move its bytes.
    const auto* bytes = reinterpret_cast<const Bytef*>(png.data() + start);
    AppendBigEndian(png, static_cast<std::uint32_t>(::crc32(0, bytes, static_cast<uInt>(png.size() - start))));
}

// Qt's own encoder, for a picture a palette cannot hold.
std::string QtPng(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Qt's quality 80 is zlib's level 1.
    if (!picture.save(&buffer, "PNG", 80))
        return {};
    return png.toStdString();
}

} // namespace

std::string BankPng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // One 32-bit value a pixel lets the rows be read as QRgb and colours be compared whole.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    std::vector<QRgb> colours;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* out = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        // Runs of one colour are the rule, so the table is searched only where the colour changes.
        QRgb last = 0;
        std::size_t index = 0;
        // Forces a search at the first pixel of each row, where last holds no real colour yet.
        bool known = false;
        for (int x = 0; x < width; ++x) {
            if (!known || row[x] != last) {
                last = row[x];
                known = true;
                index = 0;
                while (index < colours.size() && colours[index] != last)
                    ++index;
                if (index == colours.size()) {
                    // Indices are stored in one byte, so 0 to 255 is the full range.
                    if (colours.size() == 256)
                        return QtPng(image);
                    colours.push_back(last);
                }
            }
            out[x] = static_cast<std::uint8_t>(index);
        }
    }
    // Three colours take 2 bits, so four pixels share a byte; 17 colours take 8.
    const int depth = colours.size() <= 2 ? 1 : colours.size() <= 4 ? 2 : colours.size() <= 16 ? 4 : 8;
    const int perByte = 8 / depth;
    // Rounded up to whole bytes: 10 pixels at 2 bits need (10 + 3) / 4 = 3.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) + perByte - 1) / perByte;
    // Each row: filter type 0 (none), then the indices packed from the high bits down.
    std::string rows((rowBytes + 1) * static_cast<std::size_t>(height), '\0');
    for (int y = 0; y < height; ++y) {
        // The extra 1 steps over the row's filter byte, which stays zero.
        auto* out = reinterpret_cast<std::uint8_t*>(rows.data()) + static_cast<std::size_t>(y) * (rowBytes + 1) + 1;
        const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        unsigned bits = 0;
        int filled = 0;
        for (int x = 0; x < width; ++x) {
            bits = (bits << depth) | in[x];
            filled += depth;
            if (filled == 8) {
                *out++ = static_cast<std::uint8_t>(bits);
                bits = 0;
                filled = 0;
            }
        }
        // A part-filled last byte is moved to the high bits: two 2-bit pixels fill 4 bits and
        // shift left by 4.
        if (filled > 0)
            *out = static_cast<std::uint8_t>(bits << (8 - filled));
    }
    // Goes in as the buffer's capacity and comes back as the length used, hence the resize below.
    uLongf packedSize = ::compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    if (::compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
            static_cast<uLong>(rows.size()), Z_BEST_SPEED)
        != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string png("\x89PNG\r\n\x1A\n", 8);
    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width));
    AppendBigEndian(header, static_cast<std::uint32_t>(height));
    // The bit depth, colour type 3 (palette), deflate, no filter method beyond the standard, no
    // interlace.
    header += static_cast<char>(depth);
    // The explicit length keeps the zero bytes, which would otherwise end the literal.
    header += std::string("\x03\x00\x00\x00", 4);
    AppendChunk(png, "IHDR", header);
    std::string palette;
    // Table order must be kept, as pixels refer to colours by position.
    for (const QRgb colour : colours) {
        palette += static_cast<char>(qRed(colour));
        palette += static_cast<char>(qGreen(colour));
        palette += static_cast<char>(qBlue(colour));
    }
    AppendChunk(png, "PLTE", palette);
    // The resolution the picture declares, as Qt writes it.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        std::string physical;
        AppendBigEndian(physical, static_cast<std::uint32_t>(image.dotsPerMeterX()));
        AppendBigEndian(physical, static_cast<std::uint32_t>(image.dotsPerMeterY()));
        // Unit 1 means pixels per metre.
        physical += '\x01';
        AppendChunk(png, "pHYs", physical);
    }
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", {});
    return png;
}

} // namespace kv
