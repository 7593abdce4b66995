#pragma once

#include "model/CBaseGraph.h"
#include "tutor/exercise.h"

#include <cstddef>
#include <cstdint>
#include <span>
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

// A property as a task lists it: its code at the wire and its meaning (English, looked up in the
// user's language as the list is handed out).
struct PropertyName {
    std::string_view Code;
    const char* Meaning;
};

// Some of a task's properties: bit k for the k-th of its list, which is the order of the task's
// own enum of them.
using PropertySet = std::uint32_t;

template <typename Property> constexpr PropertySet PropertyBit(Property property)
{
    return PropertySet(1) << static_cast<unsigned>(property);
}

template <typename Property> constexpr bool Holds(PropertySet asked, Property property)
{
    return (asked & PropertyBit(property)) != 0;
}

// What the options must give for a graph with some of a task's properties to be drawn at all.
struct PropertyNeeds {
    // The fewest vertices (for a bipartite task: in each part).
    int Fewest = 1;
    // For a bipartite task: the fewest in both parts together; 0 for no more than each part needs.
    int FewestInAll = 0;
    // A density above 0, a density below 1, two different weights.
    bool Edges = false;
    bool Gaps = false;
    bool TwoWeights = false;
    // The graphs are drawn with loops.
    bool Loops = false;
};

// What a task's exercises can be asked to have. Each task keeps its properties as an enum of its
// own, listed by Properties() in the enum's order; their codes are read and written only here.
class TaskExercises {
public:
    virtual ~TaskExercises() = default;
    virtual std::span<const PropertyName> Properties() const = 0;
    // Whether `graph`, of the task's kind, has property `property` (an index into Properties()).
    virtual bool Has(std::size_t property, const CBaseGraph& graph) const = 0;
    // What a graph with every property of `asked` (not empty) needs; the fewest vertices are found
    // by trying every graph of each size.
    virtual PropertyNeeds Needs(PropertySet asked) const = 0;
};

// The properties of `task`, in the order they are listed; none for a task without them.
std::vector<ExerciseProperty> TaskExerciseProperties(int task);

// Whether `graph` (of the kind the task reads) has the property `code` of `task`; false for a code
// the task does not know or a graph of the wrong kind.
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
