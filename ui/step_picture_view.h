#pragma once

#include "presentation/picture_hits.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <utility>
#include <vector>

namespace kv {

// The Steps window's picture: shows a step's bitmap and tells which vertex or edge a click lands
// on (the vertices by their centres, the edges by their midpoints, as the picture lays them out).
class TStepPicture : public QWidget {
    Q_OBJECT
public:
    explicit TStepPicture(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    // The layout the clicks are read against, the edges drawn, and how far from a centre or a
    // midpoint a click still hits.
    void SetTargets(PictureLayout layout, std::vector<std::pair<int, int>> edges, int reach);

    const QImage& Picture() const { return picture_; }
    const PictureLayout& Layout() const { return layout_; }
    PictureTarget TargetAt(QPoint point) const;

signals:
    // A left click on the picture, with what it hit (all 0 for nothing).
    void TargetClicked(kv::PictureTarget target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    PictureLayout layout_;
    std::vector<std::pair<int, int>> edges_;
    int reach_ = 0;
};

} // namespace kv
