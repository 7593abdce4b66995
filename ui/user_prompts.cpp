#include "ui/user_prompts.h"

#include "platform/catalogue.h"
#include "platform/file_names.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

namespace kv {

namespace {

UserPrompts standardPrompts;
UserPrompts* currentPrompts = &standardPrompts;

// The folder each kind of file was last chosen in, for the session.
std::map<QString, QString>& LastFolders()
{
    static std::map<QString, QString> folders;
    return folders;
}

QString FolderFor(const QString& filter)
{
    const auto found = LastFolders().find(filter);
    return found == LastFolders().end() ? QDir::currentPath() : found->second;
}

// The description and pattern pairs of a filter "A|*.a|B|*.b"; a text without a bar is one
// description without a pattern.
std::vector<std::pair<QString, QString>> FilterPairs(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<std::pair<QString, QString>> pairs;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        pairs.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : QString());
    return pairs;
}

// The detail view's size, type and date columns as wide as what they hold, in any language (Qt's
// own widths cut "19,9 KiB", a Russian type name and a date), the name column taking the rest.
void FitDetailColumns(QFileDialog& dialog)
{
    auto* details = dialog.findChild<QTreeView*>("treeView");
    if (!details)
        return;
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 440));
}

std::optional<QString> RunFileDialog(QFileDialog& dialog)
{
    // A resizable dialog of Qt's own, the same on every desktop, that never offers "read-only".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The filter list shows each description as written, without the pattern Qt would add.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setSizeGripEnabled(true);
    FitDetailColumns(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

// A save dialog that asks before replacing the file the command will write, which is the chosen
// name completed with the command's extension: choosing "Untitled" asks when Untitled.kvp exists.
class CompletingSaveDialog : public QFileDialog {
public:
    CompletingSaveDialog(QWidget* parent, const QString& title, const QString& filter, const QString& extension)
        : QFileDialog(parent, title, QString(), QtFileFilter(filter))
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        // The question is asked here, about the completed name, and not a second time by Qt.
        setOption(QFileDialog::DontConfirmOverwrite, true);
        for (const auto& [description, pattern] : FilterPairs(filter))
            extensions_.push_back(extensions_.empty() || !pattern.startsWith(QStringLiteral("*."))
                    ? extension.toStdString()
                    : pattern.mid(1).toStdString());
    }

    // A chosen name completed with the extension of the kind chosen.
    QString Completed(const QString& file) const
    {
        // The dialog names the chosen filter as it shows it, without its pattern.
        const QStringList filters = nameFilters();
        const QString selected = selectedNameFilter();
        qsizetype kind = 0;
        for (qsizetype i = 0; i < filters.size(); ++i)
            if (filters[i] == selected || filters[i].startsWith(selected + QStringLiteral(" (")))
                kind = i;
        const std::string& extension = extensions_.at(kind > 0 && kind < qsizetype(extensions_.size()) ? kind : 0);
        return QString::fromStdString(WithExtension(file.toStdString(), extension));
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !QFileInfo(files.front()).isDir()) {
            const QFileInfo target(Completed(files.front()));
            if (target.exists()) {
                const auto answer = QMessageBox::warning(this, windowTitle(),
                    QCoreApplication::translate("UserPrompts", "%1 already exists.\nDo you want to replace it?")
                        .arg(target.fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
                if (answer != QMessageBox::Yes)
                    return;
            }
        }
        QFileDialog::accept();
    }

private:
    std::vector<std::string> extensions_;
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
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    QStringList filters;
    for (const auto& [description, pattern] : FilterPairs(filter))
        filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

void RememberFolder(const QString& filter, const QString& file)
{
    LastFolders()[filter] = QFileInfo(file).absolutePath();
}

std::optional<QString> UserPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& filter)
{
    QFileDialog dialog(parent, title, FolderFor(filter), QtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const auto path = RunFileDialog(dialog);
    if (path)
        RememberFolder(filter, *path);
    return path;
}

std::optional<QString> UserPrompts::SaveFileName(
    QWidget* parent, const QString& title, const QString& filter, const QString& proposed, const QString& extension)
{
    CompletingSaveDialog dialog(parent, title, filter, extension);
    dialog.setDirectory(FolderFor(filter));
    dialog.selectFile(proposed);
    auto path = RunFileDialog(dialog);
    if (!path)
        return std::nullopt;
    *path = dialog.Completed(*path);
    RememberFolder(filter, *path);
    return path;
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

std::optional<QString> UserPrompts::Text(
    QWidget* parent, const QString& title, const QString& label, const QString& proposed)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return std::nullopt;
    return text;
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
    dialog.setWindowTitle(QCoreApplication::translate("UserPrompts", "Font"));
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
    auto* colourLabel = new QLabel(QCoreApplication::translate("UserPrompts", "Color:"), &dialog);
    auto* colourBox = new QComboBox(&dialog);
    colourBox->setObjectName(QStringLiteral("FontColorComboBox"));
    for (const NamedColour& named : kFontColours)
        colourBox->addItem(Swatch(named.Value), QString::fromLatin1(named.Name), named.Value);
    int current = colourBox->findData(colour);
    if (current < 0) {
        colourBox->addItem(Swatch(colour), QCoreApplication::translate("UserPrompts", "Custom"), colour);
        current = colourBox->count() - 1;
    }
    colourBox->setCurrentIndex(current);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourBox, 1);
    layout->addLayout(colourRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // Qt's size list offers sizes beyond the range the setting keeps: OK with one of them says so
    // and leaves the chooser open, rather than storing another size than the one chosen.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, chooser, choice] {
        const int points = chooser->currentFont().pointSize();
        if (points >= choice.MinPoints && points <= choice.MaxPoints) {
            dialog.accept();
            return;
        }
        QMessageBox box(QMessageBox::Warning, dialog.windowTitle(),
            QCoreApplication::translate("UserPrompts", "Size must be between %1 and %2.")
                .arg(choice.MinPoints)
                .arg(choice.MaxPoints),
            QMessageBox::Ok, &dialog);
        box.exec();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = chooser->currentFont();
    // The chooser shows the face that draws the setting's family; kept as it is, the setting keeps
    // the family it named ("Courier New", not its substitute).
    if (chosen.family() == start.family())
        chosen.setFamily(initial.family());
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

void NameDiscardButton(QMessageBox& box)
{
    if (!CatalogueInUse())
        return;
    if (QAbstractButton* discard = box.button(QMessageBox::Discard))
        discard->setText(QCoreApplication::translate("UserPrompts", "Don't save"));
}

} // namespace kv
