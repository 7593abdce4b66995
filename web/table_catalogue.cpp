/*
 * Looks up translations by context and English source in a sorted table that it neither copies nor
 * owns, so the table must outlive the catalogue. Plain texts come back as pointers into the table,
 * while counted texts are built as new strings. Both paths share one binary search, and a missing
 * or empty translation comes back as no result.
 */
#include "web/table_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>

namespace kv {

int RussianForm(long count)
{
    // Negating in unsigned arithmetic keeps the lowest long from overflowing.
    const unsigned long n = count < 0 ? 0UL - static_cast<unsigned long>(count) : static_cast<unsigned long>(count);
    if (n % 10 == 1 && n % 100 != 11)
        return 0;
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return 1;
    return 2;
}

TableCatalogue::TableCatalogue(const CatalogueEntry* entries, std::size_t count)
    : entries_(entries)
    , count_(count)
{
}

const CatalogueEntry* TableCatalogue::Lookup(const char* context, const char* source) const
{
    // This order must match the table's sort, or the binary search misses entries.
    const auto before = [](const CatalogueEntry& entry, const std::pair<const char*, const char*>& key) {
        const int order = std::strcmp(entry.Context, key.first);
        return order < 0 || (order == 0 && std::strcmp(entry.Source, key.second) < 0);
    };
    const std::pair<const char*, const char*> key { context, source };
    const CatalogueEntry* end = entries_ + count_;
    const CatalogueEntry* found = std::lower_bound(entries_, end, key, before);
    // lower_bound gives only the first entry not before the key, so equality still needs checking.
    if (found == end || std::strcmp(found->Context, context) != 0 || std::strcmp(found->Source, source) != 0)
        return nullptr;
    return found;
}

const char* TableCatalogue::Find(const char* context, const char* source) const
{
    const CatalogueEntry* entry = Lookup(context, source);
    return entry && *entry->Form[0] ? entry->Form[0] : nullptr;
}

std::optional<std::string> TableCatalogue::FindCount(const char* context, const char* source, long count) const
{
    const CatalogueEntry* entry = Lookup(context, source);
    if (!entry)
        return std::nullopt;
    // The cap keeps the index within the entry's forms: count 5 picks form 2, but with Forms 1 it
    // becomes 0. Forms must be at least 1.
    const std::string_view form = entry->Form[std::min(RussianForm(count), entry->Forms - 1)];
    if (form.empty())
        return std::nullopt;
    // A 64-bit long needs at most 20 characters, sign included.
    char digits[24];
    const std::string_view number(
        digits, std::size_t(std::to_chars(digits, digits + sizeof digits, count).ptr - digits));
    std::string text;
    text.reserve(form.size() + number.size());
    for (std::size_t k = 0; k < form.size(); ++k) {
        if (form[k] == '%' && k + 1 < form.size() && form[k + 1] == 'n') {
            text += number;
            // Skips the n; a % without one is copied as it stands.
            ++k;
        } else {
            text += form[k];
        }
    }
    return text;
}

} // namespace kv
