#pragma once

// What the page's bindings convert between JavaScript's values and the core's, shared by the
// binding files.

#include "tutor/exercise.h"

#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// The bytes of a Uint8Array, as they are: a graph or project file is 8-bit text in no particular
// encoding.
inline std::string BytesOf(const emscripten::val& array)
{
    std::string bytes(array["length"].as<std::size_t>(), '\0');
    emscripten::val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

// A Uint8Array of `bytes`: a copy, since a view of the module's memory may move with the next call.
inline emscripten::val BytesArray(const std::string& bytes)
{
    const emscripten::val view(
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
    return emscripten::val::global("Uint8Array").new_(view);
}

// The texts of an array of strings; none for what is no array.
inline std::vector<std::string> StringsOf(const emscripten::val& array)
{
    std::vector<std::string> texts;
    const int count = array.isArray() ? array["length"].as<int>() : 0;
    for (int k = 0; k < count; ++k)
        texts.push_back(array[k].as<std::string>());
    return texts;
}

// The generator's options as the page's New exercise form gives them (the seed is set apart).
inline ExerciseOptions ExerciseOptionsOf(
    int vertices, int firstPart, int secondPart, double density, int minWeight, int maxWeight)
{
    ExerciseOptions options;
    options.Vertices = vertices;
    options.FirstPart = firstPart;
    options.SecondPart = secondPart;
    options.Density = density;
    options.MinWeight = minWeight;
    options.MaxWeight = maxWeight;
    return options;
}

} // namespace kv
