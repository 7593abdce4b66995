#pragma once

#include "model/CFirstTask.h"
#include "model/CFourthTask.h"
#include "model/CSecondTask.h"
#include "model/CThirdTask.h"
#include "platform/catalogue.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {

class TaskDescriptor;

// What a project is apart from its views: the name, the task, its input and result, and the rules
// about them, which the task descriptors hold. It draws nothing, so whatever shows a project (the
// window, the command line, the browser edition) shares these rules; CProject adds the settings,
// the views and the listeners.
class ProjectTasks {
public:
    std::string Name;
    std::uint8_t TaskNumber = 0;
    CFirstTask FirstTask;
    CSecondTask SecondTask;
    CThirdTask ThirdTask;
    CFourthTask FourthTask;

    // What TaskNumber's task is; nullptr for 0 and any other number.
    const TaskDescriptor* Descriptor() const;
    // Whether a task is loaded: what every command that needs one asks first.
    bool Loaded() const;

    // The input graph of the task TaskNumber selects (ThirdTask's bipartite graph for task 3), or
    // nullptr for any other number.
    const CBaseGraph* InputGraph() const;

    // The task TaskNumber selects, or nullptr.
    CBaseTask* ActiveTask();
    const CBaseTask* ActiveTask() const;

    // Whether the last run listed only the first supports, as CSecondTask::CappedNotice says.
    bool Capped() const;
    // Whether the active task has a result to show: a spanning tree over every vertex, at least
    // one support, a matching or the joints over every vertex.
    bool Solved() const;

    // Starts task `taskNumber` under `name` from an input graph file, or from `graph` (of the kind
    // the task reads; std::invalid_argument otherwise) as from the file it writes, drawing
    // nothing. The name is checked and the graph read first, so a failure leaves all as it was.
    void StartFromFile(const std::string& name, std::uint8_t taskNumber, const std::string& inputFileName);
    void StartFromGraph(const std::string& name, std::uint8_t taskNumber, const CBaseGraph& graph);

    // Resets the task `taskNumber` selects and gives it its input: `graph` for tasks 1, 2 and 4,
    // `shared` for task 3; false, touching no task, for any other number.
    bool StartInput(std::uint8_t taskNumber, const CStandartGraph& graph, const CSharedGraph& shared);

    // The view switches without the redraw: the input view; the result view (task 2: support
    // number `support`, counted from 1); the result after the one shown (task 2: the next
    // support, after the last the first). Each is false, changing nothing, where CProject's
    // ShowInput, ShowResult and ShowNextResult are.
    bool SelectInput();
    bool SelectResult(std::uint32_t support = 1);
    bool SelectNextResult();
};

// What a command that needs a task says when none is loaded, in the window and the CLI alike: the
// English, and the message in the user's language.
inline constexpr const char* kNotLoadedMessage = KV_TR_NOOP("Project", "The project has not been loaded yet!");
std::string_view NotLoadedMessage();

// CSecondTask::CappedNotice in the user's language: what a run that listed only the first
// supports tells the user.
std::string_view CappedNotice();

// A project name is one line of the project file: a line break in it would save a file that no
// longer opens, so a project refuses such a name.
bool IsOneLineName(const std::string& name);

} // namespace kv
