#pragma once

#include "project/saved_session.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::test {

// Every property code of the task, in its order.
std::vector<std::string> AllProperties(int task);

// Anna's walk of an exercise of `task` drawn from `seed` with every property of the task: right at
// every step, or with a wrong move that followed `pattern` (a misconception's code).
SavedSession Walked(int task, std::uint64_t seed, bool flawless, const std::string& pattern, const std::string& date);

} // namespace kv::test
