#include "windows_fixture.h"

#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_NewUnit.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace kv::test {
namespace {

using NewDialog = WindowsTest;

const QString kFillAll = QStringLiteral("Fill all fields!");

// Opens the dialog from the main window, runs `inside` while it is shown and closes it with
// Cancel if `inside` left it open; tells whether it was still open after `inside`.
bool WithNewDialog(const std::function<void()>& inside)
{
    bool leftOpen = false;
    WhenShown(NewForm, [&] {
        inside();
        leftOpen = NewForm->isVisible();
        if (leftOpen)
            QTest::mouseClick(NewForm->CancelButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
    return leftOpen;
}

TEST_F(NewDialog, FirstOpeningShowsItsInitialFields)
{
    WithNewDialog([] {
        EXPECT_EQ(NewForm->windowTitle(), QStringLiteral("New project..."));
        EXPECT_EQ(NewForm->size(), QSize(361, 89));
        EXPECT_EQ(NewForm->NameEdit->text(), QStringLiteral("Untitled"));
        EXPECT_EQ(NewForm->TaskComboBox->currentText(), QStringLiteral("Task 1"));
        EXPECT_EQ(NewForm->TaskComboBox->count(), 4);
        EXPECT_TRUE(NewForm->FileEdit->text().isEmpty());
        // The dialog's own focus, which the name box holds as soon as the dialog shows; the
        // application's focus follows only once the window system has activated the dialog.
        EXPECT_EQ(NewForm->focusWidget(), NewForm->NameEdit);
        EXPECT_EQ(TabOrder(NewForm->NameEdit),
            QStringList({ "NameEdit", "TaskComboBox", "AboutTaskButton", "FileEdit", "BrowseButton", "CancelButton",
                "OkButton" }));
    });
}

TEST_F(NewDialog, MissingFieldsAreRefusedAndTheDialogStaysOpen)
{
    struct Case {
        const char* Name;
        const char* File;
    };
    const std::string triangle = Fixture("triangle.txt");
    const Case cases[] = { { "", "" }, { "", triangle.c_str() }, { "Lab", "" } };
    for (const Case& c : cases) {
        prompts.Messages.clear();
        const bool open = WithNewDialog([&] {
            NewForm->NameEdit->setText(QString::fromUtf8(c.Name));
            NewForm->FileEdit->setText(QString::fromUtf8(c.File));
            QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
        });
        EXPECT_TRUE(open) << c.Name << "|" << c.File;
        EXPECT_EQ(prompts.Messages, std::vector<QString>({ kFillAll })) << c.Name << "|" << c.File;
        EXPECT_EQ(OpenProject()->TaskNumber, 0);
        EXPECT_EQ(OpenProject()->Name, "Untitled");
    }
}

TEST_F(NewDialog, APastedNameOverTwoLinesIsRefusedAndTheDialogStaysOpen)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Before"));
    prompts.Errors.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Lab\n1"));
    QString pasted;
    const bool open = WithNewDialog([&] {
        NewForm->NameEdit->clear();
        NewForm->NameEdit->setFocus();
        QTest::keyClick(NewForm->NameEdit, Qt::Key_V, Qt::ControlModifier);
        pasted = NewForm->NameEdit->text();
        NewForm->FileEdit->setText(QString::fromStdString(Fixture("triangle.txt")));
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    // Saved, such a name would split into two lines and the project would no longer open.
    EXPECT_EQ(pasted, QStringLiteral("Lab\n1"));
    EXPECT_TRUE(open);
    EXPECT_EQ(prompts.Errors, std::vector<QString>({ "The project name must be on one line." }));
    EXPECT_EQ(OpenProject()->Name, "Before");
}

TEST_F(NewDialog, AMissingFileShowsTheErrorBoxKeepsTheDialogOpenAndTheProjectAsItWas)
{
    StartProject(1, Fixture("triangle.txt"), QStringLiteral("Before"));
    const QStringList report = ReportLines();
    const bool open = WithNewDialog([&] {
        NewForm->NameEdit->setText(QStringLiteral("After"));
        NewForm->TaskComboBox->setCurrentIndex(1);
        NewForm->FileEdit->setText(QString::fromStdString(InFolder("missing.txt")));
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(prompts.Errors, std::vector<QString>({ QStringLiteral("File not found.") }));
    EXPECT_EQ(OpenProject()->Name, "Before");
    EXPECT_EQ(OpenProject()->TaskNumber, 1);
    EXPECT_EQ(ReportLines(), report);
}

TEST_F(NewDialog, OkStartsAProjectOfTheChosenTask)
{
    struct Case {
        int Task;
        const char* File;
    };
    // Task 3 reads a general graph file's first two numbers as the part sizes.
    const Case cases[] = { { 1, "triangle.txt" }, { 2, "triangle.txt" }, { 3, "bipartite_2x3.txt" },
        { 4, "triangle.txt" }, { 3, "triangle.txt" } };
    for (const Case& c : cases) {
        const bool open = WithNewDialog([&] {
            NewForm->NameEdit->setText(QStringLiteral("  "));
            NewForm->TaskComboBox->setCurrentIndex(c.Task - 1);
            NewForm->FileEdit->setText(QString::fromStdString(Fixture(c.File)));
            QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
        });
        EXPECT_FALSE(open) << c.Task << " " << c.File;
        EXPECT_EQ(OpenProject()->TaskNumber, c.Task);
        // A name of blanks counts as filled in.
        EXPECT_EQ(OpenProject()->Name, "  ");
    }
    EXPECT_EQ(OpenProject()->ThirdTask.Graph.FirstPart, 3);
    EXPECT_TRUE(prompts.Messages.empty());
    EXPECT_TRUE(prompts.Errors.empty());
}

TEST_F(NewDialog, ReopeningShowsTheFieldsLeftLastTime)
{
    StartProject(3, Fixture("bipartite_2x3.txt"), QStringLiteral("Matching"));
    WithNewDialog([&] {
        EXPECT_EQ(NewForm->NameEdit->text(), QStringLiteral("Matching"));
        EXPECT_EQ(NewForm->TaskComboBox->currentIndex(), 2);
        EXPECT_EQ(NewForm->FileEdit->text().toStdString(), Fixture("bipartite_2x3.txt"));
    });
    // Cancel changed nothing.
    EXPECT_EQ(OpenProject()->Name, "Matching");
    EXPECT_EQ(OpenProject()->TaskNumber, 3);
}

TEST_F(NewDialog, BrowseFillsTheFileBoxUnlessCancelled)
{
    prompts.FileAnswers.push_back(QStringLiteral("/data/graph.txt"));
    prompts.FileAnswers.push_back(std::nullopt);
    WithNewDialog([] {
        QTest::mouseClick(NewForm->BrowseButton, Qt::LeftButton);
        EXPECT_EQ(NewForm->FileEdit->text(), QStringLiteral("/data/graph.txt"));
        QTest::mouseClick(NewForm->BrowseButton, Qt::LeftButton);
        EXPECT_EQ(NewForm->FileEdit->text(), QStringLiteral("/data/graph.txt"));
    });
    ASSERT_EQ(prompts.FileAsks.size(), 2u);
    EXPECT_FALSE(prompts.FileAsks[0].Save);
    EXPECT_EQ(prompts.FileAsks[0].Title, QStringLiteral("Open graph..."));
    // Every name ending in txt is listed, not only *.txt.
    EXPECT_EQ(prompts.FileAsks[0].Filter, QStringLiteral("Text only file (*.txt)|*txt"));
}

TEST_F(NewDialog, TheStandardGraphDialogShowsItsFilterAsWritten)
{
    SetPrompts(nullptr);
    QString title;
    QString shownFilter;
    QStringList appliedFilters;
    WithNewDialog([&] {
        WhenFileDialogShown([&](QFileDialog* dialog) {
            title = dialog->windowTitle();
            shownFilter = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))->currentText();
            appliedFilters = dialog->nameFilters();
        });
        QTest::mouseClick(NewForm->BrowseButton, Qt::LeftButton);
        // Cancelled: the file box is as it was.
        EXPECT_TRUE(NewForm->FileEdit->text().isEmpty());
    });
    EXPECT_EQ(title, QStringLiteral("Open graph..."));
    EXPECT_EQ(shownFilter, QStringLiteral("Text only file (*.txt)"));
    // The pattern is *txt, not *.txt.
    EXPECT_EQ(appliedFilters, QStringList({ "Text only file (*.txt) (*txt)" }));
    EXPECT_EQ(QtFileFilter(QStringLiteral("Bitmap (*.bmp)|*.bmp")), QStringLiteral("Bitmap (*.bmp) (*.bmp)"));
}

TEST_F(NewDialog, AboutShowsTheDescriptionOfTheSelectedTask)
{
    QDialog* forms[] = { AboutTask1Form, AboutTask2Form, AboutTask3Form, AboutTask4Form };
    for (int task = 0; task < 4; ++task) {
        QString shownTitle;
        WithNewDialog([&] {
            NewForm->NameEdit->setText(QStringLiteral("Kept"));
            NewForm->TaskComboBox->setCurrentIndex(task);
            WhenShown(forms[task], [&] {
                shownTitle = forms[task]->windowTitle();
                QTest::mouseClick(forms[task]->findChild<QPushButton*>(QStringLiteral("OkButton")), Qt::LeftButton);
            });
            QTest::mouseClick(NewForm->AboutTaskButton, Qt::LeftButton);
            EXPECT_FALSE(forms[task]->isVisible());
            EXPECT_TRUE(NewForm->isVisible());
            EXPECT_EQ(NewForm->TaskComboBox->currentIndex(), task);
            EXPECT_EQ(NewForm->NameEdit->text(), QStringLiteral("Kept"));
        });
        EXPECT_EQ(shownTitle, QStringLiteral("About Task%1...").arg(task + 1));
    }
}

TEST_F(NewDialog, TheFirstProjectTakesItsNameFromTheNameBox)
{
    MainForm->close();
    ASSERT_EQ(OpenProject(), nullptr);
    NewForm->NameEdit->setText(QStringLiteral("Lab 7"));
    MainForm->show();
    ASSERT_NE(OpenProject(), nullptr);
    EXPECT_EQ(OpenProject()->Name, "Lab 7");
    EXPECT_EQ(OpenProject()->TaskNumber, 0);
}

} // namespace
} // namespace kv::test
