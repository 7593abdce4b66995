#include "presentation/qt_conversion.h"

#include <QFontInfo>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

TEST(QtConversion, PlainColoursKeepLowByteRed)
{
    struct Case {
        TColor value;
        QColor colour;
    };
    const Case cases[] = {
        { clNavy, QColor(0, 0, 128) },
        { clRed, QColor(255, 0, 0) },
        { clYellow, QColor(255, 255, 0) },
        { clWhite, QColor(255, 255, 255) },
        { RGB(1, 2, 3), QColor(1, 2, 3) },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQColor(c.value), c.colour) << std::hex << c.value;
        EXPECT_EQ(FromQColor(c.colour), c.value) << std::hex << c.value;
    }
}

TEST(QtConversion, SystemColoursComeFromThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    struct Case {
        TColor value;
        QColor colour;
    };
    const Case cases[] = {
        { clBtnFace, palette.color(QPalette::Active, QPalette::Button) },
        { clWindow, palette.color(QPalette::Active, QPalette::Base) },
        { clWindowText, palette.color(QPalette::Active, QPalette::Text) },
        { clBtnText, palette.color(QPalette::Active, QPalette::ButtonText) },
        { 0x8000000D, palette.color(QPalette::Active, QPalette::Highlight) },
        { 0x800000FF, palette.color(QPalette::Active, QPalette::Base) }, // no such index
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToQColor(c.value), c.colour) << std::hex << c.value;
    EXPECT_EQ(ToQColor(clNone, QPalette::Window), palette.color(QPalette::Active, QPalette::Window));
    EXPECT_EQ(ToQColor(clDefault, QPalette::Text), palette.color(QPalette::Active, QPalette::Text));
}

TEST(QtConversion, ClassicFacesUseTheirMetricTwinsAtThePixelHeight)
{
    struct Case {
        const char* face;
        const char* family;
    };
    for (const Case& c : { Case { "Courier New", "Liberation Mono" }, Case { "Arial", "Liberation Sans" },
             Case { "MS Sans Serif", "Liberation Sans" } }) {
        FontRecord record;
        record.Name = c.face;
        record.SetHeight(15);
        const QFont font = ToQFont(record);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), c.family) << c.face;
        EXPECT_EQ(font.pixelSize(), 15);
        EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    }
}

TEST(QtConversion, FontStyleAndSizeGoBothWays)
{
    FontRecord record;
    record.Name = "Courier New";
    record.Height = 0;
    record.Size = 12; // as a size alone, in points at 96 pixels per inch
    record.Style = fsBold | fsUnderline;
    record.Charset = RUSSIAN_CHARSET;
    const QFont font = ToQFont(record);
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
    EXPECT_TRUE(font.underline());
    EXPECT_FALSE(font.strikeOut());

    const FontRecord back = FromQFont(font, clAqua, record);
    EXPECT_EQ(back.Name, "Courier New");
    EXPECT_EQ(back.Height, 16);
    EXPECT_EQ(back.Size, 12);
    EXPECT_EQ(back.Color, clAqua);
    EXPECT_EQ(back.Style, fsBold | fsUnderline);
    EXPECT_EQ(back.Charset, RUSSIAN_CHARSET);
}

TEST(QtConversion, AnyHeightAProjectFileLeavesGivesAPositivePixelSize)
{
    // A project file stores the size in points as any 32-bit number; the pixel height derived
    // from it may wrap to any int, the lowest included.
    struct Case {
        int height;
        int pixels;
    };
    for (const Case& c : { Case { std::numeric_limits<int>::min(), std::numeric_limits<int>::max() }, Case { -16, 16 },
             Case { std::numeric_limits<int>::max(), std::numeric_limits<int>::max() } }) {
        FontRecord record;
        record.Name = "Courier New";
        record.Height = c.height;
        record.Size = 12;
        EXPECT_EQ(ToQFont(record).pixelSize(), c.pixels) << c.height;
    }
}

} // namespace
} // namespace kv
