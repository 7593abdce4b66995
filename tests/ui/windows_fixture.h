#pragma once

#include "project/CProject.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/report_view.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Failure messages show a QString as its text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kv::test {

// The project the main window holds; nullptr before it is shown.
inline CProject* OpenProject()
{
    return MainForm ? MainForm->OpenProject() : nullptr;
}

inline std::string Fixture(const char* name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

// The settings the Steps window draws its picture with at first: the project's, with the edge
// weights of the weighted task, Task 1.
inline CImage StepsPictureSettings()
{
    CImage settings;
    CopyPictureSettings(OpenProject()->Options.Image, settings);
    settings.ShowWeights = Weighted(OpenProject()->TaskNumber);
    return settings;
}

// Answers the windows' boxes and choosers from queues and records what was asked.
class ScriptedPrompts : public UserPrompts {
public:
    struct FileAsk {
        bool Save;
        QString Title;
        QString Filter;
        QString Proposed;
    };
    std::deque<std::optional<QString>> FileAnswers;
    std::vector<FileAsk> FileAsks;
    std::vector<QString> Messages;
    std::vector<QString> Errors;
    std::deque<std::optional<QColor>> ColourAnswers;
    std::vector<QColor> ColourAsks;
    std::deque<std::optional<std::pair<QFont, QColor>>> FontAnswers;
    std::vector<QFont> FontAsks;
    std::vector<FontChoice> FontChoices;
    struct TextAsk {
        QString Title;
        QString Label;
        QString Proposed;
    };
    std::deque<std::optional<QString>> TextAnswers;
    std::vector<TextAsk> TextAsks;

    std::optional<QString> OpenFileName(QWidget*, const QString& title, const QString& filter) override
    {
        FileAsks.push_back({ false, title, filter, QString() });
        return Next(FileAnswers);
    }
    std::optional<QString> SaveFileName(
        QWidget*, const QString& title, const QString& filter, const QString& proposed, const QString&) override
    {
        FileAsks.push_back({ true, title, filter, proposed });
        return Next(FileAnswers);
    }
    std::optional<QString> Text(QWidget*, const QString& title, const QString& label, const QString& proposed) override
    {
        TextAsks.push_back({ title, label, proposed });
        return Next(TextAnswers);
    }
    void Message(QWidget*, const QString& text) override { Messages.push_back(text); }
    void Error(QWidget*, const QString& text) override { Errors.push_back(text); }
    std::optional<QColor> Colour(QWidget*, const QColor& initial) override
    {
        ColourAsks.push_back(initial);
        return Next(ColourAnswers);
    }
    std::optional<std::pair<QFont, QColor>> Font(
        QWidget*, const QFont& initial, const QColor&, const FontChoice& choice) override
    {
        FontAsks.push_back(initial);
        FontChoices.push_back(choice);
        return Next(FontAnswers);
    }

private:
    // An unscripted box counts as cancelled.
    template <typename T> static std::optional<T> Next(std::deque<std::optional<T>>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        // The value is moved out of the box it was scripted in rather than copying the optional,
        // which g++ 12's optimiser takes for a read of an uninitialised QString.
        const bool given = answers.front().has_value();
        T value = given ? std::move(*answers.front()) : T {};
        answers.pop_front();
        if (!given)
            return std::nullopt;
        return value;
    }
};

// Answers one modal box without looking at a clock. Every window that is shown posts a check;
// the check runs once the box's own event loop has started, and the answer is given when the box
// is the active modal widget, however long the machine took to get there. A box that never comes
// is reported when the test ends; a box that never closes is caught by the test's time limit.
class ModalAnswer {
public:
    // The box to answer now, or nullptr while it is not the active modal widget yet.
    using Match = std::function<QDialog*()>;
    enum class LeftOpen { Fail, Cancel };

    // Arms an answer; it lives until it has answered or the test has ended.
    static void Arm(std::string what, Match match, std::function<void(QDialog*)> action, LeftOpen leftOpen);
    // Reports every armed answer whose box was never shown, and disarms it.
    static void ReportUnanswered();

private:
    class Watch;
};

// Runs `action` on `dialog` once it is the active modal widget; a dialog that `action` leaves
// open is closed with a failure, so the next showing starts afresh.
inline void WhenShown(QDialog* dialog, std::function<void()> action)
{
    ModalAnswer::Arm(
        "dialog " + dialog->objectName().toStdString(),
        [dialog = QPointer<QDialog>(dialog)]() -> QDialog* {
            return dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog ? dialog.data()
                                                                                                : nullptr;
        },
        [action = std::move(action)](QDialog*) { action(); }, ModalAnswer::LeftOpen::Fail);
}

// Runs `action` on the first dialog of kind `Dialog` (a standard box or chooser the windows make
// for themselves) once it is the active modal widget, then cancels it if `action` left it open.
template <typename Dialog> void WhenModalShown(std::function<void(Dialog*)> action)
{
    ModalAnswer::Arm(
        std::string("a ") + Dialog::staticMetaObject.className(),
        []() -> QDialog* {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible() ? dialog : nullptr;
        },
        [action = std::move(action)](QDialog* dialog) { action(static_cast<Dialog*>(dialog)); },
        ModalAnswer::LeftOpen::Cancel);
}

inline void WhenFileDialogShown(std::function<void(QFileDialog*)> action)
{
    WhenModalShown<QFileDialog>(std::move(action));
}

// The object names of the controls Tab visits from `first` on, once round.
inline QStringList TabOrder(QWidget* first)
{
    QStringList names;
    QWidget* widget = first;
    do {
        if (widget->isEnabled() && widget->isVisibleTo(first->window()) && (widget->focusPolicy() & Qt::TabFocus))
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return names;
}

// The eight windows of the program, the main window shown (which creates the project).
class WindowsTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        SetPrompts(&prompts);
        CreateForms();
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    }

    void TearDown() override
    {
        ModalAnswer::ReportUnanswered();
        if (MainForm)
            MainForm->close();
        DestroyForms();
        SetPrompts(nullptr);
    }

    std::string InFolder(const char* name) const { return folder.filePath(QString::fromLatin1(name)).toStdString(); }

    static QStringList ReportLines();
    static QString StatusCaption();
    // Starts a project through the New-project dialog, as the user would.
    void StartProject(int task, const std::string& file, const QString& name = QStringLiteral("Untitled"));
};

} // namespace kv::test
