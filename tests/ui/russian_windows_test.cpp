#include "windows_fixture.h"

#include "platform/catalogue.h"
#include "presentation/language.h"
#include "project/CProject.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/random_graph_dialog.h"
#include "ui/report_view.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace kv::test {
namespace {

// The windows made after Russian is installed; English again afterwards.
class RussianWindows : public WindowsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InstallLanguage(Language::Russian));
        WindowsTest::SetUp();
    }

    void TearDown() override
    {
        DestroyGraphEditor();
        WindowsTest::TearDown();
        InstallLanguage(Language::English);
    }
};

TEST_F(RussianWindows, TheCaptionsAndMenusSpeakRussian)
{
    QStringList titles;
    for (const QAction* menu : MainForm->MainMenu->actions())
        titles << menu->text();
    EXPECT_EQ(titles, QStringList({ "&Файл", "&Правка", "&Задача", "&Настройки", "&Справка" }));
    EXPECT_EQ(MainForm->RunButton->text(), QStringLiteral("Выполнить"));
    EXPECT_EQ(MainForm->ViewInputButton->text(), QStringLiteral("Исходный граф"));
    EXPECT_EQ(MainForm->AboutButton->text(), QStringLiteral("О программе"));
    // The random graph's weights read as one phrase along their row: «Веса: от 1 до 9».
    const TRandomGraphForm random(MainForm);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                  .arg(random.WeightLabel->text())
                  .arg(random.LowSpinEdit->value())
                  .arg(random.ToLabel->text())
                  .arg(random.HighSpinEdit->value()),
        QStringLiteral("Веса: от 1 до 9"));
    EXPECT_EQ(NewForm->TaskComboBox->itemText(3), QStringLiteral("Задача 4"));
    EXPECT_EQ(OptionsForm->OptionsPageControl->tabText(1), QStringLiteral("Рисунок"));
}

// The tool bar's longer captions widen the tool bar and the report, and the window with them; the
// picture keeps its size and stays beside the report.
TEST_F(RussianWindows, TheWindowGrowsForTheToolBarsCaptionsAndThePictureKeepsItsSize)
{
    const int wider = MainForm->ClientArea->width() - 784;
    EXPECT_GT(wider, 0);
    EXPECT_EQ(MainForm->ToolBar->width(), 294 + wider);
    EXPECT_EQ(MainForm->ResultGroup->width(), 299 + wider);
    EXPECT_EQ(MainForm->GraphGroup->geometry(), QRect(298 + wider, -2, 485, 539));
    EXPECT_EQ(MainForm->GraphImage->size(), QSize(475, 475));
    EXPECT_EQ(MainForm->AboutButton->geometry().right() + 1, MainForm->ToolBar->width());
    // The buttons under the report and the picture stay inside their groups.
    for (const QPushButton* button : { MainForm->SaveOutputButton, MainForm->SaveImageButton })
        EXPECT_TRUE(button->parentWidget()->rect().contains(button->geometry())) << button->objectName().toStdString();
    EXPECT_LT(MainForm->SaveImageButton->geometry().right(), MainForm->ViewInputButton->x());
    // The task box of the New-project dialog takes its room from the name box, and nothing overlaps.
    EXPECT_LT(NewForm->NameEdit->geometry().right(), NewForm->Label4->x());
    EXPECT_LT(NewForm->Label4->geometry().right(), NewForm->TaskComboBox->x());
    EXPECT_LT(NewForm->TaskComboBox->geometry().right(), NewForm->AboutTaskButton->x());
}

// A message and a file dialog's filter: the description in Russian, the pattern as it is.
TEST_F(RussianWindows, TheNewProjectDialogAsksAndRefusesInRussian)
{
    WhenShown(NewForm, [] {
        NewForm->FileEdit->clear();
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
        QTest::mouseClick(NewForm->BrowseButton, Qt::LeftButton);
        QTest::mouseClick(NewForm->CancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
    EXPECT_EQ(prompts.Messages, std::vector<QString> { QStringLiteral("Заполните все поля!") });
    ASSERT_EQ(prompts.FileAsks.size(), 1u);
    EXPECT_EQ(prompts.FileAsks[0].Title, QStringLiteral("Открыть граф..."));
    EXPECT_EQ(prompts.FileAsks[0].Filter, QStringLiteral("Текстовый файл (*.txt)|*txt"));
}

// The task box is read by its place, not by its caption, so a Russian caption still picks the
// project's task; the undo item names the edit in Russian.
TEST_F(RussianWindows, TheGraphEditorPicksTheProjectsTaskAndNamesItsEdits)
{
    StartProject(4, Fixture("triangle.txt"));
    ShowGraphEditor();
    TGraphEditorForm* editor = GraphEditorForm;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->TaskComboBox->currentText(), QStringLiteral("Задача 4"));
    EXPECT_TRUE(editor->StatusBar->text().startsWith(QStringLiteral("Входной граф проекта «Untitled»")))
        << editor->StatusBar->text().toStdString();

    editor->KindComboBox->setCurrentIndex(1);
    EXPECT_EQ(editor->UndoItem->text(), QStringLiteral("&Отменить смену вида графа"));
    EXPECT_EQ(editor->StatusBar->text(), QStringLiteral("Двудольный граф: вершин 0 + 0, рёбер 0, суммарный вес 0"));
    EXPECT_EQ(editor->TaskComboBox->currentText(), QStringLiteral("Задача 3"));
}

// The default project name is shown in Russian and kept as shown; numbers are grouped as Russian
// groups them, by Qt as by the product's own sentences.
TEST_F(RussianWindows, TheDefaultNameAndTheNumbersFollowTheLanguage)
{
    EXPECT_EQ(NewForm->NameEdit->text(), QStringLiteral("Без имени"));
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(QLocale().toString(1839), QStringLiteral("1\u00a0839"));
    EXPECT_EQ(QString::fromStdString(GroupedNumber(1839)), QLocale().toString(1839));
    WhenShown(NewForm, [] {
        NewForm->FileEdit->setText(QString::fromStdString(Fixture("triangle.txt")));
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->Name, "Без имени");

    // English again: Qt's numbers follow it, whatever the system's locale.
    InstallLanguage(Language::English);
    EXPECT_EQ(QLocale().language(), QLocale::English);
    EXPECT_EQ(GroupedNumber(1839), "1,839");
    ASSERT_TRUE(InstallLanguage(Language::Russian));
}

// Qt's own catalogue calls Discard «Отклонить»; the product's questions say «Не сохранять».
TEST_F(RussianWindows, TheUnsavedEditsQuestionSaysDontSave)
{
    StartProject(1, Fixture("triangle.txt"));
    ShowGraphEditor();
    TGraphEditorForm* editor = GraphEditorForm;
    ASSERT_NE(editor, nullptr);
    editor->Graph().SetVertexCount(2);
    editor->Graph().SetWeight(1, 2, 3);
    QString discard;
    bool asked = false;
    // The question is answered from inside its own event loop, once it is the active modal widget.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            asked = true;
            discard = box->button(QMessageBox::Discard)->text();
            box->button(QMessageBox::Discard)->click();
        },
        Qt::QueuedConnection);
    editor->close();
    EXPECT_TRUE(asked);
    EXPECT_EQ(discard, QStringLiteral("Не сохранять"));
    EXPECT_FALSE(editor->isVisible());
}

// The report's own menu, which Qt's texts do not cover.
TEST_F(RussianWindows, TheReportsMenuSpeaksRussian)
{
    QStringList shown;
    QMetaObject::invokeMethod(
        qApp,
        [&shown] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    if (!action->isSeparator())
                        shown << action->text().section(QLatin1Char('\t'), 0, 0);
                menu->close();
            }
        },
        Qt::QueuedConnection);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(10, 10), MainForm->ResultEdit->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(MainForm->ResultEdit->viewport(), &event);
    EXPECT_EQ(shown, QStringList({ "&Копировать", "Выделить всё" }));
}

} // namespace
} // namespace kv::test
