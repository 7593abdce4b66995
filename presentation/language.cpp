#include "presentation/language.h"

#include "platform/catalogue.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <charconv>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace kv {

namespace {

// The product's translations read through Qt's translator, so the windows' tr() and the teaching
// texts use one catalogue. Texts that are not counts are kept once converted: a step list asks for
// the same sentence thousands of times.
class QtCatalogue final : public Catalogue {
public:
    explicit QtCatalogue(const QTranslator& translator)
        : Translator(translator)
    {
    }

    const char* Find(const char* context, const char* source) const override
    {
        // Keyed by the texts, not their addresses: a text may come from a string that is freed later.
        std::string key = context;
        key += '\x04';
        key += source;
        const std::lock_guard lock(Guard);
        auto kept = Kept.find(key);
        if (kept == Kept.end())
            kept = Kept.emplace(std::move(key), Look(context, source, -1)).first;
        return kept->second ? kept->second->c_str() : nullptr;
    }

    std::optional<std::string> FindCount(const char* context, const char* source, long count) const override
    {
        std::optional<std::string> found = Look(context, source, int(count > 1'000'000'000 ? 1'000'000'000 : count));
        if (!found)
            return found;
        char digits[24];
        const std::string number(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
        std::string text;
        for (std::size_t k = 0; k < found->size(); ++k) {
            if ((*found)[k] == '%' && k + 1 < found->size() && (*found)[k + 1] == 'n') {
                text += number;
                ++k;
            } else {
                text += (*found)[k];
            }
        }
        return text;
    }

private:
    std::optional<std::string> Look(const char* context, const char* source, int count) const
    {
        const QString text = Translator.translate(context, source, nullptr, count);
        if (text.isEmpty())
            return std::nullopt;
        return text.toStdString();
    }

    const QTranslator& Translator;
    mutable std::mutex Guard;
    mutable std::unordered_map<std::string, std::optional<std::string>> Kept;
};

QTranslator& ProductTranslator()
{
    static QTranslator translator;
    return translator;
}

QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

Language Installed = Language::English;

// Numbers, dates and sizes that Qt writes (its own dialogs among them) follow the chosen language:
// the system's locale where it speaks that language, the language's own otherwise.
void FollowLanguage(Language language)
{
    const QLocale::Language wanted = language == Language::Russian ? QLocale::Russian : QLocale::English;
    const QLocale system = QLocale::system();
    if (system.language() == wanted)
        QLocale::setDefault(system);
    else
        QLocale::setDefault(language == Language::Russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace

std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "en")
        return Language::English;
    if (code == "ru")
        return Language::Russian;
    return std::nullopt;
}

const char* LanguageCode(Language language)
{
    return language == Language::Russian ? "ru" : "en";
}

Language SystemLanguage()
{
    for (const QString& name : QLocale::system().uiLanguages()) {
        if (name.startsWith(QLatin1String("ru")))
            return Language::Russian;
        if (name.startsWith(QLatin1String("en")) || name == QLatin1String("C"))
            return Language::English;
    }
    return Language::English;
}

bool InstallLanguage(Language language)
{
    static QtCatalogue catalogue(ProductTranslator());
    UseCatalogue(nullptr);
    // Without an application object (the companion's commands that need none) only the catalogue
    // is used: Qt's translators speak to the windows.
    const bool application = QCoreApplication::instance() != nullptr;
    if (application) {
        QCoreApplication::removeTranslator(&ProductTranslator());
        QCoreApplication::removeTranslator(&QtTranslator());
    }
    Installed = Language::English;
    FollowLanguage(Language::English);
    if (language == Language::English)
        return true;
    if (!ProductTranslator().load(QStringLiteral(":/i18n/korvane_ru.qm")))
        return false;
    if (application) {
        QCoreApplication::installTranslator(&ProductTranslator());
        // Qt's own texts: a missing qtbase catalogue leaves the standard buttons English, nothing worse.
        if (QtTranslator().load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&QtTranslator());
    }
    UseCatalogue(&catalogue);
    Installed = Language::Russian;
    FollowLanguage(Language::Russian);
    return true;
}

Language InstalledLanguage()
{
    return Installed;
}

} // namespace kv
