// The question banks' own PNG encoder: the pixels come back as they were drawn.
#include "cli/bank_png.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

namespace kv {
namespace {

QImage Decoded(const std::string& png)
{
    QImage image;
    EXPECT_TRUE(image.loadFromData(QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())), "PNG"));
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(BankPng, EveryPaletteSizeAndRowWidthDecodesToThePicture)
{
    // The palette's bit depth changes at 2, 4, 16 and 256 colours, and a row's last byte is
    // partly filled unless its width is a multiple of the pixels a byte holds.
    for (const int colours : { 1, 2, 3, 4, 5, 16, 17, 256, 257, 1000 }) {
        for (const int width : { 1, 3, 7, 9, 475 }) {
            SCOPED_TRACE(std::to_string(colours) + " colours, " + std::to_string(width) + " wide");
            QImage picture(width, 5, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < width; ++x) {
                    const int k = (x * 7 + y * 3) % colours;
                    picture.setPixel(x, y, qRgb(k % 256, (k * 37) % 256, k / 256 * 60));
                }
            const std::string png = BankPng(picture);
            ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
            EXPECT_EQ(Decoded(png), picture);
            EXPECT_EQ(BankPng(picture), png) << "the same picture, the same bytes";
        }
    }
    EXPECT_EQ(BankPng(QImage()), "");
}

} // namespace
} // namespace kv
