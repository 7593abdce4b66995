/*
 * Answers modal boxes from inside their own event loops and gives the window tests a few shortcuts
 * into the main form. Arming puts a Watch into a static list that owns it; every window shown
 * queues a check, and the first check that finds its box takes the Watch out of the list, runs the
 * action and closes the box if it is still open. Whatever is left in the list when
 * ReportUnanswered runs becomes a test failure.
 */
#include "windows_fixture.h"

#include "ui/KV_NewUnit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace kv::test {

class ModalAnswer::Watch : public QObject {
public:
    Watch(std::string what, Match match, std::function<void(QDialog*)> action, LeftOpen leftOpen)
        : what_(std::move(what))
        , match_(std::move(match))
        , action_(std::move(action))
        , leftOpen_(leftOpen)
    {
        qApp->installEventFilter(this);
        // The box may be up already (armed from inside another box's answer).
        PostCheck();
    }

    const std::string& What() const { return what_; }

    static std::vector<std::unique_ptr<Watch>>& Armed()
    {
        static std::vector<std::unique_ptr<Watch>> armed;
        return armed;
    }

protected:
    // Returns false so that the event goes on to its receiver; the filter only listens.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            PostCheck();
        return false;
    }

private:
    // Queued on the application, not on this object, so that answering may delete this object.
    void PostCheck()
    {
        if (checkPosted_)
            return;
        checkPosted_ = true;
        // The QPointer turns null if the watch is destroyed before the queued call runs, as when
        // ReportUnanswered drops it in between.
        QMetaObject::invokeMethod(
            qApp,
            [self = QPointer<Watch>(this)] {
                if (self)
                    self->Check();
            },
            Qt::QueuedConnection);
    }

    void Check()
    {
        // Cleared before the match is tried, so that a watch whose box is not up yet can post
        // again at the next Show.
        checkPosted_ = false;
        QDialog* dialog = match_();
        if (!dialog)
            return;
        qApp->removeEventFilter(this);
        // Disarmed before answering: the answer may arm others or show further boxes.
        auto& armed = Armed();
        const auto it = std::find_if(armed.begin(), armed.end(), [this](const auto& w) { return w.get() == this; });
        // Taking ownership here keeps this object alive to the end of the function; erasing the
        // list's entry alone would destroy action_ before it runs.
        std::unique_ptr<Watch> self = std::move(*it);
        armed.erase(it);
        // The action may delete the dialog, and the QPointer shows that afterwards.
        QPointer<QDialog> box(dialog);
        action_(dialog);
        if (box && box->isVisible()) {
            if (leftOpen_ == LeftOpen::Fail)
                ADD_FAILURE() << what_ << " left open";
            box->reject();
        }
    }

    std::string what_;
    Match match_;
    std::function<void(QDialog*)> action_;
    LeftOpen leftOpen_;
    bool checkPosted_ = false;
};

void ModalAnswer::Arm(std::string what, Match match, std::function<void(QDialog*)> action, LeftOpen leftOpen)
{
    Watch::Armed().push_back(std::make_unique<Watch>(std::move(what), std::move(match), std::move(action), leftOpen));
}

void ModalAnswer::ReportUnanswered()
{
    auto armed = std::move(Watch::Armed());
    Watch::Armed().clear();
    for (const auto& watch : armed)
        ADD_FAILURE() << watch->What() << " was never shown";
}

QStringList WindowsTest::ReportLines()
{
    return MainForm->ResultEdit->toPlainText().split(QLatin1Char('\n'));
}

QString WindowsTest::StatusCaption()
{
    return MainForm->GraphStatusBar->text();
}

void WindowsTest::StartProject(int task, const std::string& file, const QString& name)
{
    // Armed before the click, since the click opens the dialog and comes back only after it has
    // closed.
    WhenShown(NewForm, [&] {
        NewForm->NameEdit->setText(name);
        // Tasks are numbered from 1, the entries of the box from 0.
        NewForm->TaskComboBox->setCurrentIndex(task - 1);
        NewForm->FileEdit->setText(QString::fromStdString(file));
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
}

} // namespace kv::test
