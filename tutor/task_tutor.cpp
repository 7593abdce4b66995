#include "tutor/task_tutor.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "tutor/answer_shape.h"
#include "tutor/exposure.h"
#include "tutor/misconceptions.h"
#include "tutor/tasks/joints/joints_tutor.h"
#include "tutor/tasks/matching/matching_tutor.h"
#include "tutor/tasks/prim/prim_tutor.h"
#include "tutor/tasks/supports/supports_tutor.h"
#include "tutor/why_question.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kv {

bool TaskTutor::Reads(const CBaseGraph& graph) const
{
    if (Bipartite())
        return dynamic_cast<const CSharedGraph*>(&graph) != nullptr;
    return dynamic_cast<const CStandartGraph*>(&graph) != nullptr;
}

const CStandartGraph& TaskTutor::GeneralGraph(const CBaseGraph& graph) const
{
    if (const auto* general = dynamic_cast<const CStandartGraph*>(&graph))
        return *general;
    throw std::invalid_argument("Task " + std::to_string(Number()) + " reads a general graph");
}

const CSharedGraph& TaskTutor::BipartiteGraph(const CBaseGraph& graph) const
{
    if (const auto* shared = dynamic_cast<const CSharedGraph*>(&graph))
        return *shared;
    throw std::invalid_argument("Task " + std::to_string(Number()) + " reads a bipartite graph");
}

std::vector<WhyReason> TaskTutor::WhyReasons(const PracticeSession&, std::size_t, std::string&) const
{
    return {};
}

AnswerShape TaskTutor::ReadShape(const CBaseGraph&, std::string_view, int) const
{
    return {};
}

std::span<const Exposure> TaskTutor::Exposures() const
{
    return {};
}

std::optional<Misconception> TaskTutor::AnswerMisconception(const CBaseGraph&, std::string_view) const
{
    return std::nullopt;
}

std::vector<BankQuestion> TaskTutor::BankQuestions(
    const CBaseGraph&, const SolutionSteps&, const std::string&, std::string&) const
{
    return {};
}

namespace {

// The tutors by task number, a null where no task has the number: the product's four, then any
// a test adds.
std::vector<const TaskTutor*>& Table()
{
    static std::vector<const TaskTutor*> table = [] {
        std::vector<const TaskTutor*> tutors;
        for (const TaskTutor* tutor : { &PrimTutor(), &SupportsTutor(), &MatchingTutor(), &JointsTutor() }) {
            const auto at = static_cast<std::size_t>(tutor->Number());
            if (tutors.size() <= at)
                tutors.resize(at + 1, nullptr);
            tutors[at] = tutor;
        }
        return tutors;
    }();
    return table;
}

} // namespace

const TaskTutor* TutorOf(int task)
{
    const auto& table = Table();
    return task >= 0 && std::size_t(task) < table.size() ? table[std::size_t(task)] : nullptr;
}

bool RegisterTutor(const TaskTutor& tutor)
{
    const int number = tutor.Number();
    // A step kind keeps its task in a byte.
    if (number < 1 || number > 255 || TutorOf(number))
        return false;
    auto& table = Table();
    if (table.size() <= std::size_t(number))
        table.resize(std::size_t(number) + 1, nullptr);
    table[std::size_t(number)] = &tutor;
    return true;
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
