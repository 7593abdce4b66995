#pragma once

#include "presentation/CImage.h"
#include "tutor/step_legend.h"

#include <QRect>
#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// The Steps window's legend: what each kind of mark in the picture shown means, each beside a
// small sample drawn as the picture draws it, in one column or, for more than four, two.
class TStepLegend : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 18;
    // The rows the window gives the legend.
    static constexpr int kRows = 4;

    explicit TStepLegend(QWidget* parent = nullptr);

    // The entries to show, and the picture's settings their samples are drawn with.
    void SetEntries(std::vector<LegendEntry> entries, const CImage& settings);
    const std::vector<LegendEntry>& Entries() const { return entries_; }
    // The meanings too long for their place, which are written cut short with an ellipsis.
    std::vector<std::string> CutTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // One column for as many entries as there are rows, two for more.
    int Columns() const;
    // The width of an entry's sample.
    static constexpr int kSample = 26;
    int Rows() const;
    // Where the second column starts: halfway, or as far from it as lets the meanings of both
    // columns be written whole.
    int SecondColumn() const;
    // Where entry `entry`'s text is written.
    QRect TextBox(std::size_t entry) const;
    // The tooltip: every entry's whole text when one of them is cut short.
    void ShowCutTexts();

    std::vector<LegendEntry> entries_;
    CImage settings_;
};

} // namespace kv
