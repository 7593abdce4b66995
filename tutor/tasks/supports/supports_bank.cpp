/*
 * Turns the minimal-support search into at most one numeric bank question for an exercise. The
 * graph is solved first, and the search result decides whether there is a question or only a
 * notice for the caller.
 */
#include "tutor/tasks/supports/supports_tutor.h"

#include "model/CSecondTask.h"
#include "platform/catalogue.h"
#include "tutor/bank_question.h"
#include "tutor/recorded_task.h"

#include <string>
#include <vector>

namespace kv {

std::vector<BankQuestion> SupportsBankQuestions(
    const CBaseGraph& graph, const SolutionSteps&, const std::string& exercise, std::string& notices)
{
    // The reference cast throws std::bad_cast for another graph type.
    const auto& general = dynamic_cast<const CStandartGraph&>(graph);
    CSecondTask task;
    SolveOnCopy(task, general);
    // A capped search has no full count to give as the answer, so the question is dropped.
    if (task.Capped) {
        notices
            += Format(Tr("QuestionBank", "%1: the graph has more than %2 minimal supports; its question is left out."),
                   { exercise, std::to_string(CSecondTask::MaxSupports) })
            + "\n";
        return {};
    }
    BankQuestion count;
    count.Name = Format(Tr("QuestionBank", "%1: the number of minimal supports"), { exercise });
    count.Text = Tr("QuestionBank",
        "A support of a graph is a set of vertices that meets every edge; it is minimal when no vertex can be left "
        "out of it. How many minimal supports does this graph have?");
    // One loop is enough: the hint is general, so it is added once.
    for (int v = 1; v <= general.VertexCount(); ++v)
        if (general.Matrix[v][v] != 0) {
            count.Text += ' ';
            count.Text += Tr("QuestionBank",
                "A number other than 0 on the diagonal of the matrix, in row and column v, is a loop at vertex v: "
                "an edge that only vertex v meets, so v is in every support.");
            break;
        }
    // For edges 1-2 and 2-3 without loops, the supports {2} and {1, 3} make the answer 2.
    count.Number = task.SupportCount;
    return { count };
}

} // namespace kv
