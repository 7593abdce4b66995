#include "ui/step_picture_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace kv {

TStepPicture::TStepPicture(QWidget* parent)
    : QWidget(parent)
{
}

void TStepPicture::SetPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void TStepPicture::SetTargets(PictureLayout layout, std::vector<std::pair<int, int>> edges, int reach)
{
    layout_ = std::move(layout);
    edges_ = std::move(edges);
    reach_ = reach;
}

PictureTarget TStepPicture::TargetAt(QPoint point) const
{
    return kv::TargetAt(layout_, edges_, point.x(), point.y(), reach_);
}

void TStepPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
}

void TStepPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit TargetClicked(TargetAt(event->position().toPoint()));
    QWidget::mousePressEvent(event);
}

} // namespace kv
