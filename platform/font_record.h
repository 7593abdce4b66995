#pragma once

#include "platform/colour.h"

#include <cstdint>
#include <string>

namespace kv {

enum FontStyle : std::uint8_t {
    fsBold = 1,
    fsItalic = 2,
    fsUnderline = 4,
    fsStrikeOut = 8,
};

constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t RUSSIAN_CHARSET = 204;
constexpr int kPixelsPerInch = 96;

// A font setting. Size (points) and Height (pixels) describe the same size at 96 pixels per
// inch; the setters keep them in step.
struct FontRecord {
    std::string Name;
    int Size = 0;
    int Height = 0;
    TColor Color = clBlack;
    std::uint8_t Charset = DEFAULT_CHARSET;
    std::uint8_t Style = 0;

    // Rounds halves away from zero, as the toolkit's MulDiv does.
    static int MulDiv(int number, int numerator, int denominator)
    {
        const long long product = static_cast<long long>(number) * numerator;
        const long long half = denominator / 2;
        return static_cast<int>(product >= 0 ? (product + half) / denominator : -((-product + half) / denominator));
    }
    void SetSize(int points)
    {
        Size = points;
        Height = MulDiv(points, kPixelsPerInch, 72);
    }
    void SetHeight(int pixels)
    {
        Height = pixels;
        Size = MulDiv(pixels, 72, kPixelsPerInch);
    }
    bool operator==(const FontRecord&) const = default;
};

} // namespace kv
