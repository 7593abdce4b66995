#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

// Task 3: a largest matching of a bipartite graph by Ford-Fulkerson labelling.
const TaskTutor& MatchingTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* MatchingPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* MatchingInputRules(PracticeMode mode);

} // namespace kv
