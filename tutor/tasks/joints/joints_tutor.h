#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

// Task 4: every articulation point (joint) of a graph.
const TaskTutor& JointsTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* JointsPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* JointsInputRules(PracticeMode mode);

} // namespace kv
