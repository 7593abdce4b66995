#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

// Task 1: a minimum spanning tree grown by Prim's method.
const TaskTutor& PrimTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* PrimPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* PrimInputRules(PracticeMode mode);

} // namespace kv
