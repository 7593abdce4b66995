#pragma once

#include "tutor/solution_steps.h"

#include <string>
#include <vector>

namespace kv {

// The kinds of mark a step picture draws, each with one look in every task (the picture code
// gives each its colour and style) and one meaning within a task.
enum class MarkRole {
    // What the method has settled so far, drawn as a result is drawn.
    Settled,
    // What the step acts on.
    Acted,
    // What the step looks at.
    Looked,
    // Task 3's flip of an augmenting path: the edges that join the matching, and those that leave it.
    Joining,
    Leaving,
    // A result the step finds: a minimal support, the vertex cover that proves a matching largest.
    Found,
    // Practice: what the student has clicked so far.
    Picked,
    // Practice: what a wrong move is about.
    Wrong,
    // The short texts beside vertices.
    Label,
};

// One task's meaning of a kind of mark: on edges, and on vertices (for labels: the vertices'
// texts); nullptr where the task draws no such mark. English, looked up in the user's language.
struct LegendMeaning {
    MarkRole Role = MarkRole::Settled;
    const char* Edges = nullptr;
    const char* Vertices = nullptr;
};

struct LegendEntry {
    MarkRole Role = MarkRole::Settled;
    // The entry is about edges (lines), not vertices (discs, rings) or labels.
    bool Edges = false;
    // What the mark means in the task, as a short phrase.
    std::string Text;
    bool operator==(const LegendEntry&) const = default;
};

// What `marks` draw in a step picture of `task`, one entry per kind of mark present, in the order
// of the task's Legend() (settled, acted on, looked at, joining, leaving, found, labels, picked,
// wrong), edges before vertices; none for a number without a task.
std::vector<LegendEntry> StepLegend(int task, const StepMarks& marks);

} // namespace kv
