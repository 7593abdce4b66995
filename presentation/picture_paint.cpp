#include "presentation/picture_paint.h"

#include "presentation/CImage.h"
#include "presentation/qt_conversion.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace kv {

void PaintPicture(QImage& bitmap, const CImage& image, const std::vector<PictureStep>& plan, PictureSurface& surface)
{
    if (bitmap.isNull())
        return;
    const QColor back = ToQColor(image.BackColor);
    bitmap.fill(back);

    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // Up to one pixel wide, without antialiasing, a square cap sets the very pixels a round one
    // does, and takes the thin-line path instead of stroking curves.
    auto usePen = [&](const QColor& colour, Qt::PenStyle style = Qt::SolidLine, bool edges = false) {
        const bool square = surface.PenWidth <= 1 || (edges && surface.PreviewCaps && surface.PenWidth <= 2);
        const Qt::PenCapStyle cap = square ? Qt::SquareCap : Qt::RoundCap;
        painter.setPen(QPen(colour, surface.PenWidth, style, cap, Qt::RoundJoin));
        painter.setBrush(colour);
    };
    QFont font = ToQFont(surface.Font);
    QFontMetrics metrics(font, &bitmap);
    for (const PictureStep& step : plan) {
        switch (step.What) {
        case PictureStep::EdgeLayer:
            surface.PenWidth = image.EdgeWidth;
            usePen(ToQColor(image.EdgeColor), Qt::SolidLine, true);
            break;
        case PictureStep::MarkEdgeLayer:
            surface.PenWidth = step.Width > 0 ? step.Width : image.EdgeWidth;
            usePen(ToQColor(step.Color), step.Dotted ? Qt::DotLine : step.Dashed ? Qt::DashLine : Qt::SolidLine);
            break;
        case PictureStep::Line:
            painter.drawLine(step.X1, step.Y1, step.X2, step.Y2);
            break;
        case PictureStep::NumberLayer:
        case PictureStep::WeightLayer:
            surface.Font = image.NumberFont;
            font = ToQFont(surface.Font);
            metrics = QFontMetrics(font, &bitmap);
            painter.setFont(font);
            painter.setPen(ToQColor(surface.Font.Color, QPalette::Text));
            break;
        case PictureStep::Text: {
            // The number stands on an opaque box of the background colour, its top-left corner
            // at the step's point.
            const QString text = QString::fromStdString(step.Label);
            painter.fillRect(QRect(step.X1, step.Y1, metrics.horizontalAdvance(text), metrics.height()), back);
            painter.drawText(step.X1, step.Y1 + metrics.ascent(), text);
            break;
        }
        case PictureStep::DiscLayer:
            usePen(ToQColor(image.VertexColor));
            break;
        case PictureStep::MarkDiscLayer:
            if (step.Width > 0)
                surface.PenWidth = step.Width;
            usePen(ToQColor(step.Color), step.Dotted ? Qt::DotLine : Qt::SolidLine);
            if (step.Hollow)
                painter.setBrush(Qt::NoBrush);
            break;
        case PictureStep::MarkTextLayer:
            // Labels are written in the number font, in the layer's colour.
            surface.Font = image.NumberFont;
            font = ToQFont(surface.Font);
            metrics = QFontMetrics(font, &bitmap);
            painter.setFont(font);
            painter.setPen(ToQColor(step.Color));
            break;
        case PictureStep::Disc: {
            const int left = std::min(step.X1, step.X2);
            const int top = std::min(step.Y1, step.Y2);
            painter.drawEllipse(QRectF(left, top, std::abs(step.X2 - step.X1), std::abs(step.Y2 - step.Y1)));
            break;
        }
        case PictureStep::Loop: {
            // The edge layer's pen, and no fill: the brush stays for the discs that follow.
            const QBrush brush = painter.brush();
            painter.setBrush(Qt::NoBrush);
            const int left = std::min(step.X1, step.X2);
            const int top = std::min(step.Y1, step.Y2);
            painter.drawEllipse(QRectF(left, top, std::abs(step.X2 - step.X1), std::abs(step.Y2 - step.Y1)));
            painter.setBrush(brush);
            break;
        }
        }
    }
}

QImage DrawPicture(const CImage& image, const ShownView& subject, int width, int height, const PictureMarks& marks)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage bitmap(width, height, QImage::Format_RGB32);
    PictureSurface surface;
    PaintPicture(bitmap, image, PlanPicture(image, subject, width, height, marks), surface);
    return bitmap;
}

} // namespace kv
