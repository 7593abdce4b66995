#include "ui/graph_picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

TGraphPicture::TGraphPicture(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TGraphPicture::SetPicture(const QImage& picture, std::vector<QPoint> centres, int hitRadius)
{
    picture_ = picture;
    centres_ = std::move(centres);
    hitRadius_ = hitRadius;
    if (chosen_ > int(centres_.size()))
        chosen_ = 0;
    update();
}

int TGraphPicture::VertexAt(QPoint point) const
{
    int best = 0;
    long long bestDistance = 0;
    const long long limit = (long long)hitRadius_ * hitRadius_;
    for (std::size_t k = 0; k < centres_.size(); ++k) {
        const long long dx = point.x() - centres_[k].x();
        const long long dy = point.y() - centres_[k].y();
        const long long distance = dx * dx + dy * dy;
        // Ties go to the lower vertex number.
        if (distance <= limit && (best == 0 || distance < bestDistance)) {
            best = int(k) + 1;
            bestDistance = distance;
        }
    }
    return best;
}

void TGraphPicture::SetChosen(int vertex)
{
    chosen_ = vertex >= 1 && vertex <= int(centres_.size()) ? vertex : 0;
    update();
}

void TGraphPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
    if (chosen_ == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(centres_[std::size_t(chosen_ - 1)]), hitRadius_ + 3, hitRadius_ + 3);
}

void TGraphPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    emit VertexClicked(VertexAt(event->position().toPoint()));
}

} // namespace kv
