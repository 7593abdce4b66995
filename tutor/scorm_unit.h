#pragma once

#include "tutor/exercise.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// A SCORM 1.2 unit of seeded exercises, as korvane-cli --bank scorm12 and the page's
// "Save as SCORM unit..." both write it: the page's files, its index.html loading unit.js, unit.js
// naming the exercises, and imsmanifest.xml listing every file. The texts below are the unit's
// own files, made here once so that both write the same bytes.
struct ScormUnit {
    int Task = 1;
    // The generator's options; Exercise.Seed is the first exercise's seed, the next ones follow it.
    ExerciseOptions Exercise;
    // The properties each graph must have (--exercising's codes), none for a plain exercise.
    std::vector<std::string> Exercising;
    std::uint32_t Count = 1;
    int MasteryScore = 80;
    // "en" or "ru"; empty for a unit that follows the browser's language.
    std::string Language;
};

// The files the unit writes itself, in place of any the page's folder holds.
inline constexpr std::string_view kScormManifest = "imsmanifest.xml";
inline constexpr std::string_view kScormUnitScript = "unit.js";
inline constexpr std::string_view kScormLaunchPage = "index.html";

// Draws every exercise of the unit, so that one the page could not draw fails here, not in front
// of the student. Throws RuntimeError with the generator's sentence.
void DrawScormUnitExercises(const ScormUnit& unit);

// The unit's title, from the task and its seeds, in the language in use.
std::string ScormUnitTitle(const ScormUnit& unit);

// unit.js: `window.KORVANE_UNIT = {...};` on one line.
std::string ScormUnitScript(const ScormUnit& unit, const std::string& title);

// The page's index.html loading unit.js first: a line of its own before the page's first script,
// indented as that line is.
std::string ScormLaunchPage(std::string page);

// Every file of the unit in the order the zip holds them: the manifest, then the page's files
// (`pageFiles`, "folder/file") and unit.js sorted by their bytes.
std::vector<std::string> ScormUnitFiles(std::vector<std::string> pageFiles);

// imsmanifest.xml naming `files` (ScormUnitFiles' list).
std::string ScormManifest(const ScormUnit& unit, const std::string& title, const std::vector<std::string>& files);

} // namespace kv
