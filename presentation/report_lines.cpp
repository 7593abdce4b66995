#include "presentation/report_lines.h"

#include "platform/large_buffer.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <ostream>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kv {

ReportLines::ReportLines(std::initializer_list<std::string_view> lines)
{
    ReportBuilder builder;
    for (std::string_view line : lines)
        builder.Line(line);
    *this = builder.Finish();
}

std::string ReportLines::Joined(std::string_view separator) const
{
    std::string text;
    if (empty())
        return text;
    const std::string_view all = Text();
    if (separator == "\n")
        return std::string(all.substr(0, all.size() - 1));
    text.reserve(all.size() + size() * separator.size());
    for (std::size_t row = 0; row < size(); ++row) {
        if (row > 0)
            text += separator;
        text += (*this)[row];
    }
    return text;
}

bool operator==(const ReportLines& a, const ReportLines& b)
{
    return a.size() == b.size() && a.Text() == b.Text();
}

bool operator==(const ReportLines& a, const std::vector<std::string>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t row = 0; row < b.size(); ++row)
        if (a[row] != b[row])
            return false;
    return true;
}

std::ostream& operator<<(std::ostream& out, const ReportLines& lines)
{
    out << lines.size() << " lines:";
    for (std::string_view line : lines)
        out << "\n  \"" << line << '"';
    return out;
}

ReportBuilder::ReportBuilder()
    : data_(std::make_shared<ReportLines::Data>())
{
}

void ReportBuilder::Reserve(std::size_t bytes, std::size_t lines)
{
    data_->text.reserve(data_->text.size() + bytes);
    data_->starts.reserve(data_->starts.size() + lines);
    AdviseLargeBuffer(data_->text.data() + data_->text.size(), data_->text.capacity() - data_->text.size());
}

void ReportBuilder::Line(std::string_view text)
{
    BeginLine();
    data_->text.append(text);
    EndLine();
}

void ReportBuilder::BeginLine()
{
    data_->starts.push_back(static_cast<std::uint32_t>(data_->text.size()));
}

void ReportBuilder::NumberLine(const std::uint8_t* values, int count)
{
    BeginLine();
    std::string& text = data_->text;
    const std::size_t start = text.size();
    // At most three digits and a blank a value, and the line end.
    text.resize(start + 4 * std::size_t(count) + 1);
    char* out = text.data() + start;
    int i = 0;
#ifdef __SSE2__
    // Sixteen single-digit values at a time, each followed by its blank.
    const __m128i nine = _mm_set1_epi8(9);
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i blank = _mm_set1_epi8(' ');
    for (; i + 16 <= count; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(block, nine), nine)) != 0xFFFF)
            break;
        const __m128i digits = _mm_add_epi8(block, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(digits, blank));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi8(digits, blank));
        out += 32;
    }
#endif
    // Eight at a time in one 64-bit word where there are no SIMD registers (the browser edition):
    // each value below 10 becomes its digit in the low byte of a 16-bit lane, a blank in the high.
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    for (; std::endian::native == std::endian::little && i + 8 <= count; i += 8) {
        std::uint64_t block;
        std::memcpy(&block, values + i, 8);
        // A byte from 10 up reaches 0x80 with 0x76 added; one from 0x80 up has its high bit already.
        if (((block | (block + 0x7676767676767676)) & kHigh) != 0)
            break;
        for (std::uint64_t lanes : { block & 0xFFFFFFFF, block >> 32 }) {
            lanes = (lanes | (lanes << 16)) & 0x0000FFFF0000FFFF;
            lanes = (lanes | (lanes << 8)) & 0x00FF00FF00FF00FF;
            lanes += 0x2030203020302030;
            std::memcpy(out, &lanes, 8);
            out += 8;
        }
    }
    for (; i < count; ++i) {
        // Nearly every value is a 0 or a 1 of a support or a cell of a small weight.
        const unsigned value = values[i];
        if (value < 10)
            *out++ = static_cast<char>('0' + value);
        else
            out = std::to_chars(out, out + 3, value).ptr;
        *out++ = ' ';
    }
    *out++ = '\n';
    text.resize(std::size_t(out - text.data()));
}

void ReportBuilder::EndLine()
{
    data_->text.push_back('\n');
}

ReportLines ReportBuilder::Finish()
{
    ReportLines lines;
    lines.data_ = std::move(data_);
    data_ = std::make_shared<ReportLines::Data>();
    return lines;
}

} // namespace kv
