#pragma once

#include "presentation/picture_plan.h"
#include "presentation/shown_view.h"
#include "tutor/solution_steps.h"

#include <string>
#include <utility>
#include <vector>

namespace kv {

// What a picture shows, in words, for a student who cannot see it: a screen reader reads the
// name, then the description. Both are in the user's language; vertices and edges are numbered as
// the report numbers them.

// A short name of the picture: "Input graph", "Spanning tree", "Articulation points", ...
std::string PictureName(const ShownView& subject);

// The graph or set the picture draws: a sentence of counts, then one sentence per vertex naming
// its neighbours in ascending order, each with its edge's weight where the task weighs edges
// ("Vertex 1: 2 (weight 3), 4 (weight 1)."). A set names its members. Empty when there is nothing
// to draw.
std::string PictureDescription(const ShownView& subject);

// One kind of mark over a picture, named by what it means ("Tree edges"), and what it marks.
struct DescribedMarks {
    std::string Meaning;
    std::vector<std::pair<int, int>> Edges;
    std::vector<int> Vertexes;
    std::vector<std::pair<int, std::string>> Labels;
};

// "Tree edges: 1-2, 2-3." per kind of mark that marks anything, in the given order; a label
// reads "3 at vertex 4".
std::string MarksDescription(const std::vector<DescribedMarks>& marks);

// The marks of a step of `task` as its legend names them, in the legend's order.
std::vector<DescribedMarks> StepMarksDescribed(int task, const StepMarks& marks);

// The layers of a Check answer picture (the answer, every fault, then the fault chosen, if any) as
// words.
std::vector<DescribedMarks> AnswerMarksDescribed(const std::vector<PictureMarks>& layers);

// The name of a step's picture, and of the Check answer picture.
std::string StepPictureName();
std::string AnswerPictureName();

// The picture of a step: its graph, then what the step marks.
std::string StepPictureDescription(const ShownView& subject, const StepMarks& marks);

} // namespace kv
