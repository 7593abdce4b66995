/*
 * Builds the modal dialog that collects a name, a task and a graph file, and on OK passes them to
 * the project it was given. The constructor lays the controls out at fixed pixel positions, then
 * shifts them for longer captions, and routes the button clicks through Guarded to the handlers.
 * SetProject must have supplied a project before OK can do its work; until then the dialog can be
 * filled in but not accepted. The fields themselves hold the input, with no separate copy kept in
 * the class.
 */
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
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kv {

TNewForm* NewForm = nullptr;

// Translated afresh on each call, so it follows the language installed at that moment; the name
// box takes the text once, when the dialog is constructed.
QString ShownInitialName()
{
    return QCoreApplication::translate("NewForm", "Untitled");
}

// CustomizeWindowHint drops the default title bar buttons and the title hint brings back only the
// bar. The controls have the dialog as parent, so Qt deletes them with it.
TNewForm::TNewForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("NewForm"));
    setWindowTitle(QCoreApplication::translate("NewForm", "New project..."));
    setFixedSize(361, 89);
    setFont(WindowFont());
    setModal(true);

    Label1 = Place(new QLabel(QCoreApplication::translate("NewForm", "Name: "), this), "Label1", 4, 8, 34, 13);
    NameEdit = Place(new QLineEdit(ShownInitialName(), this), "NameEdit", 44, 4, 129, 21);
    Label4 = Place(new QLabel(QCoreApplication::translate("NewForm", "Task:"), this), "Label4", 184, 8, 27, 13);
    TaskComboBox = Place(new QComboBox(this), "TaskComboBox", 220, 4, 65, 21);
    TaskComboBox->addItems(
        { QCoreApplication::translate("NewForm", "Task 1"), QCoreApplication::translate("NewForm", "Task 2"),
            QCoreApplication::translate("NewForm", "Task 3"), QCoreApplication::translate("NewForm", "Task 4") });
    TaskComboBox->setEditable(false);
    TaskComboBox->setCurrentIndex(0);
    AboutTaskButton = Place(
        new QPushButton(QCoreApplication::translate("NewForm", "About..."), this), "AboutTaskButton", 292, 4, 65, 21);
    Label3 = Place(new QLabel(QCoreApplication::translate("NewForm", "File:"), this), "Label3", 4, 36, 19, 13);
    FileEdit = Place(new QLineEdit(this), "FileEdit", 44, 32, 241, 21);
    BrowseButton = Place(
        new QPushButton(QCoreApplication::translate("NewForm", "Browse..."), this), "BrowseButton", 292, 32, 65, 21);
    Bevel1 = Place(new QFrame(this), "Bevel1", 4, 56, 353, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CancelButton = Place(
        new QPushButton(QCoreApplication::translate("NewForm", "Cancel"), this), "CancelButton", 220, 64, 65, 21);
    OkButton = Place(new QPushButton(QCoreApplication::translate("NewForm", "OK"), this), "OkButton", 292, 64, 65, 21);
    // The dialog is laid out for the English captions; a longer one grows its control, the task box
    // and its caption taking their room from the name box.
    const int wider = GrowToCaption(*TaskComboBox, true);
    // Worked example: if the task box grows by 20, Label4 moves from 184 to 164.
    Label4->move(Label4->x() - std::max(wider, 0), Label4->y());
    GrowToCaption(*Label4, true);
    // Label4 must have its final place by now. At x 184 the room is 184 - 11 - 44 = 129, the
    // original width; at 164 it is 109. The minimum means the box can shrink but never widen.
    NameEdit->resize(std::min(NameEdit->width(), Label4->x() - 11 - NameEdit->x()), NameEdit->height());
    for (QLabel* label : { Label1, Label3 })
        GrowToCaption(*label);
    // Push buttons in a QDialog are auto-default, and a focused one would take Enter away from OK.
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
    // Only the presence of text is checked here; whether the file can be used shows when the
    // project is started.
    if (NameEdit->text().isEmpty() || FileEdit->text().isEmpty()) {
        ShowMessage(this, QCoreApplication::translate("NewForm", "Fill all fields!"));
        return;
    }
    // With no project the dialog stays open and nothing is started. Below, the box's index counts
    // from 0 but tasks from 1, so "Task 3" at index 2 is passed on as 3.
    if (!project_)
        return;
    // A failure here leaves the dialog open with its fields, so the user can mend the file name.
    project_->NewProject(
        NameEdit->text().toStdString(), std::uint8_t(TaskComboBox->currentIndex() + 1), FileEdit->text().toStdString());
    accept();
}

void TNewForm::CancelButtonClick()
{
    reject();
}

// An empty result leaves the file box as it was. The pattern is joined on outside the translated
// text, so a translation cannot alter it.
void TNewForm::BrowseButtonClick()
{
    // The pattern is "*txt": every name that ends in txt is listed.
    if (auto path = Prompts().OpenFileName(this, QCoreApplication::translate("NewForm", "Open graph..."),
            QCoreApplication::translate("NewForm", "Text only file (*.txt)") + QStringLiteral("|*txt")))
        FileEdit->setText(*path);
}

void TNewForm::AboutTaskButtonClick()
{
    // The order must match the items of TaskComboBox, since the index picks the form. The pointers
    // are read at each click, so a form created later is found.
    QDialog* forms[] = { AboutTask1Form, AboutTask2Form, AboutTask3Form, AboutTask4Form };
    const int index = TaskComboBox->currentIndex();
    // QComboBox gives -1 when nothing is selected, and a form pointer may still be null.
    if (index >= 0 && index < 4 && forms[index])
        forms[index]->exec();
}

void TNewForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    NameEdit->setFocus();
    QDialog::showEvent(event);
}

void TNewForm::SetProject(CProject* project)
{
    project_ = project;
}

} // namespace kv
