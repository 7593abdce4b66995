#include "ui/report_printer.h"

#include <QCoreApplication>

#include "platform/errors.h"
#include "platform/font_record.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace kv {

namespace {

// The report's font is sized in screen pixels; on a printer of 600 or 1200 dots per inch the same
// number of dots would be a fraction of that size, so the size is taken in points.
QFont PrinterFont(const QFont& font)
{
    QFont result = font;
    if (font.pixelSize() > 0)
        result.setPointSizeF(font.pixelSize() * 72.0 / kPixelsPerInch);
    return result;
}

} // namespace

void PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw RuntimeError(QCoreApplication::translate("ReportPrinter", "The printer cannot be opened").toStdString());
    painter.setFont(PrinterFont(font));
    const QFontMetrics metrics(painter.font(), &printer);
    const int pageHeight = printer.pageRect(QPrinter::DevicePixel).toRect().height();
    const int lineHeight = std::max(1, metrics.lineSpacing());
    int top = 0;
    for (const QString& line : lines) {
        // A page takes at least one line, however tall the font.
        if (top > 0 && top + metrics.height() > pageHeight) {
            if (!printer.newPage())
                throw RuntimeError(
                    QCoreApplication::translate("ReportPrinter", "The printer cannot start a new page").toStdString());
            top = 0;
        }
        painter.drawText(0, top + metrics.ascent(), line);
        top += lineHeight;
    }
    painter.end();
}

bool PrintLinesAsked(QWidget* parent, QPrinter& printer, const QStringList& lines, const QFont& font)
{
    // A page's usual margins; the dialog's page setup may change them.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Every line is printed, so there is no choice of pages or of a selection to offer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
        | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrintLines(printer, lines, font);
    return true;
}

} // namespace kv
