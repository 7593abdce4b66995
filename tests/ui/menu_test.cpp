#include "windows_fixture.h"

#include "platform/text_file.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/guarded.h"
#include "ui/task_description_form.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QUrl>

namespace kv::test {
namespace {

using Menu = WindowsTest;

const QString kNotLoaded = QStringLiteral("The project has not been loaded yet!");

QAction* Item(const char* name)
{
    auto* action = MainForm->MainMenu->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

TEST_F(Menu, EachMenuListsItsCommandsWithTheirShortcuts)
{
    QStringList shown;
    for (QAction* menu : MainForm->MainMenu->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                shown << menu->text() + QLatin1Char('|') + item->text() + QLatin1Char('|')
                        + item->shortcut().toString();
    EXPECT_EQ(shown,
        QStringList({ "&File|&New...|Ctrl+N", "&File|&Open...|Ctrl+O", "&File|&Save|Ctrl+S", "&File|Save &result...|",
            "&File|Save &image...|", "&File|New e&xercise...|", "&File|&Edit graph...|Ctrl+E",
            "&File|&Print report...|Ctrl+P", "&File|&Quit|Ctrl+Q", "&Edit|Copy &picture|", "&Edit|Copy &report|",
            "&Task|&Run|F5", "&Task|View &input|F6", "&Task|View &output|F7", "&Task|&Steps...|F8",
            "&Task|&Check answer...|Ctrl+K", "&Task|&Learn...|F9", "&Settings|&Options...|", "&Settings|Edge &weights|",
            "&Settings|&Language...|Ctrl+L", "&Help|About Task &1...|", "&Help|About Task &2...|",
            "&Help|About Task &3...|", "&Help|About Task &4...|", "&Help|&About...|" }));
    // Items whose command would refuse stay enabled and refuse as the button does.
    for (QAction* menu : MainForm->MainMenu->actions())
        for (QAction* item : menu->menu()->actions())
            EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(Menu, CommandsThatNeedAProjectRefuseWithTheButtonsMessage)
{
    for (const char* name : { "SaveItem", "RunItem", "ViewInputItem", "ViewOutputItem", "StepsItem", "CheckAnswerItem",
             "PrintReportItem" }) {
        prompts.Messages.clear();
        Item(name)->trigger();
        EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotLoaded })) << name;
    }
    EXPECT_TRUE(prompts.FileAsks.empty());
}

// The buttons are their menu items' actions: a click triggers the item, and the item's state is
// the button's.
TEST_F(Menu, TheButtonsShareTheirMenuItemsActions)
{
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        { MainForm->NewButton, "NewItem" },
        { MainForm->OpenButton, "OpenItem" },
        { MainForm->SaveButton, "SaveItem" },
        { MainForm->RunButton, "RunItem" },
        { MainForm->OptionButton, "OptionsItem" },
        { MainForm->AboutButton, "AboutItem" },
        { MainForm->SaveOutputButton, "SaveResultItem" },
        { MainForm->SaveImageButton, "SaveImageItem" },
        { MainForm->ViewInputButton, "ViewInputItem" },
        { MainForm->ViewOutputButton, "ViewOutputItem" },
    };
    for (const auto& [button, name] : buttons) {
        QAction* action = Item(name);
        int triggered = 0;
        const auto connection = QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
        // Disabled, neither the item nor its button does anything.
        action->setEnabled(false);
        EXPECT_FALSE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(triggered, 0) << name;
        action->setEnabled(true);
        EXPECT_TRUE(button->isEnabled()) << name;
        QObject::disconnect(connection);
    }
    // A click is the item triggered, which then refuses as it does from the menu.
    int runs = 0;
    QObject::connect(Item("RunItem"), &QAction::triggered, [&runs] { ++runs; });
    prompts.Messages.clear();
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotLoaded }));
}

TEST_F(Menu, EachItemReachesItsHandler)
{
    // The file commands ask as their buttons do.
    for (const char* name : { "OpenItem", "SaveResultItem", "SaveImageItem" })
        Item(name)->trigger();
    ASSERT_EQ(prompts.FileAsks.size(), 3u);
    EXPECT_EQ(prompts.FileAsks[0].Title, QStringLiteral("Open project..."));
    EXPECT_EQ(prompts.FileAsks[1].Title, QStringLiteral("Save log..."));
    EXPECT_EQ(prompts.FileAsks[2].Title, QStringLiteral("Save image..."));

    // The dialogs open from the menu too.
    const std::pair<const char*, QDialog*> dialogs[] = {
        { "NewItem", NewForm },
        { "OptionsItem", OptionsForm },
        { "AboutItem", AboutForm },
        { "AboutTask1Item", AboutTask1Form },
        { "AboutTask2Item", AboutTask2Form },
        { "AboutTask3Item", AboutTask3Form },
        { "AboutTask4Item", AboutTask4Form },
    };
    for (const auto& [name, dialog] : dialogs) {
        bool shown = false;
        WhenShown(dialog, [&shown, dialog = dialog] {
            shown = true;
            dialog->reject();
        });
        Item(name)->trigger();
        EXPECT_TRUE(shown) << name;
    }

    // The teaching windows are made when first asked for.
    bool exercise = false;
    WhenModalShown<QDialog>([&exercise](QDialog* dialog) {
        exercise = dialog->objectName() == QStringLiteral("ExerciseForm");
        dialog->reject();
    });
    Item("NewExerciseItem")->trigger();
    EXPECT_TRUE(exercise);
    Item("EditGraphItem")->trigger();
    ASSERT_NE(GraphEditorForm, nullptr);
    EXPECT_TRUE(GraphEditorForm->isVisible());
    GraphEditorForm->hide();

    // Printing needs a project's report.
    StartProject(1, Fixture("triangle.txt"));
    bool asked = false;
    WhenModalShown<QPrintDialog>([&asked](QPrintDialog* dialog) {
        asked = true;
        dialog->reject();
    });
    Item("PrintReportItem")->trigger();
    EXPECT_TRUE(asked);

    Item("QuitItem")->trigger();
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(OpenProject(), nullptr);
}

// Off by default, so the picture is as it always was; on, the weights are written on it, and the
// choice is kept for the next start, since the project file has no place for it.
TEST_F(Menu, EdgeWeightsAreAChoiceOfTheWindowKeptBetweenStarts)
{
    StartProject(1, Fixture("triangle.txt"));
    QAction* weights = Item("EdgeWeightsItem");
    ASSERT_TRUE(weights->isCheckable());
    EXPECT_FALSE(weights->isChecked());
    EXPECT_FALSE(OpenProject()->Options.Image.ShowWeights);
    const QImage plain = MainForm->GraphImage->pixmap().toImage();

    weights->trigger();
    EXPECT_TRUE(weights->isChecked());
    EXPECT_TRUE(OpenProject()->Options.Image.ShowWeights);
    EXPECT_NE(MainForm->GraphImage->pixmap().toImage(), plain);
    EXPECT_TRUE(QSettings(QStringLiteral("Korvane"), QStringLiteral("Korvane"))
                    .value(QStringLiteral("Picture/EdgeWeights"))
                    .toBool());
    // A project opened or started keeps the window's choice.
    StartProject(1, Fixture("triangle.txt"));
    EXPECT_TRUE(OpenProject()->Options.Image.ShowWeights);

    weights->trigger();
    EXPECT_FALSE(OpenProject()->Options.Image.ShowWeights);
    EXPECT_EQ(MainForm->GraphImage->pixmap().toImage(), plain);
    EXPECT_FALSE(QSettings(QStringLiteral("Korvane"), QStringLiteral("Korvane"))
                     .value(QStringLiteral("Picture/EdgeWeights"))
                     .toBool());
}

TEST_F(Menu, CopyPutsThePictureAndTheReportOnTheClipboard)
{
    StartProject(1, Fixture("triangle.txt"));
    QGuiApplication::clipboard()->clear();
    Item("CopyReportItem")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), ReportLines().join(QLatin1Char('\n')));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().contains(QLatin1Char('\r')));

    Item("CopyPictureItem")->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(475, 475));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
        MainForm->GraphImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST_F(Menu, ShortcutsWorkWithTheFocusInTheReport)
{
    StartProject(1, Fixture("triangle.txt"));
    QApplication::setActiveWindow(MainForm);
    MainForm->ResultEdit->setFocus();
    QWidget* report = MainForm->ResultEdit;

    QTest::keyClick(report, Qt::Key_F5);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
    QTest::keyClick(report, Qt::Key_F6);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 0);
    QTest::keyClick(report, Qt::Key_F7);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);

    QTest::keyClick(report, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(report, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(prompts.FileAsks.size(), 2u);
    EXPECT_EQ(prompts.FileAsks[0].Title, QStringLiteral("Save project..."));
    EXPECT_EQ(prompts.FileAsks[1].Title, QStringLiteral("Open project..."));

    bool newShown = false;
    WhenShown(NewForm, [&] {
        newShown = true;
        NewForm->reject();
    });
    QTest::keyClick(report, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(newShown);
    // The window manager gives the focus back when a dialog closes; the offscreen platform does not.
    QApplication::setActiveWindow(MainForm);

    bool printShown = false;
    WhenModalShown<QPrintDialog>([&](QPrintDialog* dialog) {
        printShown = true;
        dialog->reject();
    });
    QTest::keyClick(report, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(printShown);
    QApplication::setActiveWindow(MainForm);

    QTest::keyClick(report, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(OpenProject(), nullptr);
}

TEST_F(Menu, PrintReportPrintsEveryReportLineAndNothingWhenCancelled)
{
    StartProject(1, Fixture("triangle.txt"));
    const QString cancelled = folder.filePath(QStringLiteral("cancelled.pdf"));
    WhenModalShown<QPrintDialog>([&](QPrintDialog* dialog) {
        dialog->printer()->setOutputFileName(cancelled);
        dialog->reject();
    });
    Item("PrintReportItem")->trigger();
    EXPECT_FALSE(QFile::exists(cancelled));

    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    WhenModalShown<QPrintDialog>([&](QPrintDialog* dialog) {
        // The dialog's last printer is its file printer.
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        printers->setCurrentIndex(printers->count() - 1);
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr);
        file->setText(pdf);
        dialog->accept();
    });
    Item("PrintReportItem")->trigger();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(text.waitForFinished(-1));
    QStringList printed = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (QString& line : printed)
        line = line.trimmed();
    printed.removeAll(QString());
    QStringList report = ReportLines();
    for (QString& line : report)
        line = line.trimmed();
    report.removeAll(QString());
    EXPECT_EQ(printed, report);
}

TEST_F(Menu, AGivenProjectFileOpensAsOpenDoesAndABadOneShowsTheErrorBox)
{
    // As the command line and a drop run it: a failure shows the error box.
    auto open = [](const std::string& path) {
        Guarded(MainForm, [&] { MainForm->OpenGivenFile(QString::fromStdString(path)); });
    };
    open(Fixture("task1_triangle.kvp"));
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(OpenProject()->TaskNumber, 1);

    StartProject(2, Fixture("triangle.txt"));
    const QStringList report = ReportLines();
    for (const std::string& bad : { InFolder("missing.kvp"), InFolder("notes.pdf") }) {
        prompts.Errors.clear();
        if (bad.ends_with(".pdf"))
            WriteFileAtomically(bad, "%PDF-1.4\n");
        open(bad);
        EXPECT_EQ(prompts.Errors.size(), 1u) << bad;
        EXPECT_EQ(OpenProject()->TaskNumber, 2) << bad;
        EXPECT_EQ(ReportLines(), report) << bad;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({ "notes.pdf" }));
}

TEST_F(Menu, AGivenGraphFileOpensTheNewProjectDialogWithItsName)
{
    const QString graph = QString::fromStdString(Fixture("triangle.txt"));
    QString shownFile;
    WhenShown(NewForm, [&] {
        shownFile = NewForm->FileEdit->text();
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    MainForm->OpenGivenFile(graph);
    EXPECT_EQ(shownFile, graph);
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_EQ(OpenProject()->FirstTask.Graph.Count, 3);
}

// Drags `path` over the report and drops it there; returns whether the window took the drag.
bool DropOnTheReport(const QString& path)
{
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(path) });
    const QPoint at = MainForm->ResultEdit->mapTo(MainForm, QPoint(20, 20));
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(MainForm, &drop);
    // The command runs once the drop has ended.
    QCoreApplication::processEvents();
    return true;
}

TEST_F(Menu, DroppingAProjectOrAGraphFileOpensItAndAnyOtherFileIsIgnored)
{
    EXPECT_TRUE(DropOnTheReport(QString::fromStdString(Fixture("task1_triangle.kvp"))));
    EXPECT_EQ(OpenProject()->TaskNumber, 1);

    bool shown = false;
    WhenShown(NewForm, [&] {
        shown = NewForm->FileEdit->text() == QString::fromStdString(Fixture("bipartite_2x3.txt"));
        NewForm->TaskComboBox->setCurrentIndex(2);
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(DropOnTheReport(QString::fromStdString(Fixture("bipartite_2x3.txt"))));
    EXPECT_TRUE(shown);
    EXPECT_EQ(OpenProject()->TaskNumber, 3);

    const QString status = StatusCaption();
    const std::string other = InFolder("picture.png");
    WriteFileAtomically(other, "not a graph");
    EXPECT_FALSE(DropOnTheReport(QString::fromStdString(other)));
    EXPECT_EQ(StatusCaption(), status);
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST(CommandLine, AnyOtherArgumentCountOrAnOptionIsAUsageError)
{
    for (const QStringList& arguments : { QStringList { "a.kvp", "b.kvp" }, QStringList { "--help" } }) {
        QProcess process;
        process.start(QStringLiteral(KORVANE_APP), arguments);
        ASSERT_TRUE(process.waitForFinished(-1));
        EXPECT_EQ(process.exitCode(), 2) << arguments.join(' ').toStdString();
        // Qt may note something of its own first.
        EXPECT_TRUE(process.readAllStandardError().endsWith("\nusage: korvane [PROJECT.kvp | GRAPH.txt]\n"))
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    }
}

using DialogKeys = WindowsTest;

TEST_F(DialogKeys, EnterIsOkAndEscapeIsCancelInTheNewProjectDialog)
{
    WhenShown(NewForm, [this] {
        NewForm->FileEdit->setText(QString::fromStdString(Fixture("triangle.txt")));
        NewForm->TaskComboBox->setCurrentIndex(3);
        QTest::keyClick(NewForm->FileEdit, Qt::Key_Escape);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->TaskNumber, 0);
    EXPECT_FALSE(NewForm->isVisible());

    WhenShown(NewForm, [] { QTest::keyClick(NewForm->FileEdit, Qt::Key_Return); });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->TaskNumber, 4);
    EXPECT_FALSE(NewForm->isVisible());
}

TEST_F(DialogKeys, EnterIsOkAndEscapeIsCancelInTheOptionsDialog)
{
    WhenShown(OptionsForm, [] {
        QTest::mouseClick(OptionsForm->NameCheckBox, Qt::LeftButton);
        QTest::keyClick(OptionsForm->NameCheckBox, Qt::Key_Escape);
    });
    QTest::mouseClick(MainForm->OptionButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->Options.Edit.ShowName, 1);

    WhenShown(OptionsForm, [] {
        QTest::mouseClick(OptionsForm->NameCheckBox, Qt::LeftButton);
        QTest::keyClick(OptionsForm->NameCheckBox, Qt::Key_Enter);
    });
    QTest::mouseClick(MainForm->OptionButton, Qt::LeftButton);
    EXPECT_FALSE(OptionsForm->isVisible());
    EXPECT_EQ(OpenProject()->Options.Edit.ShowName, 0);
}

TEST_F(DialogKeys, EnterAndEscapeCloseTheAboutBoxAndTheDescriptions)
{
    TTaskDescriptionForm* descriptions[] = { AboutTask1Form, AboutTask2Form, AboutTask3Form, AboutTask4Form };
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Escape }) {
        WhenShown(AboutForm, [key] { QTest::keyClick(AboutForm->OkButton, key); });
        MainForm->AboutButtonClick();
        EXPECT_FALSE(AboutForm->isVisible()) << key;
        for (TTaskDescriptionForm* form : descriptions) {
            // Even with the focus in the text.
            WhenShown(form, [form, key] {
                form->RichEdit1->setFocus();
                QTest::keyClick(form->RichEdit1, key);
            });
            form->exec();
            EXPECT_FALSE(form->isVisible()) << key;
        }
    }
}

} // namespace
} // namespace kv::test
