#include "project/project_tasks.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "project/task_descriptor.h"

namespace kv {

std::string_view NotLoadedMessage()
{
    return Tr("Project", kNotLoadedMessage);
}

std::string_view CappedNotice()
{
    // The model's own text, which its tests hold; the same English here, where lupdate reads it.
    return Tr("Project", "Only the first 65535 minimal supports are listed.");
}

bool IsOneLineName(const std::string& name)
{
    return name.find_first_of("\r\n") == std::string::npos;
}

void ProjectTasks::StartFromFile(const std::string& name, std::uint8_t taskNumber, const std::string& inputFileName)
{
    if (!IsOneLineName(name))
        throw RuntimeError(std::string(Tr("Project", "The project name must be on one line")));
    // Read before touching anything: a bad file leaves the old project whole.
    const TaskDescriptor* task = DescriptorOf(taskNumber);
    if (task)
        StartFromGraph(name, taskNumber, *task->ReadInput(inputFileName));
    else
        StartFromGraph(name, taskNumber, CStandartGraph {});
}

void ProjectTasks::StartFromGraph(const std::string& name, std::uint8_t taskNumber, const CBaseGraph& graph)
{
    if (!IsOneLineName(name))
        throw RuntimeError(std::string(Tr("Project", "The project name must be on one line")));
    if (const TaskDescriptor* task = DescriptorOf(taskNumber))
        task->Start(*this, *task->InputFrom(graph));
    Name = name;
    TaskNumber = taskNumber;
}

bool ProjectTasks::StartInput(std::uint8_t taskNumber, const CStandartGraph& graph, const CSharedGraph& shared)
{
    const TaskDescriptor* task = DescriptorOf(taskNumber);
    if (!task)
        return false;
    task->Start(*this, task->Bipartite() ? static_cast<const CBaseGraph&>(shared) : graph);
    return true;
}

const TaskDescriptor* ProjectTasks::Descriptor() const
{
    return DescriptorOf(TaskNumber);
}

bool ProjectTasks::Loaded() const
{
    return Descriptor() != nullptr;
}

CBaseTask* ProjectTasks::ActiveTask()
{
    const TaskDescriptor* task = Descriptor();
    return task ? &task->Task(*this) : nullptr;
}

const CBaseTask* ProjectTasks::ActiveTask() const
{
    const TaskDescriptor* task = Descriptor();
    return task ? &task->Task(*this) : nullptr;
}

const CBaseGraph* ProjectTasks::InputGraph() const
{
    const TaskDescriptor* task = Descriptor();
    return task ? &task->Input(*this) : nullptr;
}

bool ProjectTasks::Capped() const
{
    const TaskDescriptor* task = Descriptor();
    return task && task->Capped(*this);
}

bool ProjectTasks::Solved() const
{
    const TaskDescriptor* task = Descriptor();
    return task && task->Solved(*this);
}

bool ProjectTasks::SelectInput()
{
    const TaskDescriptor* task = Descriptor();
    // Any other task number shows nothing of a task.
    if (!task)
        return false;
    task->ShowInput(*this);
    return true;
}

bool ProjectTasks::SelectResult(std::uint32_t support)
{
    return Solved() && Descriptor()->ShowResult(*this, support);
}

bool ProjectTasks::SelectNextResult()
{
    const TaskDescriptor* task = Descriptor();
    return SelectResult(task ? task->NextResult(*this) : 1u);
}

} // namespace kv
