#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

// Task 2: every minimal support (inclusion-minimal vertex cover) of a graph.
const TaskTutor& SupportsTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* SupportsPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* SupportsInputRules(PracticeMode mode);

} // namespace kv
