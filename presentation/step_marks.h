#pragma once

#include "presentation/picture_plan.h"
#include "presentation/picture_settings.h"
#include "tutor/solution_steps.h"
#include "tutor/step_legend.h"

#include <vector>

namespace kv {

// How a step of a method is drawn over its input graph. The graph itself is drawn faded towards
// the background; what the step settled so far is drawn as the result views draw a result (the
// picture's own edge colour and width, full vertex discs in its vertex colour); what the step acts
// on is drawn in a strong accent, wider; what it looks at in thinner dashed lines and rings; a
// result it finds in wide rings of their own colour; and its labels stand beside their vertices.
// A flipped path's edges that join the matching are drawn wide and solid in one colour, those that
// leave it dashed in another, so that the flip reads at a glance.
// In Practice what the student has clicked is drawn in a colour of its own, and what a wrong move
// is about in another, dotted, so that neither is taken for the method's own marks.
struct StepPictureColors {
    static constexpr TColor Acted = clLime;
    static constexpr TColor Looked = clAqua;
    static constexpr TColor Label = RGB(255, 165, 0);
    static constexpr TColor Found = RGB(170, 130, 255);
    static constexpr TColor Joining = RGB(255, 105, 180);
    static constexpr TColor Leaving = RGB(190, 190, 190);
    static constexpr TColor Picked = clWhite;
    // As the Check-answer dialog draws a fault.
    static constexpr TColor Wrong = clFuchsia;
};

// The plain red, green and blue a colour value is drawn in (a system colour is the front end's).
using PlainColour = TColor (*)(TColor colour);

// `image` with its edge and vertex colours faded towards the background, each colour first made
// plain with `plain`.
PictureSettings FadedPictureSettings(const PictureSettings& image, PlainColour plain);

// How the marks of `role` are drawn with the settings `image`: their colours, widths, dashes and
// rings (a Label's colour is its LabelColor).
PictureMarks MarkStyle(const PictureSettings& image, MarkRole role);

// The step's marks as layers over the picture, in drawing order: the edges settled, looked at and
// acted on, the edges joining and leaving a matching, then the vertices settled, acted on and
// looked at, then the labels, then the vertices found, the edges and vertices picked, and the edges
// and vertices of a wrong move.
std::vector<PictureMarks> StepMarkLayers(const PictureSettings& image, const StepMarks& marks);

// The picture of a step over `subject` (the task's input view), planned with
// FadedPictureSettings(image, plain).
std::vector<PictureStep> PlanStepPicture(const PictureSettings& image, PlainColour plain, const ShownView& subject,
    const StepMarks& marks, int width, int height);

} // namespace kv
