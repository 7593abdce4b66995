#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <vector>

namespace kv {

// Shows a graph's picture and tells which vertex a click hits; the vertex chosen first is ringed.
class TGraphPicture : public QWidget {
    Q_OBJECT
public:
    explicit TGraphPicture(QWidget* parent = nullptr);

    // The picture with its vertex centres (vertex k at centres[k - 1]) and the hit distance.
    void SetPicture(const QImage& picture, std::vector<QPoint> centres, int hitRadius);
    const QImage& Picture() const { return picture_; }
    const std::vector<QPoint>& Centres() const { return centres_; }

    // The vertex whose centre is nearest `point` within the hit distance, or 0.
    int VertexAt(QPoint point) const;
    // The ringed vertex, 0 for none.
    int Chosen() const { return chosen_; }
    void SetChosen(int vertex);

signals:
    // A left click on the picture: the vertex it hit, or 0.
    void VertexClicked(int vertex);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::vector<QPoint> centres_;
    int hitRadius_ = 0;
    int chosen_ = 0;
};

} // namespace kv
