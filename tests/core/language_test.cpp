#include "platform/catalogue.h"
#include "presentation/language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace kv {
namespace {

// The program's own catalogue, built from translations/korvane_ru.ts into the core.
TEST(Language, RussianComesFromTheBuiltInCatalogueAndEnglishIsTheCodesOwn)
{
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    EXPECT_EQ(InstalledLanguage(), Language::Russian);
    EXPECT_EQ(Tr("ReportView", "Select All"), "Выделить всё");
    // A window's tr() reads the same catalogue.
    EXPECT_EQ(QCoreApplication::translate("ReportView", "Select All").toStdString(), "Выделить всё");
    // Qt's own texts speak Russian too.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Cancel");
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(Tr("ReportView", "Select All"), "Select All");
    EXPECT_EQ(QCoreApplication::translate("ReportView", "Select All").toStdString(), "Select All");
    EXPECT_EQ(CatalogueInUse(), nullptr);
}

TEST(Language, CodesAreTheTwoTheProductSpeaks)
{
    EXPECT_EQ(LanguageFromCode("ru"), Language::Russian);
    EXPECT_EQ(LanguageFromCode("en"), Language::English);
    EXPECT_EQ(LanguageFromCode("de"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
    EXPECT_STREQ(LanguageCode(Language::Russian), "ru");
}

} // namespace
} // namespace kv
