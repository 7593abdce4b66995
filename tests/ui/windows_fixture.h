#pragma once

#include "project/CProject.h"
#include "ui/KV_MainUnit.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kv::test {

inline std::string Fixture(const char* name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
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
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Runs `action` as soon as `dialog` is shown modally; a dialog still open five seconds later is
// closed with a failure, so a broken test never hangs.
inline void WhenShown(QDialog* dialog, std::function<void()> action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto started = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, dialog = QPointer<QDialog>(dialog), action, started] {
        if (!dialog) {
            poll->deleteLater();
            return;
        }
        if (!dialog->isVisible() || QApplication::activeModalWidget() != dialog) {
            if (++*started > 1000) {
                ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " was never shown";
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        action();
        QTimer::singleShot(5000, dialog, [dialog] {
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "dialog " << dialog->objectName().toStdString() << " left open";
                dialog->reject();
            }
        });
    });
    poll->start();
}

// Runs `action` on the first dialog of kind `Dialog` (a standard box or chooser the windows make
// for themselves) as soon as it is shown modally, then cancels it if `action` left it open; none
// shown within five seconds is a failure.
template <typename Dialog> void WhenModalShown(std::function<void(Dialog*)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, action, ticks] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (++*ticks > 1000) {
                ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " was shown";
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start();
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
