#include "windows_fixture.h"

#include "presentation/language.h"
#include "ui/KV_NewUnit.h"
#include "ui/application.h"
#include "ui/language_choice.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <set>

namespace kv::test {
namespace {

constexpr const char* kLanguageKey = "Interface/Language";

QSettings KeptSettings()
{
    return QSettings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
}

QAction* Item(const char* name)
{
    auto* action = MainForm->MainMenu->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// The letter after the single '&' of a caption, lower-cased; nothing for none.
QChar Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The settings keep the language between starts, away from the other tests.
class LanguageKept : public ::testing::Test {
protected:
    void TearDown() override
    {
        DestroyForms();
        InstallLanguage(Language::English);
        KeptSettings().remove(QLatin1String(kLanguageKey));
    }
};

// The suite runs with LANGUAGE=en, so the locale's language is English.
TEST_F(LanguageKept, TheWindowsStartInTheLanguageTheSettingsKeep)
{
    const struct {
        const char* Kept;
        Language Expected;
        const char* FileMenu;
        const char* NewTitle;
    } cases[] = {
        { nullptr, Language::English, "&File", "New project..." },
        { "ru", Language::Russian, "&Файл", "Новый проект" },
        { "en", Language::English, "&File", "New project..." },
        // A value no version wrote is passed over for the locale's language.
        { "de", Language::English, "&File", "New project..." },
    };
    for (const auto& c : cases) {
        const std::string name = c.Kept ? c.Kept : "nothing";
        if (c.Kept)
            KeptSettings().setValue(QLatin1String(kLanguageKey), QString::fromLatin1(c.Kept));
        else
            KeptSettings().remove(QLatin1String(kLanguageKey));
        EXPECT_EQ(InstallStartLanguage(), c.Expected) << name;
        EXPECT_EQ(InstalledLanguage(), c.Expected) << name;
        CreateForms();
        EXPECT_EQ(MainForm->MainMenu->actions().front()->text(), QString::fromUtf8(c.FileMenu)) << name;
        EXPECT_EQ(NewForm->windowTitle(), QString::fromUtf8(c.NewTitle)) << name;
        DestroyForms();
    }
}

TEST_F(LanguageKept, KeepLanguageIsReadBackAtTheNextStart)
{
    KeepLanguage(Language::Russian);
    EXPECT_EQ(ChosenLanguage(), Language::Russian);
    EXPECT_EQ(InstallStartLanguage(), Language::Russian);
    KeepLanguage(Language::English);
    EXPECT_EQ(InstallStartLanguage(), Language::English);
    EXPECT_EQ(KeptSettings().value(QLatin1String(kLanguageKey)).toString(), QStringLiteral("en"));
}

// Each language is named in its own words whatever the language shown, and the note says in the
// language shown when the choice takes effect.
TEST_F(LanguageKept, TheDialogNamesEachLanguageInItsOwnWords)
{
    const struct {
        Language Shown;
        const char* Title;
        const char* Note;
    } cases[] = {
        { Language::English, "Language", "The language changes when Korvane starts again." },
        { Language::Russian, "Язык", "Язык сменится при следующем запуске Korvane." },
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(InstallLanguage(c.Shown));
        const TLanguageForm dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.Title));
        EXPECT_EQ(dialog.NoteLabel->text(), QString::fromUtf8(c.Note));
        EXPECT_EQ(dialog.EnglishRadio->text(), QStringLiteral("English"));
        EXPECT_EQ(dialog.RussianRadio->text(), QStringLiteral("Русский"));
    }
}

// A click on the round box itself: the button stretches past its caption, where a click misses it.
void Choose(QRadioButton* radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

class LanguageMenu : public WindowsTest {
protected:
    void TearDown() override
    {
        WindowsTest::TearDown();
        KeptSettings().remove(QLatin1String(kLanguageKey));
    }
};

// OK keeps the choice for the next start; the windows open now stay in the language they were
// made in. Cancel keeps what was kept.
TEST_F(LanguageMenu, OkKeepsTheChoiceForTheNextStartAndCancelKeepsNothing)
{
    bool asked = false;
    WhenModalShown<TLanguageForm>([&](TLanguageForm* dialog) {
        asked = true;
        EXPECT_TRUE(dialog->EnglishRadio->isChecked());
        Choose(dialog->RussianRadio);
        QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
    });
    Item("LanguageItem")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ChosenLanguage(), Language::Russian);
    EXPECT_EQ(InstalledLanguage(), Language::English);
    EXPECT_EQ(MainForm->MainMenu->actions().front()->text(), QStringLiteral("&File"));

    asked = false;
    WhenModalShown<TLanguageForm>([&](TLanguageForm* dialog) {
        asked = true;
        EXPECT_TRUE(dialog->RussianRadio->isChecked());
        Choose(dialog->EnglishRadio);
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    Item("LanguageItem")->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ChosenLanguage(), Language::Russian);
}

// No two commands share a shortcut, and in either language no two titles of the menu bar, nor two
// items of one menu, share the letter Alt picks them by.
TEST_F(LanguageKept, ShortcutsAndMenuLettersAreDistinctInBothLanguages)
{
    for (const Language language : { Language::English, Language::Russian }) {
        ASSERT_TRUE(InstallLanguage(language));
        CreateForms();
        const std::string name = LanguageCode(language);
        std::set<QString> shortcuts;
        std::set<QChar> titles;
        for (QAction* title : MainForm->MainMenu->actions()) {
            EXPECT_TRUE(titles.insert(Mnemonic(title->text())).second) << name << ": " << title->text().toStdString();
            std::set<QChar> letters;
            for (QAction* item : title->menu()->actions()) {
                if (item->isSeparator())
                    continue;
                EXPECT_TRUE(letters.insert(Mnemonic(item->text())).second)
                    << name << ": " << item->text().toStdString();
                if (!item->shortcut().isEmpty()) {
                    EXPECT_TRUE(shortcuts.insert(item->shortcut().toString()).second)
                        << item->shortcut().toString().toStdString();
                }
            }
        }
        DestroyForms();
    }
}

} // namespace
} // namespace kv::test
