/*
 * Writes the form's steps to its lists, picture, legend and state table. Fill rebuilds both lists
 * and must run first for each new set of steps; the other methods then follow the step shown.
 * ListUpTo and ListAll share listShown_, the number of step rows left visible, to touch only rows
 * that change.
 */
#include "ui/steps_views.h"

#include "presentation/picture_description.h"
#include "presentation/step_picture.h"
#include "tutor/step_legend.h"
#include "ui/KV_StepsUnit.h"
#include "ui/step_legend_view.h"
#include "ui/step_picture_view.h"

#include <QListWidget>
#include <QPalette>
#include <QSignalBlocker>
#include <QStringList>
#include <QTableWidget>

#include <algorithm>

namespace kv {

namespace {

QString Text(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

StepsViews::StepsViews(TStepsForm& form)
    : form_(form)
{
}

void StepsViews::Fill()
{
    const SolutionSteps& steps = form_.Steps();
    {
        const QSignalBlocker quiet(form_.OutlineList);
        form_.OutlineList->clear();
        for (std::size_t k = 0; k < steps.outline.size(); ++k)
            form_.OutlineList->addItem(QString::number(k + 1) + QStringLiteral(". ") + Text(steps.outline[k]));
    }
    {
        // Blocked so that emptying and refilling the list reports no change of the current row.
        const QSignalBlocker quiet(form_.StepList);
        form_.StepList->clear();
        QStringList lines;
        lines.reserve(qsizetype(steps.steps.size()));
        for (std::size_t k = 0; k < steps.steps.size(); ++k)
            lines << QString::number(k + 1) + QStringLiteral(". ") + Text(steps.steps.Text(k));
        form_.StepList->addItems(lines);
    }
    // New rows start out visible, so the count begins at the full number of steps.
    listShown_ = steps.steps.size();
    outlineLine_ = 0;
}

void StepsViews::Picture(const StepMarks& marks)
{
    const int side = form_.PictureSide();
    form_.StepImage->SetPicture(DrawStepPicture(form_.settings_, form_.subject_, marks, side, side));
    // The legend and the description take the same marks as the picture, so the three agree.
    form_.LegendBox->SetEntries(StepLegend(form_.Steps().task, marks), form_.settings_);
    form_.StepImage->setAccessibleName(QString::fromStdString(StepPictureName()));
    form_.StepImage->setAccessibleDescription(QString::fromStdString(StepPictureDescription(form_.subject_, marks)));
}

void StepsViews::State(const StepTable& table)
{
    QTableWidget* state = form_.StateTable;
    // clear() keeps the table's size, so the counts are set after it; an empty table ends as 0 by
    // 0.
    state->clear();
    state->setColumnCount(int(table.headers.size()));
    state->setRowCount(int(table.rows.size()));
    QStringList headers;
    for (const std::string& header : table.headers)
        headers << Text(header);
    state->setHorizontalHeaderLabels(headers);
    // Cells beyond the last header are dropped, and a short row leaves its remaining cells empty.
    // The table owns the items it is given.
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        for (std::size_t c = 0; c < table.rows[r].size() && c < table.headers.size(); ++c)
            state->setItem(int(r), int(c), new QTableWidgetItem(Text(table.rows[r][c])));
    state->resizeColumnsToContents();
}

void StepsViews::OutlineLine(int line)
{
    QListWidget* outline = form_.OutlineList;
    const QBrush highlight = form_.palette().brush(QPalette::Highlight);
    const QBrush highlightText = form_.palette().brush(QPalette::HighlightedText);
    for (int row = 0; row < outline->count(); ++row) {
        QListWidgetItem* item = outline->item(row);
        const bool current = row + 1 == line;
        QFont font = item->font();
        font.setBold(current);
        item->setFont(font);
        item->setBackground(current ? highlight : QBrush());
        item->setForeground(current ? highlightText : QBrush());
    }
    // A line outside the outline is kept as 0, which also skips the scrolling.
    outlineLine_ = line >= 1 && line <= outline->count() ? line : 0;
    if (outlineLine_ != 0)
        outline->scrollToItem(outline->item(outlineLine_ - 1));
}

void StepsViews::ListUpTo(std::size_t shown)
{
    // Only the rows that change are touched: a long search has many thousands of steps.
    QListWidget* list = form_.StepList;
    const std::size_t count = form_.Steps().steps.size();
    // Going from 5 shown to 3 hides rows 3 and 4; going back to 5 shows the same two again.
    for (std::size_t row = std::min(shown, listShown_); row < std::max(shown, listShown_) && row < count; ++row)
        list->setRowHidden(int(row), row >= shown);
    listShown_ = shown;
    // Blocked so that the row set here is not reported as the user's own selection.
    const QSignalBlocker quiet(list);
    if (shown > 0) {
        list->setCurrentRow(int(shown - 1));
        list->scrollToItem(list->currentItem());
    } else {
        list->setCurrentRow(-1);
    }
}

void StepsViews::ListAll()
{
    const std::size_t count = form_.Steps().steps.size();
    // Rows below listShown_ are visible already.
    for (std::size_t row = listShown_; row < count; ++row)
        form_.StepList->setRowHidden(int(row), false);
    listShown_ = count;
}

} // namespace kv
