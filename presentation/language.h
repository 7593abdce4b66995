#pragma once

#include <optional>
#include <string_view>

namespace kv {

// The languages the product speaks. English is the code's own; Russian comes from
// translations/korvane_ru.ts, built into the program.
enum class Language { English, Russian };

// "en" and "ru" (as --lang and the settings spell them); nothing for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

// The language of the user's locale, as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG:
// Russian when the first of the user's languages that the product speaks is Russian, else English.
Language SystemLanguage();

// Makes `language` the one every later text is shown in: the product's catalogue for the teaching
// texts and messages, and the translators of Qt's own texts (the standard dialogs' buttons) for
// the windows. Needs the application object. Returns false when a translation could not be loaded
// (the texts then stay English).
bool InstallLanguage(Language language);
// The language installed last; English before any.
Language InstalledLanguage();

} // namespace kv
