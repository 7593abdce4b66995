/*
 * Ties a combo box's rows to the tasks that TasksReading gives for a kind of graph: row i stands
 * for element i of that list, so the three functions must be called with the same kind.
 */
#include "ui/graph_editor_tasks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

namespace kv {

void ListTasks(QComboBox& box, bool bipartite)
{
    QStringList tasks;
    for (const std::uint8_t task : TasksReading(bipartite))
        tasks << QCoreApplication::translate("GraphEditorForm", "Task %1").arg(task);
    // A box already listing these tasks is left alone, which keeps the user's choice.
    if (box.count() != tasks.size() || box.itemText(0) != tasks.front()) {
        box.clear();
        box.addItems(tasks);
        box.setCurrentIndex(0);
    }
}

std::uint8_t ListedTask(const QComboBox& box, bool bipartite)
{
    const std::vector<std::uint8_t> tasks = TasksReading(bipartite);
    const int index = box.currentIndex();
    // With no row chosen the index is -1, so its sign is tested before the cast.
    return index >= 0 && std::size_t(index) < tasks.size() ? tasks[std::size_t(index)] : tasks.front();
}

void ChooseListedTask(QComboBox& box, bool bipartite, int task)
{
    const std::vector<std::uint8_t> tasks = TasksReading(bipartite);
    for (std::size_t index = 0; index < tasks.size(); ++index)
        if (tasks[index] == task)
            box.setCurrentIndex(int(index));
}

} // namespace kv
