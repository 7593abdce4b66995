#include "ui/user_prompts.h"

#include "platform/file_names.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

UserPrompts standardPrompts;
UserPrompts* currentPrompts = &standardPrompts;

std::optional<QString> RunFileDialog(QFileDialog& dialog)
{
    // A resizable dialog of Qt's own, the same on every desktop, that never offers "read-only".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The filter list shows each description as written, without the pattern Qt would add.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setSizeGripEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// A save dialog that asks before replacing the file the command will write, which is the chosen
// name completed with the command's extension: choosing "Untitled" asks when Untitled.kvp exists.
class CompletingSaveDialog : public QFileDialog {
public:
    CompletingSaveDialog(QWidget* parent, const QString& title, const QString& filter, const QString& extension)
        : QFileDialog(parent, title, QString(), filter)
        , extension_(extension.toStdString())
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The question is asked here, about the completed name, and not a second time by Qt.
        setOption(QFileDialog::DontConfirmOverwrite, true);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.front()).isDir()) {
            const QFileInfo target(QString::fromStdString(WithExtension(files.front().toStdString(), extension_)));
            if (target.exists()) {
                const auto answer = QMessageBox::warning(this, windowTitle(),
                    QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                if (answer != QMessageBox::Yes)
                    return;
            }
        }
        QFileDialog::accept();
    }

private:
    std::string extension_;
};

struct NamedColour {
    const char* Name;
    QColor Value;
};

// The sixteen colours a font's colour is picked from, as in the desktop's font chooser.
const NamedColour kFontColours[] = {
    { "Black", QColor(0, 0, 0) },
    { "Maroon", QColor(128, 0, 0) },
    { "Green", QColor(0, 128, 0) },
    { "Olive", QColor(128, 128, 0) },
    { "Navy", QColor(0, 0, 128) },
    { "Purple", QColor(128, 0, 128) },
    { "Teal", QColor(0, 128, 128) },
    { "Gray", QColor(128, 128, 128) },
    { "Silver", QColor(192, 192, 192) },
    { "Red", QColor(255, 0, 0) },
    { "Lime", QColor(0, 255, 0) },
    { "Yellow", QColor(255, 255, 0) },
    { "Blue", QColor(0, 0, 255) },
    { "Fuchsia", QColor(255, 0, 255) },
    { "Aqua", QColor(0, 255, 255) },
    { "White", QColor(255, 255, 255) },
};

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(24, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

QString QtFileFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return filter;
    return filter.left(bar) + QStringLiteral(" (") + filter.mid(bar + 1) + QLatin1Char(')');
}

std::optional<QString> UserPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, QString(), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog);
}

std::optional<QString> UserPrompts::SaveFileName(
    QWidget* parent, const QString& title, const QString& filter, const QString& proposed, const QString& extension)
{
    CompletingSaveDialog dialog(parent, title, QtFileFilter(filter), extension);
    dialog.selectFile(proposed);
    return RunFileDialog(dialog);
}

void UserPrompts::Message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

void UserPrompts::Error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.exec();
}

std::optional<QColor> UserPrompts::Colour(QWidget* parent, const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<std::pair<QFont, QColor>> UserPrompts::Font(
    QWidget* parent, const QFont& initial, const QColor& colour, const FontChoice& choice)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&dialog);

    // Qt's chooser lists faces and point sizes; it is given the face actually used for `initial`.
    QFont start(QFontInfo(initial).family());
    start.setPointSize(std::clamp(QFontInfo(initial).pixelSize() * 72 / 96, choice.MinPoints, choice.MaxPoints));
    start.setBold(initial.bold());
    start.setItalic(initial.italic());
    start.setUnderline(initial.underline());
    start.setStrikeOut(initial.strikeOut());
    auto* chooser = new QFontDialog(start, &dialog);
    QFontDialog::FontDialogOptions options
        = QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts;
    if (choice.FixedPitchOnly)
        options |= QFontDialog::MonospacedFonts;
    chooser->setOptions(options);
    chooser->setWindowFlags(Qt::Widget);
    chooser->setSizeGripEnabled(false);
    chooser->setCurrentFont(start);
    layout->addWidget(chooser);

    auto* colourRow = new QHBoxLayout;
    auto* colourLabel = new QLabel(QStringLiteral("Color:"), &dialog);
    auto* colourBox = new QComboBox(&dialog);
    colourBox->setObjectName(QStringLiteral("FontColorComboBox"));
    for (const NamedColour& named : kFontColours)
        colourBox->addItem(Swatch(named.Value), QString::fromLatin1(named.Name), named.Value);
    int current = colourBox->findData(colour);
    if (current < 0) {
        colourBox->addItem(Swatch(colour), QStringLiteral("Custom"), colour);
        current = colourBox->count() - 1;
    }
    colourBox->setCurrentIndex(current);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourBox, 1);
    layout->addLayout(colourRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = chooser->currentFont();
    // The size list offers every size; the settings keep to the chooser's range.
    chosen.setPointSize(std::clamp(chosen.pointSize(), choice.MinPoints, choice.MaxPoints));
    return std::pair { chosen, colourBox->currentData().value<QColor>() };
}

UserPrompts& Prompts()
{
    return *currentPrompts;
}

void SetPrompts(UserPrompts* prompts)
{
    currentPrompts = prompts ? prompts : &standardPrompts;
}

} // namespace kv
