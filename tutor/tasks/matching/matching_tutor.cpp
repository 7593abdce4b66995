#include "tutor/tasks/matching/matching_tutor.h"

#include "model/CSharedGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_check.h"
#include "tutor/practice_move.h"
#include "tutor/tasks/matching/matching_steps.h"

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

constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Path, {}, {}, {}, {}, {}, "", "" };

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
};

} // namespace

const TaskTutor& MatchingTutor()
{
    static const Tutor tutor;
    return tutor;
}

} // namespace kv
