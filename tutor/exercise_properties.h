#pragma once

#include "model/CBaseGraph.h"
#include "tutor/exercise.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Something an exercise graph may have that puts a misconception to the test: a graph without it
// lets a student holding the misconception score full marks.
struct ExerciseProperty {
    int Task = 0;
    // The name on the command line and in the dialog: "tie", "several-trees", ...
    std::string_view Code;
    // What it means, as a phrase in the user's language: "a tie on the method's way".
    std::string_view Meaning;
};

// The properties of task 1..4, in the order they are listed; none for another number.
std::vector<ExerciseProperty> TaskExerciseProperties(int task);

// Whether `graph` (as the task holds it: a CSharedGraph for Task 3, a CStandartGraph otherwise) has
// the property `code` of `task`; false for a code the task does not know.
bool HasExerciseProperty(int task, std::string_view code, const CBaseGraph& graph);

// The codes of every property of `task` that `graph` has, in the order they are listed.
std::vector<std::string> ExercisePropertiesOf(int task, const CBaseGraph& graph);

// Why no graph made from `options` can have every property of `codes` for `task`, as a sentence (a
// code the task does not know, too few vertices, a density of 0 or 1, a single weight); empty
// when some graph can. Bad options themselves are ExerciseProblem's to tell.
std::string ExercisePropertiesProblem(int task, const ExerciseOptions& options, const std::vector<std::string>& codes);

// At most this many graphs are drawn for one exercise.
constexpr int kMaxExerciseDraws = 1000;

struct ExercisingGraph {
    // The graph file, as GenerateExerciseText writes it.
    std::string Text;
    // Every property of the task the graph has.
    std::vector<std::string> Properties;
    // Which draw it was, from 1.
    int Draw = 0;
};

// Draws graphs from `options` until one has every property of `codes`: the first draw is the graph
// GenerateExerciseText makes from the options, and draw k + 1 uses the seed that the k-th number
// of a SplitMix seeded with options.Seed gives, so a seed makes the same exercise on every
// machine. Loops (Task 2's "loop") are drawn only when asked for: after the pairs, from a stream of
// their own, each vertex with chance 1/n. Throws RuntimeError with ExerciseProblem's or
// ExercisePropertiesProblem's sentence, or when kMaxExerciseDraws draws bring no such graph.
ExercisingGraph GenerateExercising(int task, const ExerciseOptions& options, const std::vector<std::string>& codes);

// "tie, several-trees", "none" for an empty list.
std::string PropertyListText(const std::vector<std::string>& codes);

} // namespace kv
