#include "ui/random_graph_dialog.h"

#include "ui/placed.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

QSpinBox* Spin(QWidget* parent, const char* name, int left, int top, int width, int minimum, int maximum)
{
    auto* spin = Place(new QSpinBox(parent), name, left, top, width, 22);
    spin->setRange(minimum, maximum);
    return spin;
}

} // namespace

TRandomGraphForm::TRandomGraphForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("RandomGraphForm"));
    setWindowTitle(QCoreApplication::translate("RandomGraphForm", "Random graph"));
    setFixedSize(233, 117);
    setFont(WindowFont());
    setModal(true);

    DensityLabel = Place(
        new QLabel(QCoreApplication::translate("RandomGraphForm", "Edges (%):"), this), "DensityLabel", 4, 8, 70, 13);
    DensitySpinEdit = Spin(this, "DensitySpinEdit", 80, 4, 57, 0, 100);
    WeightLabel = Place(
        new QLabel(QCoreApplication::translate("RandomGraphForm", "Weights:"), this), "WeightLabel", 4, 36, 70, 13);
    LowSpinEdit = Spin(this, "LowSpinEdit", 80, 32, 57, 1, 255);
    ToLabel = Place(new QLabel(QCoreApplication::translate("RandomGraphForm", "to"), this), "ToLabel", 144, 36, 16, 13);
    HighSpinEdit = Spin(this, "HighSpinEdit", 164, 32, 57, 1, 255);
    SeedLabel
        = Place(new QLabel(QCoreApplication::translate("RandomGraphForm", "Seed:"), this), "SeedLabel", 4, 64, 70, 13);
    SeedSpinEdit = Spin(this, "SeedSpinEdit", 80, 60, 141, 0, std::numeric_limits<int>::max());
    CancelButton = Place(new QPushButton(QCoreApplication::translate("RandomGraphForm", "Cancel"), this),
        "CancelButton", 80, 92, 69, 21);
    OkButton = Place(
        new QPushButton(QCoreApplication::translate("RandomGraphForm", "OK"), this), "OkButton", 156, 92, 69, 21);
    OkButton->setDefault(true);
    SetFill(RandomFill {});

    // The range never turns over: the highest weight is at least the lowest.
    connect(LowSpinEdit, &QSpinBox::valueChanged, this, [this](int low) { HighSpinEdit->setMinimum(low); });
    connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

RandomFill TRandomGraphForm::Fill() const
{
    return RandomFill { DensitySpinEdit->value(), LowSpinEdit->value(), HighSpinEdit->value(),
        std::uint32_t(SeedSpinEdit->value()) };
}

void TRandomGraphForm::SetFill(const RandomFill& fill)
{
    DensitySpinEdit->setValue(fill.Density);
    LowSpinEdit->setValue(fill.Low);
    HighSpinEdit->setMinimum(fill.Low);
    HighSpinEdit->setValue(fill.High);
    SeedSpinEdit->setValue(int(std::min<std::uint32_t>(fill.Seed, std::numeric_limits<int>::max())));
}

} // namespace kv
