#pragma once

#include "tutor/practice_input.h"
#include "tutor/practice_session.h"
#include "tutor/task_tutor.h"

namespace kv {

struct Exposure;

// Task 2: every minimal support (inclusion-minimal vertex cover) of a graph.
const TaskTutor& SupportsTutor();

// The practice rules of the task in `mode`, nullptr for a mode it is not practised in.
const SessionRules* SupportsPractice(PracticeMode mode);

// What the buttons and clicks of the task mean in `mode`, nullptr for a mode it is not practised in.
const PracticeRules* SupportsInputRules(PracticeMode mode);

// What the task's exercises can be asked to have.
const TaskExercises& SupportsExercises();

// What each kind of mark means in the task's step pictures.
std::span<const LegendMeaning> SupportsLegend();

// The Why? reasons for step `s` of `session`, `prompt` set to its question.
std::vector<WhyReason> SupportsWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt);

// The misconception whose own method gives exactly the wrong `answer` on `graph`.
std::optional<Misconception> SupportsAnswerMisconception(const CBaseGraph& graph, std::string_view answer);

// What a question bank asks about `graph` in the exercise named `exercise`.
std::vector<BankQuestion> SupportsBankQuestions(
    const CBaseGraph& graph, const SolutionSteps& steps, const std::string& exercise, std::string& notices);

// The properties that expose each of the task's misconceptions, in the order they are offered.
std::span<const Exposure> SupportsExposures();

} // namespace kv
