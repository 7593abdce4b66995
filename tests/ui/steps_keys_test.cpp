#include "windows_fixture.h"

#include "presentation/language.h"
#include "tutor/practice_move.h"
#include "tutor/practice_session.h"
#include "ui/KV_StepsUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

namespace kv::test {
namespace {

// The Steps window from the keyboard, in each language the window speaks.
class StepsKeys : public WindowsTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        ASSERT_TRUE(InstallLanguage(GetParam()));
    }

    void TearDown() override
    {
        DestroySteps();
        WindowsTest::TearDown();
        InstallLanguage(Language::English);
    }

    static void Open(int task, const char* fixture)
    {
        OpenProject()->NewProject("Untitled", std::uint8_t(task), Fixture(fixture));
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(StepsForm));
    }

    static const PracticeSession& Session() { return *StepsForm->Practice(); }

    // Alt and the letter the control's text underlines, as the window's language writes it.
    static void Alt(const QString& text)
    {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << text.toStdString();
        const QChar letter = text.at(at + 1);
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : StepsForm;
        // A letter of any alphabet: its key code is its capital's code point.
        const auto key = Qt::Key(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, target, key, QString(letter), Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget() ? QApplication::focusWidget() : StepsForm, key,
            QString(letter), Qt::AltModifier);
    }
    static void AltW() { Alt(StepsForm->WatchRadio->text()); }
    static void AltP() { Alt(StepsForm->PracticeRadio->text()); }
    static void AltM() { Alt(StepsForm->MoveLabel->text()); }
};

// Space on a move button makes the move and leaves the focus on a move of the next step, never on
// Show or Undo, where the next Space would take a step for the student.
TEST_P(StepsKeys, AMoveButtonPressedWithSpaceKeepsTheFocusOnTheMoves)
{
    const struct {
        int Task;
        const char* Fixture;
    } cases[] = { { 4, "prim_seven.txt" }, { 2, "prim_seven.txt" } };
    for (const auto& c : cases) {
        SCOPED_TRACE("task " + std::to_string(c.Task));
        Open(c.Task, c.Fixture);
        AltP();
        ASSERT_TRUE(StepsForm->Practising());
        StepsForm->YesButton->setFocus();
        int moves = 0;
        for (; !Session().Finished() && moves < 200; ++moves) {
            const PracticeMove answer = Session().Answer();
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused == StepsForm->YesButton || focused == StepsForm->NoButton)
                << "move " << moves << ": " << (focused ? focused->objectName().toStdString() : "none");
            // Tab and Backtab between the two buttons of a decision, then Space.
            QPushButton* wanted = answer.What == PracticeMove::Kind::Decision && answer.Yes ? StepsForm->YesButton
                : answer.What == PracticeMove::Kind::Decision                               ? StepsForm->NoButton
                                                                                            : nullptr;
            ASSERT_NE(wanted, nullptr);
            wanted->setFocus(Qt::TabFocusReason);
            const std::size_t shown = Session().ShownSteps();
            QTest::keyClick(wanted, Qt::Key_Space);
            ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
            EXPECT_TRUE(StepsForm->StandingVerdict()->IsCorrect());
            EXPECT_GT(Session().ShownSteps(), shown);
            EXPECT_NE(QApplication::focusWidget(), StepsForm->ShowButton);
            EXPECT_NE(QApplication::focusWidget(), StepsForm->UndoButton);
        }
        ASSERT_TRUE(Session().Finished());
        EXPECT_EQ(Session().Score().Shown, 0) << "no step was shown by a second Space";
        // With no move left, the move box has the focus.
        EXPECT_EQ(QApplication::focusWidget(), StepsForm->MoveEdit);
        DestroySteps();
    }
}

// Tab leaves the state table, the arrows stay inside it; after Alt+W the keys walk the steps at
// once, though the mode button has the focus.
TEST_P(StepsKeys, TabLeavesTheStateTableAndTheWalkKeysWorkAfterAltW)
{
    Open(1, "prim_seven.txt");
    AltW();
    ASSERT_FALSE(StepsForm->Practising());
    EXPECT_EQ(QApplication::focusWidget(), StepsForm->WatchRadio);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(StepsForm->Current(), 1u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    EXPECT_EQ(StepsForm->Current(), StepsForm->Steps().steps.size() - 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(StepsForm->Current(), StepsForm->Steps().steps.size() - 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    EXPECT_EQ(StepsForm->Current(), 0u);
    EXPECT_FALSE(StepsForm->Practising()) << "the walk keys change no mode";

    AltP();
    ASSERT_TRUE(StepsForm->Practising());
    AltW();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(StepsForm->Current(), 1u) << "after Alt+P and Alt+W too";

    StepsForm->StateTable->setFocus(Qt::TabFocusReason);
    ASSERT_GT(StepsForm->StateTable->rowCount(), 1);
    StepsForm->StateTable->setCurrentCell(0, 0);
    QTest::keyClick(StepsForm->StateTable, Qt::Key_Down);
    EXPECT_EQ(StepsForm->StateTable->currentRow(), 1);
    EXPECT_EQ(QApplication::focusWidget(), StepsForm->StateTable);
    QTest::keyClick(StepsForm->StateTable, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), StepsForm->StepList);
    QTest::keyClick(StepsForm->StepList, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), StepsForm->StateTable);
    QTest::keyClick(StepsForm->StateTable, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), StepsForm->OutlineList);
}

// A wrong or unreadable move stays in the box selected, so what is typed next replaces it; a new
// project, a Run and a change of mode empty the box.
TEST_P(StepsKeys, TheMoveBoxSelectsAMoveThatDidNotTakeItsStepAndEmptiesOnNewSteps)
{
    Open(1, "prim_seven.txt");
    AltP();
    AltM();
    ASSERT_EQ(QApplication::focusWidget(), StepsForm->MoveEdit);
    const struct {
        const char* Typed;
        bool Readable;
    } wrong[] = { { "1-", false }, { "1-7", true }, { "9-9x", false } };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.Typed);
        StepsForm->MoveEdit->clear();
        QTest::keyClicks(StepsForm->MoveEdit, QString::fromLatin1(c.Typed));
        QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
        EXPECT_EQ(StepsForm->StandingVerdict().has_value(), c.Readable);
        EXPECT_EQ(StepsForm->MoveEdit->text(), QString::fromLatin1(c.Typed));
        EXPECT_EQ(StepsForm->MoveEdit->selectedText(), QString::fromLatin1(c.Typed));
    }
    QTest::keyClicks(StepsForm->MoveEdit, QStringLiteral("1-2"));
    EXPECT_EQ(StepsForm->MoveEdit->text(), QStringLiteral("1-2"));
    QTest::keyClick(StepsForm->MoveEdit, Qt::Key_Return);
    ASSERT_TRUE(StepsForm->StandingVerdict().has_value());
    EXPECT_TRUE(StepsForm->StandingVerdict()->IsCorrect());
    EXPECT_TRUE(StepsForm->MoveEdit->text().isEmpty());

    const std::vector<std::pair<const char*, std::function<void()>>> emptying = {
        { "Watch", [] { AltW(); } },
        { "Practice", [] { AltP(); } },
        { "Run", [] { OpenProject()->Run(); } },
        { "new project", [] { OpenProject()->NewProject("Untitled", std::uint8_t(4), Fixture("path3.txt")); } },
    };
    for (const auto& [what, action] : emptying) {
        SCOPED_TRACE(what);
        StepsForm->MoveEdit->setText(QStringLiteral("1-"));
        action();
        EXPECT_TRUE(StepsForm->MoveEdit->text().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, StepsKeys, ::testing::Values(Language::English, Language::Russian),
    [](const ::testing::TestParamInfo<Language>& info) {
        return info.param == Language::Russian ? std::string("Russian") : std::string("English");
    });

} // namespace
} // namespace kv::test
