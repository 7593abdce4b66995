#include "ui/report_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>

namespace kv {

namespace {

// The margin a plain-text editor keeps around its document.
constexpr int kMargin = 4;

// The most of one line the view shows: Qt lays a line out in time that grows with the square of
// its length, so a project name of megabytes would freeze the window for minutes. No line of a
// report on 100 vertices comes near; a longer one is shown cut, with an ellipsis, and copied whole
// by toPlainText.
constexpr std::size_t kShownLineCharacters = 4096;

} // namespace

ReportView::ReportView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void ReportView::SetLines(const ReportLines& lines)
{
    lines_ = lines;
    anchor_ = cursor_ = {};
    selecting_ = false;
    verticalScrollBar()->setValue(0);
    UpdateScrollBar();
    viewport()->update();
}

QString ReportView::LineText(std::size_t row) const
{
    const std::string_view line = lines_[row];
    std::size_t characters = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if ((static_cast<unsigned char>(line[k]) & 0xC0) == 0x80)
            continue;
        if (characters++ == kShownLineCharacters)
            return QString::fromUtf8(line.data(), qsizetype(k)) + QChar(0x2026);
    }
    return QString::fromUtf8(line.data(), qsizetype(line.size()));
}

qreal ReportView::WrapWidth() const
{
    return std::max<qreal>(viewport()->width() - 2 * kMargin, 1);
}

void ReportView::Layout(QTextLayout& layout, std::size_t row) const
{
    layout.setText(LineText(row));
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const qreal width = WrapWidth();
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

void ReportView::UpdateScrollBar()
{
    // As a plain-text editor sizes its slider: the page is the visual lines the last page shows,
    // counted from the bottom; the value is the line (not the visual line) at the top.
    const qreal visible = viewport()->height() - kMargin - 1;
    qreal y = kMargin;
    int visualLines = 0;
    std::size_t fit = 0;
    for (std::size_t row = lines_.size(); row > 0; --row) {
        QTextLayout layout;
        Layout(layout, row - 1);
        y += layout.boundingRect().height();
        const int count = layout.lineCount();
        if (y > visible) {
            int shown = count;
            for (int k = 0; y > visible && k < count; ++k) {
                y -= layout.lineAt(k).height();
                --shown;
            }
            visualLines += shown;
            break;
        }
        visualLines += count;
        ++fit;
    }
    fit = std::max<std::size_t>(fit, 1);
    const int last = int(std::min<std::size_t>(lines_.size() - std::min(fit, lines_.size()), INT_MAX));
    verticalScrollBar()->setRange(0, last);
    verticalScrollBar()->setPageStep(std::max(visualLines, 1));
    pageLines_ = fit;
}

void ReportView::ScrollToLine(std::size_t row)
{
    verticalScrollBar()->setValue(int(std::min<std::size_t>(row, INT_MAX)));
}

void ReportView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const Place start = std::min(anchor_, cursor_);
    const Place end = std::max(anchor_, cursor_);
    const int first = verticalScrollBar()->value();
    qreal y = first == 0 ? kMargin : 0;
    for (std::size_t row = std::size_t(std::max(first, 0)); row < lines_.size() && y < viewport()->height(); ++row) {
        QTextLayout layout;
        Layout(layout, row);
        QList<QTextLayout::FormatRange> selection;
        if (HasSelection() && row >= start.row && row <= end.row) {
            const int from = row == start.row ? start.column : 0;
            const int to = row == end.row ? end.column : int(layout.text().size());
            if (to > from) {
                QTextLayout::FormatRange range;
                range.start = from;
                range.length = to - from;
                range.format.setBackground(palette().brush(QPalette::Highlight));
                range.format.setForeground(palette().brush(QPalette::HighlightedText));
                selection.append(range);
            }
        }
        layout.draw(&painter, QPointF(kMargin, y), selection);
        y += layout.boundingRect().height();
    }
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBar();
}

ReportView::Place ReportView::PlaceAt(const QPoint& point) const
{
    if (lines_.empty())
        return {};
    const int first = std::max(verticalScrollBar()->value(), 0);
    qreal y = first == 0 ? kMargin : 0;
    if (point.y() < y)
        return { std::size_t(first), 0 };
    for (std::size_t row = std::size_t(first); row < lines_.size(); ++row) {
        QTextLayout layout;
        Layout(layout, row);
        const qreal height = layout.boundingRect().height();
        if (point.y() < y + height || row + 1 == lines_.size() || y + height >= viewport()->height()) {
            const qreal within = std::clamp<qreal>(point.y() - y, 0, std::max<qreal>(height - 1, 0));
            for (int k = 0; k < layout.lineCount(); ++k) {
                const QTextLine line = layout.lineAt(k);
                if (within < line.y() + line.height() || k + 1 == layout.lineCount())
                    return { row, line.xToCursor(point.x() - kMargin) };
            }
            return { row, 0 };
        }
        y += height;
    }
    return { lines_.size() - 1, 0 };
}

void ReportView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const Place place = PlaceAt(event->position().toPoint());
    if (!(event->modifiers() & Qt::ShiftModifier))
        anchor_ = place;
    cursor_ = place;
    selecting_ = true;
    viewport()->update();
}

void ReportView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_)
        return;
    const QPoint point = event->position().toPoint();
    // Dragging above or below the view scrolls it.
    if (point.y() < 0)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (point.y() >= viewport()->height())
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    cursor_ = PlaceAt(QPoint(point.x(), std::clamp(point.y(), 0, viewport()->height() - 1)));
    viewport()->update();
}

void ReportView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selecting_) {
        selecting_ = false;
        if (HasSelection() && QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(SelectedText(), QClipboard::Selection);
    }
}

void ReportView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || lines_.empty())
        return;
    // A double click selects the number (or word) under the pointer.
    const Place place = PlaceAt(event->position().toPoint());
    const QString text = LineText(place.row);
    int from = std::clamp(place.column, 0, int(text.size()));
    int to = from;
    while (from > 0 && !text[from - 1].isSpace())
        --from;
    while (to < text.size() && !text[to].isSpace())
        ++to;
    anchor_ = { place.row, from };
    cursor_ = { place.row, to };
    viewport()->update();
}

void ReportView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    if (event == QKeySequence::Copy) {
        Copy();
    } else if (event == QKeySequence::SelectAll) {
        SelectAll();
    } else if (event == QKeySequence::MoveToStartOfDocument) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (event == QKeySequence::MoveToEndOfDocument) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else if (event->key() == Qt::Key_Up) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    } else if (event->key() == Qt::Key_Down) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    } else if (event->key() == Qt::Key_PageUp) {
        bar->setValue(bar->value() - int(pageLines_));
    } else if (event->key() == Qt::Key_PageDown) {
        bar->setValue(bar->value() + int(pageLines_));
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool ReportView::event(QEvent* event)
{
    // Ctrl+C and Ctrl+A belong to the report while it has the focus, as in a text editor.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::SelectAll) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void ReportView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("ReportView", "&Copy") + QLatin1Char('\t')
            + QKeySequence(QKeySequence::Copy).toString(),
        this, [this] { Copy(); });
    copy->setEnabled(HasSelection());
    menu.addSeparator();
    QAction* all = menu.addAction(QCoreApplication::translate("ReportView", "Select All") + QLatin1Char('\t')
            + QKeySequence(QKeySequence::SelectAll).toString(),
        this, [this] { SelectAll(); });
    all->setEnabled(!lines_.empty());
    menu.exec(event->globalPos());
}

void ReportView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        UpdateScrollBar();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

QString ReportView::toPlainText() const
{
    std::string_view text = lines_.Text();
    if (!text.empty())
        text.remove_suffix(1);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ReportView::SelectedText() const
{
    if (!HasSelection())
        return {};
    const Place start = std::min(anchor_, cursor_);
    const Place end = std::max(anchor_, cursor_);
    QString text;
    for (std::size_t row = start.row; row <= end.row; ++row) {
        const QString line = LineText(row);
        const int from = row == start.row ? std::min(start.column, int(line.size())) : 0;
        const int to = row == end.row ? std::min(end.column, int(line.size())) : int(line.size());
        if (row > start.row)
            text += QLatin1Char('\n');
        text += line.mid(from, std::max(to - from, 0));
    }
    return text;
}

void ReportView::SelectAll()
{
    if (lines_.empty())
        return;
    anchor_ = {};
    cursor_ = { lines_.size() - 1, int(LineText(lines_.size() - 1).size()) };
    viewport()->update();
}

void ReportView::Copy() const
{
    if (HasSelection())
        QApplication::clipboard()->setText(SelectedText());
}

} // namespace kv
