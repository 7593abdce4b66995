#pragma once

#include "tutor/random_fill.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace kv {

// The Graph editor's Random... dialog: the density, the weight range and the seed of a fill.
class TRandomGraphForm final : public QDialog {
    Q_OBJECT
public:
    QLabel* DensityLabel;
    QSpinBox* DensitySpinEdit;
    QLabel* WeightLabel;
    QSpinBox* LowSpinEdit;
    QLabel* ToLabel;
    QSpinBox* HighSpinEdit;
    QLabel* SeedLabel;
    QSpinBox* SeedSpinEdit;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    explicit TRandomGraphForm(QWidget* parent);

    RandomFill Fill() const;
    void SetFill(const RandomFill& fill);
};

} // namespace kv
