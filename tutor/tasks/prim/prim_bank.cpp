/*
 * Makes question-bank items about Prim's method on one graph. The tree's weight is worked out by
 * solving the task again on a copy, while the question about a single pass is drawn from the
 * recorded steps, so both arguments must belong to the same graph. The second question is left out
 * when no pass had a choice.
 */
#include "tutor/tasks/prim/prim_tutor.h"

#include "model/CFirstTask.h"
#include "platform/catalogue.h"
#include "tutor/bank_question.h"
#include "tutor/recorded_task.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace {

// Prim's pass with the most crossing edges to choose from (the first of them), when one offers a
// choice at all: which edge it adds, among the lightest few of its crossing edges.
std::optional<BankQuestion> PassQuestion(const SolutionSteps& steps, const std::string& exercise)
{
    int pass = 0, chosenPass = 0;
    const FirstTaskStep* chosen = nullptr;
    for (const Step& step : steps.steps) {
        const auto* detail = std::get_if<FirstTaskStep>(&step.detail);
        // Steps of another kind, or with no edge (i is 0), do not advance the pass number that the
        // question quotes.
        if (!detail || detail->edge.i == 0)
            continue;
        ++pass;
        // The strict comparison keeps the earliest of equal passes: with 2, 4 and 4 crossing
        // edges, pass 2 is chosen.
        if (detail->scanned.size() >= 2 && (!chosen || detail->scanned.size() > chosen->scanned.size())) {
            chosen = detail;
            chosenPass = pass;
        }
    }
    if (!chosen)
        return std::nullopt;
    std::vector<WeightedEdge> others;
    for (const WeightedEdge& e : chosen->scanned)
        if (!(e.i == chosen->edge.i && e.j == chosen->edge.j))
            others.push_back(e);
    // A stable sort leaves equally light edges in the order they were scanned. Weights 3, 1, 2, 2,
    // 5, 4 are cut below to 1, 2, 2, 3; with the right edge that makes at most five choices.
    std::stable_sort(
        others.begin(), others.end(), [](const WeightedEdge& a, const WeightedEdge& b) { return a.weight < b.weight; });
    if (others.size() > 4)
        others.resize(4);
    BankQuestion question;
    question.What = BankQuestion::Kind::SingleChoice;
    const std::string passNumber = std::to_string(chosenPass);
    question.Name = Format(Tr("QuestionBank", "%1: the edge of pass %2"), { exercise, passNumber });
    question.Text = Format(Tr("QuestionBank",
                               "Prim's method grows a minimum spanning tree of this graph from vertex 1. Each pass "
                               "adds the lightest edge that leaves the tree; of edges equally light, the first in row "
                               "order. Which edge does pass %1 add?"),
        { passNumber });
    auto name = [](const WeightedEdge& e) {
        return Format(Tr("QuestionBank", "%1-%2 (weight %3)"),
            { std::to_string(e.i), std::to_string(e.j), std::to_string(e.weight) });
    };
    // The crossing edges in row order, as the method looks at them.
    for (const WeightedEdge& e : chosen->scanned) {
        // Going through the scanned edges again, and not through the sorted ones, leaves the right
        // edge at its own place in row order.
        const bool right = e.i == chosen->edge.i && e.j == chosen->edge.j;
        if (right || std::find(others.begin(), others.end(), e) != others.end())
            question.Choices.push_back({ name(e), right ? "100" : "0" });
    }
    return question;
}

} // namespace

std::vector<BankQuestion> PrimBankQuestions(
    const CBaseGraph& graph, const SolutionSteps& steps, const std::string& exercise, std::string&)
{
    CFirstTask task;
    // The cast to a reference throws std::bad_cast when the graph is not a CStandartGraph.
    SolveOnCopy(task, dynamic_cast<const CStandartGraph&>(graph));
    std::vector<BankQuestion> questions;
    BankQuestion weight;
    weight.Name = Format(Tr("QuestionBank", "%1: the tree's weight"), { exercise });
    weight.Text = Tr("QuestionBank",
        "Find a minimum spanning tree of this weighted graph by Prim's method, grown from vertex 1. What does the "
        "tree weigh (the sum of its edges' weights)?");
    weight.Number = task.Tree.TotalWeight;
    questions.push_back(weight);
    if (auto pass = PassQuestion(steps, exercise))
        questions.push_back(*pass);
    return questions;
}

} // namespace kv
