#pragma once

#include <QString>

class QWidget;

namespace kv {

class CProject;

// The main window's file commands, through the file choosers: each asks for the file, completes
// its name with the extension and remembers its folder for the next time.
// The project files' filter: its description in the user's language, its pattern as it is.
QString ProjectFilter();
void OpenProjectAsked(QWidget* parent, CProject& project);
// Opens the project file `path`, given on the command line or dropped on the window.
void OpenProjectFile(CProject& project, const QString& path);
void SaveProjectAsked(QWidget* parent, CProject& project);
// The report as a text file.
void SaveReportAsked(QWidget* parent, CProject& project);
// The picture shown, as a bitmap or in the kind of picture file chosen.
void SavePictureAsked(QWidget* parent, CProject& project);

} // namespace kv
