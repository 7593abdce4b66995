#pragma once

#include "model/CBaseGraph.h"
#include "presentation/picture_plan.h"
#include "presentation/picture_settings.h"
#include "tutor/answer_verdict.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The colours of a checked answer's picture: the answer, every fault, and the fault chosen.
inline constexpr TColor kCheckedAnswerColour = clLime;
inline constexpr TColor kCheckedFaultColour = clFuchsia;
inline constexpr TColor kCheckedChosenColour = clAqua;

// One part of a checked answer's picture: a caption (none for a picture of one part) and its
// marks, layer over layer.
struct AnswerTile {
    std::string Caption;
    std::vector<PictureMarks> Layers;
};

// What the picture of a checked answer shows: one tile with the answer, the faults and the fault
// `chosen` (an index into the verdict's faults, or none); for a chosen fault that names supports
// (a Task 2 list with supports missing or listed twice), the answer's support and each such
// support apart, a tile each. Nothing for a graph not given.
std::vector<AnswerTile> CheckedAnswerTiles(int task, const CBaseGraph* graph, std::string_view answer,
    const AnswerVerdict& verdict, const AnswerFault* chosen);

// The tiles of a picture split into parts: two to four, two to a row, each `side` square (half
// the picture's side) with a caption over it this high.
inline constexpr int kAnswerTileCaptionHeight = 14;

// The settings a tile's picture is drawn with, at twice the side it is shown at and halved: wider
// edges, larger numbers, and discs as large as the numbers beside them leave room for.
PictureSettings AnswerTileSettings(const PictureSettings& settings);

} // namespace kv
