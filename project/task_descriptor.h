#pragma once

#include "model/CBaseGraph.h"
#include "model/CBaseTask.h"
#include "presentation/report_text.h"
#include "presentation/shown_view.h"
#include "tutor/task_tutor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

class ProjectTasks;

// What one task is to the project: which of its task objects it is, which graph it reads, when it
// counts as solved, its views and its report's result, and its tutor. One per task, found through
// DescriptorOf; the project and the views ask it instead of testing the task number.
class TaskDescriptor {
public:
    virtual ~TaskDescriptor() = default;

    const TaskTutor& Tutor() const { return *TutorOf(Number()); }
    virtual std::uint8_t Number() const = 0;
    bool Bipartite() const { return Tutor().Bipartite(); }

    virtual CBaseTask& Task(ProjectTasks& project) const = 0;
    virtual const CBaseTask& Task(const ProjectTasks& project) const = 0;
    virtual const CBaseGraph& Input(const ProjectTasks& project) const = 0;
    // A fresh, cleared graph of the kind the task reads.
    virtual std::unique_ptr<CBaseGraph> NewGraph() const = 0;
    // Reads an input graph file as the task reads it: made symmetric, its totals counted.
    std::unique_ptr<CBaseGraph> ReadInput(const std::string& fileName) const;
    // `graph` as the task would read it from the file it writes: a fresh graph of the task's kind
    // with `graph`'s vertices and edges, made symmetric, its totals counted. `graph` must be of the
    // task's kind (std::invalid_argument otherwise).
    virtual std::unique_ptr<CBaseGraph> InputFrom(const CBaseGraph& graph) const = 0;
    // Resets the task (which shows its input) and gives it `graph`, a graph of the task's kind.
    virtual void Start(ProjectTasks& project, const CBaseGraph& graph) const = 0;

    virtual bool Solved(const ProjectTasks& project) const = 0;
    // Whether the last run listed only the first results (Task 2's cap on supports).
    virtual bool Capped(const ProjectTasks&) const { return false; }

    virtual void ShowInput(ProjectTasks& project) const = 0;
    // Shows result view `result` (from 1: the k-th support of Task 2; 1 for the others); false,
    // changing nothing, when there is no such view.
    virtual bool ShowResult(ProjectTasks& project, std::uint32_t result) const = 0;
    // The result view after the one shown, after the last the first.
    virtual std::uint32_t NextResult(const ProjectTasks&) const { return 1; }
    // What the picture and the status line show for the view the task is switched to.
    virtual ShownView View(const ProjectTasks& project) const = 0;
    // The input view: the graph the steps walk over.
    ShownView InputView(const ProjectTasks& project) const;
    virtual TaskResult Result(const ProjectTasks& project) const = 0;
};

// The descriptor of task 1..4; nullptr for any other number (0 is the empty project).
const TaskDescriptor* DescriptorOf(int taskNumber);

} // namespace kv
