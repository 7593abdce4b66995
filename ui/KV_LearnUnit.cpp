/*
 * Runs the window of a course of practice exercises: it shows progress, starts the exercise the
 * course picks next and records how the walk went. The course object holds the saved sessions and
 * at most one pending walk, known by its task and the hash of its graph. Start draws an exercise,
 * makes it the project's input, gives it to the course and opens the Steps window on it. The walk
 * comes back through that window's finished signal, its close event or the next Start, and is
 * recorded only if the Steps window still stands on the given task and graph. Each change to the
 * record is followed by a redraw of the table and the next exercise.
 */
#include "ui/KV_LearnUnit.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/CProject.h"
#include "project/course_record.h"
#include "project/task_descriptor.h"
#include "tutor/course_table.h"
#include "tutor/exercise_properties.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/guarded.h"
#include "ui/kept_settings.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace kv {

// Null until ShowLearn first makes the window, and null again after DestroyLearn.
TLearnForm* LearnForm = nullptr;

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// The progress files' filter: a record is one saved session a line; a single session file opens too.
QString ProgressFilter()
{
    return QCoreApplication::translate("LearnForm", "Course progress (*.jsonl *.json)")
        + QStringLiteral("|*.jsonl *.json");
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

// Null before the main window is first shown and after it closes, so callers test the result or
// rely on OnGivenWalk having done so.
CProject* HeldProject()
{
    return MainForm ? MainForm->OpenProject() : nullptr;
}

} // namespace

TLearnForm::TLearnForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("LearnForm"));
    setWindowTitle(QCoreApplication::translate("LearnForm", "Learn"));
    setFont(WindowFont());

    StudentLabel = new QLabel(QCoreApplication::translate("LearnForm", "Student:"), this);
    StudentLabel->setObjectName(QStringLiteral("StudentLabel"));
    StudentEdit = new QLineEdit(this);
    StudentEdit->setObjectName(QStringLiteral("StudentEdit"));
    StudentEdit->setToolTip(QCoreApplication::translate("LearnForm", "Your name, as your teacher knows you"));
    StudentLabel->setBuddy(StudentEdit);

    // The row count is fixed here at four and the columns follow the headings; ShowProgress fills
    // no row beyond these.
    ProgressTable = new QTableWidget(4, int(CourseTableHeadings().size()), this);
    ProgressTable->setObjectName(QStringLiteral("ProgressTable"));
    ProgressTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProgressTable->setSelectionMode(QAbstractItemView::NoSelection);
    ProgressTable->setFocusPolicy(Qt::NoFocus);
    ProgressTable->verticalHeader()->hide();
    ProgressTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ProgressTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    NextLabel = new QLabel(this);
    NextLabel->setObjectName(QStringLiteral("NextLabel"));
    QFont bold = NextLabel->font();
    bold.setBold(true);
    NextLabel->setFont(bold);
    ReasonLabel = new QLabel(this);
    ReasonLabel->setObjectName(QStringLiteral("ReasonLabel"));
    ReasonLabel->setWordWrap(true);

    StartButton = Button(this, "StartButton", Text(CourseCommandCaption(CourseCommand::Start)));
    StartButton->setDefault(true);
    SaveProgressButton = Button(this, "SaveProgressButton", Text(CourseCommandCaption(CourseCommand::SaveProgress)));
    OpenProgressButton = Button(this, "OpenProgressButton", Text(CourseCommandCaption(CourseCommand::OpenProgress)));
    CloseButton = Button(this, "CloseButton", QCoreApplication::translate("LearnForm", "Close"));

    auto* name = new QHBoxLayout;
    name->addWidget(StudentLabel);
    name->addWidget(StudentEdit, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(StartButton);
    buttons->addStretch(1);
    buttons->addWidget(SaveProgressButton);
    buttons->addWidget(OpenProgressButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(name);
    layout->addWidget(ProgressTable);
    layout->addWidget(NextLabel);
    layout->addWidget(ReasonLabel);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(StartButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { StartButtonClick(); }); });
    connect(SaveProgressButton, &QPushButton::clicked, this,
        [this] { Guarded(this, [this] { SaveProgressButtonClick(); }); });
    connect(OpenProgressButton, &QPushButton::clicked, this,
        [this] { Guarded(this, [this] { OpenProgressButtonClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CloseButtonClick(); }); });
    connect(StudentEdit, &QLineEdit::editingFinished, this, [this] { Guarded(this, [this] { StudentEditDone(); }); });
    // Comes last because it writes to the widgets and measures the layout made above.
    ShowProgress();
}

void TLearnForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; only a show() from the program refreshes the contents.
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
}

void TLearnForm::FormShow()
{
    // Only a blank field is filled, so a name already typed is not overwritten when the window is
    // shown again.
    if (StudentEdit->text().trimmed().isEmpty())
        StudentEdit->setText(KeptStudentName());
    ShowProgress();
}

void TLearnForm::ShowProgress()
{
    QStringList headings;
    for (const std::string& heading : CourseTableHeadings())
        headings << Text(heading);
    ProgressTable->setHorizontalHeaderLabels(headings);
    const std::vector<TaskProgress> progress = course_.Progress();
    for (std::size_t row = 0; row < progress.size() && int(row) < ProgressTable->rowCount(); ++row) {
        const std::vector<std::string> cells = CourseTableRow(progress[row]);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(Text(cells[column]));
            item->setTextAlignment(column == 0 || column == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refreshes do not pile up items.
            ProgressTable->setItem(int(row), int(column), item);
        }
    }
    // The table is as large as what it holds, so nothing in it scrolls or is cut.
    ProgressTable->resizeColumnsToContents();
    ProgressTable->resizeRowsToContents();
    // The frame counts on both sides: with a frame of 1 and column widths of 100, 60, 60 and 120
    // the width is 2 + 340 = 342. The vertical header is hidden and adds nothing, while the
    // horizontal one is added to the height.
    int tableWidth = 2 * ProgressTable->frameWidth();
    for (int column = 0; column < ProgressTable->columnCount(); ++column)
        tableWidth += ProgressTable->columnWidth(column);
    int tableHeight = 2 * ProgressTable->frameWidth() + ProgressTable->horizontalHeader()->height();
    for (int row = 0; row < ProgressTable->rowCount(); ++row)
        tableHeight += ProgressTable->rowHeight(row);
    ProgressTable->setFixedSize(tableWidth, tableHeight);

    const NextExercise next = course_.Next();
    NextLabel->setText(Text(NextExerciseLine(next)));
    ReasonLabel->setText(Text(next.Reason));
    SaveProgressButton->setEnabled(!course_.Sessions().empty());
    // A longer reason wraps onto more lines: the window grows to hold them rather than pressing
    // the lines into the table above.
    layout()->activate();
    // The reason label wraps, so the height needed depends on the present width. The window only
    // grows: at height 300 a need of 340 resizes it to 340, while a need of 260 leaves it at 300.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (height() < needed)
        resize(width(), needed);
}

// Tests every pointer that RecordWalk and RecordUnfinished then use unchecked, so neither may go
// on without a true result. The graph is compared by hash, so a project whose input has since been
// replaced by another graph no longer matches. Whether the walk is finished is not asked here.
bool TLearnForm::OnGivenWalk() const
{
    const std::optional<LearnCourse::Walk>& walk = course_.Pending();
    const CProject* project = HeldProject();
    if (!walk || !StepsForm || !StepsForm->Input() || StepsForm->OpenedSession() || StepsForm->Predicting() || !project
        || !project->InputGraph())
        return false;
    return StepsForm->Input()->Session().Task() == walk->Given.Task
        && GraphHash(*project->InputGraph()) == walk->GraphHash;
}

void TLearnForm::RecordWalk()
{
    // Needs OnGivenWalk() to be true: the pending walk, the practice input and the project's graph
    // are all dereferenced without a test.
    const LearnCourse::Walk walk = *course_.Pending();
    const PracticeInput& input = *StepsForm->Input();
    SavedSession session = MakeSavedSession(input.Session(), input.Moves(), *HeldProject()->InputGraph());
    session.Seed = walk.Given.Options.Seed;
    session.Exercise = SessionExercise { walk.Given.Options, walk.Given.Properties };
    session.Date = SessionDate(LearnNow().toSecsSinceEpoch());
    // The name is read when the walk is recorded, not when it was started, and may be empty.
    session.Student = StudentEdit->text().trimmed().toStdString();
    // The pending walk is dropped once the session is built from it, so a later close of the Steps
    // window does not record the same walk again.
    course_.Forget();
    course_.Append(std::move(session));
    // The walk is in the record: closing the Steps window need not offer to save it as well.
    StepsForm->KeepPractice();
    ShowProgress();
}

// The signal also comes for practice the course did not give, which OnGivenWalk filters out. The
// guard sits inside because the signal is connected to this method directly, not through a guarded
// lambda as the buttons are.
void TLearnForm::PracticeFinished()
{
    Guarded(this, [this] {
        if (OnGivenWalk())
            RecordWalk();
    });
}

void TLearnForm::RecordUnfinished()
{
    // The student has moved on to another graph or task, so there are no moves left to read for
    // the pending walk.
    if (!OnGivenWalk()) {
        course_.Forget();
        return;
    }
    const PracticeSession& practice = StepsForm->Input()->Session();
    // Finished walks are recorded by PracticeFinished or at the end of StartButtonClick, not here.
    if (practice.Finished())
        return;
    if (practice.Score().Answered == 0) {
        // Nothing made: the same exercise is given again.
        course_.Forget();
        return;
    }
    RecordWalk();
}

bool TLearnForm::eventFilter(QObject* watched, QEvent* event)
{
    // A filter sees the event before the Steps window does, so the practice can still be read. The
    // event is passed on, and the window closes as usual.
    if (watched == StepsForm && event->type() == QEvent::Close)
        Guarded(this, [this] { RecordUnfinished(); });
    return QWidget::eventFilter(watched, event);
}

void TLearnForm::StartButtonClick()
{
    CProject* project = HeldProject();
    if (!project)
        return;
    // Must come before Next(), so that the choice takes the walk just recorded into account, and
    // before StartProject, which replaces the graph that OnGivenWalk compares by hash.
    RecordUnfinished();
    const NextExercise next = course_.Next();
    // The task's descriptor supplies an empty graph of the right kind, which the generated text
    // then fills. The project is named by the seed: seed 17 gives "Exercise 17".
    const std::unique_ptr<CBaseGraph> graph = DescriptorOf(next.Task)->NewGraph();
    graph->LoadFromText(GenerateExercising(next.Task, next.Options, next.Properties).Text);
    project->StartProject(
        QCoreApplication::translate("ExerciseForm", "Exercise %1").arg(next.Options.Seed).toStdString(),
        std::uint8_t(next.Task), *graph);
    const CBaseGraph* input = project->InputGraph();
    if (!input)
        return;
    // Hashed from the project's own input rather than the local graph, since that is what
    // OnGivenWalk hashes later.
    const std::string hash = GraphHash(*input);
    MainForm->NoteExercise(SessionExercise { next.Options, next.Properties }, hash);
    course_.Give(next, hash);

    ShowStepsInPractice();
    if (!StepsForm || !StepsForm->isVisible())
        return;
    // Start runs many times on the same Steps window. The unique connection keeps one finished
    // walk from calling the slot several times, and it needs a member function, as Qt cannot
    // compare lambdas. Installing the filter again does not duplicate it either.
    connect(StepsForm, &TStepsForm::PracticeFinished, this, &TLearnForm::PracticeFinished, Qt::UniqueConnection);
    StepsForm->installEventFilter(this);
    // A task practised a whole support at a time is walked so, as the course reads its walks.
    if (const TaskTutor* tutor = TutorOf(next.Task); tutor && tutor->HasSupports()) {
        // setChecked emits no clicked signal, so the handler is called by hand. This is done
        // before a worked example takes its first step.
        StepsForm->SupportsCheck->setChecked(true);
        StepsForm->SupportsCheckClick();
    }
    if (next.WorkedExample)
        StepsForm->StartWorkedExample(1);
    // A graph whose one asking step the worked example took is walked already.
    if (OnGivenWalk() && StepsForm->Input()->Session().Finished())
        RecordWalk();
}

void TLearnForm::SaveProgressButtonClick()
{
    if (course_.Sessions().empty()) {
        Prompts().Message(
            this, QCoreApplication::translate("LearnForm", "No walk is recorded yet: there is no progress to save."));
        return;
    }
    const std::optional<QString> file
        = Prompts().SaveFileName(this, QCoreApplication::translate("LearnForm", "Save progress"), ProgressFilter(),
            QStringLiteral("progress.jsonl"), QStringLiteral(".jsonl"));
    if (!file)
        return;
    WriteFileAtomically(file->toStdString(), course_.RecordText());
}

void TLearnForm::OpenProgressButtonClick()
{
    if (const std::optional<QString> file
        = Prompts().OpenFileName(this, QCoreApplication::translate("LearnForm", "Open progress"), ProgressFilter()))
        OpenProgress(file->toStdString());
}

// Reading, the test for an empty record and the question all come before Replace, so a failure or
// a refusal at any of them leaves the kept progress as it was.
void TLearnForm::OpenProgress(const std::string& path)
{
    // The whole file is read before anything kept changes.
    std::vector<SavedSession> sessions = ReadCourseRecord(ReadWholeFile(path));
    if (sessions.empty())
        throw RuntimeError(
            QCoreApplication::translate("LearnForm", "The file holds no walk of a course: nothing was changed")
                .toStdString());
    if (!course_.Sessions().empty()) {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(),
            QCoreApplication::translate(
                "LearnForm", "The progress kept here will be replaced by the file's.\nReplace it?"),
            QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("ReplaceProgressBox"));
        box.setDefaultButton(QMessageBox::No);
        // Any answer but Yes, including closing the box, keeps the present record.
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    course_.Replace(std::move(sessions));
    // The last session in the file names the student if the field is blank. setText emits no
    // editingFinished, so StudentEditDone does not run and this name is not stored as a setting.
    if (StudentEdit->text().trimmed().isEmpty())
        StudentEdit->setText(Text(course_.Sessions().back().Student));
    ShowProgress();
}

void TLearnForm::CloseButtonClick()
{
    // Closing only hides the window; the object and its course stay until DestroyLearn.
    close();
}

void TLearnForm::StudentEditDone()
{
    const QString name = StudentEdit->text().trimmed();
    // A blank field leaves the stored name alone, so FormShow can bring it back at the next
    // showing.
    if (!name.isEmpty())
        Keep(kStudentSetting, name);
}

void ShowLearn()
{
    Guarded(MainForm, [] {
        if (!LearnForm)
            LearnForm = new TLearnForm;
        // show() on a hidden window reaches FormShow through showEvent. A visible window gets no
        // such event, so it is refreshed directly and keeps its place on the screen.
        if (!LearnForm->isVisible()) {
            CentreOnScreen(*LearnForm);
            LearnForm->show();
        } else {
            LearnForm->FormShow();
        }
        LearnForm->raise();
        LearnForm->activateWindow();
    });
}

void DestroyLearn()
{
    delete LearnForm;
    LearnForm = nullptr;
}

// The main window's Task > Learn..., kept with the window it opens.
void TMainForm::LearnItemClick()
{
    ShowLearn();
}

} // namespace kv
