#include "ui/KV_MainUnit.h"

#include "platform/text_file.h"
#include "presentation/qt_conversion.h"
#include "project/CProject.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/KV_CheckAnswerUnit.h"
#include "ui/KV_ExerciseUnit.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/guarded.h"
#include "ui/kept_settings.h"
#include "ui/language_choice.h"
#include "ui/main_controls.h"
#include "ui/main_files.h"
#include "ui/main_menu.h"
#include "ui/notice_bar.h"
#include "ui/placed.h"
#include "ui/report_printer.h"
#include "ui/report_view.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

namespace kv {

TMainForm* MainForm = nullptr;

namespace {

constexpr const char* kNotLoaded = kNotLoadedMessage;

} // namespace

TMainForm::TMainForm()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Korvane v.3.8 beta"));
    setFont(WindowFont());
    setAcceptDrops(true);

    // The window is as high as the menu bar and the client area together, and keeps that size.
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName(QStringLiteral("MainMenu"));
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(784, 538);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(MainMenu);
    layout->addWidget(ClientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    ResultGroup = PlainGroup(ClientArea, "ResultGroup", 0, 51, 299, 486);
    ResultEdit = Place(new ReportView(ResultGroup), "ResultEdit", 5, 10, 289, 446);
    ResultEdit->setFrameShape(QFrame::NoFrame);
    ResultEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResultEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A file dropped on the report opens as one dropped anywhere else on the window.
    ResultEdit->setAcceptDrops(false);
    ResultEdit->viewport()->setAcceptDrops(false);
    SaveOutputButton = Place(new QPushButton(QCoreApplication::translate("MainForm", "Save result..."), ResultGroup),
        "SaveOutputButton", 197, 460, 97, 21);
    SaveOutputButton->setAutoDefault(false);

    GraphGroup = PlainGroup(ClientArea, "GraphGroup", 298, -2, 485, 539);
    GraphImage = Place(new QLabel(GraphGroup), "GraphImage", 5, 10, 475, 475);
    GraphImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GraphStatusBar = Place(new QLabel(GraphGroup), "GraphStatusBar", 5, 489, 475, 20);
    GraphStatusBar->setAutoFillBackground(true);
    GraphStatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SaveImageButton
        = PushButton(GraphGroup, "SaveImageButton", QCoreApplication::translate("MainForm", "Save image..."), 5, 513);
    ViewInputButton
        = PushButton(GraphGroup, "ViewInputButton", QCoreApplication::translate("MainForm", "View input"), 279, 513);
    ViewOutputButton
        = PushButton(GraphGroup, "ViewOutputButton", QCoreApplication::translate("MainForm", "View output"), 383, 513);

    ToolBar = Place(new QFrame(ClientArea), "ToolBar", 0, 0, 294, 52);
    NewButton = ToolButton(ToolBar, "NewButton", QCoreApplication::translate("MainForm", "New"), "new.png", 0);
    OpenButton = ToolButton(ToolBar, "OpenButton", QCoreApplication::translate("MainForm", "Open"), "open.png", 49);
    SaveButton = ToolButton(ToolBar, "SaveButton", QCoreApplication::translate("MainForm", "Save"), "save.png", 98);
    RunButton = ToolButton(ToolBar, "RunButton", QCoreApplication::translate("MainForm", "Run"), "run.png", 147);
    OptionButton
        = ToolButton(ToolBar, "OptionButton", QCoreApplication::translate("MainForm", " Options "), "options.png", 196);
    AboutButton
        = ToolButton(ToolBar, "AboutButton", QCoreApplication::translate("MainForm", "About"), "about.png", 245);

    // The window is laid out for the English captions. A tool button whose caption is longer grows,
    // the buttons after it move along, and the tool bar, the report and the window widen by as much;
    // the picture keeps its size.
    if (const int wider
        = LineUpToolButtons(*ToolBar, { NewButton, OpenButton, SaveButton, RunButton, OptionButton, AboutButton });
        wider > 0) {
        ClientArea->setFixedSize(ClientArea->width() + wider, ClientArea->height());
        ToolBar->resize(ToolBar->width() + wider, ToolBar->height());
        ResultGroup->resize(ResultGroup->width() + wider, ResultGroup->height());
        ResultEdit->resize(ResultEdit->width() + wider, ResultEdit->height());
        SaveOutputButton->move(SaveOutputButton->x() + wider, SaveOutputButton->y());
        GraphGroup->move(GraphGroup->x() + wider, GraphGroup->y());
    }
    GrowToCaption(*SaveOutputButton, true);
    GrowToCaption(*SaveImageButton);
    // Over the report's top, at the report's final width.
    ResultNotice = new NoticeBar(ResultGroup, ResultEdit);

    // The report and the status line start in the look the settings give them until the
    // project applies its own.
    const OptionsDialogRecord initial = InitialOptionsDialogRecord();
    SetReportStyle(initial.ResultFontDialog, initial.ResultColorDialog);
    SetStatusStyle(initial.StatusFontDialog, initial.StatusColorDialog);

    SetTabChain({ ResultEdit, SaveOutputButton, SaveImageButton, ViewInputButton, ViewOutputButton });

    actions_ = CreateMainMenu(*this, *MainMenu);
    ShareMenuActions(
        {
            { NewButton, "NewItem" },
            { OpenButton, "OpenItem" },
            { SaveButton, "SaveItem" },
            { RunButton, "RunItem" },
            { OptionButton, "OptionsItem" },
            { AboutButton, "AboutItem" },
            { SaveOutputButton, "SaveResultItem" },
            { SaveImageButton, "SaveImageItem" },
            { ViewInputButton, "ViewInputItem" },
            { ViewOutputButton, "ViewOutputItem" },
        },
        actions_);
}

QAction* TMainForm::Action(const char* name) const
{
    const auto found = actions_.find(name);
    return found != actions_.end() ? found->second : nullptr;
}

TMainForm::~TMainForm()
{
    // The windows made on first use may outlive this one for a moment; they forget the project.
    project_.reset();
    HandProject();
}

void TMainForm::HandProject()
{
    HandProjectToForms(project_.get());
}

void TMainForm::NoteExerciseSeed(std::uint64_t seed, const std::string& graphHash)
{
    lastExercise_ = ExerciseNote { seed, graphHash, std::nullopt };
}

void TMainForm::NoteExercise(const SessionExercise& drawn, const std::string& graphHash)
{
    lastExercise_ = ExerciseNote { drawn.Options.Seed, graphHash, drawn };
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    Guarded(this, [this] { FormClose(); });
    event->accept();
}

void TMainForm::FormShow()
{
    // The tree is made once, when the window first appears: it takes its name from the
    // New-project dialog and its settings from the Options dialog, which exist by then.
    if (project_)
        return;
    CentreOnScreen(*this);
    const std::string name = (NewForm ? NewForm->NameEdit->text() : ShownInitialName()).toStdString();
    project_ = MakeProject(name, this, OptionsForm);
    HandProject();
    const bool weights = KeptValue(kEdgeWeightsSetting).toBool();
    if (auto* item = findChild<QAction*>(QStringLiteral("EdgeWeightsItem")))
        item->setChecked(weights);
    if (weights && project_) {
        project_->Options.Image.ShowWeights = true;
        project_->Options.Image.Draw();
    }
}

void TMainForm::EdgeWeightsItemClick()
{
    auto* item = findChild<QAction*>(QStringLiteral("EdgeWeightsItem"));
    const bool weights = item && item->isChecked();
    Keep(kEdgeWeightsSetting, weights);
    if (!project_)
        return;
    project_->Options.Image.ShowWeights = weights;
    // The picture alone changes: the report and the status line show no weights.
    project_->Options.Image.Draw();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.front().isLocalFile() && OpensFile(urls.front().toLocalFile()))
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile() || !OpensFile(urls.front().toLocalFile()))
        return;
    event->acceptProposedAction();
    // The drag ends before the command starts: New shows a modal dialog, Open may show the error box.
    QMetaObject::invokeMethod(
        this, [this, path = urls.front().toLocalFile()] { Guarded(this, [&] { OpenGivenFile(path); }); },
        Qt::QueuedConnection);
}

bool TMainForm::OpensFile(const QString& path)
{
    return path.endsWith(QStringLiteral(".kvp"), Qt::CaseInsensitive)
        || path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive);
}

void TMainForm::OpenGivenFile(const QString& path)
{
    if (path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        if (!NewForm)
            return;
        NewForm->FileEdit->setText(path);
        NewForm->exec();
        return;
    }
    // Anything else is taken for a project file, and one that is not shows the error box.
    if (project_)
        OpenProjectFile(*project_, path);
}

void TMainForm::FormClose()
{
    project_.reset();
    HandProject();
}

void TMainForm::NewButtonClick()
{
    if (NewForm)
        NewForm->exec();
}

void TMainForm::OpenButtonClick()
{
    if (project_)
        OpenProjectAsked(this, *project_);
}

void TMainForm::SaveButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    SaveProjectAsked(this, *project_);
}

void TMainForm::RunButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    // The notice waits for no answer: the report and the picture are painted at once.
    if (project_->Run() && project_ && project_->Capped())
        ResultNotice->ShowNotice(QString::fromUtf8(CappedNotice().data(), qsizetype(CappedNotice().size())));
}

void TMainForm::OptionButtonClick()
{
    if (OptionsForm)
        OptionsForm->exec();
}

void TMainForm::AboutButtonClick()
{
    if (AboutForm)
        AboutForm->exec();
}

void TMainForm::SaveOutputButtonClick()
{
    if (project_)
        SaveReportAsked(this, *project_);
}

void TMainForm::SaveImageButtonClick()
{
    if (project_)
        SavePictureAsked(this, *project_);
}

void TMainForm::ViewInputButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    project_->ShowInput();
}

void TMainForm::ViewOutputButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    if (!project_->ShowNextResult())
        ShowMessage(this, QCoreApplication::translate("MainForm", "The problem has not been solved yet!"));
}

void TMainForm::PrintEditorButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    QPrinter printer;
    PrintLinesAsked(this, printer, ResultEdit->toPlainText().split('\n'), ResultEdit->font());
}

void TMainForm::QuitClick()
{
    close();
}

void TMainForm::CopyPictureClick()
{
    QGuiApplication::clipboard()->setImage(GraphImage->pixmap().toImage());
}

void TMainForm::CopyReportClick()
{
    QGuiApplication::clipboard()->setText(ResultEdit->toPlainText());
}

void TMainForm::NewExerciseItemClick()
{
    NewExerciseClick();
}

void TMainForm::EditGraphItemClick()
{
    ShowGraphEditor();
}

void TMainForm::StepsItemClick()
{
    ShowSteps();
}

void TMainForm::CheckAnswerItemClick()
{
    ShowCheckAnswer();
}

void TMainForm::LanguageItemClick()
{
    TLanguageForm dialog(this);
    dialog.exec();
}

void TMainForm::AboutTask1Click()
{
    if (AboutTask1Form)
        AboutTask1Form->exec();
}

void TMainForm::AboutTask2Click()
{
    if (AboutTask2Form)
        AboutTask2Form->exec();
}

void TMainForm::AboutTask3Click()
{
    if (AboutTask3Form)
        AboutTask3Form->exec();
}

void TMainForm::AboutTask4Click()
{
    if (AboutTask4Form)
        AboutTask4Form->exec();
}

void TMainForm::RunButton1Click()
{
    if (project_ && project_->ActiveTask() == &project_->FirstTask)
        project_->FirstTask.Run();
}

Language InstallStartLanguage()
{
    const Language language = ChosenLanguage();
    // A translation that cannot be loaded leaves the windows in English.
    return InstallLanguage(language) ? language : Language::English;
}

int RunApplication(int argc, char** argv)
{
    // A save cut short by a kill leaves no temporary beside the file.
    RemoveTemporariesOnTermination();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    InstallStartLanguage();
    // Qt has taken its own options; what is left is at most one file, a project or a graph.
    const QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments.front().startsWith(QLatin1Char('-')))) {
        std::fputs("usage: korvane [PROJECT.kvp | GRAPH.txt]\n", stderr);
        return 2;
    }
    CreateForms();
    MainForm->show();
    if (!arguments.isEmpty())
        QMetaObject::invokeMethod(
            MainForm, [path = arguments.front()] { Guarded(MainForm, [&] { MainForm->OpenGivenFile(path); }); },
            Qt::QueuedConnection);
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}

} // namespace kv
