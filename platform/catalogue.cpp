#include "platform/catalogue.h"

#include <atomic>
#include <charconv>

namespace kv {

namespace {

std::atomic<const Catalogue*> InUse { nullptr };

std::string Number(long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

} // namespace

void UseCatalogue(const Catalogue* catalogue)
{
    InUse.store(catalogue, std::memory_order_release);
}

const Catalogue* CatalogueInUse()
{
    return InUse.load(std::memory_order_acquire);
}

std::string_view Tr(const char* context, const char* source)
{
    if (const Catalogue* catalogue = CatalogueInUse())
        if (const char* found = catalogue->Find(context, source))
            return found;
    return source;
}

std::string TrN(const char* context, const char* source, const char*, long count)
{
    if (const Catalogue* catalogue = CatalogueInUse())
        if (std::optional<std::string> found = catalogue->FindCount(context, source, count))
            return std::move(*found);
    return EnglishCount(source, count);
}

std::string EnglishCount(std::string_view source, long count)
{
    const std::size_t bar = source.find('|');
    std::string_view form = source;
    if (bar != std::string_view::npos)
        form = count == 1 ? source.substr(0, bar) : source.substr(bar + 1);
    const std::string number = Number(count);
    std::string text;
    text.reserve(form.size() + number.size());
    for (std::size_t k = 0; k < form.size(); ++k) {
        if (form[k] == '%' && k + 1 < form.size() && form[k + 1] == 'n') {
            text += number;
            ++k;
        } else {
            text += form[k];
        }
    }
    return text;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::size_t size = pattern.size();
    for (std::string_view argument : arguments)
        size += argument.size();
    std::string text;
    text.reserve(size);
    // The text between placeholders is copied a run at a time: a step list formats thousands of
    // sentences.
    std::size_t from = 0;
    for (std::size_t k = pattern.find('%'); k != std::string_view::npos; k = pattern.find('%', k + 1)) {
        if (k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const std::size_t index = std::size_t(pattern[k + 1] - '1');
            if (index < arguments.size()) {
                text.append(pattern, from, k - from);
                text += arguments.begin()[index];
                from = ++k + 1;
            }
        }
    }
    text.append(pattern, from);
    return text;
}

namespace {

bool CyrillicCapital(unsigned char lead, unsigned char next)
{
    return (lead == 0xD0 && next >= 0x90 && next <= 0xAF) || (lead == 0xD0 && next == 0x81);
}

bool Capital(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return false;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 'A' && c <= 'Z')
        return true;
    return at + 1 < text.size() && CyrillicCapital(c, static_cast<unsigned char>(text[at + 1]));
}

} // namespace

std::string AfterColon(std::string_view sentence)
{
    std::string text(sentence);
    if (text.size() < 2 || !CyrillicCapital(static_cast<unsigned char>(text[0]), static_cast<unsigned char>(text[1])))
        return text;
    // An abbreviation keeps its capitals.
    if (Capital(text, 2))
        return text;
    const auto second = static_cast<unsigned char>(text[1]);
    if (second == 0x81) { // Ё, U+0401, to ё, U+0451
        text[0] = char(0xD1);
        text[1] = char(0x91);
    } else if (second <= 0x9F) { // А..П, U+0410..U+041F, to а..п, U+0430..U+043F
        text[1] = char(second + 0x20);
    } else { // Р..Я, U+0420..U+042F, to р..я, U+0440..U+044F
        text[0] = char(0xD1);
        text[1] = char(second - 0x20);
    }
    return text;
}

std::string GroupedNumber(std::uint64_t count)
{
    //: The separator between groups of three digits in a large number, as in 1,839.
    const std::string_view separator = Tr("Numbers", ",");
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (digits.size() - k) % 3 == 0)
            text += separator;
        text += digits[k];
    }
    return text;
}

} // namespace kv
