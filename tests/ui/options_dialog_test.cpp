#include "windows_fixture.h"

#include "presentation/settings_table.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/spin_edit.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

using OptionsDialog = WindowsTest;

// Opens the dialog from the main window and runs `inside` while it is shown; `inside` closes it.
void WithOptions(const std::function<void()>& inside)
{
    WhenShown(OptionsForm, inside);
    QTest::mouseClick(MainForm->OptionButton, Qt::LeftButton);
    ASSERT_FALSE(OptionsForm->isVisible());
}

std::vector<QCheckBox*> CheckBoxes()
{
    return { OptionsForm->NameCheckBox, OptionsForm->NumberCheckBox, OptionsForm->DefinitionCheckBox,
        OptionsForm->InputCheckBox, OptionsForm->OutputCheckBox, OptionsForm->VertexCheckBox, OptionsForm->EdgeCheckBox,
        OptionsForm->NumbersCheckBox, OptionsForm->VertexesCheckBox2, OptionsForm->EdgesCheckBox2,
        OptionsForm->WeightCheckBox2 };
}

TEST_F(OptionsDialog, FirstOpeningShowsTheEditorPageAndTheInitialSettings)
{
    WithOptions([] {
        EXPECT_EQ(OptionsForm->windowTitle(), QStringLiteral("Options..."));
        EXPECT_EQ(OptionsForm->size(), QSize(233, 237));
        EXPECT_EQ(OptionsForm->OptionsPageControl->currentWidget(), OptionsForm->ResultTabSheet);
        for (QCheckBox* box : CheckBoxes())
            EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
        EXPECT_EQ(OptionsForm->VertexRadiusEdit->value(), 8);
        EXPECT_EQ(OptionsForm->EdgeWidthEdit->value(), 2);
        const QStringList order = TabOrder(OptionsForm->CancelButton);
        EXPECT_EQ(order.mid(0, 3), QStringList({ "CancelButton", "OkButton", "OptionsPageControl" }));
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(OptionsForm->ReadControls(), InitialOptionsDialogRecord());
}

TEST_F(OptionsDialog, TheSettingsTableNamesEveryCheckBoxAndSpinEditOfTheDialog)
{
    QStringList boxes, spins;
    ForEachSetting([&](const auto& s) {
        const QString name = QString::fromLatin1(s.ControlName);
        if constexpr (s.Kind == SettingControl::CheckBox) {
            EXPECT_NE(OptionsForm->findChild<QCheckBox*>(name), nullptr) << s.ControlName;
            boxes << name;
        } else if constexpr (s.Kind == SettingControl::SpinEdit) {
            EXPECT_NE(OptionsForm->findChild<TSpinEdit*>(name), nullptr) << s.ControlName;
            spins << name;
        }
    });
    QStringList controls;
    for (QCheckBox* box : CheckBoxes())
        controls << box->objectName();
    boxes.sort();
    controls.sort();
    EXPECT_EQ(boxes, controls);
    EXPECT_EQ(spins, QStringList({ "VertexRadiusEdit", "EdgeWidthEdit" }));
}

TEST_F(OptionsDialog, OkTakesACheckBoxOverAndRebuildsTheReportAtOnce)
{
    StartProject(1, Fixture("triangle.txt"));
    ASSERT_TRUE(ReportLines().contains(QStringLiteral("5. Result:")));
    WithOptions([] {
        QTest::mouseClick(OptionsForm->OutputCheckBox, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Options.Edit.ShowResult, 0);
    EXPECT_FALSE(ReportLines().contains(QStringLiteral("5. Result:")));
}

TEST_F(OptionsDialog, CancelPutsTheSettingsBackIntoTheControls)
{
    StartProject(1, Fixture("triangle.txt"));
    const QStringList report = ReportLines();
    WithOptions([] {
        QTest::mouseClick(OptionsForm->OutputCheckBox, Qt::LeftButton);
        ASSERT_FALSE(OptionsForm->OutputCheckBox->isChecked());
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(ReportLines(), report);
    EXPECT_EQ(OpenProject()->Options.Edit.ShowResult, 1);
    WithOptions([] {
        EXPECT_TRUE(OptionsForm->OutputCheckBox->isChecked());
        // Escape is Cancel as well.
        QTest::mouseClick(OptionsForm->EdgeCheckBox, Qt::LeftButton);
        QTest::keyClick(OptionsForm, Qt::Key_Escape);
    });
    EXPECT_TRUE(OptionsForm->EdgeCheckBox->isChecked());
    // And so is closing the window some other way (the window manager's close command).
    WithOptions([] {
        QTest::mouseClick(OptionsForm->NameCheckBox, Qt::LeftButton);
        OptionsForm->close();
    });
    EXPECT_TRUE(OptionsForm->NameCheckBox->isChecked());
    EXPECT_EQ(OpenProject()->Options.Edit.ShowName, 1);
}

TEST_F(OptionsDialog, SpinEditsBringTypedNumbersIntoTheirRange)
{
    struct Case {
        const char* Typed;
        int Radius;
    };
    const Case cases[] = { { "30", 12 }, { "0", 4 }, { "10", 10 }, { "", 4 } };
    for (const Case& c : cases) {
        WithOptions([&] {
            OptionsForm->OptionsPageControl->setCurrentWidget(OptionsForm->GraphTabSheet);
            OptionsForm->VertexRadiusEdit->setFocus();
            OptionsForm->VertexRadiusEdit->selectAll();
            QTest::keyClick(OptionsForm->VertexRadiusEdit, Qt::Key_Backspace);
            QTest::keyClicks(OptionsForm->VertexRadiusEdit, QString::fromLatin1(c.Typed));
            QTest::mouseClick(OptionsForm->OkButton, Qt::LeftButton);
        });
        EXPECT_EQ(OpenProject()->Options.Image.VertexRadius, c.Radius) << c.Typed;
        EXPECT_EQ(OptionsForm->VertexRadiusEdit->value(), c.Radius) << c.Typed;
    }
    // The arrows stay in the range.
    OptionsForm->EdgeWidthEdit->setValue(4);
    OptionsForm->EdgeWidthEdit->stepUp();
    EXPECT_EQ(OptionsForm->EdgeWidthEdit->value(), 4);
    OptionsForm->EdgeWidthEdit->setValue(1);
    OptionsForm->EdgeWidthEdit->stepDown();
    EXPECT_EQ(OptionsForm->EdgeWidthEdit->value(), 1);
}

TEST_F(OptionsDialog, AColourIsKeptByOkAndDroppedByCancel)
{
    const QColor green(0, 128, 0);
    prompts.ColourAnswers.push_back(green);
    WithOptions([] {
        QTest::mouseClick(OptionsForm->VertexButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Options.Image.VertexColor, clRed);

    prompts.ColourAnswers.push_back(green);
    prompts.ColourAnswers.push_back(std::nullopt);
    WithOptions([] {
        QTest::mouseClick(OptionsForm->VertexButton, Qt::LeftButton);
        // A cancelled chooser keeps what was picked before.
        QTest::mouseClick(OptionsForm->VertexButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Options.Image.VertexColor, RGB(0, 128, 0));
    ASSERT_EQ(prompts.ColourAsks.size(), 3u);
    // After Cancel the next chooser opens preset to the colour in force.
    EXPECT_EQ(prompts.ColourAsks[1], QColor(255, 0, 0));
    EXPECT_EQ(prompts.ColourAsks[2], green);

    // The report's background reaches the window at once.
    prompts.ColourAnswers.push_back(QColor(0, 0, 0));
    WithOptions([] {
        QTest::mouseClick(OptionsForm->EditorBackButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->OkButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Options.Edit.BackColor, clBlack);
    EXPECT_EQ(MainForm->ResultEdit->palette().color(QPalette::Base), QColor(0, 0, 0));
}

TEST_F(OptionsDialog, AFontIsKeptByOkAndDroppedByCancel)
{
    const FontRecord before = OpenProject()->Options.Edit.Font;
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPointSize(12);
    serif.setBold(true);
    prompts.FontAnswers.push_back(std::pair { serif, QColor(255, 255, 255) });
    WithOptions([] {
        QTest::mouseClick(OptionsForm->EditorFontButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(OpenProject()->Options.Edit.Font, before);

    prompts.FontAnswers.push_back(std::pair { serif, QColor(255, 255, 255) });
    WithOptions([] {
        QTest::mouseClick(OptionsForm->EditorFontButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->OkButton, Qt::LeftButton);
    });
    ASSERT_EQ(prompts.FontAsks.size(), 2u);
    // The second chooser opened preset to the old font, not the one dropped by Cancel.
    EXPECT_EQ(QFontInfo(prompts.FontAsks[1]).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(prompts.FontAsks[1].pixelSize(), 15);
    const FontRecord& after = OpenProject()->Options.Edit.Font;
    EXPECT_EQ(after.Name, "Liberation Serif");
    EXPECT_EQ(after.Size, 12);
    EXPECT_EQ(after.Height, 16);
    EXPECT_EQ(after.Color, clWhite);
    EXPECT_EQ(after.Style, fsBold);
    EXPECT_EQ(after.Charset, RUSSIAN_CHARSET);
    EXPECT_EQ(QFontInfo(MainForm->ResultEdit->font()).family(), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(MainForm->ResultEdit->palette().color(QPalette::Text), QColor(255, 255, 255));
}

TEST_F(OptionsDialog, EachChooserHasItsLimits)
{
    WithOptions([] {
        QTest::mouseClick(OptionsForm->EditorFontButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->NumberFontButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->StatusFontButton, Qt::LeftButton);
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
    ASSERT_EQ(prompts.FontChoices.size(), 3u);
    EXPECT_EQ(prompts.FontChoices[0].MinPoints, 8);
    EXPECT_EQ(prompts.FontChoices[0].MaxPoints, 14);
    EXPECT_FALSE(prompts.FontChoices[0].FixedPitchOnly);
    EXPECT_EQ(prompts.FontChoices[1].MinPoints, 10);
    EXPECT_EQ(prompts.FontChoices[1].MaxPoints, 16);
    EXPECT_TRUE(prompts.FontChoices[1].FixedPitchOnly);
    EXPECT_EQ(prompts.FontChoices[2].MaxPoints, 14);
}

TEST_F(OptionsDialog, OpeningAfterLoadingAProjectShowsItsSettings)
{
    prompts.FileAnswers.push_back(QString::fromStdString(Fixture("task3_bipartite_custom_settings.kvp")));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_TRUE(prompts.Errors.empty()) << prompts.Errors.front().toStdString();
    ASSERT_EQ(OpenProject()->TaskNumber, 3);
    const CStatus& status = OpenProject()->Options.Status;
    ASSERT_FALSE(status.ShowVertexes == 1 && status.ShowEdges == 1 && status.ShowWeight == 1);
    WithOptions([&] {
        EXPECT_EQ(OptionsForm->VertexesCheckBox2->isChecked(), status.ShowVertexes != 0);
        EXPECT_EQ(OptionsForm->EdgesCheckBox2->isChecked(), status.ShowEdges != 0);
        EXPECT_EQ(OptionsForm->WeightCheckBox2->isChecked(), status.ShowWeight != 0);
        EXPECT_EQ(OptionsForm->VertexRadiusEdit->value(), 12);
        QTest::mouseClick(OptionsForm->CancelButton, Qt::LeftButton);
    });
}

} // namespace
} // namespace kv::test
