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

QRect TStepLegend::TextBox(std::size_t entry) const
{
    const int rows = Rows();
    const int columnWidth = width() / Columns();
    const int column = int(entry) / rows;
    const int row = int(entry) % rows;
    return QRect(column * columnWidth + kSample + 5, row * kRowHeight, columnWidth - kSample - 10, kRowHeight);
}

void TStepLegend::ShowCutTexts()
{
    // A meaning too long for its place is cut short with an ellipsis; the tooltip reads them all.
    QStringList texts;
    bool cut = false;
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const QString text = QString::fromStdString(entries_[k].Text);
        cut = cut || fontMetrics().horizontalAdvance(text) > TextBox(k).width();
        texts << text;
    }
    setToolTip(cut ? texts.join(QLatin1Char('\n')) : QString());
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
    const int columnWidth = width() / Columns();
    const int sample = kSample;
    const QColor back = ToQColor(settings_.BackColor);
    for (std::size_t k = 0; k < entries_.size(); ++k) {
        const LegendEntry& entry = entries_[k];
        const int column = int(k) / rows;
        const int row = int(k) % rows;
        const QRect box(column * columnWidth, row * kRowHeight + 1, sample, kRowHeight - 2);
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
            painter.setPen(QPen(colour, std::max(style.RingWidth, 1)));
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
