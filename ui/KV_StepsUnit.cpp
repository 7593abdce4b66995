#include "ui/KV_StepsUnit.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/misconceptions.h"
#include "tutor/predict_step.h"
#include "tutor/worked_example.h"

#include "presentation/picture_hits.h"
#include "presentation/step_picture.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "tutor/practice_marks.h"
#include "tutor/practice_move.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/graph_preview.h"
#include "ui/guarded.h"
#include "ui/kept_settings.h"
#include "ui/list_tooltips.h"
#include "ui/placed.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"
#include "ui/text_fit.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace kv {

TStepsForm* StepsForm = nullptr;

namespace {

// The session files' filter: its description in the user's language, its pattern a format.
QString SessionFilter()
{
    return QCoreApplication::translate("StepsForm", "Practice session (*.json)") + QStringLiteral("|*.json");
}

// The student's name, asked once and kept for every later session; none when the student cancels.
std::optional<std::string> StudentName(QWidget* parent)
{
    const QString kept = KeptStudentName();
    if (!kept.isEmpty())
        return kept.toStdString();
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("StudentNameDialog"));
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setLabelText(
        QCoreApplication::translate("StepsForm", "Your name, as your teacher knows you (asked only this once):"));
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return std::nullopt;
    const QString name = dialog.textValue().trimmed();
    Keep(kStudentSetting, name);
    return name.toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The picture settings only, without the bitmaps.
CImage SettingsOf(const CImage& image)
{
    CImage copy;
    CopyPictureSettings(image, copy);
    return copy;
}

QLabel* Caption(const QString& text, const char* name, QWidget* parent, int left, int top, int width)
{
    return Place(new QLabel(text, parent), name, left, top, width, 14);
}

// A button of the foot row, never narrower than `width`, wider where its text needs it.
QPushButton* Button(const QString& text, const char* name, QWidget* parent, int left, int width)
{
    auto* button = Place(new QPushButton(text, parent), name, left, 599, width, 23);
    button->setMinimumWidth(width);
    button->setAutoDefault(false);
    return button;
}

// Gives a button, check box or label the width its text needs, or its minimum width if that is more.
void Fit(QWidget* control)
{
    control->resize(std::max(control->minimumWidth(), FittingWidth(*control)), control->height());
}

// The speed slider's value as its label shows it.
QString SpeedText(int quarters)
{
    return QCoreApplication::translate("StepsForm", "%1 s a step").arg(QString::number(quarters / 4.0));
}

// The verdict line's colour for each outcome.
QColor ColourOf(MoveVerdict::Outcome what)
{
    switch (what) {
    case MoveVerdict::Outcome::Right:
        return QColor(0, 128, 0);
    case MoveVerdict::Outcome::Alternative:
        return QColor(0, 96, 160);
    case MoveVerdict::Outcome::Shown:
        return QColor(96, 96, 96);
    case MoveVerdict::Outcome::Wrong:
        break;
    }
    return QColor(192, 0, 0);
}

} // namespace

TStepsForm::TStepsForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("StepsForm"));
    setWindowTitle(QCoreApplication::translate("StepsForm", "Steps"));
    // The window grows, and its picture with it; it never gets smaller than at first.
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setFont(WindowFont());
    // Closing the main window still ends the program while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    CreateViews();
    CreateButtons();
    ConnectEvents();
    SpeedSliderChange();
    FitTexts();
    ShowMode();
    Follow();
    Arrange();
}

void TStepsForm::FitTexts()
{
    // The mode row: each control as wide as its text needs and a little more, one after the other.
    constexpr int room = 4;
    int left = 8;
    for (QWidget* control : std::initializer_list<QWidget*> { WatchRadio, AskFirstCheck, PracticeRadio }) {
        control->setGeometry(left, control->y(), FittingWidth(*control) + room, control->height());
        left += control->width() + 2;
    }
    int last = 0;
    for (QWidget* control : std::initializer_list<QWidget*> { SupportsCheck, WeightsCheck }) {
        control->setGeometry(left, control->y(), FittingWidth(*control) + room, control->height());
        last = std::max(last, control->width());
    }
    column_ = std::max(column_, left + last + 4);

    // The foot's buttons and labels; Play is as wide as the wider of its two texts.
    const QString play = PlayButton->text();
    PlayButton->setText(QCoreApplication::translate("StepsForm", "Pause"));
    const int pause = FittingWidth(*PlayButton);
    PlayButton->setText(play);
    PlayButton->setMinimumWidth(std::max(PlayButton->width(), pause));
    int speed = SpeedLabel->width();
    const QString shown = SpeedLabel->text();
    for (int quarters = kFastest; quarters <= kSlowest; ++quarters) {
        SpeedLabel->setText(SpeedText(quarters));
        speed = std::max(speed, FittingWidth(*SpeedLabel));
    }
    SpeedLabel->setText(shown);
    SpeedLabel->setMinimumWidth(speed);
    for (QWidget* control : std::initializer_list<QWidget*> { FirstButton, BackButton, NextButton, LastButton,
             PlayButton, SpeedSlider, SpeedLabel, CloseButton, ShowButton, UndoButton, RestartButton, MoveLabel,
             SaveSessionButton, OpenSessionButton }) {
        control->setMinimumWidth(std::max(control->minimumWidth(), control->width()));
        Fit(control);
    }

    // The window is wide enough for the mode row beside the picture and for the walk's controls
    // left of the session's buttons.
    const int watch = 4 + FirstButton->width() + 4 + BackButton->width() + 4 + NextButton->width() + 4
        + LastButton->width() + 12 + PlayButton->width() + 8 + SpeedSlider->width() + 4 + SpeedLabel->width() + 4
        + OpenSessionButton->width() + 4 + CloseButton->width() + 4;
    setMinimumWidth(std::max({ kWidth, 8 + kPictureSide + column_ + 8, watch }));
}

void TStepsForm::CreateViews()
{
    const int right = 8 + kPictureSide;
    ModeGroup
        = Place(new QGroupBox(QCoreApplication::translate("StepsForm", "Mode"), this), "ModeGroup", right, 0, 400, 40);
    WatchRadio = Place(
        new QRadioButton(QCoreApplication::translate("StepsForm", "&Watch"), ModeGroup), "WatchRadio", 8, 16, 62, 18);
    WatchRadio->setChecked(true);
    WatchRadio->setToolTip(
        QCoreApplication::translate("StepsForm", "Go through the method's steps and see what each one does"));
    AskFirstCheck = Place(new QCheckBox(QCoreApplication::translate("StepsForm", "Ask me first"), ModeGroup),
        "AskFirstCheck", 72, 16, 96, 18);
    AskFirstCheck->setToolTip(QCoreApplication::translate("StepsForm",
        "Say what each step will be before it is shown; the score counts the "
        "predictions"));
    PracticeRadio = Place(new QRadioButton(QCoreApplication::translate("StepsForm", "&Practice"), ModeGroup),
        "PracticeRadio", 170, 16, 78, 18);
    PracticeRadio->setToolTip(
        QCoreApplication::translate("StepsForm", "Make each step yourself: every move is checked and explained"));
    SupportsCheck
        = Place(new QCheckBox(QCoreApplication::translate("StepsForm", "Whole supports at a time"), ModeGroup),
            "SupportsCheck", 250, 16, 146, 18);
    SupportsCheck->setToolTip(QCoreApplication::translate(
        "StepsForm", "Pick each minimal support's vertices instead of deciding each vertex"));
    WeightsCheck = Place(new QCheckBox(QCoreApplication::translate("StepsForm", "Edge weights"), ModeGroup),
        "WeightsCheck", 250, 16, 146, 18);
    WeightsCheck->setChecked(true);
    WeightsCheck->setToolTip(QCoreApplication::translate("StepsForm", "Write each edge's weight on the picture"));

    StepImage = Place(new TStepPicture(this), "StepImage", 4, 4, kPictureSide, kPictureSide);
    StepImage->setAccessibleName(QCoreApplication::translate("StepsForm", "Step picture"));
    LegendCaption = Caption(QCoreApplication::translate("StepsForm", "Legend"), "LegendCaption", this, right, 44, 400);
    LegendBox = Place(new TStepLegend(this), "LegendBox", right, 60, 400, TStepLegend::kRows * TStepLegend::kRowHeight);
    PositionLabel = Place(new QLabel(this), "PositionLabel", 4, 483, kPictureSide, 16);
    ScoreLabel = Place(new QLabel(this), "ScoreLabel", 240, 483, kPictureSide - 236, 16);
    ScoreLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StepLabel = Place(new QLabel(this), "StepLabel", 4, 501, kPictureSide, 46);
    StepLabel->setWordWrap(true);
    StepLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StepLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    VerdictLabel = Place(new QLabel(this), "VerdictLabel", 4, 549, kPictureSide, 46);
    QFont bold = WindowFont();
    bold.setBold(true);
    VerdictLabel->setFont(bold);
    VerdictLabel->setWordWrap(true);
    VerdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VerdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    outlineCaption_
        = Caption(QCoreApplication::translate("StepsForm", "Method"), "OutlineCaption", this, right, 44, 400);
    OutlineList = Place(new QListWidget(this), "OutlineList", right, 60, 400, 118);
    OutlineList->setWordWrap(true);
    OutlineList->setSelectionMode(QAbstractItemView::NoSelection);
    OutlineList->setFocusPolicy(Qt::StrongFocus);
    OutlineList->setAccessibleName(QCoreApplication::translate("StepsForm", "Method"));
    OutlineList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OutlineList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    stateCaption_ = Caption(QCoreApplication::translate("StepsForm", "State"), "StateCaption", this, right, 182, 400);
    StateTable = Place(new QTableWidget(this), "StateTable", right, 198, 400, 170);
    StateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StateTable->setSelectionMode(QAbstractItemView::NoSelection);
    StateTable->setFocusPolicy(Qt::StrongFocus);
    StateTable->setAccessibleName(QCoreApplication::translate("StepsForm", "State"));
    StateTable->verticalHeader()->setVisible(false);
    StateTable->verticalHeader()->setDefaultSectionSize(18);
    StateTable->horizontalHeader()->setStretchLastSection(true);

    stepsCaption_ = Caption(QCoreApplication::translate("StepsForm", "Steps"), "StepsCaption", this, right, 372, 400);
    StepList = Place(new QListWidget(this), "StepList", right, 388, 400, 205);
    StepList->setUniformItemSizes(true);
    StepList->setSelectionMode(QAbstractItemView::SingleSelection);
    StepList->setAccessibleName(QCoreApplication::translate("StepsForm", "Steps"));
    // One line per step, whatever the task; a step's whole text is its tooltip.
    new RowTextToolTips(StepList);
}

void TStepsForm::CreateButtons()
{
    FirstButton = Place(
        new QPushButton(QCoreApplication::translate("StepsForm", "First"), this), "FirstButton", 4, 599, 56, 23);
    BackButton
        = Place(new QPushButton(QCoreApplication::translate("StepsForm", "Back"), this), "BackButton", 64, 599, 56, 23);
    NextButton = Place(
        new QPushButton(QCoreApplication::translate("StepsForm", "Next"), this), "NextButton", 124, 599, 56, 23);
    LastButton = Place(
        new QPushButton(QCoreApplication::translate("StepsForm", "Last"), this), "LastButton", 184, 599, 56, 23);
    PlayButton = Place(
        new QPushButton(QCoreApplication::translate("StepsForm", "Play"), this), "PlayButton", 252, 599, 60, 23);
    SpeedSlider = Place(new QSlider(Qt::Horizontal, this), "SpeedSlider", 320, 599, 90, 23);
    SpeedSlider->setRange(kFastest, kSlowest);
    SpeedSlider->setValue(4);
    SpeedSlider->setPageStep(2);
    SpeedSlider->setToolTip(QCoreApplication::translate("StepsForm", "The time each step is shown while playing"));
    SpeedSlider->setAccessibleName(QCoreApplication::translate("StepsForm", "Play speed"));
    SpeedLabel = Place(new QLabel(this), "SpeedLabel", 414, 599, 70, 23);
    CloseButton = Place(
        new QPushButton(QCoreApplication::translate("StepsForm", "Close"), this), "CloseButton", 822, 599, 65, 23);
    for (QPushButton* button : { FirstButton, BackButton, NextButton, LastButton, PlayButton, CloseButton })
        button->setAutoDefault(false);

    // The move buttons are laid out from the left for the task practised (PlaceMoveButtons).
    YesButton = Button(QCoreApplication::translate("StepsForm", "Take"), "YesButton", this, 4, 84);
    NoButton = Button(QCoreApplication::translate("StepsForm", "Leave out"), "NoButton", this, 4, 84);
    DoneButton = Button(QCoreApplication::translate("StepsForm", "Done"), "DoneButton", this, 4, 56);
    DoneButton->setToolTip(QCoreApplication::translate("StepsForm", "Hand in the vertices clicked"));
    ClearButton = Button(QCoreApplication::translate("StepsForm", "Clear"), "ClearButton", this, 4, 56);
    ClearButton->setToolTip(QCoreApplication::translate("StepsForm", "Forget the vertices clicked"));
    NoneLeftButton = Button(QCoreApplication::translate("StepsForm", "None left"), "NoneLeftButton", this, 4, 104);
    ShowButton = Button(QCoreApplication::translate("StepsForm", "Show"), "ShowButton", this, 300, 56);
    ShowButton->setToolTip(QCoreApplication::translate("StepsForm", "Take the step for me (it counts as shown)"));
    UndoButton = Button(QCoreApplication::translate("StepsForm", "Undo"), "UndoButton", this, 360, 56);
    UndoButton->setToolTip(QCoreApplication::translate("StepsForm", "Take the last step back; its score stays"));
    RestartButton = Button(QCoreApplication::translate("StepsForm", "Restart"), "RestartButton", this, 420, 59);
    RestartButton->setToolTip(QCoreApplication::translate("StepsForm", "Back to the start; the score stays"));
    MoveLabel
        = Place(new QLabel(QCoreApplication::translate("StepsForm", "&Move:"), this), "MoveLabel", 487, 599, 40, 23);
    MoveEdit = Place(new QLineEdit(this), "MoveEdit", 529, 599, 286, 23);
    MoveLabel->setBuddy(MoveEdit);
    MoveEdit->setAccessibleName(QCoreApplication::translate("StepsForm", "Move"));
    MoveEdit->setToolTip(
        QCoreApplication::translate("StepsForm", "Type the move as a move file writes it, then press Enter"));
    SaveSessionButton = Button(
        QCoreApplication::translate("StepsForm", "Save session..."), "SaveSessionButton", this, 8 + kPictureSide, 96);
    SaveSessionButton->setToolTip(
        QCoreApplication::translate("StepsForm", "Save this practice with its moves and score for your teacher"));
    OpenSessionButton = Button(QCoreApplication::translate("StepsForm", "Open session..."), "OpenSessionButton", this,
        8 + kPictureSide + 100, 96);
    OpenSessionButton->setToolTip(QCoreApplication::translate("StepsForm", "Look at a saved practice session again"));

    WhyGroup = Place(new QGroupBox(QCoreApplication::translate("StepsForm", "Why?"), this), "WhyGroup",
        8 + kPictureSide, 476, 400, 117);
    WhyLabel = Place(new QLabel(WhyGroup), "WhyLabel", 8, 16, 384, 16);
    for (std::size_t k = 0; k < WhyRadios.size(); ++k) {
        const std::string name = "WhyRadio" + std::to_string(k + 1);
        WhyRadios[k] = Place(new QRadioButton(WhyGroup), name.c_str(), 8, 34 + int(k) * 27, 384, 26);
    }
    WhyGroup->hide();

    PlayTimer = new QTimer(this);
    PlayTimer->setObjectName(QStringLiteral("PlayTimer"));
}

void TStepsForm::ConnectEvents()
{
    auto guard = [this](void (TStepsForm::*handler)()) {
        return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); };
    };
    connect(FirstButton, &QPushButton::clicked, this, guard(&TStepsForm::FirstButtonClick));
    connect(BackButton, &QPushButton::clicked, this, guard(&TStepsForm::BackButtonClick));
    connect(NextButton, &QPushButton::clicked, this, guard(&TStepsForm::NextButtonClick));
    connect(LastButton, &QPushButton::clicked, this, guard(&TStepsForm::LastButtonClick));
    connect(PlayButton, &QPushButton::clicked, this, guard(&TStepsForm::PlayButtonClick));
    connect(CloseButton, &QPushButton::clicked, this, guard(&TStepsForm::CloseButtonClick));
    connect(PlayTimer, &QTimer::timeout, this, guard(&TStepsForm::PlayTimerTimer));
    connect(SpeedSlider, &QSlider::valueChanged, this, guard(&TStepsForm::SpeedSliderChange));
    connect(StepList, &QListWidget::currentRowChanged, this, guard(&TStepsForm::StepListChange));
    connect(PracticeRadio, &QRadioButton::toggled, this, guard(&TStepsForm::ModeRadioClick));
    connect(SupportsCheck, &QCheckBox::toggled, this, guard(&TStepsForm::SupportsCheckClick));
    connect(WeightsCheck, &QCheckBox::toggled, this, guard(&TStepsForm::WeightsCheckClick));
    connect(AskFirstCheck, &QCheckBox::toggled, this, guard(&TStepsForm::ModeRadioClick));
    for (std::size_t k = 0; k < WhyRadios.size(); ++k)
        connect(
            WhyRadios[k], &QRadioButton::clicked, this, [this, k] { Guarded(this, [this, k] { WhyRadioClick(k); }); });
    connect(YesButton, &QPushButton::clicked, this, guard(&TStepsForm::YesButtonClick));
    connect(NoButton, &QPushButton::clicked, this, guard(&TStepsForm::NoButtonClick));
    connect(DoneButton, &QPushButton::clicked, this, guard(&TStepsForm::DoneButtonClick));
    connect(ClearButton, &QPushButton::clicked, this, guard(&TStepsForm::ClearButtonClick));
    connect(NoneLeftButton, &QPushButton::clicked, this, guard(&TStepsForm::NoneLeftButtonClick));
    connect(ShowButton, &QPushButton::clicked, this, guard(&TStepsForm::ShowButtonClick));
    connect(UndoButton, &QPushButton::clicked, this, guard(&TStepsForm::UndoButtonClick));
    connect(RestartButton, &QPushButton::clicked, this, guard(&TStepsForm::RestartButtonClick));
    connect(SaveSessionButton, &QPushButton::clicked, this,
        [this] { Guarded(this, [this] { SaveSessionButtonClick(); }); });
    connect(OpenSessionButton, &QPushButton::clicked, this, guard(&TStepsForm::OpenSessionButtonClick));
    connect(MoveEdit, &QLineEdit::returnPressed, this, guard(&TStepsForm::MoveEditReturn));
    connect(StepImage, &TStepPicture::TargetsClicked, this, [this](QPoint at, std::vector<PictureTarget> targets) {
        Guarded(this, [this, at, &targets] { StepImageClick(at, targets); });
    });
    EdgeMenu = new QMenu(this);
    EdgeMenu->setObjectName(QStringLiteral("EdgeMenu"));
    // The keys work wherever the focus is in the window, except in a control that uses them
    // itself (eventFilter).
    const std::pair<Qt::Key, void (TStepsForm::*)()> keys[] = {
        { Qt::Key_Home, &TStepsForm::FirstButtonClick },
        { Qt::Key_Left, &TStepsForm::BackButtonClick },
        { Qt::Key_Right, &TStepsForm::NextButtonClick },
        { Qt::Key_End, &TStepsForm::LastButtonClick },
    };
    for (const auto& [key, handler] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, guard(handler));
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, guard(&TStepsForm::CloseButtonClick));
    // The mode buttons, the speed slider, the state table and the move box use the arrow keys,
    // Home and End themselves. The lists of the outline and of the steps do nothing with Left and
    // Right, and Home and End on the list of steps pick the same steps as the window's keys.
    for (QWidget* control :
        std::initializer_list<QWidget*> { WatchRadio, PracticeRadio, SpeedSlider, StateTable, MoveEdit })
        control->installEventFilter(this);

    // Tab goes through the modes, the moves, the walk, then the lists beside the picture.
    const std::initializer_list<QWidget*> order { WatchRadio, AskFirstCheck, PracticeRadio, SupportsCheck, WeightsCheck,
        MoveEdit, YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton, ShowButton, UndoButton, RestartButton,
        FirstButton, BackButton, NextButton, LastButton, PlayButton, SpeedSlider, OutlineList, StateTable, StepList,
        WhyRadios[0], WhyRadios[1], WhyRadios[2], SaveSessionButton, OpenSessionButton, CloseButton };
    for (auto at = order.begin(); at + 1 != order.end(); ++at)
        setTabOrder(*at, *(at + 1));
}

TStepsForm::~TStepsForm()
{
}

void TStepsForm::SetProject(CProject* project)
{
    project_ = project;
    Follow();
}

bool TStepsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Alt+W and Alt+P choose the mode at once, as a click does, rather than after the button's
    // pressed look has been shown.
    if (event->type() == QEvent::Shortcut && (watched == WatchRadio || watched == PracticeRadio)
        && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        auto* radio = static_cast<QRadioButton*>(watched);
        radio->setFocus(Qt::ShortcutFocusReason);
        radio->setChecked(true);
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                // Accepted, the key goes to the control instead of the window's shortcut.
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TStepsForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int before = side_;
    Arrange();
    if (side_ != before)
        Guarded(this, [this] {
            StepImage->SetTargets(PlanLayout(settings_, subject_, side_, side_), PictureEdges(subject_),
                VertexReach(settings_), EdgeReach(settings_));
            if (Practising())
                ShowPractice();
            else
                ShowStep(current_);
        });
}

void TStepsForm::Arrange()
{
    // The picture is square: it takes what the width beside the lists and the height above the
    // texts under it leave.
    const int extraWidth = width() - minimumWidth();
    const int extraHeight = height() - kHeight;
    side_ = kPictureSide + std::max(0, std::min(extraWidth, extraHeight));
    const int right = 8 + side_;
    const int column = std::max(column_, width() - right - 8);
    const int bottom = height() - 27;

    StepImage->setGeometry(4, 4, side_, side_);
    PositionLabel->setGeometry(4, side_ + 8, side_, 16);
    ScoreLabel->setGeometry(240, side_ + 8, side_ - 236, 16);
    ArrangeTexts();

    ModeGroup->setGeometry(right, 0, column, 40);
    LegendCaption->setGeometry(right, 44, column, 14);
    LegendBox->setGeometry(right, 60, column, TStepLegend::kRows * TStepLegend::kRowHeight);
    // The three lists share the height left, the list of steps taking most of what the window gains.
    const int top = 60 + TStepLegend::kRows * TStepLegend::kRowHeight + 4;
    const int lists = bottom - 4 - top - 3 * 16 - 2 * 4;
    const int outline = 110 + (lists - 455) / 4;
    const int state = 160 + (lists - 455) / 3;
    const int steps = lists - outline - state;
    int y = top;
    const std::tuple<QLabel*, QWidget*, int> column3[] = {
        { outlineCaption_, OutlineList, outline },
        { stateCaption_, StateTable, state },
        { stepsCaption_, StepList, steps },
    };
    for (const auto& [caption, list, h] : column3) {
        caption->setGeometry(right, y, column, 14);
        list->setGeometry(right, y + 16, column, h);
        y += 16 + h + 4;
    }
    // A standing Why? question takes the foot of the list of steps.
    if (practice_ && practice_->Why()) {
        const int whyHeight = 117;
        StepList->setGeometry(right, StepList->y(), column, std::max(40, StepList->height() - whyHeight - 4));
        WhyGroup->setGeometry(right, StepList->y() + StepList->height() + 4, column, whyHeight);
        WhyLabel->setGeometry(8, 16, column - 16, 16);
        for (std::size_t k = 0; k < WhyRadios.size(); ++k)
            WhyRadios[k]->setGeometry(8, 34 + int(k) * 27, column - 16, 26);
    }

    ArrangeFoot();
}

void TStepsForm::ArrangeTexts()
{
    // The step's text takes the lines it needs, and the verdict line what is left under it, at
    // least three lines each.
    const int top = side_ + 26;
    const int room = height() - 27 - 4 - top;
    const int step = std::clamp(StepLabel->heightForWidth(side_), 46, std::max(46, room - 48));
    StepLabel->setGeometry(4, top, side_, step);
    VerdictLabel->setGeometry(4, top + step + 2, side_, std::max(46, room - step - 2));
}

void TStepsForm::ArrangeFoot()
{
    const int bottom = height() - 27;
    // The walk through the steps, from the left.
    int left = 4;
    const std::pair<QWidget*, int> walk[] = { { FirstButton, 4 }, { BackButton, 4 }, { NextButton, 4 },
        { LastButton, 12 }, { PlayButton, 8 }, { SpeedSlider, 4 }, { SpeedLabel, 0 } };
    for (const auto& [control, gap] : walk) {
        control->move(left, bottom);
        left += control->width() + gap;
    }
    // The move buttons offered, from the left; Show, Undo and Restart after them, in their place
    // unless the move buttons need it.
    for (QPushButton* button : { YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton })
        button->move(button->x(), bottom);
    left = 4;
    for (QPushButton* button : offered_) {
        button->move(left, bottom);
        left += button->width() + 4;
    }
    left = std::max(300, left + 4);
    for (QPushButton* button : { ShowButton, UndoButton, RestartButton }) {
        button->move(left, bottom);
        left += button->width() + 4;
    }
    // The move box takes the room between the practice buttons and the session's buttons by Close.
    CloseButton->move(width() - 4 - CloseButton->width(), bottom);
    OpenSessionButton->move(CloseButton->x() - 4 - OpenSessionButton->width(), bottom);
    SaveSessionButton->move(OpenSessionButton->x() - 4 - SaveSessionButton->width(), bottom);
    MoveLabel->setGeometry(std::max(8 + side_ + 2, left + 4), bottom, MoveLabel->width(), 23);
    const int edit = MoveLabel->x() + MoveLabel->width() + 2;
    MoveEdit->setGeometry(edit, bottom, std::max(40, SaveSessionButton->x() - 4 - edit), 23);
}

void TStepsForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
    QWidget::showEvent(event);
}

void TStepsForm::hideEvent(QHideEvent* event)
{
    StopPlaying();
    QWidget::hideEvent(event);
}

void TStepsForm::closeEvent(QCloseEvent* event)
{
    bool close = false;
    Guarded(this, [this, &close] { close = FormCloseQuery(); });
    if (!close) {
        event->ignore();
        return;
    }
    // A saved session was only looked at; the next showing is of the project again.
    if (opened_)
        stale_ = true;
    QWidget::closeEvent(event);
}

bool TStepsForm::FormCloseQuery()
{
    if (!practice_ || !practice_->Unsaved() || opened_)
        return true;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate("StepsForm", "The practice has moves that were not saved.\nSave the session?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedSessionBox"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveSessionButtonClick();
    case QMessageBox::Discard:
        practice_->MarkDiscarded();
        return true;
    default:
        return false;
    }
}

void TStepsForm::FormShow()
{
    Follow();
    if (stale_ && project_)
        Rebuild(*project_);
}

void TStepsForm::Follow()
{
    // The open project is the one followed; a project made anew since is new steps.
    if (!project_ || subscription_.Follows(project_))
        return;
    stale_ = true;
    subscription_ = project_->Listen([this, project = project_](ProjectChange) {
        if (isVisible())
            Guarded(this, [this, project] { Rebuild(*project); });
        else
            stale_ = true;
    });
}

void TStepsForm::Rebuild(const CProject& project)
{
    StopPlaying();
    steps_ = RecordProjectSteps(project);
    settings_ = SettingsOf(project.Options.Image);
    settings_.ShowWeights = Weighted(steps_.task) && WeightsCheck->isChecked();
    const ShownView input = StepsSubject(project);
    subject_ = ShownView {};
    subject_.Task = input.Task;
    subject_.Input = true;
    if (input.Graph) {
        graph_ = *input.Graph;
        subject_.Graph = &graph_;
    } else if (input.Shared) {
        shared_ = *input.Shared;
        subject_.Shared = &shared_;
    }
    stale_ = false;
    opened_.reset();
    setWindowTitle(QCoreApplication::translate("StepsForm", "Steps"));
    ShowNewSteps();
}

void TStepsForm::ShowNewSteps()
{
    StepImage->SetTargets(PlanLayout(settings_, subject_, side_, side_), PictureEdges(subject_), VertexReach(settings_),
        EdgeReach(settings_));

    {
        const QSignalBlocker quiet(OutlineList);
        OutlineList->clear();
        for (std::size_t k = 0; k < steps_.outline.size(); ++k)
            OutlineList->addItem(QString::number(k + 1) + QStringLiteral(". ") + Text(steps_.outline[k]));
    }
    {
        const QSignalBlocker quiet(StepList);
        StepList->clear();
        QStringList lines;
        lines.reserve(qsizetype(steps_.steps.size()));
        for (std::size_t k = 0; k < steps_.steps.size(); ++k)
            lines << QString::number(k + 1) + QStringLiteral(". ") + Text(steps_.steps.Text(k));
        StepList->addItems(lines);
    }
    listShown_ = steps_.steps.size();
    outlineLine_ = 0;
    current_ = 0;
    SupportsCheck->setVisible(HasSupports(steps_.task));
    WeightsCheck->setVisible(Weighted(steps_.task));
    // New steps are practised from the start.
    practice_.reset();
    if (Practising())
        StartPractice();
    ShowMode();
}

void TStepsForm::ShowStep(std::size_t index)
{
    const std::size_t count = steps_.steps.size();
    if (count == 0) {
        current_ = 0;
        ShowPicture(StepMarks {});
        PositionLabel->setText(QCoreApplication::translate("StepsForm", "No steps"));
        StepLabel->clear();
        ShowState(StepTable {});
        ShowOutlineLine(0);
        for (QPushButton* button : { FirstButton, BackButton, NextButton, LastButton, PlayButton })
            button->setEnabled(false);
        return;
    }
    current_ = std::min(index, count - 1);
    const Step& step = std::as_const(steps_.steps)[current_];
    ShowPicture(step.marks);
    PositionLabel->setText((steps_.capped
            ? QCoreApplication::translate("StepsForm", "Step %1 of %2 (the search goes on past the last step shown)")
            : QCoreApplication::translate("StepsForm", "Step %1 of %2"))
                               .arg(current_ + 1)
                               .arg(count));
    StepLabel->setText(Text(step.text));
    ArrangeTexts();
    ShowState(step.state);
    ShowOutlineLine(step.line);
    {
        const QSignalBlocker quiet(StepList);
        StepList->setCurrentRow(int(current_));
    }
    StepList->scrollToItem(StepList->currentItem());
    const bool first = current_ == 0;
    const bool last = current_ + 1 == count;
    FirstButton->setEnabled(!first);
    BackButton->setEnabled(!first);
    NextButton->setEnabled(!last);
    LastButton->setEnabled(!last);
    PlayButton->setEnabled(count > 1);
}

void TStepsForm::ShowPicture(const StepMarks& marks)
{
    StepImage->SetPicture(DrawStepPicture(settings_, subject_, marks, side_, side_));
    LegendBox->SetEntries(StepLegend(steps_.task, marks), settings_);
    StepImage->setAccessibleDescription(LegendBox->accessibleDescription());
}

void TStepsForm::ShowState(const StepTable& table)
{
    StateTable->clear();
    StateTable->setColumnCount(int(table.headers.size()));
    StateTable->setRowCount(int(table.rows.size()));
    QStringList headers;
    for (const std::string& header : table.headers)
        headers << Text(header);
    StateTable->setHorizontalHeaderLabels(headers);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.headers.size(); ++c)
            StateTable->setItem(int(r), int(c), new QTableWidgetItem(Text(table.rows[r][c])));
    StateTable->resizeColumnsToContents();
}

void TStepsForm::ShowOutlineLine(int line)
{
    const QBrush highlight = palette().brush(QPalette::Highlight);
    const QBrush highlightText = palette().brush(QPalette::HighlightedText);
    for (int row = 0; row < OutlineList->count(); ++row) {
        QListWidgetItem* item = OutlineList->item(row);
        const bool current = row + 1 == line;
        QFont font = item->font();
        font.setBold(current);
        item->setFont(font);
        item->setBackground(current ? highlight : QBrush());
        item->setForeground(current ? highlightText : QBrush());
    }
    outlineLine_ = line >= 1 && line <= OutlineList->count() ? line : 0;
    if (outlineLine_ != 0)
        OutlineList->scrollToItem(OutlineList->item(outlineLine_ - 1));
}

void TStepsForm::Pick(std::size_t index)
{
    // In Practice the steps ahead stay hidden, so the keys and the list do not move through them.
    if (Practising())
        return;
    StopPlaying();
    ShowStep(index);
}

void TStepsForm::FirstButtonClick()
{
    Pick(0);
}

void TStepsForm::BackButtonClick()
{
    if (current_ > 0)
        Pick(current_ - 1);
}

void TStepsForm::NextButtonClick()
{
    Pick(current_ + 1);
}

void TStepsForm::LastButtonClick()
{
    Pick(steps_.steps.empty() ? 0 : steps_.steps.size() - 1);
}

void TStepsForm::StepListChange()
{
    if (Practising()) {
        ShowPractice();
        return;
    }
    const int row = StepList->currentRow();
    if (row >= 0)
        Pick(std::size_t(row));
}

bool TStepsForm::Playing() const
{
    return PlayTimer->isActive();
}

int TStepsForm::StepInterval() const
{
    return SpeedSlider->value() * 250;
}

void TStepsForm::PlayButtonClick()
{
    if (Playing())
        StopPlaying();
    else
        StartPlaying();
}

void TStepsForm::StartPlaying()
{
    if (Practising() || steps_.steps.size() < 2)
        return;
    if (current_ + 1 >= steps_.steps.size())
        ShowStep(0);
    PlayTimer->start(StepInterval());
    PlayButton->setText(QCoreApplication::translate("StepsForm", "Pause"));
}

void TStepsForm::StopPlaying()
{
    PlayTimer->stop();
    PlayButton->setText(QCoreApplication::translate("StepsForm", "Play"));
}

void TStepsForm::PlayTimerTimer()
{
    if (current_ + 1 < steps_.steps.size())
        ShowStep(current_ + 1);
    if (current_ + 1 >= steps_.steps.size())
        StopPlaying();
}

void TStepsForm::SpeedSliderChange()
{
    SpeedLabel->setText(SpeedText(SpeedSlider->value()));
    if (Playing())
        PlayTimer->setInterval(StepInterval());
}

void TStepsForm::CloseButtonClick()
{
    close();
}

bool TStepsForm::Practising() const
{
    return PracticeRadio->isChecked() || Predicting();
}

bool TStepsForm::Predicting() const
{
    return WatchRadio->isChecked() && AskFirstCheck->isChecked();
}

void TStepsForm::ModeRadioClick()
{
    StopPlaying();
    // Coming back to Practice finds it where it was left; predictions are a session of their own.
    if (Practising() && (!practice_ || practice_->Predicting() != Predicting()))
        StartPractice();
    ShowMode();
}

void TStepsForm::SupportsCheckClick()
{
    // The other grain asks other moves, so its practice starts afresh.
    if (practice_) {
        StartPractice();
        if (Practising())
            ShowPractice();
    }
}

void TStepsForm::WeightsCheckClick()
{
    settings_.ShowWeights = Weighted(steps_.task) && WeightsCheck->isChecked();
    if (Practising())
        ShowPractice();
    else
        ShowStep(current_);
}

void TStepsForm::ShowMode()
{
    const bool practice = Practising();
    AskFirstCheck->setEnabled(!PracticeRadio->isChecked());
    for (QWidget* control : std::initializer_list<QWidget*> {
             FirstButton, BackButton, NextButton, LastButton, PlayButton, SpeedSlider, SpeedLabel })
        control->setVisible(!practice);
    for (QWidget* control : std::initializer_list<QWidget*> {
             ScoreLabel, ShowButton, UndoButton, RestartButton, MoveLabel, MoveEdit, SaveSessionButton })
        control->setVisible(practice);
    if (practice) {
        ShowPractice();
        return;
    }
    for (QWidget* control :
        std::initializer_list<QWidget*> { YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton })
        control->hide();
    for (std::size_t row = listShown_; row < steps_.steps.size(); ++row)
        StepList->setRowHidden(int(row), false);
    listShown_ = steps_.steps.size();
    VerdictLabel->clear();
    ShowStep(current_);
}

void TStepsForm::StartPractice()
{
    practice_.reset();
    VerdictLabel->clear();
    ShowWhy();
    if (!TutorOf(steps_.task) || steps_.steps.empty())
        return;
    const CBaseGraph& graph = subject_.Shared ? static_cast<const CBaseGraph&>(shared_) : graph_;
    const PracticeMode mode
        = HasSupports(steps_.task) && SupportsCheck->isChecked() ? PracticeMode::Supports : PracticeMode::Steps;
    practice_.emplace(steps_, graph, mode, Predicting());
}

const PracticeSession* TStepsForm::Practice() const
{
    return practice_ ? &practice_->Session() : nullptr;
}

const std::vector<int>& TStepsForm::Picked() const
{
    static const std::vector<int> none;
    return practice_ ? practice_->Picked() : none;
}

const std::vector<MoveRecord>& TStepsForm::SessionMoves() const
{
    static const std::vector<MoveRecord> none;
    return practice_ ? practice_->Moves() : none;
}

const std::optional<WhyQuestion>& TStepsForm::Why() const
{
    static const std::optional<WhyQuestion> none;
    return practice_ ? practice_->Why() : none;
}

const std::optional<MoveVerdict>& TStepsForm::StandingVerdict() const
{
    static const std::optional<MoveVerdict> none;
    return practice_ ? practice_->Standing() : none;
}

void TStepsForm::ShowPractice()
{
    const std::size_t count = steps_.steps.size();
    if (!practice_) {
        ShowPicture(StepMarks {});
        PositionLabel->setText(QCoreApplication::translate("StepsForm", "No steps"));
        StepLabel->clear();
        ScoreLabel->clear();
        ShowState(StepTable {});
        ShowOutlineLine(0);
        PlaceMoveButtons();
        return;
    }
    const PracticeSession& practice = practice_->Session();
    const std::size_t shown = practice.ShownSteps();
    const Step* last = shown > 0 ? &std::as_const(steps_.steps)[shown - 1] : nullptr;
    ShowPicture(practice_->Marks());
    // How many steps are left would tell how many moves remain (say, augmenting paths).
    PositionLabel->setText(practice.Finished()
            ? QCoreApplication::translate("StepsForm", "All %1 steps done").arg(count)
            : QCoreApplication::translate("StepsForm", "Step %1").arg(practice.CurrentStep() + 1));
    StepLabel->setText(Text(practice_->Prompt()));
    ArrangeTexts();
    ScoreLabel->setText(Text(practice_->ScoreLine()));
    ShowState(!last ? StepTable {} : practice.Finished() ? last->state : WithoutNextMove(*last).state);
    ShowOutlineLine(last ? last->line : 0);

    // Only the rows that change are touched: a long search has many thousands of steps.
    for (std::size_t row = std::min(shown, listShown_); row < std::max(shown, listShown_) && row < count; ++row)
        StepList->setRowHidden(int(row), row >= shown);
    listShown_ = shown;
    {
        const QSignalBlocker quiet(StepList);
        if (last) {
            StepList->setCurrentRow(int(shown - 1));
            StepList->scrollToItem(StepList->currentItem());
        } else {
            StepList->setCurrentRow(-1);
        }
    }
    PlaceMoveButtons();
    ShowLine();
}

QPushButton* TStepsForm::ButtonFor(PracticeAction action) const
{
    switch (action) {
    case PracticeAction::Yes:
        return YesButton;
    case PracticeAction::No:
        return NoButton;
    case PracticeAction::Done:
        return DoneButton;
    case PracticeAction::Clear:
        return ClearButton;
    case PracticeAction::NoneLeft:
        break;
    }
    return NoneLeftButton;
}

void TStepsForm::PlaceMoveButtons()
{
    const std::vector<PracticeButton> offered = practice_ ? practice_->Buttons() : std::vector<PracticeButton> {};
    for (QPushButton* button : { YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton })
        button->setVisible(false);
    offered_.clear();
    for (const PracticeButton& offer : offered) {
        QPushButton* button = ButtonFor(offer.Action);
        button->setText(Text(offer.Label));
        Fit(button);
        button->setEnabled(offer.Enabled);
        button->setVisible(Practising());
        offered_.push_back(button);
    }
    ArrangeFoot();
    // A saved session is only looked at.
    const bool open = practice_ && practice_->CanShow() && !opened_;
    for (const PracticeButton& offer : offered)
        ButtonFor(offer.Action)->setEnabled(offer.Enabled && !opened_);
    ShowButton->setEnabled(open);
    const bool moved = practice_ && practice_->CanGoBack() && !opened_;
    UndoButton->setEnabled(moved);
    RestartButton->setEnabled(moved);
    SaveSessionButton->setEnabled(practice_ && !practice_->Moves().empty() && !opened_ && !Predicting());
    MoveEdit->setEnabled(!opened_);
    SupportsCheck->setEnabled(!opened_);
}

void TStepsForm::ShowLine()
{
    const std::optional<MoveVerdict>& verdict = practice_->Standing();
    QPalette palette = this->palette();
    if (practice_->WhyAnswered())
        palette.setColor(QPalette::WindowText,
            ColourOf(practice_->WhyRight() ? MoveVerdict::Outcome::Right : MoveVerdict::Outcome::Wrong));
    else if (verdict)
        palette.setColor(QPalette::WindowText, ColourOf(verdict->What));
    VerdictLabel->setPalette(palette);
    VerdictLabel->setText(Text(practice_->Line()));
    ShowWhy();
}

void TStepsForm::Forward(const std::function<void(PracticeInput&)>& event)
{
    if (!practice_ || !Practising() || opened_)
        return;
    event(*practice_);
    ShowPractice();
}

void TStepsForm::ShowWhy()
{
    const std::optional<WhyQuestion>& why = practice_ ? practice_->Why() : std::optional<WhyQuestion> {};
    if (!why) {
        if (WhyGroup->isVisible()) {
            WhyGroup->hide();
            Arrange();
        }
        return;
    }
    WhyLabel->setText(Text(why->Prompt));
    for (std::size_t k = 0; k < WhyRadios.size(); ++k) {
        QRadioButton* radio = WhyRadios[k];
        if (!practice_->WhyAnswered()) {
            // Unchecked, a radio button of a group needs its group's exclusivity off for a moment.
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        radio->setEnabled(!practice_->WhyAnswered());
        radio->setText(Text(why->Options[k]));
        radio->setToolTip(Text(why->Options[k]));
    }
    if (!WhyGroup->isVisible()) {
        // The list of steps makes room for the question.
        WhyGroup->show();
        Arrange();
    }
}

void TStepsForm::WhyRadioClick(std::size_t option)
{
    Forward([option](PracticeInput& input) { input.AnswerWhy(option); });
}

void TStepsForm::StartWorkedExample(std::size_t count)
{
    if (!Practising() || Predicting())
        return;
    StartPractice();
    if (!practice_)
        return;
    practice_->WorkExample(count);
    const std::size_t worked = practice_->Session().WorkedSteps();
    const QString line = practice_->Session().Finished()
        ? QCoreApplication::translate("StepsForm", "A worked example: every step is shown with its reason in the list.")
        : worked == 1 ? QCoreApplication::translate("StepsForm",
              "A worked example: the first step is shown with its reason in the list; make the rest, and "
              "say why after each right move.")
                      : QCoreApplication::translate("StepsForm",
                          "A worked example: the first %n steps are shown with their reasons in the list; make the "
                          "rest, and say why after each right move.",
                          nullptr, int(worked));
    practice_->Say(line.toStdString());
    ShowPractice();
}

void TStepsForm::YesButtonClick()
{
    Forward([](PracticeInput& input) { input.Press(PracticeAction::Yes); });
}

void TStepsForm::NoButtonClick()
{
    Forward([](PracticeInput& input) { input.Press(PracticeAction::No); });
}

void TStepsForm::DoneButtonClick()
{
    Forward([](PracticeInput& input) { input.Press(PracticeAction::Done); });
}

void TStepsForm::ClearButtonClick()
{
    Forward([](PracticeInput& input) { input.Press(PracticeAction::Clear); });
}

void TStepsForm::NoneLeftButtonClick()
{
    Forward([](PracticeInput& input) { input.Press(PracticeAction::NoneLeft); });
}

void TStepsForm::ShowButtonClick()
{
    Forward([](PracticeInput& input) { input.Show(); });
}

void TStepsForm::UndoButtonClick()
{
    Forward([](PracticeInput& input) { input.Undo(); });
}

void TStepsForm::RestartButtonClick()
{
    Forward([](PracticeInput& input) { input.Restart(); });
}

void TStepsForm::AskEdge(QPoint at, const std::vector<PictureTarget>& choices)
{
    EdgeMenu->clear();
    for (const PictureTarget& edge : choices) {
        QAction* action = EdgeMenu->addAction(QStringLiteral("%1-%2").arg(edge.From).arg(edge.To));
        connect(action, &QAction::triggered, this,
            [this, edge] { Guarded(this, [this, edge] { EdgeMenuChoose(edge.From, edge.To); }); });
    }
    EdgeMenu->popup(StepImage->mapToGlobal(at));
}

void TStepsForm::EdgeMenuChoose(int from, int to)
{
    Forward([from, to](PracticeInput& input) { input.ChooseEdge(from, to); });
}

void TStepsForm::MoveEditReturn()
{
    const QByteArray line = MoveEdit->text().toUtf8();
    Forward([this, &line](PracticeInput& input) {
        if (input.Type(std::string_view(line.data(), std::size_t(line.size()))))
            MoveEdit->clear();
    });
}

void TStepsForm::StepImageClick(QPoint at, const std::vector<PictureTarget>& targets)
{
    if (practice_ && Practising() && opened_) {
        practice_->Say(QCoreApplication::translate(
            "StepsForm", "This saved session is only shown: Practice on the project to make moves.")
                           .toStdString());
        ShowPractice();
        return;
    }
    std::vector<PictureTarget> choices;
    Forward([&](PracticeInput& input) { choices = input.Click(targets); });
    if (!choices.empty())
        AskEdge(at, choices);
}

bool TStepsForm::SaveSessionButtonClick()
{
    if (Predicting()) {
        Prompts().Message(this,
            QCoreApplication::translate("StepsForm", "Predictions are not saved: choose Practice to save a session."));
        return false;
    }
    if (!practice_ || opened_ || practice_->Moves().empty()) {
        Prompts().Message(this,
            QCoreApplication::translate(
                "StepsForm", "There is no practice to save: choose Practice and make a move first."));
        return false;
    }
    const std::optional<std::string> student = StudentName(this);
    if (!student)
        return false;
    const std::optional<QString> file
        = Prompts().SaveFileName(this, QCoreApplication::translate("StepsForm", "Save session"), SessionFilter(),
            QStringLiteral("session_task%1.json").arg(practice_->Session().Task()), QStringLiteral(".json"));
    if (!file)
        return false;
    const CBaseGraph& graph = subject_.Shared ? static_cast<const CBaseGraph&>(shared_) : graph_;
    SavedSession session = MakeSavedSession(practice_->Session(), practice_->Moves(), graph);
    if (const std::optional<ExerciseNote>& last = MainForm->LastExercise(); last && last->GraphHash == session.Hash) {
        session.Seed = last->Seed;
        session.Exercise = last->Drawn;
    }
    session.Date = SessionDate(QDateTime::currentSecsSinceEpoch());
    session.Student = *student;
    WriteFileAtomically(file->toStdString(), SavedSessionJson(session));
    practice_->MarkSaved();
    return true;
}

void TStepsForm::OpenSessionButtonClick()
{
    if (const std::optional<QString> file
        = Prompts().OpenFileName(this, QCoreApplication::translate("StepsForm", "Open session"), SessionFilter()))
        OpenSession(file->toStdString());
}

void TStepsForm::OpenSession(const std::string& path)
{
    // Everything is read and checked before the window changes.
    SavedSession saved = ReadSavedSession(ReadWholeFile(path));
    if (saved.Graph.empty())
        throw RuntimeError(
            QCoreApplication::translate("StepsForm", "The session names no graph: it was not saved by the Steps window")
                .toStdString());
    const std::unique_ptr<CBaseGraph> played = ReadSessionGraph(saved.Task, saved.Graph);
    PracticeSession practice(saved.Task, *played, saved.Mode);
    ReplaySavedSession(practice, saved);

    StopPlaying();
    steps_ = practice.Steps();
    settings_ = project_ ? SettingsOf(project_->Options.Image) : InitialPictureSettings();
    subject_ = ShownView {};
    subject_.Task = std::uint8_t(saved.Task);
    subject_.Input = true;
    if (const auto* shared = dynamic_cast<const CSharedGraph*>(played.get())) {
        shared_ = *shared;
        subject_.Shared = &shared_;
    } else {
        graph_ = dynamic_cast<const CStandartGraph&>(*played);
        subject_.Graph = &graph_;
    }
    stale_ = false;
    {
        const QSignalBlocker quiet(SupportsCheck);
        SupportsCheck->setChecked(saved.Mode == PracticeMode::Supports);
    }
    setWindowTitle(QCoreApplication::translate("StepsForm", "Steps - saved session of %1, %2")
                       .arg(Text(saved.Student), Text(saved.Date)));
    opened_ = std::move(saved);
    {
        // The session is shown in Practice as it was left, not started afresh.
        const QSignalBlocker quiet(PracticeRadio);
        PracticeRadio->setChecked(true);
    }
    ShowNewSteps();
    practice_.emplace(std::move(practice), opened_->Moves);
    MoveEdit->clear();
    VerdictLabel->clear();
    ShowMode();
}

void ShowSteps()
{
    Guarded(MainForm, [] {
        CProject* project = MainForm->OpenProject();
        if (!project || !project->Loaded()) {
            ShowMessage(MainForm, kNotLoadedMessage);
            return;
        }
        if (!StepsForm)
            StepsForm = new TStepsForm;
        StepsForm->SetProject(project);
        if (!StepsForm->isVisible()) {
            CentreOnScreen(*StepsForm);
            StepsForm->show();
        }
        StepsForm->raise();
        StepsForm->activateWindow();
    });
}

void ShowStepsInPractice()
{
    ShowSteps();
    Guarded(MainForm, [] {
        // A new project's steps are practised afresh already; Watch switches over to it.
        if (StepsForm && StepsForm->isVisible())
            StepsForm->PracticeRadio->setChecked(true);
    });
}

void ShowStepsWorked(int exercise)
{
    ShowStepsInPractice();
    Guarded(MainForm, [exercise] {
        if (StepsForm && StepsForm->isVisible() && StepsForm->Practice())
            StepsForm->StartWorkedExample(
                FadedWorkedSteps(exercise, static_cast<std::size_t>(StepsForm->Practice()->Score().Total)));
    });
}

void DestroySteps()
{
    delete StepsForm;
    StepsForm = nullptr;
}

} // namespace kv
