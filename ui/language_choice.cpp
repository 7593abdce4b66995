#include "ui/language_choice.h"

#include <QSettings>
#include <QString>

namespace kv {

namespace {

constexpr const char* kLanguageKey = "Interface/Language";

} // namespace

Language ChosenLanguage()
{
    const QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    const std::string code = settings.value(QLatin1String(kLanguageKey)).toString().toStdString();
    if (const std::optional<Language> language = LanguageFromCode(code))
        return *language;
    return SystemLanguage();
}

void KeepLanguage(Language language)
{
    QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    settings.setValue(QLatin1String(kLanguageKey), QString::fromLatin1(LanguageCode(language)));
}

} // namespace kv
