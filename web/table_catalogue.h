#pragma once

#include "platform/catalogue.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kv {

// One translated text, as tools/web-catalogue writes it from translations/korvane_ru.ts: the
// translation, or for a count its forms (three in Russian).
struct CatalogueEntry {
    const char* Context;
    const char* Source;
    const char* Form[3];
    int Forms;
};

// The catalogue the build writes, sorted by context, then by source, byte by byte; the entry after
// the last is no text.
extern const CatalogueEntry kCatalogueEntries[];
extern const std::size_t kCatalogueEntryCount;

// Which of the three Russian forms a count takes: 1, 21, 101 the first ("%n ребро"), 2..4, 22..24
// the second ("%n ребра"), every other count, 11..14 among them, the third ("%n рёбер").
int RussianForm(long count);

// The browser edition's catalogue: Qt-free, a binary search in a sorted table, each count's form
// chosen by the Russian rule, as the desktop's Qt translator chooses it.
class TableCatalogue final : public Catalogue {
public:
    TableCatalogue(const CatalogueEntry* entries, std::size_t count);

    const char* Find(const char* context, const char* source) const override;
    std::optional<std::string> FindCount(const char* context, const char* source, long count) const override;

private:
    const CatalogueEntry* Lookup(const char* context, const char* source) const;

    const CatalogueEntry* entries_;
    std::size_t count_;
};

} // namespace kv
