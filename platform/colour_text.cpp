#include "platform/colour_text.h"

#include "platform/errors.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace kv {

namespace {

struct ColorName {
    std::string_view Name;
    TColor Value;
};

// In lookup order; no two entries share a value.
constexpr std::array<ColorName, 49> kColorNames { {
    { "clBlack", 0x00000000 },
    { "clMaroon", 0x00000080 },
    { "clGreen", 0x00008000 },
    { "clOlive", 0x00008080 },
    { "clNavy", 0x00800000 },
    { "clPurple", 0x00800080 },
    { "clTeal", 0x00808000 },
    { "clGray", 0x00808080 },
    { "clSilver", 0x00C0C0C0 },
    { "clRed", 0x000000FF },
    { "clLime", 0x0000FF00 },
    { "clYellow", 0x0000FFFF },
    { "clBlue", 0x00FF0000 },
    { "clFuchsia", 0x00FF00FF },
    { "clAqua", 0x00FFFF00 },
    { "clWhite", 0x00FFFFFF },
    { "clMoneyGreen", 0x00C0DCC0 },
    { "clSkyBlue", 0x00F0CAA6 },
    { "clCream", 0x00F0FBFF },
    { "clMedGray", 0x00A4A0A0 },
    { "clActiveBorder", 0x8000000A },
    { "clActiveCaption", 0x80000002 },
    { "clAppWorkSpace", 0x8000000C },
    { "clBackground", 0x80000001 },
    { "clBtnFace", 0x8000000F },
    { "clBtnHighlight", 0x80000014 },
    { "clBtnShadow", 0x80000010 },
    { "clBtnText", 0x80000012 },
    { "clCaptionText", 0x80000009 },
    { "clDefault", 0x20000000 },
    { "clGradientActiveCaption", 0x8000001B },
    { "clGradientInactiveCaption", 0x8000001C },
    { "clGrayText", 0x80000011 },
    { "clHighlight", 0x8000000D },
    { "clHighlightText", 0x8000000E },
    { "clInactiveBorder", 0x8000000B },
    { "clInactiveCaption", 0x80000003 },
    { "clInactiveCaptionText", 0x80000013 },
    { "clInfoBk", 0x80000018 },
    { "clInfoText", 0x80000017 },
    { "clMenu", 0x80000004 },
    { "clMenuText", 0x80000007 },
    { "clNone", 0x1FFFFFFF },
    { "clScrollBar", 0x80000000 },
    { "cl3DDkShadow", 0x80000015 },
    { "cl3DLight", 0x80000016 },
    { "clWindow", 0x80000005 },
    { "clWindowFrame", 0x80000006 },
    { "clWindowText", 0x80000008 },
} };

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The integer forms the toolkit's string-to-integer conversion accepts. Decimal values keep to
// the signed 32-bit range; hexadecimal ones run to FFFFFFFF. A minus negates modulo 2^32.
bool ParseColorInteger(std::string_view text, TColor& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < text.size() && text[i] == '$') {
        hex = true;
        ++i;
    } else if (i < text.size() && LowerAscii(text[i]) == 'x') {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && LowerAscii(text[i + 1]) == 'x') {
        hex = true;
        i += 2;
    }
    if (i == text.size())
        return false;
    unsigned long long magnitude = 0;
    const unsigned long long limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < text.size(); ++i) {
        const int digit = hex ? HexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + unsigned(digit);
        if (magnitude > limit)
            return false;
    }
    const auto bits = static_cast<TColor>(magnitude);
    value = negative ? TColor(0u - bits) : bits;
    return true;
}

} // namespace

std::string ColorToString(TColor color)
{
    for (const ColorName& entry : kColorNames)
        if (entry.Value == color)
            return std::string(entry.Name);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "$%08X", unsigned(color));
    return buffer;
}

TColor StringToColor(const std::string& text)
{
    for (const ColorName& entry : kColorNames)
        if (EqualsIgnoringAsciiCase(text, entry.Name))
            return entry.Value;
    TColor value = 0;
    if (!ParseColorInteger(text, value))
        ThrowNotAnInteger(text);
    return value;
}

} // namespace kv
