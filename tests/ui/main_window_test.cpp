#include "windows_fixture.h"

#include "platform/text_file.h"
#include "ui/KV_NewUnit.h"
#include "ui/guarded.h"
#include "ui/notice_bar.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <new>

namespace kv::test {
namespace {

using MainWindow = WindowsTest;

const QString kNotLoaded = QStringLiteral("The project has not been loaded yet!");
const QString kNotSolved = QStringLiteral("The problem has not been solved yet!");
const char* const kImageFilter
    = "Bitmap (*.bmp)|*.bmp|PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|TikZ picture (*.tex)|*.tex";

TEST_F(MainWindow, StartsWithTheUntitledProjectAndTheNotLoadedViews)
{
    ASSERT_NE(OpenProject(), nullptr);
    EXPECT_EQ(OpenProject()->Name, "Untitled");
    EXPECT_EQ(OpenProject()->TaskNumber, 0);
    EXPECT_EQ(OpenProject()->Window, MainForm);
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Korvane v.3.8 beta"));
    // The menu bar stands above the client area, which keeps its size and its controls' places.
    EXPECT_EQ(MainForm->ClientArea->geometry(), QRect(0, MainForm->MainMenu->height(), 784, 538));
    EXPECT_GT(MainForm->MainMenu->height(), 0);
    EXPECT_EQ(MainForm->size(), QSize(784, 538 + MainForm->MainMenu->height()));
    EXPECT_EQ(MainForm->ToolBar->geometry(), QRect(0, 0, 294, 52));
    EXPECT_EQ(MainForm->ResultGroup->geometry(), QRect(0, 51, 299, 486));
    EXPECT_EQ(MainForm->GraphGroup->geometry(), QRect(298, -2, 485, 539));
    EXPECT_EQ(MainForm->ResultGroup->parentWidget(), MainForm->ClientArea);
    EXPECT_FALSE(MainForm->windowIcon().isNull()) << "the desktop menu's icon";
    EXPECT_EQ(ReportLines(), QStringList({ "Korvane v.3.8 beta", "Project has not been loaded yet..." }));
    EXPECT_EQ(StatusCaption(), QStringLiteral("The project has not been loaded yet..."));
    // Both in yellow Courier New (here its metric twin) on navy: 15 pixels for the report, 16 for
    // the status line.
    const QColor navy(0, 0, 128), yellow(255, 255, 0);
    EXPECT_EQ(MainForm->ResultEdit->palette().color(QPalette::Base), navy);
    EXPECT_EQ(MainForm->ResultEdit->palette().color(QPalette::Text), yellow);
    EXPECT_EQ(QFontInfo(MainForm->ResultEdit->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(MainForm->ResultEdit->font().pixelSize(), 15);
    EXPECT_EQ(MainForm->GraphStatusBar->palette().color(QPalette::Window), navy);
    EXPECT_EQ(MainForm->GraphStatusBar->palette().color(QPalette::WindowText), yellow);
    EXPECT_TRUE(MainForm->GraphStatusBar->autoFillBackground());
    EXPECT_EQ(QFontInfo(MainForm->GraphStatusBar->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(MainForm->GraphStatusBar->font().pixelSize(), 16);
    ASSERT_NE(MainForm->GraphImage->pixmap().isNull(), true);
    EXPECT_EQ(MainForm->GraphImage->pixmap().size(), QSize(475, 475));
    const QStringList captions
        = { MainForm->NewButton->text(), MainForm->OpenButton->text(), MainForm->SaveButton->text(),
              MainForm->RunButton->text(), MainForm->OptionButton->text(), MainForm->AboutButton->text() };
    EXPECT_EQ(captions, QStringList({ "New", "Open", "Save", "Run", " Options ", "About" }));
    // The report first, then its button, then the picture's buttons; the tool bar takes no focus.
    EXPECT_EQ(TabOrder(MainForm->ResultEdit),
        QStringList({ "ResultEdit", "SaveOutputButton", "SaveImageButton", "ViewInputButton", "ViewOutputButton" }));
    for (QToolButton* button : MainForm->ToolBar->findChildren<QToolButton*>())
        EXPECT_FALSE(button->icon().pixmap(32, 32).isNull()) << button->objectName().toStdString();
}

TEST_F(MainWindow, CommandsThatNeedAProjectRefuseBeforeOne)
{
    QAbstractButton* buttons[]
        = { MainForm->RunButton, MainForm->SaveButton, MainForm->ViewInputButton, MainForm->ViewOutputButton };
    for (QAbstractButton* button : buttons) {
        prompts.Messages.clear();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotLoaded })) << button->objectName().toStdString();
    }
    EXPECT_TRUE(prompts.FileAsks.empty());
    EXPECT_EQ(OpenProject()->TaskNumber, 0);
    EXPECT_EQ(StatusCaption(), QStringLiteral("The project has not been loaded yet..."));
}

TEST_F(MainWindow, AProjectFileForATaskOutsideOneToFourIsRefusedAndTheOpenProjectStays)
{
    StartProject(1, Fixture("triangle.txt"));
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    const QStringList report = ReportLines();
    const QString status = StatusCaption();

    std::string file = ReadWholeFile(Fixture("task0_untitled.kvp"));
    ASSERT_EQ(file.substr(0, 13), "Untitled\r\n0\r\n");
    file[10] = '7';
    const std::string path = InFolder("task7.kvp");
    WriteFileAtomically(path, file);
    prompts.FileAnswers.push_back(QString::fromStdString(path));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_EQ(prompts.Errors.size(), 1u);
    EXPECT_EQ(
        prompts.Errors.front().toStdString(), "The project file is for task 7, but the tasks are numbered 1 to 4.");
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_EQ(ReportLines(), report);
    EXPECT_EQ(StatusCaption(), status);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
}

TEST_F(MainWindow, ViewOutputRefusesUntilRunThenShowsTheTree)
{
    StartProject(1, Fixture("triangle.txt"));
    ASSERT_EQ(OpenProject()->TaskNumber, 1);
    const QString inputStatus = StatusCaption();

    QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
    EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotSolved }));
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 0);

    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
    EXPECT_EQ(OpenProject()->FirstTask.Tree.Count, 3);
    const QString resultStatus = StatusCaption();
    EXPECT_NE(resultStatus, inputStatus);
    const QStringList reportAfterRun = ReportLines();

    QTest::mouseClick(MainForm->ViewInputButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 0);
    EXPECT_EQ(StatusCaption(), inputStatus);
    // The report holds input and result together, whatever is shown.
    EXPECT_EQ(ReportLines(), reportAfterRun);

    QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
    EXPECT_EQ(StatusCaption(), resultStatus);
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

TEST_F(MainWindow, AnEmptyInputCountsAsSolvedAtOnce)
{
    StartProject(1, Fixture("empty.txt"));
    ASSERT_EQ(OpenProject()->TaskNumber, 1);
    QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
}

TEST_F(MainWindow, ViewOutputStepsThroughTheSupportsOfTask2)
{
    StartProject(2, Fixture("triangle.txt"));
    ASSERT_EQ(OpenProject()->TaskNumber, 2);
    QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
    EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotSolved }));

    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    ASSERT_EQ(OpenProject()->SecondTask.SupportCount, 3);
    EXPECT_EQ(OpenProject()->SecondTask.Current, 1);
    std::vector<int> shown;
    QStringList captions;
    for (int press = 0; press < 4; ++press) {
        QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
        shown.push_back(OpenProject()->SecondTask.Current);
        captions << StatusCaption();
    }
    EXPECT_EQ(shown, std::vector<int>({ 2, 3, 1, 2 }));
    EXPECT_EQ(captions[0], captions[3]);

    QTest::mouseClick(MainForm->ViewInputButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->SecondTask.Current, 0);
    std::vector<int> fromInput;
    for (int press = 0; press < 4; ++press) {
        QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
        fromInput.push_back(OpenProject()->SecondTask.Current);
    }
    EXPECT_EQ(fromInput, std::vector<int>({ 1, 2, 3, 1 }));
    EXPECT_EQ(prompts.Messages.size(), 1u);
}

TEST_F(MainWindow, RunAndTheViewButtonsSwitchWhatThePictureAndTheStatusLineShowForEachTask)
{
    const struct {
        int task;
        const char* file;
    } cases[]
        = { { 1, "triangle.txt" }, { 2, "triangle.txt" }, { 3, "bipartite_2x2_three_edges.txt" }, { 4, "path3.txt" } };
    auto picture = [] { return MainForm->GraphImage->pixmap().toImage().convertToFormat(QImage::Format_RGB32); };
    for (const auto& c : cases) {
        StartProject(c.task, Fixture(c.file));
        ASSERT_EQ(OpenProject()->TaskNumber, c.task);
        const QString inputStatus = StatusCaption();
        const QImage inputPicture = picture();
        prompts.Messages.clear();
        QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
        EXPECT_EQ(prompts.Messages, std::vector<QString>({ kNotSolved })) << c.task;
        EXPECT_EQ(StatusCaption(), inputStatus) << c.task;

        // Run shows the result: another status line and another picture.
        QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
        const QString resultStatus = StatusCaption();
        const QImage resultPicture = picture();
        EXPECT_NE(resultStatus, inputStatus) << c.task << ": " << resultStatus.toStdString();
        EXPECT_NE(resultPicture, inputPicture) << c.task;

        QTest::mouseClick(MainForm->ViewInputButton, Qt::LeftButton);
        EXPECT_EQ(StatusCaption(), inputStatus) << c.task;
        EXPECT_EQ(picture(), inputPicture) << c.task;
        QTest::mouseClick(MainForm->ViewOutputButton, Qt::LeftButton);
        EXPECT_EQ(StatusCaption(), resultStatus) << c.task;
        EXPECT_EQ(picture(), resultPicture) << c.task;
        EXPECT_EQ(prompts.Messages.size(), 1u) << c.task;
    }
}

TEST_F(MainWindow, SaveAndOpenRoundTripAProject)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Lab 1"));
    const std::string saved = InFolder("Lab 1");
    prompts.FileAnswers.push_back(QString::fromStdString(saved));
    QTest::mouseClick(MainForm->SaveButton, Qt::LeftButton);
    ASSERT_EQ(prompts.FileAsks.size(), 1u);
    EXPECT_TRUE(prompts.FileAsks[0].Save);
    EXPECT_EQ(prompts.FileAsks[0].Title, QStringLiteral("Save project..."));
    EXPECT_EQ(prompts.FileAsks[0].Filter, QStringLiteral("Korvane Project (*.kvp)|*.kvp"));
    EXPECT_EQ(prompts.FileAsks[0].Proposed, QStringLiteral("Lab 1"));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(saved + ".kvp")));
    const QStringList savedReport = ReportLines();

    StartProject(2, Fixture("bipartite_2x3.txt"), QStringLiteral("Other"));
    ASSERT_EQ(OpenProject()->TaskNumber, 2);
    prompts.FileAnswers.push_back(QString::fromStdString(saved + ".kvp"));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_EQ(prompts.FileAsks.size(), 2u);
    EXPECT_FALSE(prompts.FileAsks[1].Save);
    EXPECT_EQ(prompts.FileAsks[1].Title, QStringLiteral("Open project..."));
    EXPECT_EQ(prompts.FileAsks[1].Filter, QStringLiteral("Korvane Project (*.kvp)|*.kvp"));
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(OpenProject()->Name, "Lab 1");
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_EQ(ReportLines(), savedReport);
}

TEST_F(MainWindow, CancelledFileDialogsChangeNothing)
{
    StartProject(1, Fixture("triangle.txt"));
    QAbstractButton* buttons[]
        = { MainForm->SaveButton, MainForm->OpenButton, MainForm->SaveOutputButton, MainForm->SaveImageButton };
    for (QAbstractButton* button : buttons)
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(prompts.FileAsks.size(), 4u);
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MainWindow, SaveResultAndSaveImageProposeNamesAndCompleteTheExtension)
{
    struct Case {
        QAbstractButton* Button;
        const char* Title;
        const char* Filter;
        const char* Proposed;
        const char* Answer;
        const char* Written;
    };
    // Before any project both save the empty project's views.
    const Case cases[] = {
        { MainForm->SaveOutputButton, "Save log...", "Text (*.txt)|*.txt", "Untitled_log", "Untitled_log",
            "Untitled_log.txt" },
        { MainForm->SaveOutputButton, "Save log...", "Text (*.txt)|*.txt", "Untitled_log", "report.TXT",
            "report.TXT.txt" },
        { MainForm->SaveOutputButton, "Save log...", "Text (*.txt)|*.txt", "Untitled_log", "kept.txt", "kept.txt" },
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "Untitled_img",
            "Untitled_img.bmp" },
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "x.bmp/a.bmp", "x.bmp/a.bmp" },
        // An ending in capitals names its kind as well (as korvane-cli's --image reads it).
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "pic.PNG", "pic.PNG" },
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "pic.jpg", "pic.jpg.bmp" },
        // The standard dialog answers with the name completed for the kind chosen.
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "pic.png", "pic.png" },
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "pic.svg", "pic.svg" },
        { MainForm->SaveImageButton, "Save image...", kImageFilter, "Untitled_img", "pic.tex", "pic.tex" },
    };
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("x.bmp")));
    for (const Case& c : cases) {
        prompts.FileAsks.clear();
        prompts.FileAnswers.push_back(QString::fromStdString(InFolder(c.Answer)));
        QTest::mouseClick(c.Button, Qt::LeftButton);
        ASSERT_EQ(prompts.FileAsks.size(), 1u) << c.Answer;
        EXPECT_TRUE(prompts.FileAsks[0].Save);
        EXPECT_EQ(prompts.FileAsks[0].Title, QString::fromLatin1(c.Title));
        EXPECT_EQ(prompts.FileAsks[0].Filter, QString::fromLatin1(c.Filter));
        EXPECT_EQ(prompts.FileAsks[0].Proposed, QString::fromLatin1(c.Proposed));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(InFolder(c.Written)))) << c.Written;
    }
    EXPECT_TRUE(prompts.Errors.empty());
    EXPECT_EQ(
        ReadWholeFile(InFolder("Untitled_log.txt")), "Korvane v.3.8 beta\r\nProject has not been loaded yet...\r\n");
    EXPECT_EQ(ReadWholeFile(InFolder("Untitled_img.bmp")).substr(0, 2), "BM");
    EXPECT_EQ(ReadWholeFile(InFolder("pic.PNG")).substr(1, 3), "PNG");
    EXPECT_EQ(ReadWholeFile(InFolder("pic.jpg.bmp")).substr(0, 2), "BM");
    EXPECT_EQ(ReadWholeFile(InFolder("pic.png")).substr(1, 3), "PNG");
    EXPECT_NE(ReadWholeFile(InFolder("pic.svg")).find("<svg"), std::string::npos);
    EXPECT_NE(ReadWholeFile(InFolder("pic.tex")).find("\\begin{tikzpicture}"), std::string::npos);
}

TEST_F(MainWindow, TheStandardSaveDialogShowsItsTitleFilterAndProposedNameAndResizes)
{
    SetPrompts(nullptr);
    QString title;
    QString shownFilter;
    QString proposed;
    bool resizable = false;
    WhenFileDialogShown([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        shownFilter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
        proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        resizable = dialog->isSizeGripEnabled() && dialog->minimumSize() != dialog->maximumSize();
    });
    QTest::mouseClick(MainForm->SaveOutputButton, Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Save log..."));
    EXPECT_EQ(shownFilter, QStringLiteral("Text (*.txt)"));
    EXPECT_EQ(proposed, QStringLiteral("Untitled_log"));
    EXPECT_TRUE(resizable);
}

TEST_F(MainWindow, TheStandardSaveDialogAsksBeforeReplacingTheCompletedName)
{
    // Confirming the proposed name Untitled_log would replace Untitled_log.txt: the dialog asks,
    // No keeps it open and the file as it was, Yes writes the report over it.
    SetPrompts(nullptr);
    const QString old = QString::fromStdString(InFolder("Untitled_log.txt"));
    WriteFileAtomically(old.toStdString(), "old");
    std::vector<QString> questions;
    bool openAfterNo = false;
    WhenFileDialogShown([&](QFileDialog* dialog) {
        dialog->setDirectory(folder.path());
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("Untitled_log"));
        for (auto answer : { QMessageBox::No, QMessageBox::Yes }) {
            WhenModalShown<QMessageBox>([&, answer](QMessageBox* box) {
                questions.push_back(box->text());
                box->button(answer)->click();
            });
            // accept() is what the dialog's Save button runs.
            static_cast<QDialog*>(dialog)->accept();
            if (answer == QMessageBox::No)
                openAfterNo = dialog->isVisible();
        }
    });
    QTest::mouseClick(MainForm->SaveOutputButton, Qt::LeftButton);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(questions,
        std::vector<QString>(2, QStringLiteral("Untitled_log.txt already exists.\nDo you want to replace it?")));
    EXPECT_EQ(ReadWholeFile(old.toStdString()), "Korvane v.3.8 beta\r\nProject has not been loaded yet...\r\n");
}

TEST_F(MainWindow, SaveProposesTheProjectNameAndAddsKvp)
{
    StartProject(1, Fixture("triangle.txt"));
    const char* answers[] = { "Untitled", "a.kvp", "a.KVP" };
    for (const char* answer : answers)
        prompts.FileAnswers.push_back(QString::fromStdString(InFolder(answer)));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(MainForm->SaveButton, Qt::LeftButton);
    QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(written, QStringList({ "Untitled.kvp", "a.KVP.kvp", "a.kvp" }));
    EXPECT_EQ(prompts.FileAsks.at(0).Proposed, QStringLiteral("Untitled"));
}

TEST_F(MainWindow, AFailedCommandShowsTheErrorBoxAndTheWindowKeepsWorking)
{
    StartProject(1, Fixture("triangle.txt"));
    prompts.FileAnswers.push_back(QString::fromStdString(InFolder("no such folder/x")));
    QTest::mouseClick(MainForm->SaveOutputButton, Qt::LeftButton);
    prompts.FileAnswers.push_back(QString::fromStdString(Fixture("bad_token.txt")));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_EQ(prompts.Errors.size(), 2u);
    // The messages come with the full stop the error box adds.
    for (const QString& error : prompts.Errors)
        EXPECT_TRUE(error.endsWith(QLatin1Char('.'))) << error.toStdString();
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
}

// The triangle project with line `line` replaced by `text`, written into the test's folder.
std::string HostileProject(const std::string& path, std::size_t line, const std::string& text)
{
    QFile fixture(QString::fromStdString(Fixture("task1_triangle.kvp")));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = fixture.readAll().split('\n');
    lines[static_cast<qsizetype>(line)] = QByteArray::fromStdString(text + "\r");
    QFile out(QString::fromStdString(path));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(lines.join('\n'));
    return path;
}

TEST_F(MainWindow, AVeryLongNameIsShownCutAndCopiedWhole)
{
    // Laid out whole, a name this long froze the window for seconds (a megabyte for minutes).
    const std::string name = std::string(100000, 'N') + "end";
    prompts.FileAnswers.push_back(QString::fromStdString(HostileProject(InFolder("long.kvp"), 0, name)));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_TRUE(prompts.Errors.empty()) << prompts.Errors.front().toStdString();
    EXPECT_EQ(OpenProject()->Name, name);
    // What the view shows is what it selects.
    MainForm->ResultEdit->SelectAll();
    const QStringList shown = MainForm->ResultEdit->SelectedText().split(QLatin1Char('\n'));
    const auto at = shown.indexOf(QString(4096, QLatin1Char('N')) + QChar(0x2026));
    ASSERT_GE(at, 0) << "the name, cut";
    MainForm->ResultEdit->grab();

    MainForm->CopyReportClick();
    QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), shown.size());
    EXPECT_EQ(copied[at].toStdString(), name);
    copied[at] = shown[at];
    EXPECT_EQ(copied, shown) << "every other line as shown";
}

TEST_F(MainWindow, ABadColourLineIsQuotedShortInTheErrorBox)
{
    const std::string colour = std::string("\x01") + std::string(1 << 20, 'x');
    prompts.FileAnswers.push_back(QString::fromStdString(HostileProject(InFolder("colour.kvp"), 2, colour)));
    QTest::mouseClick(MainForm->OpenButton, Qt::LeftButton);
    ASSERT_EQ(prompts.Errors.size(), 1u);
    EXPECT_EQ(prompts.Errors.front(),
        QStringLiteral("'\\x01") + QString(59, QLatin1Char('x'))
            + QStringLiteral("...' is not a valid integer value."));
    EXPECT_EQ(OpenProject()->TaskNumber, 0) << "the project stays as it was";
}

TEST_F(MainWindow, RunOfACappedTask2TellsTheListIsCutAboveTheReportWithNoBoxToAnswer)
{
    const QRect report = MainForm->ResultEdit->geometry();
    NoticeBar& notice = *MainForm->ResultNotice;
    StartProject(2, Fixture("eleven_triangles.txt"));
    ASSERT_EQ(OpenProject()->TaskNumber, 2);
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_EQ(OpenProject()->SecondTask.SupportCount, 65535);
    EXPECT_TRUE(prompts.Messages.empty()) << "nothing waits for an answer before the paint";
    ASSERT_FALSE(notice.isHidden());
    const QString text = QStringLiteral("Only the first 65535 minimal supports are listed.");
    EXPECT_EQ(notice.NoticeText->text(), text);
    EXPECT_EQ(notice.NoticeText->accessibleName(), text) << "what a screen reader reads";
    // The notice takes the report's top; the report keeps the rest, down to where it ended.
    EXPECT_EQ(notice.geometry().top(), report.top());
    EXPECT_EQ(notice.width(), report.width());
    EXPECT_EQ(MainForm->ResultEdit->geometry().top(), notice.geometry().bottom() + 1);
    EXPECT_EQ(MainForm->ResultEdit->geometry().bottom(), report.bottom());

    notice.NoticeCloseButton->click();
    EXPECT_TRUE(notice.isHidden());
    EXPECT_EQ(MainForm->ResultEdit->geometry(), report) << "the report gets its room back";

    // Another capped run tells it again; a new project closes it, and an uncapped run says nothing.
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_FALSE(notice.isHidden());
    StartProject(2, Fixture("triangle.txt"));
    EXPECT_TRUE(notice.isHidden());
    EXPECT_EQ(MainForm->ResultEdit->geometry(), report);
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    EXPECT_TRUE(notice.isHidden());
    EXPECT_TRUE(prompts.Messages.empty());
}

TEST_F(MainWindow, ClosingEndsWithNothingAskedAndReleasesTheProject)
{
    StartProject(1, Fixture("triangle.txt"));
    MainForm->close();
    EXPECT_EQ(OpenProject(), nullptr);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(prompts.FileAsks.empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(MainWindow, TheUnboundCommandRunsTask1)
{
    MainForm->RunButton1Click();
    EXPECT_TRUE(prompts.Messages.empty());
    StartProject(1, Fixture("triangle.txt"));
    MainForm->RunButton1Click();
    EXPECT_EQ(OpenProject()->FirstTask.OutputView, 1);
}

TEST_F(MainWindow, RunningOutOfMemoryShowsOneMessage)
{
    Guarded(MainForm, [] { throw std::bad_alloc(); });
    EXPECT_EQ(prompts.Errors, std::vector<QString>({ "Out of memory." }));
}

} // namespace
} // namespace kv::test
