#include "ui/forms.h"

#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/KV_CheckAnswerUnit.h"
#include "ui/KV_ExerciseUnit.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_LearnUnit.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QIcon>

// The pictures are compiled into this library; a static library needs its resources named once.
static void InitialiseResources()
{
    Q_INIT_RESOURCE(korvane);
}

namespace kv {

// The graph editor is made when it is first asked for, and shows the main window's project.
void ShowGraphEditor()
{
    if (!GraphEditorForm)
        GraphEditorForm = new TGraphEditorForm;
    GraphEditorForm->SetProject(MainForm->OpenProject());
    if (!GraphEditorForm->isVisible()) {
        GraphEditorForm->StartFromProject();
        CentreOnScreen(*GraphEditorForm);
        GraphEditorForm->show();
    }
    GraphEditorForm->raise();
    GraphEditorForm->activateWindow();
}

void DestroyGraphEditor()
{
    delete GraphEditorForm;
    GraphEditorForm = nullptr;
}

void HandProjectToForms(CProject* project)
{
    if (NewForm)
        NewForm->SetProject(project);
    if (OptionsForm)
        OptionsForm->SetProject(project);
    if (StepsForm)
        StepsForm->SetProject(project);
    if (CheckAnswerForm)
        CheckAnswerForm->SetProject(project);
    if (ExerciseForm)
        ExerciseForm->SetProject(project);
    if (GraphEditorForm)
        GraphEditorForm->SetProject(project);
}

void CreateForms()
{
    InitialiseResources();
    // The same picture the desktop menu shows, for the title bars and the task switcher.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/korvane.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("korvane"));
    MainForm = new TMainForm;
    NewForm = new TNewForm;
    AboutForm = new TAboutForm;
    OptionsForm = new TOptionsForm;
    AboutTask1Form = new TAboutTask1Form;
    AboutTask2Form = new TAboutTask2Form;
    AboutTask3Form = new TAboutTask3Form;
    AboutTask4Form = new TAboutTask4Form;
}

void DestroyForms()
{
    // The project refers to the main window and the Options dialog, so it goes first.
    if (MainForm)
        MainForm->FormClose();
    // The windows made on first use.
    DestroyLearn();
    DestroySteps();
    DestroyGraphEditor();
    delete CheckAnswerForm;
    CheckAnswerForm = nullptr;
    delete ExerciseForm;
    ExerciseForm = nullptr;
    delete AboutTask4Form;
    AboutTask4Form = nullptr;
    delete AboutTask3Form;
    AboutTask3Form = nullptr;
    delete AboutTask2Form;
    AboutTask2Form = nullptr;
    delete AboutTask1Form;
    AboutTask1Form = nullptr;
    delete OptionsForm;
    OptionsForm = nullptr;
    delete AboutForm;
    AboutForm = nullptr;
    delete NewForm;
    NewForm = nullptr;
    delete MainForm;
    MainForm = nullptr;
}

} // namespace kv
