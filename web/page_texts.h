#pragma once

// The page's own captions: index.html's buttons, labels, tips and placeholders and the messages
// app.ts makes, each listed once here so that lupdate reads it into the catalogue (it cannot read
// the page's HTML or TypeScript). The page holds the English and asks the binding for each text by
// it, in the context its part of the page names: "WebPractice" for the Practice view, whose Play
// plays a move where the Steps view's plays the steps, "Web" for the rest. A text the page asks for
// that is not listed here stays English, and the page reports it on its console. Counts are
// worded by the binding itself (TrN), where lupdate sees them as counts.
#include "platform/catalogue.h"

namespace kv {

inline constexpr const char* kWebTexts[] = {
    // The header, the new project and the new exercise.
    KV_TR_NOOP("Web", "Language"),
    KV_TR_NOOP("Web", "New project"),
    KV_TR_NOOP("Web", "Name"),
    KV_TR_NOOP("Web", "Task"),
    KV_TR_NOOP("Web", "Task %1 (%2): %3"),
    // The tasks' definitions, as the report states them (in English there, whatever the language).
    KV_TR_NOOP("Web", "Create minimal skeleton tree of graph using the algorithm of Primus"),
    KV_TR_NOOP("Web", "Find all minimal supports of graph"),
    KV_TR_NOOP("Web", "Find biggest paircombination of graph using the algorithm of Ford&Falcerson"),
    KV_TR_NOOP("Web", "Find all joints of graph using the algorithm of Quorbel"),
    KV_TR_NOOP("Web", "Graph file"),
    KV_TR_NOOP("Web", "Start"),
    KV_TR_NOOP("Web", "Paste a graph file here (its numbers), or drop a file on this box"),
    KV_TR_NOOP("Web", "New exercise"),
    KV_TR_NOOP("Web", "Vertices"),
    KV_TR_NOOP("Web", "Parts"),
    KV_TR_NOOP("Web", "Second part"),
    KV_TR_NOOP("Web", "Density"),
    KV_TR_NOOP("Web", "Weights"),
    KV_TR_NOOP("Web", "Highest weight"),
    KV_TR_NOOP("Web", "Seed"),
    KV_TR_NOOP("Web", "any"),
    KV_TR_NOOP("Web", "Make exercise"),
    KV_TR_NOOP("Web", "Exercises"),
    KV_TR_NOOP("Web", "Save as SCORM unit..."),
    KV_TR_NOOP("Web",
        "Opened from the disk, the page may not read its own files to put them in a unit: open it from a web server, "
        "or use korvane-cli --bank scorm12"),
    KV_TR_NOOP("Web", "The page's file %1 could not be read: %2"),
    KV_TR_NOOP("Web", "Seed: %1"),
    KV_TR_NOOP("Web", "File access denied."),
    KV_TR_NOOP("Web", "The project has not been loaded yet!"),
    // The tabs and the project's view.
    KV_TR_NOOP("Web", "Project"),
    KV_TR_NOOP("Web", "Steps"),
    KV_TR_NOOP("Web", "Practice"),
    KV_TR_NOOP("Web", "Check answer"),
    KV_TR_NOOP("Web", "Run"),
    KV_TR_NOOP("Web", "View input"),
    KV_TR_NOOP("Web", "View output"),
    KV_TR_NOOP("Web", "Edge weights"),
    KV_TR_NOOP("Web", "Save result..."),
    KV_TR_NOOP("Web", "Save image (SVG)"),
    KV_TR_NOOP("Web", "Save image (PNG)"),
    KV_TR_NOOP("Web", "Report"),
    // The steps.
    KV_TR_NOOP("Web", "Home"),
    KV_TR_NOOP("Web", "Left"),
    KV_TR_NOOP("Web", "Right"),
    KV_TR_NOOP("Web", "End"),
    KV_TR_NOOP("Web", "First"),
    KV_TR_NOOP("Web", "Back"),
    KV_TR_NOOP("Web", "Next"),
    KV_TR_NOOP("Web", "Last"),
    KV_TR_NOOP("Web", "Play"),
    KV_TR_NOOP("Web", "Pause"),
    KV_TR_NOOP("Web", "Speed"),
    KV_TR_NOOP("Web", "slow"),
    KV_TR_NOOP("Web", "normal"),
    KV_TR_NOOP("Web", "fast"),
    KV_TR_NOOP("Web", "fastest"),
    KV_TR_NOOP("Web", "Step %1 of %2"),
    KV_TR_NOOP("Web", "Save steps..."),
    KV_TR_NOOP("Web", "Save step picture (SVG)"),
    KV_TR_NOOP("Web", "Save step picture (PNG)"),
    KV_TR_NOOP("Web", "Legend"),
    // A unit of a course.
    KV_TR_NOOP("Web", "Next exercise"),
    KV_TR_NOOP("Web", "Exercise %1 of %2"),
    KV_TR_NOOP("Web", "Score: %1 of 100"),
    KV_TR_NOOP("Web", "Exercise %1 cannot be drawn: %2"),
    // The course: the Learn view, and saved sessions in Practice.
    KV_TR_NOOP("Web", "Learn"),
    KV_TR_NOOP("Web", "Student"),
    KV_TR_NOOP("Web", "Save progress..."),
    KV_TR_NOOP("Web", "Open progress..."),
    KV_TR_NOOP("Web", "Start the exercise"),
    KV_TR_NOOP("Web", "Kept in your progress. Next: %1"),
    KV_TR_NOOP("Web", "Save session..."),
    KV_TR_NOOP("Web", "Open session..."),
    // Check answer.
    KV_TR_NOOP("Web", "Check"),
    KV_TR_NOOP("Web", "one support alone"),
    // A link that opens a graph.
    KV_TR_NOOP("Web", "Share..."),
    KV_TR_NOOP("Web", "Link"),
    KV_TR_NOOP("Web", "Copy this link."),
    KV_TR_NOOP("Web", "The link is copied."),
    KV_TR_NOOP("Web", "The link's view cannot be shown: %1"),
    // Project files, Options, the other picture formats and Copy.
    KV_TR_NOOP("Web", "Open project"),
    KV_TR_NOOP("Web", "Save project..."),
    KV_TR_NOOP("Web", "Save image (BMP)"),
    KV_TR_NOOP("Web", "Save image (TikZ)"),
    KV_TR_NOOP("Web", "Copy report"),
    KV_TR_NOOP("Web", "Copy picture"),
    KV_TR_NOOP("Web", "The report is copied."),
    KV_TR_NOOP("Web", "The picture is copied."),
    KV_TR_NOOP("Web", "Copy this report."),
    KV_TR_NOOP("Web", "Copy this picture."),
    KV_TR_NOOP("Web", "Picture"),
    KV_TR_NOOP("Web", "Size"),
    KV_TR_NOOP("Web", "Bold"),
    KV_TR_NOOP("Web", "Italic"),
    KV_TR_NOOP("Web", "Defaults"),
    // The names screen readers give the view tabs and the answer box.
    KV_TR_NOOP("Web", "Views"),
    KV_TR_NOOP("Web", "Answer"),
    // The pictures by keyboard.
    KV_TR_NOOP("Web",
        "Arrow keys move from a vertex to its neighbours, Shift with an arrow chooses one of its edges, Enter picks."),
    KV_TR_NOOP("Web", "Edge %1"),
    KV_TR_NOOP("Web", "Vertex %1, neighbours %2"),
    KV_TR_NOOP("Web", "Vertex %1, no neighbours"),
};

// The graph editor's tab and its own texts (its other captions are the window editor's), and the
// New exercise's line of what its graph exercised.
inline constexpr const char* kWebEditorTexts[] = {
    KV_TR_NOOP("Web", "Graph editor"),
    KV_TR_NOOP("Web", "Paste"),
    KV_TR_NOOP("Web", "A graph file's numbers, or an edge list: the vertex count, then one edge a line (1-2 5)"),
    KV_TR_NOOP("Web", "Seed: %1; it exercises: %2"),
};

inline constexpr const char* kWebPracticeTexts[] = {
    KV_TR_NOOP("WebPractice", "Start practice"),
    KV_TR_NOOP("WebPractice", "whole supports"),
    KV_TR_NOOP("WebPractice", "Undo"),
    KV_TR_NOOP("WebPractice", "Show"),
    KV_TR_NOOP("WebPractice", "Restart"),
    KV_TR_NOOP("WebPractice", "The moves played, as a move file for korvane-cli --practice"),
    KV_TR_NOOP("WebPractice", "Save moves..."),
    KV_TR_NOOP("WebPractice", "a move, such as 2-5, 4 take, 3 not, none"),
    KV_TR_NOOP("WebPractice", "Play"),
    KV_TR_NOOP("WebPractice", "Legend"),
    KV_TR_NOOP("WebPractice", "The project has not been loaded yet!"),
};

// The Steps window's and the Exercise window's own words, which the page's Ask me first, worked
// example and Why? say as the windows do: each in its window's context, as context and text.
inline constexpr const char* kWindowTeachingTexts[][2] = {
    { "StepsForm", KV_TR_NOOP("StepsForm", "Ask me first") },
    { "StepsForm",
        KV_TR_NOOP("StepsForm",
            "Say what each step will be before it is shown; the score counts the "
            "predictions") },
    { "StepsForm", KV_TR_NOOP("StepsForm", "Why?") },
    { "ExerciseForm", KV_TR_NOOP("ExerciseForm", "Worked example") },
    // The Learn window's question before a progress file replaces the progress kept.
    { "LearnForm", KV_TR_NOOP("LearnForm", "The progress kept here will be replaced by the file's.\nReplace it?") },
    { "ExerciseForm",
        KV_TR_NOOP("ExerciseForm",
            "Practice with the first steps worked for you: all of them for the first "
            "exercise, then half, then none") },
};

// The Options panel in the words of the window's Options dialog.
inline constexpr const char* kWebOptionsTexts[] = {
    KV_TR_NOOP("OptionsForm", "Options..."),
    KV_TR_NOOP("OptionsForm", "Image"),
    KV_TR_NOOP("OptionsForm", "Editor"),
    KV_TR_NOOP("OptionsForm", "Status"),
    KV_TR_NOOP("OptionsForm", "Vertexes"),
    KV_TR_NOOP("OptionsForm", "Radius:"),
    KV_TR_NOOP("OptionsForm", "Color..."),
    KV_TR_NOOP("OptionsForm", "Edges"),
    KV_TR_NOOP("OptionsForm", "Width:"),
    KV_TR_NOOP("OptionsForm", "Numbers"),
    KV_TR_NOOP("OptionsForm", "Font..."),
    KV_TR_NOOP("OptionsForm", "Background"),
    KV_TR_NOOP("OptionsForm", "Background..."),
    KV_TR_NOOP("OptionsForm", "Name"),
    KV_TR_NOOP("OptionsForm", "Number"),
    KV_TR_NOOP("OptionsForm", "Definition"),
    KV_TR_NOOP("OptionsForm", "Input"),
    KV_TR_NOOP("OptionsForm", "Result"),
    KV_TR_NOOP("OptionsForm", "Weight"),
};

} // namespace kv
