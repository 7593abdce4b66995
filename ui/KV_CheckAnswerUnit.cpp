#include "ui/KV_CheckAnswerUnit.h"

#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "presentation/answer_tiles.h"
#include "presentation/picture_description.h"
#include "presentation/picture_paint.h"
#include "presentation/qt_conversion.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "tutor/answer_check.h"
#include "tutor/answer_shape.h"
#include "tutor/misconceptions.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/supports/supports_check.h"
#include "ui/KV_MainUnit.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/text_fit.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <algorithm>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace kv {

TCheckAnswerForm* CheckAnswerForm = nullptr;

namespace {

// The picture with several layers of marks, each drawn over the ones before it, the edge weights
// over them all.
QImage LayeredPicture(
    const CImage& image, const ShownView& view, int width, int height, const std::vector<PictureMarks>& layers)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    PictureSurface surface;
    PaintPicture(bitmap, image, PlanPicture(image, view, width, height, layers), surface);
    return bitmap;
}

// Puts the answer box's cursor on a line and column counted from 1, as the verdict counts them.
void PlaceCursor(QPlainTextEdit& edit, int line, int column)
{
    const QTextBlock block = edit.document()->findBlockByNumber(std::max(line, 1) - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    // The verdict counts characters; the box counts UTF-16 units, which differ only beyond the
    // Basic Multilingual Plane.
    const QString text = block.text();
    int position = 0;
    for (int counted = 1; counted < column && position < text.size(); ++counted)
        position += text.at(position).isHighSurrogate() && position + 1 < text.size() ? 2 : 1;
    cursor.setPosition(block.position() + position);
    edit.setTextCursor(cursor);
}

} // namespace

TCheckAnswerForm::TCheckAnswerForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CheckAnswerForm"));
    setWindowTitle(QCoreApplication::translate("CheckAnswerForm", "Check answer"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setSizeGripEnabled(true);
    setFont(WindowFont());
    setModal(false);

    HintLabel = Place(new QLabel(this), "HintLabel", 4, 4, 296, 42);
    HintLabel->setWordWrap(true);
    HintLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnswerEdit = Place(new QPlainTextEdit(this), "AnswerEdit", 4, 50, 296, 150);
    AnswerEdit->setTabChangesFocus(true);
    OneSupportCheck = Place(new QCheckBox(QCoreApplication::translate("CheckAnswerForm", "Check one support"), this),
        "OneSupportCheck", 4, 204, 200, 21);
    OneSupportCheck->setToolTip(QCoreApplication::translate(
        "CheckAnswerForm", "Check the one support written as a minimal support, instead of the list of all of them"));
    CheckButton = Place(new QPushButton(QCoreApplication::translate("CheckAnswerForm", "Check"), this), "CheckButton",
        235, 204, 65, 21);
    VerdictLabel = Place(new QLabel(this), "VerdictLabel", 4, 229, 296, 30);
    VerdictLabel->setWordWrap(true);
    VerdictLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = WindowFont();
    bold.setBold(true);
    VerdictLabel->setFont(bold);
    FaultList = Place(new QListWidget(this), "FaultList", 4, 261, 296, 152);
    FaultList->setWordWrap(true);
    FaultList->setResizeMode(QListView::Adjust);
    FaultList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FaultList->setSelectionMode(QAbstractItemView::SingleSelection);
    AnswerImage = Place(new QLabel(this), "AnswerImage", 308, 4, kPictureSide, kPictureSide);
    AnswerImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AnswerImage->setAccessibleName(QCoreApplication::translate("CheckAnswerForm", "Answer picture"));
    LegendLabel = Place(new QLabel(QCoreApplication::translate("CheckAnswerForm",
                                       "Green: the answer. Magenta: the faults. Cyan: the fault chosen in the list."),
                            this),
        "LegendLabel", 308, 336, 328, 30);
    LegendLabel->setWordWrap(true);
    LegendLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    WeightsCheck = Place(new QCheckBox(QCoreApplication::translate("CheckAnswerForm", "Edge weights"), this),
        "WeightsCheck", 308, 368, 200, 20);
    WeightsCheck->setChecked(true);
    WeightsCheck->setToolTip(QCoreApplication::translate("CheckAnswerForm", "Write each edge's weight on the picture"));
    CloseButton = Place(new QPushButton(QCoreApplication::translate("CheckAnswerForm", "Close"), this), "CloseButton",
        571, 392, 65, 21);
    // Enter checks, from anywhere but the answer box, where Ctrl+Enter does; on Close it closes.
    CheckButton->setAutoDefault(false);
    CheckButton->setDefault(true);
    CloseButton->setAutoDefault(true);
    AnswerEdit->setAccessibleName(QCoreApplication::translate("CheckAnswerForm", "Answer"));
    FaultList->setAccessibleName(QCoreApplication::translate("CheckAnswerForm", "Faults"));
    for (const QKeySequence& keys :
        { QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter) }) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this] { Guarded(this, [this] { CheckButtonClick(); }); });
    }

    FitTexts();

    setTabOrder(AnswerEdit, OneSupportCheck);
    setTabOrder(OneSupportCheck, CheckButton);
    setTabOrder(CheckButton, FaultList);
    setTabOrder(FaultList, WeightsCheck);
    setTabOrder(WeightsCheck, CloseButton);

    // Open beside the main window, it follows the project there: another project clears it.
    Follow();

    connect(CheckButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CheckButtonClick(); }); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CloseButtonClick(); }); });
    connect(FaultList, &QListWidget::currentRowChanged, this, [this] { Guarded(this, [this] { FaultListChange(); }); });
    connect(WeightsCheck, &QCheckBox::toggled, this, [this] { Guarded(this, [this] { DrawAnswer(); }); });
}

TCheckAnswerForm::~TCheckAnswerForm() = default;

void TCheckAnswerForm::SetProject(CProject* project)
{
    project_ = project;
    Follow();
}

void TCheckAnswerForm::Follow()
{
    if (!project_ || subscription_.Follows(project_))
        return;
    answered_ = false;
    subscription_ = project_->Listen([this](ProjectChange change) {
        // Another project, or another input, is another question: its answer starts empty.
        if (change == ProjectChange::NewProject || change == ProjectChange::Input)
            answered_ = false;
        if (isVisible())
            Guarded(this, [this] { ShowProject(); });
    });
}

void TCheckAnswerForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Arrange();
    if (AnswerImage->pixmap().size() != QSize(side_, side_))
        Guarded(this, [this] { DrawAnswer(); });
}

void TCheckAnswerForm::FitTexts()
{
    for (QWidget* control :
        std::initializer_list<QWidget*> { OneSupportCheck, CheckButton, WeightsCheck, CloseButton }) {
        control->setMinimumWidth(control->width());
        control->resize(std::max(control->width(), FittingWidth(*control)), control->height());
    }
    // The answer's column holds the one-support box and Check side by side.
    const int column = 4 + OneSupportCheck->width() + 8 + CheckButton->width();
    setMinimumWidth(std::max(kWidth, kWidth - 296 + column));
}

void TCheckAnswerForm::Arrange()
{
    const int extraWidth = width() - minimumWidth();
    const int extraHeight = height() - kHeight;
    side_ = kPictureSide + std::max(0, std::min(extraWidth, extraHeight));
    const int left = width() - 4 - side_;
    const int column = left - 12;
    const int grow = std::max(0, extraHeight);
    // The hint and the verdict take the lines their texts need, the answer box and the list of
    // faults what is left.
    const int hint = std::max(42, HintLabel->heightForWidth(column));
    const int verdict = std::max(30, VerdictLabel->heightForWidth(column));
    const int answer = std::max(60, 150 + grow / 2 - (hint - 42) - (verdict - 30));
    HintLabel->setGeometry(4, 4, column, hint);
    const int top = hint + 8;
    AnswerEdit->setGeometry(4, top, column, answer);
    CheckButton->move(4 + column - CheckButton->width(), top + 4 + answer);
    OneSupportCheck->move(4, top + 4 + answer);
    VerdictLabel->setGeometry(4, top + 29 + answer, column, verdict);
    const int faults = top + 31 + answer + verdict;
    FaultList->setGeometry(4, faults, column, height() - 4 - faults);
    AnswerImage->setGeometry(left, 4, side_, side_);
    const int legend = std::max(30, LegendLabel->heightForWidth(side_));
    LegendLabel->setGeometry(left, side_ + 8, side_, legend);
    WeightsCheck->move(left, side_ + 10 + legend);
    CloseButton->move(width() - 4 - CloseButton->width(), height() - 25);
}

void TCheckAnswerForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
    QDialog::showEvent(event);
}

void TCheckAnswerForm::FormShow()
{
    CentreOnScreen(*this);
    ShowProject();
    AnswerEdit->setFocus();
}

void TCheckAnswerForm::ShowProject()
{
    const std::string_view hint = AnswerFormatHint(project_ ? project_->TaskNumber : 0);
    HintLabel->setText(QString::fromUtf8(hint.data(), qsizetype(hint.size())));
    Arrange();
    const int task = project_ ? project_->TaskNumber : 0;
    OneSupportCheck->setVisible(HasSupports(task));
    WeightsCheck->setVisible(Weighted(task));
    Follow();
    if (!answered_) {
        answered_ = true;
        AnswerEdit->clear();
        ClearVerdict();
    }
    DrawAnswer();
}

void TCheckAnswerForm::ClearVerdict()
{
    verdict_ = AnswerVerdict {};
    checkedText_.clear();
    checked_ = false;
    VerdictLabel->clear();
    FaultList->clear();
    Arrange();
}

void TCheckAnswerForm::CheckButtonClick()
{
    if (!project_)
        return;
    const CBaseGraph* graph = project_->InputGraph();
    if (!graph)
        return;
    ClearVerdict();
    checkedText_ = AnswerEdit->toPlainText().toStdString();
    const auto* general = dynamic_cast<const CStandartGraph*>(graph);
    verdict_ = HasSupports(project_->TaskNumber) && OneSupportCheck->isChecked() && general
        ? CheckOneSupportAnswer(*general, checkedText_)
        : CheckAnswer(project_->TaskNumber, *graph, checkedText_);
    checked_ = true;

    const std::vector<std::string> lines = VerdictLines(verdict_);
    VerdictLabel->setText(lines.empty() ? QString() : QString::fromStdString(lines.front()));
    Arrange();
    // Faults come first and can be chosen; the notes follow and cannot.
    {
        const QSignalBlocker quiet(FaultList);
        for (const AnswerFault& fault : verdict_.Faults) {
            // The sentence says the whole fault; its kind's name, which the sentence repeats, is the
            // item's tooltip.
            auto* item = new QListWidgetItem(QString::fromStdString(fault.Text), FaultList);
            item->setToolTip(QString::fromStdString(FaultKindName(project_->TaskNumber, fault.Kind)));
            const std::string_view code = VerdictKindText(fault.Kind);
            item->setData(Qt::UserRole, QString::fromLatin1(code.data(), qsizetype(code.size())));
        }
        for (const std::string& note : verdict_.Notes) {
            auto* item = new QListWidgetItem(QCoreApplication::translate("CheckAnswerForm", "Note: %1")
                                                 .arg(QString::fromStdString(AfterColon(note))),
                FaultList);
            item->setFlags(Qt::ItemIsEnabled);
        }
        // What the wrong answer follows, last: it is about the whole answer, not one fault. One
        // support alone shows nothing of which supports the student counts.
        const bool oneSupport = HasSupports(project_->TaskNumber) && OneSupportCheck->isChecked();
        if (const auto pattern
            = oneSupport ? std::nullopt : AnswerPattern(project_->TaskNumber, *graph, checkedText_, verdict_)) {
            auto* item = new QListWidgetItem(QCoreApplication::translate("CheckAnswerForm", "Pattern: %1")
                                                 .arg(QString::fromStdString(AfterColon(pattern->Text))),
                FaultList);
            item->setFlags(Qt::ItemIsEnabled);
        }
        if (!verdict_.Faults.empty())
            FaultList->setCurrentRow(0);
    }
    if (!verdict_.Readable)
        PlaceCursor(*AnswerEdit, verdict_.Line, verdict_.Column);
    DrawAnswer();
}

void TCheckAnswerForm::CloseButtonClick()
{
    accept();
}

void TCheckAnswerForm::FaultListChange()
{
    DrawAnswer();
}

std::vector<PictureMarks> TCheckAnswerForm::PictureLayers() const
{
    std::vector<PictureTile> tiles = PictureTiles();
    return tiles.empty() ? std::vector<PictureMarks> {} : std::move(tiles.front().Layers);
}

std::vector<TCheckAnswerForm::PictureTile> TCheckAnswerForm::PictureTiles() const
{
    if (!checked_ || !project_)
        return {};
    const int row = FaultList->currentRow();
    const AnswerFault* chosen
        = row >= 0 && std::size_t(row) < verdict_.Faults.size() ? &verdict_.Faults[std::size_t(row)] : nullptr;
    return CheckedAnswerTiles(project_->TaskNumber, project_->InputGraph(), checkedText_, verdict_, chosen);
}

void TCheckAnswerForm::DescribeAnswer(const ShownView& subject, const std::vector<PictureTile>& tiles)
{
    std::string text = PictureDescription(subject);
    if (tiles.size() == 1) {
        const std::string marked = MarksDescription(AnswerMarksDescribed(tiles.front().Layers));
        if (!marked.empty())
            text += " " + marked;
    } else {
        // Tiles of single supports: each tile's caption says what it draws.
        for (const PictureTile& tile : tiles)
            text += " " + tile.Caption + ".";
    }
    AnswerImage->setAccessibleName(QString::fromStdString(AnswerPictureName()));
    AnswerImage->setAccessibleDescription(QString::fromStdString(text));
}

void TCheckAnswerForm::DrawAnswer()
{
    if (!project_) {
        AnswerImage->clear();
        return;
    }
    CImage settings;
    CopyPictureSettings(project_->Options.Image, settings);
    settings.ShowWeights = Weighted(project_->TaskNumber) && WeightsCheck->isChecked();
    const ShownView subject = StepsSubject(*project_);
    const std::vector<PictureTile> tiles = PictureTiles();
    DescribeAnswer(subject, tiles);
    if (tiles.size() <= 1) {
        AnswerImage->setPixmap(QPixmap::fromImage(LayeredPicture(
            settings, subject, side_, side_, tiles.empty() ? std::vector<PictureMarks> {} : tiles.front().Layers)));
        return;
    }
    // Two to four tiles of half the side, two to a row, each its caption over a picture drawn at
    // twice its size, with larger discs and numbers, and halved, so that the numbers still fit.
    const int side = side_ / 2;
    constexpr int captionHeight = kAnswerTileCaptionHeight;
    const int pictureSide = side - captionHeight;
    CImage large = settings;
    static_cast<PictureSettings&>(large) = AnswerTileSettings(settings);
    QImage picture(side_, side_, QImage::Format_RGB32);
    picture.fill(ToQColor(settings.BackColor));
    QPainter painter(&picture);
    const int rows = tiles.size() > 2 ? 2 : 1;
    const int top = rows == 1 ? side / 2 : 0;
    QFont font = WindowFont();
    font.setPixelSize(11);
    painter.setFont(font);
    for (std::size_t k = 0; k < tiles.size() && k < 4; ++k) {
        const QPoint corner(int(k % 2) * side, top + int(k / 2) * side);
        const QImage drawn = LayeredPicture(large, subject, 2 * pictureSide, 2 * pictureSide, tiles[k].Layers);
        painter.drawImage(QPoint(corner.x() + captionHeight / 2, corner.y() + captionHeight),
            drawn.scaled(pictureSide, pictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const QString caption = QString::fromStdString(tiles[k].Caption);
        const QRect box(corner.x() + 3, corner.y() + 1, side - 6, captionHeight - 1);
        painter.setPen(ToQColor(settings.NumberFont.Color, QPalette::Text));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
            painter.fontMetrics().elidedText(caption, Qt::ElideRight, box.width()));
    }
    painter.setPen(ToQColor(settings.EdgeColor));
    painter.drawLine(side, top, side, side_ - top - 1);
    if (rows == 2)
        painter.drawLine(0, side, side_ - 1, side);
    painter.end();
    AnswerImage->setPixmap(QPixmap::fromImage(picture));
}

void ShowCheckAnswer()
{
    Guarded(MainForm, [] {
        CProject* project = MainForm->OpenProject();
        if (!project || !project->Loaded()) {
            ShowMessage(MainForm, kNotLoadedMessage);
            return;
        }
        // Made on first use, after the eight windows of the start-up.
        if (!CheckAnswerForm)
            CheckAnswerForm = new TCheckAnswerForm;
        CheckAnswerForm->SetProject(project);
        if (!CheckAnswerForm->isVisible())
            CheckAnswerForm->show();
        else
            CheckAnswerForm->ShowProject();
        CheckAnswerForm->raise();
        CheckAnswerForm->activateWindow();
    });
}

} // namespace kv
