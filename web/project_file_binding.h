#pragma once

// The page's project files (.kvp) and Options, over the core's one writer and reader of the
// project file and the settings' table (web/project_file_binding.cpp).

#include "project/project_tasks.h"
#include "web/page_settings.h"

#include <emscripten/val.h>

#include <string>

namespace kv {

// The project file the window's Save writes for the page's project: {ok, bytes (a Uint8Array)}.
emscripten::val PageProjectFile(const ProjectTasks& tasks, const PageSettings& settings);

// Opens the bytes of a project file (a Uint8Array) as the window's Open does: {ok} or {ok: false,
// message} with the window's message, the project and its settings then as they were. The page's
// own Edge weights stay as they are: the file does not store them.
emscripten::val OpenPageProjectFile(const emscripten::val& bytes, ProjectTasks& tasks, PageSettings& settings);

// The settings as the Options dialog's controls show them: {ControlName: value}, a check box as a
// boolean, a spin edit as a number in its range, a colour as its number (0x00BBGGRR, or a system
// colour), a font as {name, size (points), color, bold, italic}.
emscripten::val PageOptions(const PageSettings& settings);
// Takes the controls' states, as OK takes them; a control missing keeps its setting.
void SetPageOptions(PageSettings& settings, const emscripten::val& controls);

// The LaTeX family nearest to a font of that name, as the window picks it for the face it draws.
std::string PageTexFamily(const std::string& fontName);

} // namespace kv
