#pragma once

#include "presentation/CImage.h"
#include "presentation/picture_plan.h"
#include "tutor/solution_steps.h"

#include <QImage>

#include <vector>

namespace kv {

// How a step of a method is drawn over its input graph. The graph itself is drawn faded towards
// the background; what the step settled so far is drawn as the result views draw a result (the
// picture's own edge colour and width, full vertex discs in its vertex colour); what the step acts
// on is drawn in a strong accent, wider; what it looks at in thinner dashed lines and rings; and
// its labels stand beside their vertices.
struct StepPictureColors {
    static constexpr TColor Acted = clLime;
    static constexpr TColor Looked = clAqua;
    static constexpr TColor Label = RGB(255, 165, 0);
};

// The settings the graph under the marks is drawn with: `image` with its edge and vertex colours
// faded towards the background. A plan of PlanStepPicture is painted or written with these.
CImage FadedSettings(const CImage& image);

// The step's marks as layers over the picture, in drawing order: the edges settled, looked at and
// acted on, then the vertices settled, acted on and looked at, then the labels.
std::vector<PictureMarks> StepMarkLayers(const CImage& image, const StepMarks& marks);

// The picture of a step over `subject` (the task's input view), planned with FadedSettings(image).
std::vector<PictureStep> PlanStepPicture(
    const CImage& image, const ShownView& subject, const StepMarks& marks, int width, int height);

// The same picture drawn on a fresh width x height bitmap; a null image when a side is not positive.
QImage DrawStepPicture(const CImage& image, const ShownView& subject, const StepMarks& marks, int width, int height);

} // namespace kv
