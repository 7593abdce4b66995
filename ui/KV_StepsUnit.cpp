#include "ui/KV_StepsUnit.h"

#include "presentation/picture_hits.h"
#include "presentation/step_picture.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "ui/KV_MainUnit.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/step_picture_view.h"
#include "ui/window_fonts.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace kv {

TStepsForm* StepsForm = nullptr;

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The picture settings only, without the bitmaps.
CImage SettingsOf(const CImage& image)
{
    CImage copy;
    copy.BackColor = image.BackColor;
    copy.ShowVertexes = image.ShowVertexes;
    copy.VertexRadius = image.VertexRadius;
    copy.VertexColor = image.VertexColor;
    copy.ShowEdges = image.ShowEdges;
    copy.EdgeWidth = image.EdgeWidth;
    copy.EdgeColor = image.EdgeColor;
    copy.ShowNumbers = image.ShowNumbers;
    copy.NumberFont = image.NumberFont;
    return copy;
}

QLabel* Caption(const char* text, const char* name, QWidget* parent, int left, int top, int width)
{
    return Place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, 14);
}

} // namespace

TStepsForm::TStepsForm()
    : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("StepsForm"));
    setWindowTitle(QStringLiteral("Steps"));
    setFixedSize(891, 598);
    setFont(WindowFont());
    // Closing the main window still ends the program while this window is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    const int right = 8 + kPictureSide;
    ModeGroup = Place(new QGroupBox(QStringLiteral("Mode"), this), "ModeGroup", right, 0, 400, 40);
    WatchRadio
        = Place(new QRadioButton(QStringLiteral("Watch the method's steps"), ModeGroup), "WatchRadio", 8, 16, 240, 18);
    WatchRadio->setChecked(true);

    StepImage = Place(new TStepPicture(this), "StepImage", 4, 4, kPictureSide, kPictureSide);
    PositionLabel = Place(new QLabel(this), "PositionLabel", 4, 483, kPictureSide, 16);
    StepLabel = Place(new QLabel(this), "StepLabel", 4, 501, kPictureSide, 46);
    StepLabel->setWordWrap(true);
    StepLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StepLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    VerdictLabel = Place(new QLabel(this), "VerdictLabel", 4, 549, kPictureSide, 16);
    QFont bold = WindowFont();
    bold.setBold(true);
    VerdictLabel->setFont(bold);

    Caption("Method", "OutlineCaption", this, right, 44, 400);
    OutlineList = Place(new QListWidget(this), "OutlineList", right, 60, 400, 118);
    OutlineList->setWordWrap(true);
    OutlineList->setSelectionMode(QAbstractItemView::NoSelection);
    OutlineList->setFocusPolicy(Qt::NoFocus);
    OutlineList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OutlineList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);

    Caption("State", "StateCaption", this, right, 182, 400);
    StateTable = Place(new QTableWidget(this), "StateTable", right, 198, 400, 170);
    StateTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StateTable->setSelectionMode(QAbstractItemView::NoSelection);
    StateTable->setFocusPolicy(Qt::NoFocus);
    StateTable->verticalHeader()->setVisible(false);
    StateTable->verticalHeader()->setDefaultSectionSize(18);
    StateTable->horizontalHeader()->setStretchLastSection(true);

    Caption("Steps", "StepsCaption", this, right, 372, 400);
    StepList = Place(new QListWidget(this), "StepList", right, 388, 400, 177);
    StepList->setUniformItemSizes(true);
    StepList->setSelectionMode(QAbstractItemView::SingleSelection);

    FirstButton = Place(new QPushButton(QStringLiteral("First"), this), "FirstButton", 4, 571, 56, 23);
    BackButton = Place(new QPushButton(QStringLiteral("Back"), this), "BackButton", 64, 571, 56, 23);
    NextButton = Place(new QPushButton(QStringLiteral("Next"), this), "NextButton", 124, 571, 56, 23);
    LastButton = Place(new QPushButton(QStringLiteral("Last"), this), "LastButton", 184, 571, 56, 23);
    PlayButton = Place(new QPushButton(QStringLiteral("Play"), this), "PlayButton", 252, 571, 60, 23);
    SpeedSlider = Place(new QSlider(Qt::Horizontal, this), "SpeedSlider", 320, 571, 90, 23);
    SpeedSlider->setRange(kFastest, kSlowest);
    SpeedSlider->setValue(4);
    SpeedSlider->setPageStep(2);
    SpeedSlider->setToolTip(QStringLiteral("The time each step is shown while playing"));
    SpeedLabel = Place(new QLabel(this), "SpeedLabel", 414, 571, 70, 23);
    CloseButton = Place(new QPushButton(QStringLiteral("Close"), this), "CloseButton", 822, 571, 65, 23);
    for (QPushButton* button : { FirstButton, BackButton, NextButton, LastButton, PlayButton, CloseButton })
        button->setAutoDefault(false);

    PlayTimer = new QTimer(this);
    PlayTimer->setObjectName(QStringLiteral("PlayTimer"));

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
    // The keys work wherever the focus is in the window, the list of steps included.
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

    SpeedSliderChange();
    listener_ = ListenToRedraws([this](const CProject& project) { ProjectRedrawn(project); });
}

TStepsForm::~TStepsForm()
{
    StopListening(listener_);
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

void TStepsForm::FormShow()
{
    if (stale_ && Project)
        Rebuild(*Project);
}

void TStepsForm::ProjectRedrawn(const CProject& project)
{
    // The graph editor and the answer dialogs keep projects of their own; only the open one counts.
    if (&project != Project)
        return;
    if (isVisible())
        Guarded(this, [this, &project] { Rebuild(project); });
    else
        stale_ = true;
}

void TStepsForm::Rebuild(const CProject& project)
{
    StopPlaying();
    steps_ = RecordProjectSteps(project);
    settings_ = SettingsOf(project.Options.Image);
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

    StepImage->SetTargets(PlanLayout(settings_, subject_, kPictureSide, kPictureSide), PictureEdges(subject_),
        std::max(int(settings_.VertexRadius), 6) + 2);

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
            lines << QString::number(k + 1) + QStringLiteral(". ") + Text(steps_.steps[k].text);
        StepList->addItems(lines);
    }
    outlineLine_ = 0;
    current_ = 0;
    ShowStep(0);
}

void TStepsForm::ShowStep(std::size_t index)
{
    const std::size_t count = steps_.steps.size();
    if (count == 0) {
        current_ = 0;
        StepImage->SetPicture(DrawStepPicture(settings_, subject_, StepMarks {}, kPictureSide, kPictureSide));
        PositionLabel->setText(QStringLiteral("No steps"));
        StepLabel->clear();
        ShowState(StepTable {});
        ShowOutlineLine(0);
        for (QPushButton* button : { FirstButton, BackButton, NextButton, LastButton, PlayButton })
            button->setEnabled(false);
        return;
    }
    current_ = std::min(index, count - 1);
    const Step& step = steps_.steps[current_];
    StepImage->SetPicture(DrawStepPicture(settings_, subject_, step.marks, kPictureSide, kPictureSide));
    QString position = QStringLiteral("Step %1 of %2").arg(current_ + 1).arg(count);
    if (steps_.capped)
        position += QStringLiteral(" (the search goes on past the last step shown)");
    PositionLabel->setText(position);
    StepLabel->setText(Text(step.text));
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
    if (steps_.steps.size() < 2)
        return;
    if (current_ + 1 >= steps_.steps.size())
        ShowStep(0);
    PlayTimer->start(StepInterval());
    PlayButton->setText(QStringLiteral("Pause"));
}

void TStepsForm::StopPlaying()
{
    PlayTimer->stop();
    PlayButton->setText(QStringLiteral("Play"));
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
    SpeedLabel->setText(QString::number(SpeedSlider->value() / 4.0) + QStringLiteral(" s a step"));
    if (Playing())
        PlayTimer->setInterval(StepInterval());
}

void TStepsForm::CloseButtonClick()
{
    close();
}

void ShowSteps()
{
    Guarded(MainForm, [] {
        if (!Project || Project->TaskNumber == 0) {
            ShowMessage(MainForm, "The project has not been loaded yet!");
            return;
        }
        if (!StepsForm)
            StepsForm = new TStepsForm;
        if (!StepsForm->isVisible()) {
            CentreOnScreen(*StepsForm);
            StepsForm->show();
        }
        StepsForm->raise();
        StepsForm->activateWindow();
    });
}

void DestroySteps()
{
    delete StepsForm;
    StepsForm = nullptr;
}

} // namespace kv
