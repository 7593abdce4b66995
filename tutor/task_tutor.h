#pragma once

#include "model/CBaseGraph.h"
#include "tutor/answer_verdict.h"
#include "tutor/bank_question.h"
#include "tutor/solution_steps.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class CSharedGraph;
class CStandartGraph;
class PracticeSession;
class TaskExercises;
enum class PracticeMode;
enum class Misconception;
struct AnswerShape;
struct Exposure;
struct LegendMeaning;
struct MoveGrammar;
struct WhyReason;
class PracticeRules;
struct SessionRules;

// What teaches one task: the kind of graph it reads, how its steps are recorded, how an answer
// is checked, what its answers and moves look like and how it is practised. One per task, each in
// a folder of its own under tutor/tasks/, found through TutorOf.
class TaskTutor {
public:
    virtual ~TaskTutor() = default;

    // The task's number, as the project, the files and the command line name it.
    virtual int Number() const = 0;
    // The input is a bipartite graph (a CSharedGraph), not a general one (a CStandartGraph).
    virtual bool Bipartite() const = 0;
    // Whether `graph` is of the kind the task reads.
    bool Reads(const CBaseGraph& graph) const;

    // The steps of the method on `graph`, a graph of the task's kind (std::invalid_argument otherwise).
    virtual SolutionSteps RecordSteps(const CBaseGraph& graph) const = 0;
    // The check of an answer on `graph`, a graph of the task's kind (std::invalid_argument otherwise).
    virtual AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const = 0;
    // One line that tells how to write an answer.
    virtual std::string_view AnswerHint() const = 0;
    // One line that tells how to write a practice move.
    virtual std::string_view MoveHint() const = 0;
    // The result is a list of supports: views of each, practice a support at a time, the check of
    // one support alone.
    virtual bool HasSupports() const = 0;
    // The method reads the weights, so its pictures can write them.
    virtual bool Weighted() const = 0;

    // The text codes of the task's step kinds, in the order of its kind enum: what a step's kind
    // is called in the JSON documents and on the command line.
    virtual std::span<const std::string_view> StepKindCodes() const = 0;
    // How a practice move of the task is read and written.
    virtual const MoveGrammar& Moves() const = 0;
    // What practising the task in `mode` means; nullptr for a mode the task is not practised in.
    virtual const SessionRules* Practice(PracticeMode mode) const = 0;
    // What the buttons and clicks of practice mean in `mode`; nullptr for a task practised only
    // by typed moves, or a mode it is not practised in.
    virtual const PracticeRules* InputRules(PracticeMode mode) const = 0;

    // What the rest teaches is optional: a task without it answers "nothing".

    // Exercises are drawn connected (a spanning tree must reach every vertex).
    virtual bool ConnectedExercises() const { return false; }
    // What the exercises can be asked to have; nullptr for a task whose exercises have no properties.
    virtual const TaskExercises* Exercises() const { return nullptr; }
    // What each kind of mark means in the task's step pictures, one row per MarkRole in its order;
    // empty for a task whose pictures need no legend.
    virtual std::span<const LegendMeaning> Legend() const { return {}; }
    // The reasons offered for step `step` of `session` (the method's own first, then the
    // misconceptions' in the order to offer them), `prompt` set to the question; empty where the
    // task asks no Why? about the step.
    virtual std::vector<WhyReason> WhyReasons(
        const PracticeSession& session, std::size_t step, std::string& prompt) const;
    // What an answer on `graph` (of the task's kind) names, to be drawn over it: `line` picks one of
    // several supports. Throws AnswerSyntaxError for an answer that cannot be read.
    virtual AnswerShape ReadShape(const CBaseGraph& graph, std::string_view answer, int line) const;
    // The misconceptions modelled for the task, in the order they are offered.
    virtual std::span<const Misconception> Misconceptions() const { return {}; }
    // The one misconception whose own method gives exactly the wrong `answer` on `graph`; none when
    // none or several do. May throw AnswerSyntaxError.
    virtual std::optional<Misconception> AnswerMisconception(const CBaseGraph& graph, std::string_view answer) const;
    // The properties of the task's exercises that expose each of its misconceptions, and why such
    // an exercise comes next (tutor/exposure.h).
    virtual std::span<const Exposure> Exposures() const;
    // What a question bank asks about `graph` (of the task's kind) in the exercise named `exercise`,
    // `steps` being the method's steps on it; each question left out is told in `notices`, a line
    // each.
    virtual std::vector<BankQuestion> BankQuestions(
        const CBaseGraph& graph, const SolutionSteps& steps, const std::string& exercise, std::string& notices) const;

protected:
    // `graph` as the graph type the task reads; std::invalid_argument for the other type.
    const CStandartGraph& GeneralGraph(const CBaseGraph& graph) const;
    const CSharedGraph& BipartiteGraph(const CBaseGraph& graph) const;
};

// The tutor of a task; nullptr for a number no task has.
const TaskTutor* TutorOf(int task);

// Adds `tutor` under its Number(), which no task may have yet, for a task the product does not
// carry (the tests add one this way); false, and nothing added, when the number is taken. The
// tutor must outlive every use.
bool RegisterTutor(const TaskTutor& tutor);

// What TutorOf(task) says; false for a number without a task.
bool HasSupports(int task);
bool Weighted(int task);

} // namespace kv
