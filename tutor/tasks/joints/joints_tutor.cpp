/*
 * Plugs the joints task into the general tutor interface. The tutor object holds no data: its
 * methods return the constants defined here or hand the call to the task's own recording,
 * checking, practice and question functions. Step recording and answer checking first convert the
 * graph with GeneralGraph, while the other calls pass on the graph they were given. Callers reach
 * everything through the one shared instance that JointsTutor returns.
 */
#include "tutor/tasks/joints/joints_tutor.h"

#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_shape.h"
#include "tutor/answer_text.h"
#include "tutor/exposure.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_move.h"
#include "tutor/tasks/joints/joints_check.h"
#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// In the order of the task's step kinds.
constexpr std::array<std::string_view, 2> kStepCodes { "base", "remove" };
// In English and as the Russian buttons say them.
constexpr std::string_view kYes[] { "joint", "yes", "точка", "точка сочленения", "да" };
constexpr std::string_view kNo[] { "not", "no", "not joint", "not a joint", "не", "не точка", "не точка сочленения",
    "нет" };
// The words of "not a joint" that are no phrase alone.
constexpr std::string_view kWords[] { "a", "joint" };

// The hints are English, looked up in the user's language when asked for.
constexpr const char* kAnswerHint
    = KV_TR_NOOP("TaskTutor", "The joints as a list of vertices, e.g. 2 5; leave it empty for a graph without joints.");
constexpr const char* kMoveHint = KV_TR_NOOP("TaskTutor", "a move names a vertex and joint or not, such as 3 joint");

// The short forms "joint" and "not" given here are also the first entries of kYes and kNo, so
// change them together. The arrays have static storage, so they outlive any view of them.
constexpr MoveGrammar kMoves { MoveGrammar::Numbers::Decision, kYes, kNo, kWords, "joint", "not",
    KV_TR_NOOP("PracticeMove", "name the vertex removed, as in 3 joint"),
    KV_TR_NOOP("PracticeMove", "say whether the vertex is a joint, as in 3 joint or 3 not") };

// Collects the vertices from all lines into one list in the order typed, and a repeated vertex
// keeps its first place: 5 2 5 gives 5 2. The linear search is enough because the list holds
// distinct vertices. An empty result stands for an answer that names no joint.
AnswerShape JointsShape(int n, std::string_view answer)
{
    AnswerShape shape;
    for (const AnswerLine& line : SplitAnswer(answer))
        for (const int v : ReadAnswerVertices(line, n, kShapeNoDash))
            if (std::find(shape.Vertices.begin(), shape.Vertices.end(), v) == shape.Vertices.end())
                shape.Vertices.push_back(v);
    return shape;
}

class Tutor final : public TaskTutor {
public:
    int Number() const override { return 4; }
    bool Bipartite() const override { return false; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override
    {
        // The recorder takes a CStandartGraph, so the base-class graph is converted first.
        return RecordFourthTaskSteps(GeneralGraph(graph));
    }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        // Converted the same way as for the recorded steps, so that the check and the steps see
        // the same graph.
        return CheckJointsAnswer(GeneralGraph(graph), answer);
    }
    std::string_view AnswerHint() const override { return Tr("TaskTutor", kAnswerHint); }
    std::string_view MoveHint() const override { return Tr("TaskTutor", kMoveHint); }
    bool HasSupports() const override { return false; }
    bool Weighted() const override { return false; }
    // Code k names step kind k, so a new step kind needs its code at the same position.
    std::span<const std::string_view> StepKindCodes() const override { return kStepCodes; }
    const MoveGrammar& Moves() const override { return kMoves; }
    const SessionRules* Practice(PracticeMode mode) const override { return JointsPractice(mode); }
    const PracticeRules* InputRules(PracticeMode mode) const override { return JointsInputRules(mode); }
    // Takes the address of the object behind the returned reference, which must therefore outlive
    // this call.
    const TaskExercises* Exercises() const override { return &JointsExercises(); }
    std::span<const LegendMeaning> Legend() const override { return JointsLegend(); }
    std::vector<WhyReason> WhyReasons(
        const PracticeSession& session, std::size_t step, std::string& prompt) const override
    {
        return JointsWhyReasons(session, step, prompt);
    }
    AnswerShape ReadShape(const CBaseGraph& graph, std::string_view answer, int) const override
    {
        // Only the vertex count is used, as the bound for reading; edges play no part in the
        // shape.
        return JointsShape(graph.VertexCount(), answer);
    }
    std::optional<Misconception> AnswerMisconception(const CBaseGraph& graph, std::string_view answer) const override
    {
        return JointsAnswerMisconception(graph, answer);
    }
    std::span<const Exposure> Exposures() const override { return JointsExposures(); }
    std::vector<BankQuestion> BankQuestions(const CBaseGraph& graph, const SolutionSteps& steps,
        const std::string& exercise, std::string& notices) const override
    {
        return JointsBankQuestions(graph, steps, exercise, notices);
    }
};

} // namespace

const TaskTutor& JointsTutor()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Tutor tutor;
    return tutor;
}

} // namespace kv
