#pragma once

#include "tutor/misconceptions.h"
#include "tutor/practice_session.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// A reason offered for a step, and the misconception it stands for; none for the method's own.
struct WhyReason {
    std::string Text;
    std::optional<Misconception> Behind;
};

// The weight of the edge a-b in the session's graph, 0 for none, and a vertex's degree.
int EdgeWeight(const PracticeSession& session, int a, int b);
int Degree(const PracticeSession& session, int v);

// "Why?" after a right move: the reason chosen from three, the method's own and two that the
// task's misconceptions would give for a move at that step.
struct WhyQuestion {
    // "Why is 1-2 the edge added next?"
    std::string Prompt;
    std::vector<std::string> Options;
    // The method's reason among Options.
    std::size_t Right = 0;
    // The misconception behind each option; none for the right one.
    std::vector<std::optional<Misconception>> Behind;
};

// The question about step `step` of the session (an index into its steps, a step that asks a
// move), or none where the task's misconceptions say nothing about it (Task 2's decisions other
// than a forced take, a list of supports cut short). A forced take's reason names the vertex that
// leaving it out would leave with no chosen neighbour. The right option's place turns with the step, so it is not
// always first.
std::optional<WhyQuestion> WhyAsked(const PracticeSession& session, std::size_t step);

// What choosing option `chosen` gets: "Right: ..." or "Not quite: that is <the misconception's
// meaning>. The reason is: ...".
std::string WhyVerdict(const WhyQuestion& question, std::size_t chosen);

} // namespace kv
