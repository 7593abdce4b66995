#include "ui/KV_NewUnit.h"

#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kv {

TNewForm* NewForm = nullptr;

TNewForm::TNewForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("NewForm"));
    setWindowTitle(QStringLiteral("New project..."));
    setFixedSize(361, 89);
    setFont(WindowFont());
    setModal(true);

    Label1 = Place(new QLabel(QStringLiteral("Name: "), this), "Label1", 4, 8, 34, 13);
    NameEdit = Place(new QLineEdit(QString::fromStdString(InitialProjectName()), this), "NameEdit", 44, 4, 129, 21);
    Label4 = Place(new QLabel(QStringLiteral("Task:"), this), "Label4", 184, 8, 27, 13);
    TaskComboBox = Place(new QComboBox(this), "TaskComboBox", 220, 4, 65, 21);
    TaskComboBox->addItems(
        { QStringLiteral("Task 1"), QStringLiteral("Task 2"), QStringLiteral("Task 3"), QStringLiteral("Task 4") });
    TaskComboBox->setEditable(false);
    TaskComboBox->setCurrentIndex(0);
    AboutTaskButton = Place(new QPushButton(QStringLiteral("About..."), this), "AboutTaskButton", 292, 4, 65, 21);
    Label3 = Place(new QLabel(QStringLiteral("File:"), this), "Label3", 4, 36, 19, 13);
    FileEdit = Place(new QLineEdit(this), "FileEdit", 44, 32, 241, 21);
    BrowseButton = Place(new QPushButton(QStringLiteral("Browse..."), this), "BrowseButton", 292, 32, 65, 21);
    Bevel1 = Place(new QFrame(this), "Bevel1", 4, 56, 353, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CancelButton = Place(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton", 220, 64, 65, 21);
    OkButton = Place(new QPushButton(QStringLiteral("OK"), this), "OkButton", 292, 64, 65, 21);
    for (QPushButton* button : { AboutTaskButton, BrowseButton, CancelButton, OkButton })
        button->setAutoDefault(false);
    // Enter presses OK wherever the focus is; Escape is Cancel.
    OkButton->setDefault(true);

    setTabOrder(NameEdit, TaskComboBox);
    setTabOrder(TaskComboBox, AboutTaskButton);
    setTabOrder(AboutTaskButton, FileEdit);
    setTabOrder(FileEdit, BrowseButton);
    setTabOrder(BrowseButton, CancelButton);
    setTabOrder(CancelButton, OkButton);

    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CancelButtonClick(); }); });
    connect(BrowseButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { BrowseButtonClick(); }); });
    connect(
        AboutTaskButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { AboutTaskButtonClick(); }); });
}

void TNewForm::OkButtonClick()
{
    if (NameEdit->text().isEmpty() || FileEdit->text().isEmpty()) {
        ShowMessage(this, "Fill all fields!");
        return;
    }
    if (!Project)
        return;
    // A failure here leaves the dialog open with its fields, so the user can mend the file name.
    Project->NewProject(
        NameEdit->text().toStdString(), std::uint8_t(TaskComboBox->currentIndex() + 1), FileEdit->text().toStdString());
    accept();
}

void TNewForm::CancelButtonClick()
{
    reject();
}

void TNewForm::BrowseButtonClick()
{
    // The pattern is "*txt": every name that ends in txt is listed.
    if (auto path
        = Prompts().OpenFileName(this, QStringLiteral("Open graph..."), QStringLiteral("Text only file (*.txt)|*txt")))
        FileEdit->setText(*path);
}

void TNewForm::AboutTaskButtonClick()
{
    QDialog* forms[] = { AboutTask1Form, AboutTask2Form, AboutTask3Form, AboutTask4Form };
    const int index = TaskComboBox->currentIndex();
    if (index >= 0 && index < 4 && forms[index])
        forms[index]->exec();
}

void TNewForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    NameEdit->setFocus();
    QDialog::showEvent(event);
}

} // namespace kv
