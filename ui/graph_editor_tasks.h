#pragma once

#include "tutor/graph_editing.h"

#include <cstdint>
#include <vector>

class QComboBox;

namespace kv {

// Lists the tasks of the kind of graph in `box`, the first chosen, unless they are listed already.
void ListTasks(QComboBox& box, bool bipartite);
// The task chosen in `box`, which lists those of the kind; the first when none is.
std::uint8_t ListedTask(const QComboBox& box, bool bipartite);
// Chooses `task` in `box`, when it lists it.
void ChooseListedTask(QComboBox& box, bool bipartite, int task);

} // namespace kv
