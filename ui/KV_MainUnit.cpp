#include "ui/KV_MainUnit.h"

#include "platform/file_names.h"
#include "presentation/qt_conversion.h"
#include "project/CProject.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/application.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QToolButton>

// The pictures are compiled into this library; a static library needs its resources named once.
static void InitialiseResources()
{
    Q_INIT_RESOURCE(korvane);
}

namespace kv {

TMainForm* MainForm = nullptr;

namespace {

constexpr const char* kNotLoaded = "The project has not been loaded yet!";
constexpr const char* kNotSolved = "The problem has not been solved yet!";

QToolButton* ToolButton(QWidget* parent, const char* name, const char* caption, const char* picture, int left)
{
    auto* button = Place(new QToolButton(parent), name, left, 0, 49, 52);
    button->setText(QString::fromLatin1(caption));
    button->setIcon(QIcon(QStringLiteral(":/images/") + QString::fromLatin1(picture)));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton* PushButton(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* button = Place(new QPushButton(QString::fromLatin1(caption), parent), name, left, top, 97, 21);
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
std::optional<std::string> AskSavePath(
    QWidget* parent, const char* title, const char* filter, const std::string& proposed, const std::string& extension)
{
    const auto path = Prompts().SaveFileName(parent, QString::fromLatin1(title), QString::fromLatin1(filter),
        QString::fromStdString(proposed), QString::fromStdString(extension));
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
    setFixedSize(784, 538);
    setFont(WindowFont());

    ResultGroup = PlainGroup(this, "ResultGroup", 0, 51, 299, 486);
    ResultEdit = Place(new QPlainTextEdit(ResultGroup), "ResultEdit", 5, 10, 289, 446);
    ResultEdit->setReadOnly(true);
    ResultEdit->setFrameShape(QFrame::NoFrame);
    ResultEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ResultEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ResultEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SaveOutputButton
        = Place(new QPushButton(QStringLiteral("Save result..."), ResultGroup), "SaveOutputButton", 197, 460, 97, 21);
    SaveOutputButton->setAutoDefault(false);

    GraphGroup = PlainGroup(this, "GraphGroup", 298, -2, 485, 539);
    GraphImage = Place(new QLabel(GraphGroup), "GraphImage", 5, 10, 475, 475);
    GraphImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GraphStatusBar = Place(new QLabel(GraphGroup), "GraphStatusBar", 5, 489, 475, 20);
    GraphStatusBar->setAutoFillBackground(true);
    GraphStatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SaveImageButton = PushButton(GraphGroup, "SaveImageButton", "Save image...", 5, 513);
    ViewInputButton = PushButton(GraphGroup, "ViewInputButton", "View input", 279, 513);
    ViewOutputButton = PushButton(GraphGroup, "ViewOutputButton", "View output", 383, 513);

    ToolBar = Place(new QFrame(this), "ToolBar", 0, 0, 294, 52);
    NewButton = ToolButton(ToolBar, "NewButton", "New", "new.png", 0);
    OpenButton = ToolButton(ToolBar, "OpenButton", "Open", "open.png", 49);
    SaveButton = ToolButton(ToolBar, "SaveButton", "Save", "save.png", 98);
    RunButton = ToolButton(ToolBar, "RunButton", "Run", "run.png", 147);
    OptionButton = ToolButton(ToolBar, "OptionButton", " Options ", "options.png", 196);
    AboutButton = ToolButton(ToolBar, "AboutButton", "About", "about.png", 245);

    // The report and the status line start in the look the settings give them until the
    // project applies its own.
    const OptionsDialogRecord initial = InitialOptionsDialogRecord();
    SetReportStyle(initial.ResultFontDialog, initial.ResultColorDialog);
    SetStatusStyle(initial.StatusFontDialog, initial.StatusColorDialog);

    setTabOrder(ResultEdit, SaveOutputButton);
    setTabOrder(SaveOutputButton, SaveImageButton);
    setTabOrder(SaveImageButton, ViewInputButton);
    setTabOrder(ViewInputButton, ViewOutputButton);

    auto bind = [this](auto* control, void (TMainForm::*handler)()) {
        connect(control, &QAbstractButton::clicked, this,
            [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); });
    };
    bind(NewButton, &TMainForm::NewButtonClick);
    bind(OpenButton, &TMainForm::OpenButtonClick);
    bind(SaveButton, &TMainForm::SaveButtonClick);
    bind(RunButton, &TMainForm::RunButtonClick);
    bind(OptionButton, &TMainForm::OptionButtonClick);
    bind(AboutButton, &TMainForm::AboutButtonClick);
    bind(SaveOutputButton, &TMainForm::SaveOutputButtonClick);
    bind(SaveImageButton, &TMainForm::SaveImageButtonClick);
    bind(ViewInputButton, &TMainForm::ViewInputButtonClick);
    bind(ViewOutputButton, &TMainForm::ViewOutputButtonClick);
}

TMainForm::~TMainForm()
{
    if (Project && Project->Window == this)
        DestroyProject();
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
    if (Project)
        return;
    CentreOnScreen(*this);
    const std::string name = NewForm ? NewForm->NameEdit->text().toStdString() : InitialProjectName();
    CreateProject(name, this, OptionsForm);
}

void TMainForm::FormClose()
{
    DestroyProject();
}

void TMainForm::NewButtonClick()
{
    if (NewForm)
        NewForm->exec();
}

void TMainForm::OpenButtonClick()
{
    const auto path = Prompts().OpenFileName(
        this, QStringLiteral("Open project..."), QStringLiteral("Korvane Project (*.kvp)|*.kvp"));
    if (path && Project)
        Project->LoadProject(path->toStdString());
}

void TMainForm::SaveButtonClick()
{
    if (!Project || Project->TaskNumber == 0) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    if (auto path = AskSavePath(this, "Save project...", "Korvane Project (*.kvp)|*.kvp", Project->Name, ".kvp"))
        Project->SaveProject(*path);
}

void TMainForm::RunButtonClick()
{
    if (!Project || Project->TaskNumber == 0) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    // A task number outside 1..4 (a project file may hold one) selects no task to run.
    if (Project->Run() && Project && Project->Capped())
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
    if (!Project)
        return;
    if (auto path = AskSavePath(this, "Save log...", "Text (*.txt)|*.txt", Project->Name + "_log", ".txt"))
        Project->Options.Edit.SaveToFile(*path);
}

void TMainForm::SaveImageButtonClick()
{
    if (!Project)
        return;
    if (auto path = AskSavePath(this, "Save image...", "Bitmap (*.bmp)|*.bmp", Project->Name + "_img", ".bmp"))
        Project->Options.Image.SaveToFile(*path);
}

void TMainForm::ViewInputButtonClick()
{
    if (!Project || Project->TaskNumber == 0) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    Project->ShowInput();
}

void TMainForm::ViewOutputButtonClick()
{
    if (!Project || Project->TaskNumber == 0) {
        ShowMessage(this, kNotLoaded);
        return;
    }
    // A task number outside 1..4 selects no task, so there is nothing to show or to say.
    if (Project->ActiveTask() && !Project->ShowNextResult())
        ShowMessage(this, kNotSolved);
}

void TMainForm::PrintEditorButtonClick()
{
    QPrinter printer;
    if (printer.printerName().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
        throw RuntimeError("There is no default printer");
    PrintReport(printer);
}

void TMainForm::PrintReport(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw RuntimeError("The printer cannot be opened");
    painter.setFont(ResultEdit->font());
    const QFontMetrics metrics(painter.font(), &printer);
    const QRect page = painter.viewport();
    const int lineHeight = std::max(1, metrics.lineSpacing());
    int y = metrics.ascent();
    for (const QString& line : ResultEdit->toPlainText().split(QLatin1Char('\n'))) {
        if (y - metrics.ascent() + lineHeight > page.height() && y > metrics.ascent()) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    // Ending the painter ends the print job.
    painter.end();
}

void TMainForm::RunButton1Click()
{
    if (Project && Project->TaskNumber == 1)
        Project->FirstTask.Run();
}

void TMainForm::ShowPicture(const QImage& picture)
{
    GraphImage->setPixmap(QPixmap::fromImage(picture));
}

void TMainForm::SetReportLines(const std::vector<std::string>& lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    ResultEdit->setPlainText(text);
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
    if (Project && (Project->Window == MainForm || Project->Dialog == OptionsForm))
        DestroyProject();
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

int RunApplication(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    CreateForms();
    MainForm->show();
    const int code = QApplication::exec();
    DestroyForms();
    return code;
}

} // namespace kv
