#pragma once

#include "tutor/kinds.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace kv {

// Vertices are numbered as the report numbers them: 1..Count, a bipartite graph's second part
// FirstPart + 1..Count. An edge is named i-j with i < j.
struct StepEdge {
    int i = 0;
    int j = 0;
    bool operator==(const StepEdge&) const = default;
};

struct WeightedEdge {
    int i = 0;
    int j = 0;
    int weight = 0;
    bool operator==(const WeightedEdge&) const = default;
};

struct VertexLabel {
    int vertex = 0;
    std::string text;
    bool operator==(const VertexLabel&) const = default;
};

// What a step marks in the picture, in three roles: settled so far (drawn as the result view draws
// its result), acted on in this step, looked at in this step; a path's edges joining and leaving
// a matching; a result found; and short labels beside vertices.
struct StepMarks {
    std::vector<int> settledVertices;
    std::vector<int> actedVertices;
    std::vector<int> lookedVertices;
    std::vector<StepEdge> settledEdges;
    std::vector<StepEdge> actedEdges;
    std::vector<StepEdge> lookedEdges;
    // Task 3's flip of an augmenting path: its edges that join the matching and those that leave
    // it, each drawn in a look of its own.
    std::vector<StepEdge> joiningEdges;
    std::vector<StepEdge> leavingEdges;
    std::vector<VertexLabel> labels;
    // A result the step finds (Task 2's minimal support, Task 3's vertex cover), drawn apart from
    // what the step acts on.
    std::vector<int> foundVertices;
    // Practice only: what the student has clicked so far, and what a wrong move is about.
    std::vector<int> pickedVertices;
    std::vector<StepEdge> pickedEdges;
    std::vector<int> wrongVertices;
    std::vector<StepEdge> wrongEdges;
    // The labels tell the next step's move (Task 1's lightest crossing weights): Practice leaves
    // them out until the move is made.
    bool labelsGiveAway = false;
    bool operator==(const StepMarks&) const = default;
};

// The method's state after the step, as a small table of text.
struct StepTable {
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> rows;
    // The columns that tell the next step's move (Task 1's lightest crossing edges): Practice
    // leaves them out until the move is made.
    std::vector<std::size_t> givingAway;
    bool operator==(const StepTable&) const = default;
};

// Task 1, Prim's method (FirstStepKind).
struct FirstTaskStep {
    // add: the edge taken and its weight.
    WeightedEdge edge;
    // start, add, stuck: the crossing edges the pass chooses from (for start, those of vertex 1), in
    // row order; for add the edge taken is among them, the lightest, the first of its weight.
    std::vector<WeightedEdge> scanned;
    // The weight of the tree after the step.
    int treeWeight = 0;
    bool operator==(const FirstTaskStep&) const = default;
};

// Task 2, the search for maximal independent sets (SecondStepKind; Done is the last step, also
// when recording stopped).
struct SecondTaskStep {
    // leave, take, back: the vertex decided or returned to.
    int vertex = 0;
    // take: leaving the vertex out could not end in a maximal independent set.
    bool onlyChoice = false;
    // back: taking the vertex comes next (otherwise the search goes back further).
    bool canTake = false;
    // k of the partial solution <x1, ..., xk> after the step: vertices 1..k are decided, and
    // xv = 1 exactly for the chosen ones.
    int decided = 0;
    // The chosen vertices: the partial independent set.
    std::vector<int> chosen;
    // found: the minimal support (the complement of chosen) and its number in the list, from 1.
    std::vector<int> support;
    int index = 0;
    bool operator==(const SecondTaskStep&) const = default;
};

// A label put in Task 3's labelling: the vertex and the vertex it came from (0 for a free first-part
// vertex, labelled from the source).
struct LabelOrigin {
    int vertex = 0;
    int from = 0;
    bool operator==(const LabelOrigin&) const = default;
};

// Task 3, Ford and Fulkerson's labelling (ThirdStepKind).
struct ThirdTaskStep {
    // The matching before and after the step, as (first-part vertex, second-part vertex) in order.
    std::vector<StepEdge> pairsBefore;
    std::vector<StepEdge> pairs;
    // augment, maximal: the labelled vertices with their levels, in vertex order; label-free,
    // label-level: those labelled so far in this iteration.
    std::vector<VertexLabel> labels;
    // label-free, label-level: the level the step labels (1 for label-free) and the vertices it
    // labels, in the order the labelling puts them; none when no new label can be put.
    int level = 0;
    std::vector<LabelOrigin> labelled;
    // label-level: the free second-part vertex that labels the sink in this level, 0 when none does.
    int sinkFrom = 0;
    // augment: the augmenting path's vertices, from the free first-part vertex to the free
    // second-part vertex (the source and the sink left out).
    std::vector<int> path;
    // maximal: the vertex cover as large as the matching (the unlabelled first-part vertices and
    // the labelled second-part vertices), in order.
    std::vector<int> cover;
    bool operator==(const ThirdTaskStep&) const = default;
};

// Task 4, vertex removal (FourthStepKind).
struct FourthTaskStep {
    // remove: the vertex r removed.
    int vertex = 0;
    // The components of the graph without r (the whole graph for base), each in vertex order, in
    // the order the floods found them.
    std::vector<std::vector<int>> components;
    // remove: the count is above the base count.
    bool joint = false;
    bool operator==(const FourthTaskStep&) const = default;
};

struct Step {
    // One sentence in the user's language naming the vertices, edges and weights the step is about.
    std::string text;
    // The step's kind in its task: a FirstStepKind .. FourthStepKind.
    StepKind kind;
    // The line of the outline the step carries out, from 1.
    int line = 1;
    StepMarks marks;
    StepTable state;
    std::variant<FirstTaskStep, SecondTaskStep, ThirdTaskStep, FourthTaskStep> detail;
    bool operator==(const Step&) const = default;
};

struct SolutionSteps {
    // 1..4.
    int task = 0;
    // The method in a few short lines, written once per task.
    std::vector<std::string> outline;
    std::vector<Step> steps;
    // Recording stopped before the method ended (Task 2 only); the last step says so.
    bool capped = false;
};

// The steps as text, one line each: "N. text", N counting from 1.
std::string StepsAsText(const SolutionSteps& steps);

// `step` as Practice shows it while the next move is still to be made: its table without the
// columns, and its marks without the labels, that would tell that move.
Step WithoutNextMove(const Step& step);

} // namespace kv
