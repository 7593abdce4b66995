#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// The user's language for every text the product shows: the windows, the steps, the verdicts and
// the messages. The texts are written in English in the code, each in a context (a short name of
// the part that shows it), and looked up here; a text without a translation, or any text while no
// catalogue is in use, stays English. The report, the project file, graph files and JSON codes are
// formats and never pass through here.
//
// The translations live in translations/korvane_ru.ts, which lupdate keeps in step with the code:
// it reads every `Tr("context", "text")` and `TrN("context", "text", nullptr, n)` call, and every
// `KV_TR_NOOP("context", "text")` mark of a text that is looked up later.
class Catalogue {
public:
    virtual ~Catalogue() = default;
    // The translation of `source`, or null when the catalogue has none. The text stays valid as long
    // as the catalogue does.
    virtual const char* Find(const char* context, const char* source) const = 0;
    // The translation of a count's `source` in the form `count` takes, `%n` replaced by the count;
    // nothing when the catalogue has none.
    virtual std::optional<std::string> FindCount(const char* context, const char* source, long count) const = 0;
};

// The front end's catalogue, from now on; null returns to English. The catalogue must outlive its
// use. Set once at start-up, before any window or thread asks for a text.
void UseCatalogue(const Catalogue* catalogue);
// The catalogue in use, null for English.
const Catalogue* CatalogueInUse();

// `source` in the user's language; valid as long as the catalogue in use (English: `source` itself).
std::string_view Tr(const char* context, const char* source);
// A count: `source` holds the English singular and plural split by '|' ("%n edge|%n edges"), `%n`
// standing for `count`. A translation holds the forms its language needs (three in Russian) and
// the catalogue picks one. `disambiguation` is always null: it is there for lupdate, which reads
// this call as Qt's own translate(context, source, disambiguation, n).
std::string TrN(const char* context, const char* source, const char* disambiguation, long count);

// Marks a text for lupdate where it is kept (in a table) and looked up later with Tr.
#define KV_TR_NOOP(context, source) source

// `pattern` with %1 ... %9 replaced by the arguments, each by its own number wherever it stands
// (a translation may put them in another order). A '%' not followed by the number of an argument
// stays as it is.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// A sentence set after a colon inside another ("Wrong: ..."), its first letter in lower case where
// the language writes no capital there: a Russian word that begins with a capital followed by a
// small letter. English, numbers, names in Latin letters and abbreviations stay as they are.
std::string AfterColon(std::string_view sentence);

// A count with its thousands grouped as the user's language writes them: "1,839" in English, with a
// no-break space in Russian.
std::string GroupedNumber(std::uint64_t count);

// The English count of a `TrN` source: "%n edge|%n edges" for 1 is "1 edge", for 3 "3 edges".
std::string EnglishCount(std::string_view source, long count);

} // namespace kv
