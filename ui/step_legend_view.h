#pragma once

#include "presentation/CImage.h"
#include "tutor/step_legend.h"

#include <QRect>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace kv {

// The Steps window's legend: what each kind of mark in the picture shown means, each beside a
// small sample drawn as the picture draws it, in two columns.
class TStepLegend : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 18;

    explicit TStepLegend(QWidget* parent = nullptr);

    // The entries to show, and the picture's settings their samples are drawn with.
    void SetEntries(std::vector<LegendEntry> entries, const CImage& settings);
    const std::vector<LegendEntry>& Entries() const { return entries_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kColumns = 2;
    // The width of an entry's sample.
    static constexpr int kSample = 30;
    int Rows() const;
    // Where entry `entry`'s text is written.
    QRect TextBox(std::size_t entry) const;
    // The tooltip: every entry's whole text when one of them is cut short.
    void ShowCutTexts();

    std::vector<LegendEntry> entries_;
    CImage settings_;
};

} // namespace kv
