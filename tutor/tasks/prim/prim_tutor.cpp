/*
 * Presents the task to the rest of the tutor through the TaskTutor interface. The methods hold no
 * logic of their own: they return constants or pass the call to the task's own functions, turning
 * the base graph into the general type where a callee needs it. One shared object without state is
 * handed out by PrimTutor.
 */
#include "tutor/tasks/prim/prim_tutor.h"

#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_shape.h"
#include "tutor/answer_text.h"
#include "tutor/exposure.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/tasks/prim/prim_check.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/why_question.h"

#include <array>

namespace kv {

namespace {

// In the order of the task's step kinds.
constexpr std::array<std::string_view, 4> kStepCodes { "start", "add", "stuck", "done" };

// The hints are English, looked up in the user's language when asked for.
constexpr const char* kAnswerHint = KV_TR_NOOP("TaskTutor",
    "The tree's edges as i-j (several to a line, or i j one to a line), or its weight matrix of n rows; "
    "# starts a comment.");
constexpr const char* kMoveHint = KV_TR_NOOP("TaskTutor", "a move names an edge, such as 2-5, or none");

// Besides "none": the button's words, in English and in Russian.
constexpr std::string_view kNoneLeft[] { "no edge leaves", "ребер из остова нет", "ребер нет" };
// A move is an edge given by its two numbers; the phrases in kNoneLeft stand for the move that no
// edge leaves.
constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Edge, {}, {}, {}, {}, {}, "", "", kNoneLeft };

class Tutor final : public TaskTutor {
public:
    // The recorder writes the same number into its steps, and the misconception check reads it
    // from here, so the two must agree.
    int Number() const override { return 1; }
    bool Bipartite() const override { return false; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override
    {
        return RecordFirstTaskSteps(GeneralGraph(graph));
    }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        return CheckTreeAnswer(GeneralGraph(graph), answer);
    }
    // Looked up on every call and not stored, so the text is not tied to the language of an
    // earlier call.
    std::string_view AnswerHint() const override { return Tr("TaskTutor", kAnswerHint); }
    std::string_view MoveHint() const override { return Tr("TaskTutor", kMoveHint); }
    bool HasSupports() const override { return false; }
    bool Weighted() const override { return true; }
    std::span<const std::string_view> StepKindCodes() const override { return kStepCodes; }
    const MoveGrammar& Moves() const override { return kMoves; }
    // Yields nullptr for any mode but Steps, as InputRules does, so the two agree on where the
    // task can be practised.
    const SessionRules* Practice(PracticeMode mode) const override { return PrimPractice(mode); }
    const PracticeRules* InputRules(PracticeMode mode) const override { return PrimInputRules(mode); }
    const TaskExercises* Exercises() const override { return &PrimExercises(); }
    bool ConnectedExercises() const override { return true; }
    std::span<const LegendMeaning> Legend() const override { return PrimLegend(); }
    // The prompt comes back through the reference; the reasons are the return value.
    std::vector<WhyReason> WhyReasons(
        const PracticeSession& session, std::size_t step, std::string& prompt) const override
    {
        return PrimWhyReasons(session, step, prompt);
    }
    AnswerShape ReadShape(const CBaseGraph& graph, std::string_view answer, int) const override
    {
        // Uses the same reader as the misconception check, so both see the same edges in an
        // answer. The second part stays empty for this task.
        return AnswerShape { ReadTreeAnswer(GeneralGraph(graph), answer), {} };
    }
    std::optional<Misconception> AnswerMisconception(const CBaseGraph& graph, std::string_view answer) const override
    {
        return PrimAnswerMisconception(graph, answer);
    }
    std::span<const Exposure> Exposures() const override { return PrimExposures(); }
    std::vector<BankQuestion> BankQuestions(const CBaseGraph& graph, const SolutionSteps& steps,
        const std::string& exercise, std::string& notices) const override
    {
        return PrimBankQuestions(graph, steps, exercise, notices);
    }
};

} // namespace

const TaskTutor& PrimTutor()
{
    // Built on the first call and kept until the program ends, so references to it stay valid.
    // Since C++11 this first construction is also thread-safe.
    static const Tutor tutor;
    return tutor;
}

} // namespace kv
