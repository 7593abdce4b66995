#include "presentation/plan_painting.h"

#include "presentation/CImage.h"
#include "presentation/qt_conversion.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace kv {

void PaintPlan(CImage& image, QImage& bitmap, const std::vector<PictureStep>& plan)
{
    const QColor back = ToQColor(image.BackColor);
    bitmap.fill(back);

    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    auto usePen = [&](const QColor& colour) {
        painter.setPen(QPen(colour, image.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(colour);
    };
    QFont font = ToQFont(image.SurfaceFont);
    QFontMetrics metrics(font, &bitmap);
    for (const PictureStep& step : plan) {
        switch (step.What) {
        case PictureStep::EdgeLayer:
            image.PenWidth = image.EdgeWidth;
            usePen(ToQColor(image.EdgeColor));
            break;
        case PictureStep::Line:
            painter.drawLine(step.X1, step.Y1, step.X2, step.Y2);
            break;
        case PictureStep::NumberLayer:
            image.SurfaceFont = image.NumberFont;
            font = ToQFont(image.SurfaceFont);
            metrics = QFontMetrics(font, &bitmap);
            painter.setFont(font);
            painter.setPen(ToQColor(image.SurfaceFont.Color, QPalette::Text));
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
        case PictureStep::Disc: {
            const int left = std::min(step.X1, step.X2);
            const int top = std::min(step.Y1, step.Y2);
            painter.drawEllipse(QRectF(left, top, std::abs(step.X2 - step.X1), std::abs(step.Y2 - step.Y1)));
            break;
        }
        }
    }
}

} // namespace kv
