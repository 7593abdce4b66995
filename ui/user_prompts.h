#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QMessageBox;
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
    // it is and lists the files the pattern matches. Each filter is a kind of file, and each kind
    // opens in the folder its last file was chosen in during the session (at first the working
    // directory).
    virtual std::optional<QString> OpenFileName(QWidget* parent, const QString& title, const QString& filter);
    // A path to write, proposed as `proposed` in the kind's folder. `filter` may offer several
    // kinds, "Bitmap (*.bmp)|*.bmp|PNG image (*.png)|*.png", the first chosen at first; the answer
    // is completed with the extension of the kind chosen (the first kind's is `extension`, the
    // others' come from their patterns), and the dialog asks before the file of the completed name
    // is replaced. Completing the answer again with the same extension changes nothing.
    virtual std::optional<QString> SaveFileName(QWidget* parent, const QString& title, const QString& filter,
        const QString& proposed, const QString& extension);
    // A modal box with an OK button titled with the application title.
    virtual void Message(QWidget* parent, const QString& text);
    // The application's error box: the application title, an error icon, the text as given.
    virtual void Error(QWidget* parent, const QString& text);
    // One line of text, proposed as `proposed`, or nothing when the user cancels.
    virtual std::optional<QString> Text(
        QWidget* parent, const QString& title, const QString& label, const QString& proposed);
    // A colour, or nothing when the user cancels.
    virtual std::optional<QColor> Colour(QWidget* parent, const QColor& initial);
    // A font with its colour, or nothing when the user cancels.
    virtual std::optional<std::pair<QFont, QColor>> Font(
        QWidget* parent, const QFont& initial, const QColor& colour, const FontChoice& choice);
};

// A file filter "Description|pattern" in the form Qt's file dialog reads, "Description (pattern)",
// several pairs joined by bars as several filters; a text without a bar is taken as it is.
QString QtFileFilter(const QString& filter);

// Makes the folder of `file` the one the file dialogs of kind `filter` open in next, as when
// `file` was chosen in one: say, for a project opened from the command line.
void RememberFolder(const QString& filter, const QString& file);

// Words the Discard button of a Save / Discard / Cancel question as "Don't save" in a translated
// window, where Qt's own catalogue would call it "reject"; English keeps Qt's own word.
void NameDiscardButton(QMessageBox& box);

// The prompts in use: the standard ones unless replaced.
UserPrompts& Prompts();
// Replaces the prompts (nullptr restores the standard ones); the caller keeps ownership.
void SetPrompts(UserPrompts* prompts);

} // namespace kv
