#include "windows_fixture.h"

#include "ui/KV_NewUnit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::test {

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
    WhenShown(NewForm, [&] {
        NewForm->NameEdit->setText(name);
        NewForm->TaskComboBox->setCurrentIndex(task - 1);
        NewForm->FileEdit->setText(QString::fromStdString(file));
        QTest::mouseClick(NewForm->OkButton, Qt::LeftButton);
    });
    QTest::mouseClick(MainForm->NewButton, Qt::LeftButton);
}

} // namespace kv::test
