/*
 * Answers the TaskTutor interface for the matching task by passing each request on to free
 * functions that record steps, check answers and supply practice rules, exercises and
 * why-questions. Requests arrive with a plain CBaseGraph: recording and answer checking turn it
 * into the bipartite type through BipartiteGraph first, while the misconception and question-bank
 * calls hand it on as it is. The adapter class has no fields, so a single instance serves every
 * caller of MatchingTutor.
 */
#include "tutor/tasks/matching/matching_tutor.h"

#include "model/CSharedGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_shape.h"
#include "tutor/answer_text.h"
#include "tutor/exposure.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/tasks/matching/matching_check.h"
#include "tutor/tasks/matching/matching_steps.h"
#include "tutor/why_question.h"

#include <array>

namespace kv {

namespace {

// In the order of the task's step kinds.
constexpr std::array<std::string_view, 5> kStepCodes { "greedy", "augment", "maximal", "label-free", "label-level" };

// The hints are English, looked up in the user's language when asked for.
constexpr const char* kAnswerHint = KV_TR_NOOP("TaskTutor",
    "The matched pairs as i-j, a first-part vertex and a second-part vertex numbered on from the first "
    "part, as in the report; # starts a comment.");
constexpr const char* kMoveHint
    = KV_TR_NOOP("TaskTutor", "a move names the vertices of a path, such as 2 5 1 6, or none");

// Besides "none": the button's words, in English and in Russian.
constexpr std::string_view kNoneLeft[] { "no path left", "цепей больше нет", "цепей нет" };
// A move is read as a vertex path, so the settings between the number form and the closing words
// stay empty. The words for "none" are plain literals in both languages, not catalogue lookups,
// which lets the whole grammar be a compile-time constant.
constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Path, {}, {}, {}, {}, {}, "", "", kNoneLeft };

class Tutor final : public TaskTutor {
public:
    int Number() const override { return 3; }
    bool Bipartite() const override { return true; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override
    {
        return RecordThirdTaskSteps(BipartiteGraph(graph));
    }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        return CheckMatchingAnswer(BipartiteGraph(graph), answer);
    }
    std::string_view AnswerHint() const override { return Tr("TaskTutor", kAnswerHint); }
    std::string_view MoveHint() const override { return Tr("TaskTutor", kMoveHint); }
    bool HasSupports() const override { return false; }
    bool Weighted() const override { return false; }
    std::span<const std::string_view> StepKindCodes() const override { return kStepCodes; }
    const MoveGrammar& Moves() const override { return kMoves; }
    const SessionRules* Practice(PracticeMode mode) const override { return MatchingPractice(mode); }
    const PracticeRules* InputRules(PracticeMode mode) const override { return MatchingInputRules(mode); }
    const TaskExercises* Exercises() const override { return &MatchingExercises(); }
    std::span<const LegendMeaning> Legend() const override { return MatchingLegend(); }
    std::vector<WhyReason> WhyReasons(
        const PracticeSession& session, std::size_t step, std::string& prompt) const override
    {
        return MatchingWhyReasons(session, step, prompt);
    }
    // The pairs are read against the graph's vertex count alone. The last parameter is ignored,
    // and the second member of the shape is left empty.
    AnswerShape ReadShape(const CBaseGraph& graph, std::string_view answer, int) const override
    {
        return AnswerShape { ReadAnswerPairs(SplitAnswer(answer), graph.VertexCount()), {} };
    }
    std::optional<Misconception> AnswerMisconception(const CBaseGraph& graph, std::string_view answer) const override
    {
        return MatchingAnswerMisconception(graph, answer);
    }
    std::span<const Exposure> Exposures() const override { return MatchingExposures(); }
    std::vector<BankQuestion> BankQuestions(const CBaseGraph& graph, const SolutionSteps& steps,
        const std::string& exercise, std::string& notices) const override
    {
        return MatchingBankQuestions(graph, steps, exercise, notices);
    }
};

} // namespace

// The instance is built on the first call and lives until the program ends, so callers may keep
// the reference. C++ makes that first construction happen once even when threads race for it.
const TaskTutor& MatchingTutor()
{
    static const Tutor tutor;
    return tutor;
}

} // namespace kv
