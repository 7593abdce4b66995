#include "windows_fixture.h"

#include "presentation/language.h"
#include "ui/KV_StepsUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

namespace kv::test {
namespace {

// The Steps window in each language: where it opens, and its Alt keys on either keyboard layout.
// Presses Alt and `key`, which may be a Russian letter's (QTest::keyClick takes Latin ones only).
void AltClick(QWidget* window, Qt::Key key)
{
    const QString text = QString(QChar(char16_t(key))).toLower();
    QTest::sendKeyEvent(QTest::Press, window, key, text, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window, key, text, Qt::AltModifier);
}

class StepsWindowKeys : public WindowsTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        ASSERT_TRUE(InstallLanguage(GetParam()));
    }

    void TearDown() override
    {
        WindowsTest::TearDown();
        InstallLanguage(Language::English);
    }
};

// The Steps window opens wholly on its parent's screen wherever it was before, however large the
// screen, shrinking to it when it is the smaller.
TEST_P(StepsWindowKeys, TheWindowOpensWhollyOnTheScreen)
{
    OpenProject()->NewProject("Untitled", 1, Fixture("prim_seven.txt"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    StepsForm->close();
    StepsForm->move(-5000, 4000);
    ShowSteps();
    ASSERT_TRUE(StepsForm->isVisible());
    const QRect screen = MainForm->screen()->availableGeometry();
    const QRect placed = StepsForm->frameGeometry();
    if (StepsForm->minimumWidth() <= screen.width() && StepsForm->minimumHeight() <= screen.height())
        EXPECT_TRUE(screen.contains(placed)) << "the window at " << placed.x() << ", " << placed.y() << ", "
                                             << placed.width() << " x " << placed.height();
    else
        EXPECT_TRUE(screen.contains(placed.topLeft()));
}

// Alt with the key of a mode's or the move box's letter on the other layout does what the
// mnemonic does: Alt+Ц as Alt+W in English, Alt+G as Alt+П in Russian.
TEST_P(StepsWindowKeys, AltKeysWorkOnEitherLayout)
{
    OpenProject()->NewProject("Untitled", 1, Fixture("prim_seven.txt"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    const bool russian = GetParam() == Language::Russian;
    // The keys of the other layout: Ц З Ь are W P M; G F [ are П А Х.
    const Qt::Key practice = russian ? Qt::Key_F : Qt::Key(0x0417);
    const Qt::Key watch = russian ? Qt::Key_G : Qt::Key(0x0426);
    const Qt::Key move = russian ? Qt::Key_BracketLeft : Qt::Key(0x042C);
    AltClick(StepsForm, practice);
    EXPECT_TRUE(StepsForm->PracticeRadio->isChecked());
    AltClick(StepsForm, move);
    EXPECT_TRUE(StepsForm->MoveEdit->hasFocus());
    AltClick(StepsForm, watch);
    EXPECT_TRUE(StepsForm->WatchRadio->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Languages, StepsWindowKeys, testing::Values(Language::English, Language::Russian),
    [](const testing::TestParamInfo<Language>& info) {
        return info.param == Language::Russian ? "Russian" : "English";
    });

} // namespace
} // namespace kv::test
