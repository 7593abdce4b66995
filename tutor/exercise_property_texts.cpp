#include "tutor/exercise_property_texts.h"

#include "platform/catalogue.h"

#include <cstddef>
#include <iterator>

namespace kv {

namespace {

// The property boxes' captions are the properties' codes, as the command line spells them, and
// their tooltips say what each means; both are looked up in the user's language.
constexpr const char* kPropertyTexts[] = {
    KV_TR_NOOP("ExerciseForm", "tie"),
    KV_TR_NOOP("ExerciseForm", "several-trees"),
    KV_TR_NOOP("ExerciseForm", "nearest-trap"),
    KV_TR_NOOP("ExerciseForm", "global-trap"),
    KV_TR_NOOP("ExerciseForm", "column-trap"),
    KV_TR_NOOP("ExerciseForm", "several-sizes"),
    KV_TR_NOOP("ExerciseForm", "forced-take"),
    KV_TR_NOOP("ExerciseForm", "loop"),
    KV_TR_NOOP("ExerciseForm", "non-busy-support"),
    KV_TR_NOOP("ExerciseForm", "greedy-short"),
    KV_TR_NOOP("ExerciseForm", "long-path"),
    KV_TR_NOOP("ExerciseForm", "several-paths"),
    KV_TR_NOOP("ExerciseForm", "flip-trap"),
    KV_TR_NOOP("ExerciseForm", "stray-path"),
    KV_TR_NOOP("ExerciseForm", "busy-non-joint"),
    KV_TR_NOOP("ExerciseForm", "leaf-joint"),
    KV_TR_NOOP("ExerciseForm", "disconnected"),
    KV_TR_NOOP("ExerciseForm", "leafless-joint"),
    KV_TR_NOOP("ExerciseForm", "The graph has a tie on the method's way"),
    KV_TR_NOOP("ExerciseForm", "The graph has more than one minimum spanning tree"),
    KV_TR_NOOP("ExerciseForm", "The graph has growing from the last added vertex only gives a heavier tree"),
    KV_TR_NOOP("ExerciseForm", "The graph has the globally lightest edge order differs from Prim's"),
    KV_TR_NOOP("ExerciseForm", "The graph has a tie that the column order breaks otherwise than the method"),
    KV_TR_NOOP("ExerciseForm", "The graph has minimal supports of different sizes"),
    KV_TR_NOOP("ExerciseForm",
        "The graph has a vertex the search must take, or another would be left with no chosen neighbour"),
    KV_TR_NOOP("ExerciseForm", "The graph has a loop"),
    KV_TR_NOOP("ExerciseForm", "The graph has a minimal support with no vertex of the highest degree"),
    KV_TR_NOOP("ExerciseForm", "The graph has the greedy pass is not largest"),
    KV_TR_NOOP("ExerciseForm", "The graph has an augmenting path of 5 or more edges"),
    KV_TR_NOOP("ExerciseForm", "The graph has more than one augmenting path at a step"),
    KV_TR_NOOP(
        "ExerciseForm", "The graph has a pair flipped out of the matching that still leads a path to a free vertex"),
    KV_TR_NOOP("ExerciseForm", "The graph has an edge outside the matching that leads a path back to a free vertex"),
    KV_TR_NOOP("ExerciseForm", "The graph has a vertex of the highest degree that is not a joint"),
    KV_TR_NOOP("ExerciseForm", "The graph has a joint with a leaf neighbour"),
    KV_TR_NOOP("ExerciseForm", "The graph has more than one component"),
    KV_TR_NOOP("ExerciseForm", "The graph has a joint with no leaf neighbour"),
};

constexpr std::size_t kPropertyCount = std::size(kPropertyTexts) / 2;

// The index of `code` in the table, or kPropertyCount for a code it does not hold.
std::size_t IndexOf(std::string_view code)
{
    std::size_t k = 0;
    while (k < kPropertyCount && code != kPropertyTexts[k])
        ++k;
    return k;
}

} // namespace

std::string_view PropertyCaption(std::string_view code)
{
    const std::size_t k = IndexOf(code);
    return k < kPropertyCount ? Tr("ExerciseForm", kPropertyTexts[k]) : std::string_view();
}

std::string_view PropertyMeaning(std::string_view code)
{
    const std::size_t k = IndexOf(code);
    return k < kPropertyCount ? Tr("ExerciseForm", kPropertyTexts[kPropertyCount + k]) : std::string_view();
}

} // namespace kv
