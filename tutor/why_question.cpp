#include "tutor/why_question.h"

#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"

#include <algorithm>

namespace kv {

int EdgeWeight(const PracticeSession& session, int a, int b)
{
    return std::max(session.Matrix()[a][b], session.Matrix()[b][a]);
}

int Degree(const PracticeSession& session, int v)
{
    int degree = 0;
    for (int u = 1; u <= session.VertexCount(); ++u)
        degree += u != v && EdgeWeight(session, u, v) != 0 ? 1 : 0;
    return degree;
}

std::optional<WhyQuestion> WhyAsked(const PracticeSession& session, std::size_t step)
{
    if (step >= session.Steps().steps.size())
        return std::nullopt;
    WhyQuestion question;
    const TaskTutor* tutor = TutorOf(session.Task());
    if (!tutor)
        return std::nullopt;
    const std::vector<WhyReason> reasons = tutor->WhyReasons(session, step, question.Prompt);
    if (reasons.size() < 3)
        return std::nullopt;
    question.Right = step % 3;
    std::size_t wrong = 1;
    for (std::size_t k = 0; k < 3; ++k) {
        const WhyReason& reason = k == question.Right ? reasons.front() : reasons[wrong++];
        question.Options.push_back(reason.Text);
        question.Behind.push_back(reason.Behind);
    }
    return question;
}

std::string WhyVerdict(const WhyQuestion& question, std::size_t chosen)
{
    const std::string& reason = question.Options[question.Right];
    if (chosen == question.Right || chosen >= question.Options.size() || !question.Behind[chosen])
        return chosen == question.Right ? Format(Tr("WhyQuestion", "Right: %1"), { AfterColon(reason) })
                                        : std::string(Tr("WhyQuestion", "Choose one of the three reasons."));
    return Format(Tr("WhyQuestion", "Not quite: that is %1. The reason is: %2"),
        { MisconceptionMeaning(*question.Behind[chosen]), AfterColon(reason) });
}

} // namespace kv
