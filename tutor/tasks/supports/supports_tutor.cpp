#include "tutor/tasks/supports/supports_tutor.h"

#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_shape.h"
#include "tutor/answer_text.h"
#include "tutor/exposure.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/tasks/supports/supports_check.h"
#include "tutor/tasks/supports/supports_steps.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// In the order of the task's step kinds.
constexpr std::array<std::string_view, 6> kStepCodes { "start", "leave", "take", "back", "found", "done" };
// In English and as the Russian buttons say them.
constexpr std::string_view kYes[] { "take", "yes", "взять", "да" };
constexpr std::string_view kNo[] { "leave", "leave out", "no", "не брать", "нет" };
constexpr std::string_view kNoneLeft[] { "no support left", "опор больше нет", "опор нет" };

// The hints are English, looked up in the user's language when asked for.
constexpr const char* kAnswerHint = KV_TR_NOOP("TaskTutor",
    "Every minimal support, one per line, e.g. 1 3 4 ({} is the empty one): the answer is the whole list. "
    "Check one support checks a single one.");
constexpr const char* kMoveHint = KV_TR_NOOP(
    "TaskTutor", "a move names a vertex and leave or take, such as 4 take, or a support, such as {1, 3}, or none");

constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Support, kYes, kNo, {}, "take", "leave",
    KV_TR_NOOP("PracticeMove", "name the vertex decided, as in 4 take"), "", kNoneLeft };

AnswerShape SupportShape(int n, std::string_view answer, int wanted)
{
    std::vector<int> first;
    bool any = false;
    AnswerLines reader(answer);
    AnswerLine line;
    while (reader.Next(line)) {
        std::vector<int> support = ReadAnswerVertices(line, n, kShapeNoDash);
        if (line.Line == wanted)
            return AnswerShape { {}, std::move(support) };
        if (!any)
            first = std::move(support);
        any = true;
    }
    return AnswerShape { {}, std::move(first) };
}

class Tutor final : public TaskTutor {
public:
    int Number() const override { return 2; }
    bool Bipartite() const override { return false; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override
    {
        return RecordSecondTaskSteps(GeneralGraph(graph));
    }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        return CheckSupportsAnswer(GeneralGraph(graph), answer);
    }
    std::string_view AnswerHint() const override { return Tr("TaskTutor", kAnswerHint); }
    std::string_view MoveHint() const override { return Tr("TaskTutor", kMoveHint); }
    bool HasSupports() const override { return true; }
    bool Weighted() const override { return false; }
    std::span<const std::string_view> StepKindCodes() const override { return kStepCodes; }
    const MoveGrammar& Moves() const override { return kMoves; }
    const SessionRules* Practice(PracticeMode mode) const override { return SupportsPractice(mode); }
    const PracticeRules* InputRules(PracticeMode mode) const override { return SupportsInputRules(mode); }
    const TaskExercises* Exercises() const override { return &SupportsExercises(); }
    std::span<const LegendMeaning> Legend() const override { return SupportsLegend(); }
    std::vector<WhyReason> WhyReasons(
        const PracticeSession& session, std::size_t step, std::string& prompt) const override
    {
        return SupportsWhyReasons(session, step, prompt);
    }
    AnswerShape ReadShape(const CBaseGraph& graph, std::string_view answer, int line) const override
    {
        return SupportShape(graph.VertexCount(), answer, line);
    }
    std::optional<Misconception> AnswerMisconception(const CBaseGraph& graph, std::string_view answer) const override
    {
        return SupportsAnswerMisconception(graph, answer);
    }
    std::span<const Exposure> Exposures() const override { return SupportsExposures(); }
    std::vector<BankQuestion> BankQuestions(const CBaseGraph& graph, const SolutionSteps& steps,
        const std::string& exercise, std::string& notices) const override
    {
        return SupportsBankQuestions(graph, steps, exercise, notices);
    }
};

} // namespace

const TaskTutor& SupportsTutor()
{
    static const Tutor tutor;
    return tutor;
}

} // namespace kv
