#pragma once

// The project file (.kvp): the name, the task number, every display setting and the input graph
// of the active task, one value a line, every line ended with CR LF. Written and read here without
// Qt, so the window, the command line and the page write the same bytes and read them alike.

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/colour.h"
#include "platform/font_record.h"
#include "platform/text_file.h"
#include "presentation/settings_table.h"
#include "project/project_tasks.h"
#include "project/task_descriptor.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kv {

// One setting's lines: a flag or number as its decimal value, a colour by name or number, a font
// as three lines (only the face name, the size in points and the colour of a font are stored).
void WriteProjectSetting(CrLfWriter& out, std::uint8_t value);
void WriteProjectSetting(CrLfWriter& out, TColor colour);
void WriteProjectSetting(CrLfWriter& out, const FontRecord& font);
// Reading a font leaves its other attributes as they are.
void ReadProjectSetting(TextReader& reader, std::uint8_t& value);
void ReadProjectSetting(TextReader& reader, TColor& colour);
void ReadProjectSetting(TextReader& reader, FontRecord& font);

// The first two lines: the name and the task number.
std::string ProjectFileHead(const std::string& name, std::uint8_t taskNumber);
// The input graph of the active task as its own text file holds it, then its totals; nothing
// without an active task.
std::string ProjectFileGraph(const ProjectTasks& tasks);

// Why a project file with stored task number `taskNumber` (5..255) does not open.
std::string UnknownTaskMessage(int taskNumber);

// Everything a project file holds, read in full before any of it reaches a project, so that a
// file refused half-way leaves the open project as it was.
template <typename Options> struct ProjectFileContents {
    std::string Name;
    std::uint8_t TaskNumber = 0;
    Options Settings;
    const TaskDescriptor* Task = nullptr;
    CStandartGraph Graph;
    CSharedGraph SharedGraph;
};

// Reads the name and the task number; then, once the settings are read, the graph of `task`
// (refusing a task number that names none with UnknownTaskMessage).
void ReadProjectFileHead(TextReader& reader, std::string& name, std::uint8_t& taskNumber);
const TaskDescriptor* ReadProjectFileGraph(
    TextReader& reader, std::uint8_t taskNumber, CStandartGraph& graph, CSharedGraph& shared);

// The bytes of the project file of `tasks` shown with `settings` (COptions, or another holder of
// the settings' three parts).
template <typename Options> std::string ProjectFileBytes(const ProjectTasks& tasks, const Options& settings)
{
    CrLfWriter out;
    ForEachSetting<Options>([&](const auto& s) { WriteProjectSetting(out, ValueIn(s, settings)); });
    return ProjectFileHead(tasks.Name, tasks.TaskNumber) + out.Bytes() + ProjectFileGraph(tasks);
}

// Reads the project file `fileName` (within the input files' bound, only as far as the project
// goes); the settings the file does not store are those of `current`.
template <typename Options>
ProjectFileContents<Options> ReadProjectFile(const std::string& fileName, const Options& current)
{
    InputFile input(fileName);
    TextReader reader(input);
    ProjectFileContents<Options> file;
    ReadProjectFileHead(reader, file.Name, file.TaskNumber);
    file.Settings = current;
    ForEachSetting<Options>([&](const auto& s) { ReadProjectSetting(reader, ValueIn(s, file.Settings)); });
    file.Task = ReadProjectFileGraph(reader, file.TaskNumber, file.Graph, file.SharedGraph);
    return file;
}

// Gives `tasks` and `settings` what `file` holds: the name, the task and its input, the settings.
template <typename Options>
void TakeProjectFile(ProjectFileContents<Options>&& file, ProjectTasks& tasks, Options& settings)
{
    tasks.Name = std::move(file.Name);
    tasks.TaskNumber = file.TaskNumber;
    settings = std::move(file.Settings);
    if (file.Task)
        file.Task->Start(tasks, file.Task->Bipartite() ? static_cast<const CBaseGraph&>(file.SharedGraph) : file.Graph);
}

} // namespace kv
