#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

struct Exposure;

// Task 4: every articulation point (joint) of a graph.
const TaskTutor& JointsTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* JointsPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* JointsInputRules(PracticeMode mode);

// What the task's exercises can be asked to have.
const TaskExercises& JointsExercises();

// What each kind of mark means in the task's step pictures.
std::span<const LegendMeaning> JointsLegend();

// The Why? reasons for step `s` of `session`, `prompt` set to its question.
std::vector<WhyReason> JointsWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt);

// The misconception whose own method gives exactly the wrong `answer` on `graph`.
std::optional<Misconception> JointsAnswerMisconception(const CBaseGraph& graph, std::string_view answer);

// What a question bank asks about `graph` in the exercise named `exercise`.
std::vector<BankQuestion> JointsBankQuestions(
    const CBaseGraph& graph, const SolutionSteps& steps, const std::string& exercise, std::string& notices);

// The properties that expose each of the task's misconceptions, in the order they are offered.
std::span<const Exposure> JointsExposures();

} // namespace kv
