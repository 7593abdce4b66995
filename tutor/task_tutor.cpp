#include "tutor/task_tutor.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/answer_check.h"
#include "tutor/first_task_steps.h"
#include "tutor/fourth_task_steps.h"
#include "tutor/second_task_steps.h"
#include "tutor/third_task_steps.h"

#include <array>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace kv {

bool TaskTutor::Reads(const CBaseGraph& graph) const
{
    if (Bipartite())
        return dynamic_cast<const CSharedGraph*>(&graph) != nullptr;
    return dynamic_cast<const CStandartGraph*>(&graph) != nullptr;
}

namespace {

// A task's tutor over its graph type: the graph handed in is checked to be of that type once, here.
template <typename Graph> class TutorOver : public TaskTutor {
public:
    using Recorder = SolutionSteps (*)(const Graph&);
    using Checker = AnswerVerdict (*)(const Graph&, std::string_view);

    constexpr TutorOver(int number, Recorder record, Checker check, const char* answerHint, const char* moveHint,
        bool supports = false, bool weighted = false)
        : number_(number)
        , record_(record)
        , check_(check)
        , answerHint_(answerHint)
        , moveHint_(moveHint)
        , supports_(supports)
        , weighted_(weighted)
    {
    }

    int Number() const override { return number_; }
    bool Bipartite() const override { return std::is_same_v<Graph, CSharedGraph>; }
    SolutionSteps RecordSteps(const CBaseGraph& graph) const override { return record_(Of(graph)); }
    AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
    {
        return check_(Of(graph), answer);
    }
    std::string_view AnswerHint() const override { return Tr("TaskTutor", answerHint_); }
    std::string_view MoveHint() const override { return Tr("TaskTutor", moveHint_); }
    bool HasSupports() const override { return supports_; }
    bool Weighted() const override { return weighted_; }

private:
    const Graph& Of(const CBaseGraph& graph) const
    {
        if (const auto* typed = dynamic_cast<const Graph*>(&graph))
            return *typed;
        throw std::invalid_argument(Bipartite() ? "Task 3 reads a bipartite graph"
                                                : "Task " + std::to_string(number_) + " reads a general graph");
    }

    int number_;
    Recorder record_;
    Checker check_;
    // English, looked up in the user's language when asked for.
    const char* answerHint_;
    const char* moveHint_;
    bool supports_;
    bool weighted_;
};

const TutorOver<CStandartGraph> kFirstTutor { 1, RecordFirstTaskSteps, CheckTreeAnswer,
    KV_TR_NOOP("TaskTutor",
        "The tree's edges as i-j (several to a line, or i j one to a line), or its weight matrix of n rows; "
        "# starts a comment."),
    KV_TR_NOOP("TaskTutor", "a move names an edge, such as 2-5, or none"), false, true };
const TutorOver<CStandartGraph> kSecondTutor { 2, RecordSecondTaskSteps, CheckSupportsAnswer,
    KV_TR_NOOP("TaskTutor",
        "Every minimal support, one per line, e.g. 1 3 4 ({} is the empty one): the answer is the whole list. "
        "Check one support checks a single one."),
    KV_TR_NOOP(
        "TaskTutor", "a move names a vertex and leave or take, such as 4 take, or a support, such as {1, 3}, or none"),
    true };
const TutorOver<CSharedGraph> kThirdTutor { 3, RecordThirdTaskSteps, CheckMatchingAnswer,
    KV_TR_NOOP("TaskTutor",
        "The matched pairs as i-j, a first-part vertex and a second-part vertex numbered on from the first "
        "part, as in the report; # starts a comment."),
    KV_TR_NOOP("TaskTutor", "a move names the vertices of a path, such as 2 5 1 6, or none") };
const TutorOver<CStandartGraph> kFourthTutor { 4, RecordFourthTaskSteps, CheckJointsAnswer,
    KV_TR_NOOP("TaskTutor", "The joints as a list of vertices, e.g. 2 5; leave it empty for a graph without joints."),
    KV_TR_NOOP("TaskTutor", "a move names a vertex and joint or not, such as 3 joint") };

} // namespace

const TaskTutor* TutorOf(int task)
{
    static constexpr std::array<const TaskTutor*, 5> table { nullptr, &kFirstTutor, &kSecondTutor, &kThirdTutor,
        &kFourthTutor };
    return task >= 0 && task < int(table.size()) ? table[std::size_t(task)] : nullptr;
}

bool HasSupports(int task)
{
    const TaskTutor* tutor = TutorOf(task);
    return tutor && tutor->HasSupports();
}

bool Weighted(int task)
{
    const TaskTutor* tutor = TutorOf(task);
    return tutor && tutor->Weighted();
}

} // namespace kv
