/*
 * Makes the matching task's one bank question, whose answer is a number: the size of a largest
 * matching.
 */
#include "tutor/tasks/matching/matching_tutor.h"

#include "model/CThirdTask.h"
#include "platform/catalogue.h"
#include "tutor/bank_question.h"
#include "tutor/recorded_task.h"

#include <string>
#include <vector>

namespace kv {

std::vector<BankQuestion> MatchingBankQuestions(
    const CBaseGraph& graph, const SolutionSteps&, const std::string& exercise, std::string&)
{
    CThirdTask task;
    // The cast throws std::bad_cast for a graph that is no CSharedGraph. Solving a copy leaves the
    // caller's graph unchanged.
    SolveOnCopy(task, dynamic_cast<const CSharedGraph&>(graph));
    BankQuestion count;
    count.Name = Format(Tr("QuestionBank", "%1: the size of a largest matching"), { exercise });
    count.Text = Tr("QuestionBank",
        "Find a largest matching of this bipartite graph by Ford and Fulkerson's labelling method. How many edges "
        "does it have?");
    count.Number = task.Matching.EdgeCount;
    return { count };
}

} // namespace kv
