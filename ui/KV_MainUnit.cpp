#include "ui/KV_MainUnit.h"

#include "platform/text_file.h"

#include "platform/file_names.h"
#include "presentation/picture_export.h"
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
#include "ui/guarded.h"
#include "ui/kept_settings.h"
#include "ui/language_choice.h"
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
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>

// The pictures are compiled into this library; a static library needs its resources named once.
static void InitialiseResources()
{
    Q_INIT_RESOURCE(korvane);
}

namespace kv {

TMainForm* MainForm = nullptr;

namespace {

constexpr const char* kNotLoaded = kNotLoadedMessage;

// The project files' filter: its description in the user's language, its pattern as it is.
QString ProjectFilter()
{
    return QCoreApplication::translate("MainForm", "Korvane Project (*.kvp)") + QStringLiteral("|*.kvp");
}

// The window's own choices, kept between starts; the project file's format has no place for them.
// The menu bar's menus in their order, by their titles.
enum MenuIndex { FileMenu, EditMenu, TaskMenu, SettingsMenu, HelpMenu };
const char* const kMenuTitles[] = {
    QT_TRANSLATE_NOOP("MainMenu", "&File"),
    QT_TRANSLATE_NOOP("MainMenu", "&Edit"),
    QT_TRANSLATE_NOOP("MainMenu", "&Task"),
    QT_TRANSLATE_NOOP("MainMenu", "&Settings"),
    QT_TRANSLATE_NOOP("MainMenu", "&Help"),
};

// The menu bar's commands, menu by menu in their order; each calls the handler of the button that
// does the same, through the same error box. A command is added with one line here; a caption of
// "-" is a separator. The captions are looked up in the user's language when the menus are made.
struct MenuCommand {
    MenuIndex Menu;
    const char* Name;
    const char* Caption;
    const char* Shortcut;
    void (TMainForm::*Handler)();
    // An item that is on or off, such as a display choice.
    bool Checkable = false;
};

const MenuCommand kMenuCommands[] = {
    { FileMenu, "NewItem", QT_TRANSLATE_NOOP("MainMenu", "&New..."), "Ctrl+N", &TMainForm::NewButtonClick },
    { FileMenu, "OpenItem", QT_TRANSLATE_NOOP("MainMenu", "&Open..."), "Ctrl+O", &TMainForm::OpenButtonClick },
    { FileMenu, "SaveItem", QT_TRANSLATE_NOOP("MainMenu", "&Save"), "Ctrl+S", &TMainForm::SaveButtonClick },
    { FileMenu, "SaveResultItem", QT_TRANSLATE_NOOP("MainMenu", "Save &result..."), "",
        &TMainForm::SaveOutputButtonClick },
    { FileMenu, "SaveImageItem", QT_TRANSLATE_NOOP("MainMenu", "Save &image..."), "",
        &TMainForm::SaveImageButtonClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "NewExerciseItem", QT_TRANSLATE_NOOP("MainMenu", "New e&xercise..."), "",
        &TMainForm::NewExerciseItemClick },
    { FileMenu, "EditGraphItem", QT_TRANSLATE_NOOP("MainMenu", "&Edit graph..."), "Ctrl+E",
        &TMainForm::EditGraphItemClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "PrintReportItem", QT_TRANSLATE_NOOP("MainMenu", "&Print report..."), "Ctrl+P",
        &TMainForm::PrintEditorButtonClick },
    { FileMenu, "", "-", "", nullptr },
    { FileMenu, "QuitItem", QT_TRANSLATE_NOOP("MainMenu", "&Quit"), "Ctrl+Q", &TMainForm::QuitClick },
    { EditMenu, "CopyPictureItem", QT_TRANSLATE_NOOP("MainMenu", "Copy &picture"), "", &TMainForm::CopyPictureClick },
    { EditMenu, "CopyReportItem", QT_TRANSLATE_NOOP("MainMenu", "Copy &report"), "", &TMainForm::CopyReportClick },
    { TaskMenu, "RunItem", QT_TRANSLATE_NOOP("MainMenu", "&Run"), "F5", &TMainForm::RunButtonClick },
    { TaskMenu, "ViewInputItem", QT_TRANSLATE_NOOP("MainMenu", "View &input"), "F6", &TMainForm::ViewInputButtonClick },
    { TaskMenu, "ViewOutputItem", QT_TRANSLATE_NOOP("MainMenu", "View &output"), "F7",
        &TMainForm::ViewOutputButtonClick },
    { TaskMenu, "", "-", "", nullptr },
    { TaskMenu, "StepsItem", QT_TRANSLATE_NOOP("MainMenu", "&Steps..."), "F8", &TMainForm::StepsItemClick },
    { TaskMenu, "CheckAnswerItem", QT_TRANSLATE_NOOP("MainMenu", "&Check answer..."), "Ctrl+K",
        &TMainForm::CheckAnswerItemClick },
    { SettingsMenu, "OptionsItem", QT_TRANSLATE_NOOP("MainMenu", "&Options..."), "", &TMainForm::OptionButtonClick },
    { SettingsMenu, "EdgeWeightsItem", QT_TRANSLATE_NOOP("MainMenu", "Edge &weights"), "",
        &TMainForm::EdgeWeightsItemClick, true },
    { SettingsMenu, "LanguageItem", QT_TRANSLATE_NOOP("MainMenu", "&Language..."), "Ctrl+L",
        &TMainForm::LanguageItemClick },
    { HelpMenu, "AboutTask1Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &1..."), "", &TMainForm::AboutTask1Click },
    { HelpMenu, "AboutTask2Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &2..."), "", &TMainForm::AboutTask2Click },
    { HelpMenu, "AboutTask3Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &3..."), "", &TMainForm::AboutTask3Click },
    { HelpMenu, "AboutTask4Item", QT_TRANSLATE_NOOP("MainMenu", "About Task &4..."), "", &TMainForm::AboutTask4Click },
    { HelpMenu, "", "-", "", nullptr },
    { HelpMenu, "AboutItem", QT_TRANSLATE_NOOP("MainMenu", "&About..."), "", &TMainForm::AboutButtonClick },
};

QToolButton* ToolButton(QWidget* parent, const char* name, const QString& caption, const char* picture, int left)
{
    auto* button = Place(new QToolButton(parent), name, left, 0, 49, 52);
    button->setText(caption);
    button->setIcon(QIcon(QStringLiteral(":/images/") + QString::fromLatin1(picture)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* PushButton(QWidget* parent, const char* name, const QString& caption, int left, int top)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, 97, 21);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* PlainGroup(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* group = Place(new QGroupBox(parent), name, left, top, width, height);
    group->setFlat(true);
    return group;
}

// Gives a view the font of a font setting (its face and size, drawn smoothly on screen), the
// setting's colour for the text and `backColor` behind it.
void SetViewStyle(
    QWidget& view, QPalette::ColorRole back, QPalette::ColorRole text, const FontRecord& font, TColor backColor)
{
    QFont widgetFont = ToQFont(font);
    widgetFont.setStyleStrategy(QFont::PreferDefault);
    widgetFont.setHintingPreference(QFont::PreferDefaultHinting);
    view.setFont(widgetFont);
    QPalette palette = view.palette();
    palette.setColor(back, ToQColor(backColor, back));
    palette.setColor(text, ToQColor(font.Color, text));
    view.setPalette(palette);
}

// A save command's path: the dialog's answer completed with the extension, or nothing.
std::optional<std::string> AskSavePath(QWidget* parent, const QString& title, const QString& filter,
    const std::string& proposed, const std::string& extension)
{
    const auto path = Prompts().SaveFileName(
        parent, title, filter, QString::fromStdString(proposed), QString::fromStdString(extension));
    if (!path)
        return std::nullopt;
    return WithExtension(path->toStdString(), extension);
}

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
    int left = 0;
    for (QToolButton* button : { NewButton, OpenButton, SaveButton, RunButton, OptionButton, AboutButton }) {
        button->move(left, 0);
        GrowToCaption(*button);
        left += button->width();
    }
    if (const int wider = left - ToolBar->width(); wider > 0) {
        ClientArea->setFixedSize(ClientArea->width() + wider, ClientArea->height());
        ToolBar->resize(ToolBar->width() + wider, ToolBar->height());
        ResultGroup->resize(ResultGroup->width() + wider, ResultGroup->height());
        ResultEdit->resize(ResultEdit->width() + wider, ResultEdit->height());
        SaveOutputButton->move(SaveOutputButton->x() + wider, SaveOutputButton->y());
        GraphGroup->move(GraphGroup->x() + wider, GraphGroup->y());
    }
    GrowToCaption(*SaveOutputButton, true);
    GrowToCaption(*SaveImageButton);

    // The report and the status line start in the look the settings give them until the
    // project applies its own.
    const OptionsDialogRecord initial = InitialOptionsDialogRecord();
    SetReportStyle(initial.ResultFontDialog, initial.ResultColorDialog);
    SetStatusStyle(initial.StatusFontDialog, initial.StatusColorDialog);

    setTabOrder(ResultEdit, SaveOutputButton);
    setTabOrder(SaveOutputButton, SaveImageButton);
    setTabOrder(SaveImageButton, ViewInputButton);
    setTabOrder(ViewInputButton, ViewOutputButton);

    CreateActions();
    // The buttons keep their own captions and pictures but do what their menu items do, through
    // the same actions, and are enabled as those are.
    const std::pair<QAbstractButton*, const char*> buttons[] = {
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
    };
    for (const auto& [button, name] : buttons) {
        QAction* action = Action(name);
        connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        button->setEnabled(action->isEnabled());
    }
}

QAction* TMainForm::Action(const char* name) const
{
    const auto found = actions_.find(name);
    return found != actions_.end() ? found->second : nullptr;
}

void TMainForm::CreateActions()
{
    std::map<MenuIndex, QMenu*> menus;
    for (const MenuCommand& command : kMenuCommands) {
        QMenu*& menu = menus[command.Menu];
        if (!menu)
            menu = MainMenu->addMenu(QCoreApplication::translate("MainMenu", kMenuTitles[command.Menu]));
        if (!command.Handler) {
            menu->addSeparator();
            continue;
        }
        auto* action = menu->addAction(QCoreApplication::translate("MainMenu", command.Caption));
        action->setObjectName(QString::fromLatin1(command.Name));
        actions_.emplace(command.Name, action);
        if (*command.Shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.Shortcut)));
        action->setCheckable(command.Checkable);
        connect(action, &QAction::triggered, this,
            [this, handler = command.Handler] { Guarded(this, [this, handler] { (this->*handler)(); }); });
    }
}

TMainForm::~TMainForm()
{
    // The windows made on first use may outlive this one for a moment; they forget the project.
    project_.reset();
    HandProject();
}

void TMainForm::HandProject()
{
    CProject* project = project_.get();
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
    const std::string name = NewForm ? NewForm->NameEdit->text().toStdString() : InitialProjectName();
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
    if (!project_)
        return;
    project_->LoadProject(path.toStdString());
    RememberFolder(ProjectFilter(), path);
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
    const auto path
        = Prompts().OpenFileName(this, QCoreApplication::translate("MainForm", "Open project..."), ProjectFilter());
    if (path && project_)
        project_->LoadProject(path->toStdString());
}

void TMainForm::SaveButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    if (auto path = AskSavePath(this, QCoreApplication::translate("MainForm", "Save project..."), ProjectFilter(),
            project_->Name, ".kvp")) {
        project_->SaveProject(*path);
        RememberFolder(ProjectFilter(), QString::fromStdString(*path));
    }
}

void TMainForm::RunButtonClick()
{
    if (!project_ || !project_->Loaded()) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    if (project_->Run() && project_ && project_->Capped())
        ShowMessage(this, std::string(CSecondTask::CappedNotice).c_str());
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
    if (!project_)
        return;
    if (auto path = AskSavePath(this, QCoreApplication::translate("MainForm", "Save log..."),
            QCoreApplication::translate("MainForm", "Text (*.txt)") + QStringLiteral("|*.txt"), project_->Name + "_log",
            ".txt"))
        project_->Options.Edit.SaveToFile(*path);
}

void TMainForm::SaveImageButtonClick()
{
    if (!project_)
        return;
    const auto path = Prompts().SaveFileName(this, QCoreApplication::translate("MainForm", "Save image..."),
        QString::fromStdString(PictureFilter()), QString::fromStdString(project_->Name + "_img"),
        QStringLiteral(".bmp"));
    if (!path)
        return;
    // The dialog completes the name with the extension of the kind chosen; a name that ends in
    // none of them is a bitmap's.
    const std::string chosen = path->toStdString();
    if (const PictureFileKind* kind = PictureKindOf(chosen))
        SaveShownPicture(chosen, kind->Format, *project_);
    else
        SaveShownPicture(WithExtension(chosen, ".bmp"), PictureFormat::Bmp, *project_);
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

void TMainForm::ShowPicture(const QImage& picture)
{
    GraphImage->setPixmap(QPixmap::fromImage(picture));
}

void TMainForm::SetReportLines(const ReportLines& lines)
{
    // The view shares the report's buffer and lays out only the lines it shows.
    ResultEdit->SetLines(lines);
}

void TMainForm::SetStatusCaption(const std::string& caption)
{
    GraphStatusBar->setText(QString::fromStdString(caption));
}

void TMainForm::SetReportStyle(const FontRecord& font, TColor backColor)
{
    SetViewStyle(*ResultEdit, QPalette::Base, QPalette::Text, font, backColor);
}

void TMainForm::SetStatusStyle(const FontRecord& font, TColor backColor)
{
    SetViewStyle(*GraphStatusBar, QPalette::Window, QPalette::WindowText, font, backColor);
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
