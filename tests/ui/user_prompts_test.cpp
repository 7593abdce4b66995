/*
 * Drives the real standard prompts and checks which folder a file dialog opens in, how a typed
 * save name gets its extension, and what the font chooser shows, returns and refuses. Each test
 * arms an answer first and calls the prompt afterwards, because the call does not return until the
 * armed answer has closed the box. The answers run inside that call, so they can write to the
 * test's locals by reference, and the expectations are checked once the prompt has returned.
 */
#include "windows_fixture.h"

#include "platform/text_file.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

// The standard prompts, each test with file kinds of its own, since the folders last for the
// session.
class StandardPrompts : public ::testing::Test {
protected:
    UserPrompts standard;
    QTemporaryDir folder;

    // Creates the subfolder on demand and gives its path. Calling it again with the same name is
    // harmless and gives the same path, which the expectations below rely on.
    QString Folder(const char* name)
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    }
};

TEST_F(StandardPrompts, EachKindOfFileRemembersItsOwnFolder)
{
    const QString graphs = QStringLiteral("Graph test (*.txt)|*.txt");
    const QString logs = QStringLiteral("Log test (*.txt)|*.txt");
    const QString projects = QStringLiteral("Project test (*.kvp)|*.kvp");
    const QString graphFolder = Folder("graphs");
    // The file has to be there: a dialog that asks for an existing file does not accept a name
    // that is missing.
    WriteFileAtomically((graphFolder + QStringLiteral("/g.txt")).toStdString(), "1\n0\n");

    std::vector<QString> opened;
    // `then` is captured by value because the inner lambda runs after openIn has returned;
    // `opened` is a local of the test and outlives every dialog, so a reference will do.
    auto openIn = [&](std::function<void(QFileDialog*)> then) {
        WhenFileDialogShown([&, then](QFileDialog* dialog) {
            opened.push_back(dialog->directory().absolutePath());
            then(dialog);
        });
    };
    openIn([&](QFileDialog* dialog) {
        dialog->selectFile(graphFolder + QStringLiteral("/g.txt"));
        // QFileDialog::accept is protected, so the call goes through the public one of QDialog;
        // being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(standard.OpenFileName(nullptr, QStringLiteral("Open graph..."), graphs),
        std::optional<QString>(graphFolder + QStringLiteral("/g.txt")));
    // The log kind has no folder yet. It must open in the current directory although a graph was
    // just chosen elsewhere.
    openIn([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(standard.SaveFileName(nullptr, QStringLiteral("Save log..."), logs, QStringLiteral("x"), ".txt"));
    openIn([](QFileDialog* dialog) { dialog->reject(); });
    standard.OpenFileName(nullptr, QStringLiteral("Open graph..."), graphs);
    // A project opened some other way sets the folder its next save proposes.
    RememberFolder(projects, Folder("projects") + QStringLiteral("/course.kvp"));
    // Only the folder part of the remembered path counts: course.kvp is never written, and the
    // dialog is expected in the folder named projects.
    openIn([](QFileDialog* dialog) { dialog->reject(); });
    standard.SaveFileName(nullptr, QStringLiteral("Save project..."), projects, QStringLiteral("course"), ".kvp");

    EXPECT_EQ(
        opened, std::vector<QString>({ QDir::currentPath(), QDir::currentPath(), graphFolder, Folder("projects") }));
}

TEST_F(StandardPrompts, SaveCompletesTheNameWithTheExtensionOfTheKindChosen)
{
    const QString filter = QStringLiteral(
        "Bitmap test (*.bmp)|*.bmp|PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|TikZ picture (*.tex)|*.tex");
    RememberFolder(filter, Folder("pictures") + QStringLiteral("/x"));
    struct Case {
        int Kind;
        const char* Typed;
        const char* Answer;
    };
    // Kind counts the filter's entries from 0. "pic.tex" already ends as its kind does and stays
    // as it is, while "pic.svg" saved as PNG keeps its foreign ending as part of the name and
    // becomes pic.svg.png.
    const Case cases[] = { { 0, "pic", "pic.bmp" }, { 2, "pic", "pic.svg" }, { 3, "pic.tex", "pic.tex" },
        { 1, "pic.svg", "pic.svg.png" } };
    for (const Case& c : cases) {
        QStringList kinds;
        WhenFileDialogShown([&](QFileDialog* dialog) {
            // fileTypeCombo and fileNameEdit are object names inside Qt's own file dialog, so
            // these lookups work only while the prompt does not use the platform's native one.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; i < types->count(); ++i)
                kinds << types->itemText(i);
            // The kind is chosen before the name is set, since Qt can rewrite the ending in the
            // name box when a save dialog's filter changes.
            dialog->selectNameFilter(dialog->nameFilters().at(c.Kind));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromLatin1(c.Typed));
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto answer = standard.SaveFileName(
            nullptr, QStringLiteral("Save image..."), filter, QStringLiteral("Untitled_img"), QStringLiteral(".bmp"));
        EXPECT_EQ(kinds,
            QStringList({ "Bitmap test (*.bmp)", "PNG image (*.png)", "SVG drawing (*.svg)", "TikZ picture (*.tex)" }));
        EXPECT_EQ(answer.value_or(QString()).toStdString(),
            (Folder("pictures") + QLatin1Char('/') + QString::fromLatin1(c.Answer)).toStdString());
    }
}

// Answers the font chooser: `first` runs on the chooser as it opens.
std::optional<std::pair<QFont, QColor>> ChooseFont(
    UserPrompts& prompts, const QFont& initial, const FontChoice& choice, std::function<void(QFontDialog*)> first)
{
    // The modal box is a plain QDialog with the font chooser inside it, so the chooser is looked
    // up as its child.
    WhenModalShown<QDialog>([first](QDialog* dialog) { first(dialog->findChild<QFontDialog*>()); });
    return prompts.Font(nullptr, initial, QColor(255, 255, 0), choice);
}

void PressOk(QFontDialog* chooser)
{
    chooser->parentWidget()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

TEST_F(StandardPrompts, TheFontChooserKeepsTheFamilyItWasGivenWhenLeftAsItIs)
{
    QFont courier(QStringLiteral("Courier New"));
    // At 96 dots per inch 15 pixels are 15 * 72 / 96 = 11.25 points, which gives the 11 expected
    // below.
    courier.setPixelSize(15);
    QString shown;
    const auto chosen = ChooseFont(standard, courier, FontChoice { 8, 14, false }, [&](QFontDialog* chooser) {
        shown = chooser->currentFont().family();
        PressOk(chooser);
    });
    EXPECT_EQ(shown, QStringLiteral("Liberation Mono")) << "the chooser lists the face that draws it";
    ASSERT_TRUE(chosen);
    // The face shown is a substitute, yet the untouched choice must come back under the name that
    // was asked for.
    EXPECT_EQ(chosen->first.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(chosen->first.pointSize(), 11);

    // Another face chosen is stored as chosen.
    const auto other = ChooseFont(standard, courier, FontChoice { 8, 14, false }, [&](QFontDialog* chooser) {
        QFont serif(QStringLiteral("Liberation Serif"));
        serif.setPointSize(12);
        chooser->setCurrentFont(serif);
        PressOk(chooser);
    });
    ASSERT_TRUE(other);
    EXPECT_EQ(other->first.family(), QStringLiteral("Liberation Serif"));
}

TEST_F(StandardPrompts, ASizeOutsideTheRangeIsRefusedWithAWordAndTheChooserStaysOpen)
{
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(15);
    for (const auto& [choice, tooBig, message] :
        { std::tuple { FontChoice { 8, 14, false }, 24, "Size must be between 8 and 14." },
            std::tuple { FontChoice { 10, 16, true }, 18, "Size must be between 10 and 16." } }) {
        QString told;
        bool stayedOpen = false;
        const auto chosen = ChooseFont(standard, courier, choice, [&, tooBig = tooBig](QFontDialog* chooser) {
            QFont big = chooser->currentFont();
            big.setPointSize(tooBig);
            chooser->setCurrentFont(big);
            // Armed before OK is pressed, because the press opens the message box and returns only
            // when that box is closed.
            WhenModalShown<QMessageBox>([&](QMessageBox* box) {
                told = box->text();
                box->accept();
            });
            PressOk(chooser);
            stayedOpen = chooser->parentWidget()->isVisible();
            QFont fitting = chooser->currentFont();
            // MaxPoints itself is chosen to show that the upper bound is part of the range.
            fitting.setPointSize(choice.MaxPoints);
            chooser->setCurrentFont(fitting);
            PressOk(chooser);
        });
        EXPECT_EQ(told, QString::fromLatin1(message));
        EXPECT_TRUE(stayedOpen);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->first.pointSize(), choice.MaxPoints);
    }
}

} // namespace
} // namespace kv::test
