#include "ui/KV_StepsUnit.h"

#include "presentation/step_picture.h"
#include "ui/guarded.h"
#include "ui/layout_twins.h"
#include "ui/list_tooltips.h"
#include "ui/placed.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"
#include "ui/text_fit.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QShortcutEvent>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <initializer_list>
#include <tuple>
#include <utility>

// The Steps window's controls: where each is made, placed and wired, and how they move when the
// window grows.
namespace kv {

namespace {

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
} // namespace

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
        SpeedLabel->setText(StepsWatch::SpeedText(quarters));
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
    MovesList = Place(new QListWidget(this), "MovesList", right, 60, 400, 118);
    MovesList->setSelectionMode(QAbstractItemView::SingleSelection);
    MovesList->setAccessibleName(QCoreApplication::translate("StepsForm", "Moves of the session"));
    // One line per move; its whole text is its tooltip.
    new RowTextToolTips(MovesList);
    MovesList->hide();

    stateCaption_ = Caption(QCoreApplication::translate("StepsForm", "State"), "StateCaption", this, right, 182, 400);
    StateTable = Place(new QTableWidget(this), "StateTable", right, 198, 400, 170);
    StateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StateTable->setSelectionMode(QAbstractItemView::NoSelection);
    StateTable->setFocusPolicy(Qt::StrongFocus);
    // Tab goes on to the next control; the arrow keys move inside the table.
    StateTable->setTabKeyNavigation(false);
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
    WhyLabel->setWordWrap(true);
    for (std::size_t k = 0; k < WhyRadios.size(); ++k) {
        const std::string number = std::to_string(k + 1);
        // Alt and the reason's number choose it.
        WhyRadios[k] = Place(new QRadioButton(QStringLiteral("&") + QString::fromStdString(number), WhyGroup),
            ("WhyRadio" + number).c_str(), 8, 34 + int(k) * 27, 30, 18);
        WhyTexts[k] = Place(new QLabel(WhyGroup), ("WhyText" + number).c_str(), 38, 34 + int(k) * 27, 354, 26);
        WhyTexts[k]->setWordWrap(true);
        WhyTexts[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        WhyTexts[k]->installEventFilter(this);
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
    // The speed slider, the state table and the move box use the arrow keys, Home and End
    // themselves. The lists of the outline and of the steps do nothing with Left and Right, and
    // Home and End on the list of steps pick the same steps as the window's keys. The mode buttons
    // leave them to the window too, so the keys walk the steps at once after Alt+W (their filter
    // serves their Alt keys).
    for (QWidget* control :
        std::initializer_list<QWidget*> { WatchRadio, PracticeRadio, SpeedSlider, StateTable, MoveEdit })
        control->installEventFilter(this);
    // Alt+W, Alt+P and Alt+M on the other keyboard layout too.
    AddLayoutTwins(*this, { WatchRadio, PracticeRadio, MoveLabel });

    // Tab goes through the modes, the moves, the walk, then the lists beside the picture.
    const std::initializer_list<QWidget*> order { WatchRadio, AskFirstCheck, PracticeRadio, SupportsCheck, WeightsCheck,
        MoveEdit, YesButton, NoButton, DoneButton, ClearButton, NoneLeftButton, ShowButton, UndoButton, RestartButton,
        FirstButton, BackButton, NextButton, LastButton, PlayButton, SpeedSlider, OutlineList, MovesList, StateTable,
        StepList, WhyRadios[0], WhyRadios[1], WhyRadios[2], SaveSessionButton, OpenSessionButton, CloseButton };
    for (auto at = order.begin(); at + 1 != order.end(); ++at)
        setTabOrder(*at, *(at + 1));
}

bool TStepsForm::eventFilter(QObject* watched, QEvent* event)
{
    // A click on a Why? reason's text chooses it, as a click on its button does.
    if (event->type() == QEvent::MouseButtonRelease)
        for (std::size_t k = 0; k < WhyTexts.size(); ++k)
            if (watched == WhyTexts[k] && WhyRadios[k]->isEnabled()) {
                WhyRadios[k]->click();
                return true;
            }
    // Alt+W and Alt+P choose the mode at once, as a click does, rather than after the button's
    // pressed look has been shown.
    if (event->type() == QEvent::Shortcut && (watched == WatchRadio || watched == PracticeRadio)
        && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        auto* radio = static_cast<QRadioButton*>(watched);
        radio->setFocus(Qt::ShortcutFocusReason);
        radio->setChecked(true);
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride && watched != WatchRadio && watched != PracticeRadio) {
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
                practice_.Show();
            else
                watch_.Show(watch_.Current());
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
    MovesList->setGeometry(OutlineList->geometry());
    // A standing Why? question takes the foot of the list of steps.
    if (Input() && Input()->Why())
        worked_.Arrange(right, column);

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
    for (QPushButton* button : practice_.Offered()) {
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

} // namespace kv
