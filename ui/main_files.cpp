#include "ui/main_files.h"

#include "platform/file_names.h"
#include "presentation/picture_export.h"
#include "project/CProject.h"
#include "ui/user_prompts.h"

#include <QCoreApplication>

#include <optional>
#include <string>

namespace kv {

namespace {

// A save command's path: the dialog's answer completed with the extension, or nothing.
std::optional<std::string> AskSavePath(QWidget* parent, const QString& title, const QString& filter,
    const std::string& proposed, const std::string& extension)
{
    const auto path = Prompts().SaveFileName(
        parent, title, filter, QString::fromStdString(proposed), QString::fromStdString(extension));
    if (!path)
        return std::nullopt;
    return WithExtension(path->toStdString(), extension);
}

} // namespace

QString ProjectFilter()
{
    return QCoreApplication::translate("MainForm", "Korvane Project (*.kvp)") + QStringLiteral("|*.kvp");
}

void OpenProjectAsked(QWidget* parent, CProject& project)
{
    const auto path
        = Prompts().OpenFileName(parent, QCoreApplication::translate("MainForm", "Open project..."), ProjectFilter());
    if (path)
        project.LoadProject(path->toStdString());
}

void OpenProjectFile(CProject& project, const QString& path)
{
    project.LoadProject(path.toStdString());
    RememberFolder(ProjectFilter(), path);
}

void SaveProjectAsked(QWidget* parent, CProject& project)
{
    if (auto path = AskSavePath(parent, QCoreApplication::translate("MainForm", "Save project..."), ProjectFilter(),
            project.Name, ".kvp")) {
        project.SaveProject(*path);
        RememberFolder(ProjectFilter(), QString::fromStdString(*path));
    }
}

void SaveReportAsked(QWidget* parent, CProject& project)
{
    if (auto path = AskSavePath(parent, QCoreApplication::translate("MainForm", "Save log..."),
            QCoreApplication::translate("MainForm", "Text (*.txt)") + QStringLiteral("|*.txt"), project.Name + "_log",
            ".txt"))
        project.Options.Edit.SaveToFile(*path);
}

void SavePictureAsked(QWidget* parent, CProject& project)
{
    const auto path = Prompts().SaveFileName(parent, QCoreApplication::translate("MainForm", "Save image..."),
        QString::fromStdString(PictureFilter()), QString::fromStdString(project.Name + "_img"), QStringLiteral(".bmp"));
    if (!path)
        return;
    // The dialog completes the name with the extension of the kind chosen; a name that ends in
    // none of them is a bitmap's.
    const std::string chosen = path->toStdString();
    if (const PictureFileKind* kind = PictureKindOf(chosen))
        SaveShownPicture(chosen, kind->Format, project);
    else
        SaveShownPicture(WithExtension(chosen, ".bmp"), PictureFormat::Bmp, project);
}

} // namespace kv
