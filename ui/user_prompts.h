#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace kv {

// What a font chooser offers: a size range in points and whether only fixed-pitch faces are listed.
struct FontChoice {
    int MinPoints = 8;
    int MaxPoints = 14;
    bool FixedPitchOnly = false;
};

// The standard boxes and choosers the windows ask the user through. The windows never open them
// directly, so the tests can answer them without a modal loop.
class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    // An existing file's path, or nothing when the user cancels. `filter` is a description and a
    // pattern joined by a bar, "Text only file (*.txt)|*txt": the dialog shows the description as
    // it is and lists the files the pattern matches.
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter);
    // A path to write, proposed as `proposed`, as the user chose it; the command completes it with
    // `extension` (".kvp"), and the dialog asks before the file of the completed name is replaced.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
        const QString& proposed, const QString& extension);
    // A modal box with an OK button titled with the application title.
    virtual void Message(QWidget* parent, const QString& text);
    // The application's error box: the application title, an error icon, the text as given.
    virtual void Error(QWidget* parent, const QString& text);
    // A colour, or nothing when the user cancels.
    virtual std::optional<QColor> Colour(QWidget* parent, const QColor& initial);
    // A font with its colour, or nothing when the user cancels.
    virtual std::optional<std::pair<QFont, QColor>> Font(
        QWidget* parent, const QFont& initial, const QColor& colour, const FontChoice& choice);
};

// A file filter "Description|pattern" in the form Qt's file dialog reads, "Description (pattern)";
// a text without a bar is taken as it is.
QString QtFileFilter(const QString& filter);

// The prompts in use: the standard ones unless replaced.
UserPrompts& Prompts();
// Replaces the prompts (nullptr restores the standard ones); the caller keeps ownership.
void SetPrompts(UserPrompts* prompts);

} // namespace kv
