/*
 * Builds the question-bank questions about the joints of one graph. JointsBankQuestions solves the
 * graph once and draws both questions from the same joint set: how many joints there are, and
 * which vertices they are. The first is always asked; JointsQuestion leaves the second out when
 * the graph has no vertex or BankShareOf gives no share.
 */
#include "tutor/tasks/joints/joints_tutor.h"

#include "model/CFourthTask.h"
#include "platform/catalogue.h"
#include "tutor/bank_question.h"
#include "tutor/recorded_task.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace {

// Which vertices are joints: each right vertex earns its share; any wrong one costs the marks.
std::optional<BankQuestion> JointsQuestion(const CSet& joints, int count, const std::string& exercise)
{
    int right = 0;
    for (int v = 1; v <= count; ++v)
        right += joints.Items[v] != 0 ? 1 : 0;
    // Without a joint the share is asked for 1 instead of 0; it then goes unused, since no vertex
    // is a right choice.
    const std::optional<std::string> share = BankShareOf(std::max(right, 1));
    if (!share || count < 1)
        return std::nullopt;
    BankQuestion question;
    question.What = BankQuestion::Kind::MultipleChoice;
    question.Name = Format(Tr("QuestionBank", "%1: which vertices are joints"), { exercise });
    question.Text = Tr("QuestionBank",
        "Which vertices of this graph are articulation points (joints)? A vertex is a joint when removing it leaves "
        "more components than the graph has. Choose every joint, or none.");
    // With joints 2 and 5 among five vertices, 2 and 5 each carry the share for two, while 1, 3, 4
    // and the closing "none" choice carry -100.
    for (int v = 1; v <= count; ++v)
        question.Choices.push_back(
            { Format(Tr("QuestionBank", "Vertex %1"), { std::to_string(v) }), joints.Items[v] != 0 ? *share : "-100" });
    question.Choices.push_back(
        { std::string(Tr("QuestionBank", "None of the vertices")), right == 0 ? "100" : "-100" });
    return question;
}

} // namespace

std::vector<BankQuestion> JointsBankQuestions(
    const CBaseGraph& graph, const SolutionSteps&, const std::string& exercise, std::string&)
{
    CFourthTask task;
    // The cast is to a reference, so a graph of another type throws std::bad_cast here.
    SolveOnCopy(task, dynamic_cast<const CStandartGraph&>(graph));
    const CSet& joints = task.Joints;
    const int n = graph.VertexCount();
    long number = 0;
    for (int v = 1; v <= n; ++v)
        number += joints.Items[v] != 0 ? 1 : 0;
    std::vector<BankQuestion> questions;
    BankQuestion count;
    count.Name = Format(Tr("QuestionBank", "%1: the number of joints"), { exercise });
    count.Text = Tr("QuestionBank",
        "A joint (articulation point) of a graph is a vertex whose removal leaves more components than the graph "
        "has. How many joints does this graph have?");
    count.Number = number;
    questions.push_back(count);
    if (auto which = JointsQuestion(joints, n, exercise))
        questions.push_back(*which);
    return questions;
}

} // namespace kv
