#include "ui/step_legend_view.h"

#include "presentation/qt_conversion.h"
#include "presentation/step_picture.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace kv {

TStepLegend::TStepLegend(QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QCoreApplication::translate("StepLegend", "Legend"));
}

void TStepLegend::SetEntries(std::vector<LegendEntry> entries, const CImage& settings)
{
    entries_ = std::move(entries);
    CopyPictureSettings(settings, settings_);
    // A screen reader reads the legend as its list of meanings.
    QStringList texts;
    for (const LegendEntry& entry : entries_)
        texts << QString::fromStdString(entry.Text);
    setAccessibleDescription(texts.join(QStringLiteral("; ")));
    ShowCutTexts();
    update();
}

int TStepLegend::Rows() const
{
    const int columns = Columns();
    return std::max(1, int((entries_.size() + std::size_t(columns) - 1) / std::size_t(columns)));
}

int TStepLegend::Columns() const
{
    // As many entries as the legend has rows take its whole width, each its own line.
    return int(entries_.size()) <= kRows ? 1 : 2;
}

int TStepLegend::SecondColumn() const
{
    const int half = width() / 2;
    if (Columns() == 1)
        return width();
    const std::size_t rows = std::size_t(Rows());
    int first = 0;
    int second = 0;
    for (std::size_t k = 0; k < entries_.size(); ++k)
        (k < rows ? first : second) = std::max(
            k < rows ? first : second, fontMetrics().horizontalAdvance(QString::fromStdString(entries_[k].Text)));
    // Each column is its sample, a gap and its text; the first a gap more before the second.
    const int firstNeeds = kSample + 10 + first;
    const int secondNeeds = kSample + 5 + second;
    if (firstNeeds + secondNeeds > width())
        return half;
    return std::max(firstNeeds, std::min(half, width() - secondNeeds));
}

QRect TStepLegend::TextBox(std::size_t entry) const
{
    const int rows = Rows();
    const int column = int(entry) / rows;
    const int row = int(entry) % rows;
    const int left = column == 0 ? 0 : SecondColumn();
    const int right = column == 0 ? SecondColumn() : width();
    // A text may reach the legend's right edge; between the columns it keeps a gap.
    const int gap = right == width() ? 5 : 10;
    return QRect(left + kSample + 5, row * kRowHeight, right - left - kSample - gap, kRowHeight);
}

std::vector<std::string> TStepLegend::CutTexts() const
{
    std::vector<std::string> cut;
    for (std::size_t k = 0; k < entries_.size(); ++k)
        if (fontMetrics().horizontalAdvance(QString::fromStdString(entries_[k].Text)) > TextBox(k).width())
            cut.push_back(entries_[k].Text);
    return cut;
}

void TStepLegend::ShowCutTexts()
{
    // A meaning too long for its place is cut short with an ellipsis; the tooltip reads them all.
    QStringList texts;
    for (const LegendEntry& entry : entries_)
        texts << QString::fromStdString(entry.Text);
    setToolTip(CutTexts().empty() ? QString() : texts.join(QLatin1Char('\n')));
}

void TStepLegend::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ShowCutTexts();
}

void TStepLegend::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int rows = Rows();
    const int sample = kSample;
    const QColor back = ToQColor(settings_.BackColor);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const LegendEntry& entry = entries_[k];
        const int column = int(k) / rows;
        const int row = int(k) % rows;
        const QRect box(column == 0 ? 0 : SecondColumn(), row * kRowHeight + 1, sample, kRowHeight - 2);
        painter.fillRect(box, back);
        const PictureMarks style = MarkStyle(settings_, entry.Role);
        const QPoint centre = box.center();
        if (entry.Role == MarkRole::Label) {
            painter.setPen(ToQColor(style.LabelColor));
            painter.drawText(box, Qt::AlignCenter, QStringLiteral("3"));
        } else if (entry.Edges) {
            const Qt::PenStyle dash = style.Dotted ? Qt::DotLine : style.Dashed ? Qt::DashLine : Qt::SolidLine;
            painter.setPen(QPen(ToQColor(style.EdgeColor), std::max(style.EdgeWidth, 1), dash, Qt::RoundCap));
            painter.drawLine(box.left() + 3, centre.y(), box.right() - 3, centre.y());
        } else {
            const int r = 4 + std::min(style.Grow, 2);
            const QColor colour = ToQColor(style.VertexColor);
            const Qt::PenStyle dash = style.Ring && style.Dotted ? Qt::DotLine : Qt::SolidLine;
            painter.setPen(QPen(colour, std::max(style.RingWidth, 1), dash));
            painter.setBrush(style.Ring ? QBrush(Qt::NoBrush) : QBrush(colour));
            painter.drawEllipse(centre, r, r);
        }
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect text = TextBox(k);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
            fontMetrics().elidedText(QString::fromStdString(entry.Text), Qt::ElideRight, text.width()));
    }
}

} // namespace kv
