#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/tasks/supports/supports_tutor.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <variant>

namespace kv {

std::vector<WhyReason> SupportsWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt)
{
    const Step& step = session.Steps().steps[s];
    const auto& d = std::get<SecondTaskStep>(step.detail);
    if (session.Mode() == PracticeMode::Steps && step.kind == SecondStepKind::Take && d.onlyChoice) {
        // A forced take: its reason names the vertex that leaving it out would strand.
        std::vector<int> chosen = d.chosen;
        std::erase(chosen, d.vertex);
        prompt = Format(Tr("WhyQuestion", "Why must vertex %1 be taken?"), { std::to_string(d.vertex) });
        return { { Format(Tr("WhyQuestion", "With it left out, %1"), { session.Blocked(chosen, d.vertex) }),
                     std::nullopt },
            { std::string(Tr("WhyQuestion", "Taking it makes the support smaller.")), Misconception::MinimumSupports },
            { std::string(Tr("WhyQuestion", "Taking it finds a support sooner, and one support answers the task.")),
                Misconception::FirstSupportOnly } };
    }
    if (session.Mode() != PracticeMode::Supports || session.Steps().capped)
        return {};
    if (step.kind == SecondStepKind::Done) {
        prompt = Tr("WhyQuestion", "Why is no minimal support left?");
        return { { std::string(Tr("WhyQuestion", "Every minimal support is in the list already.")), std::nullopt },
            { std::string(Tr("WhyQuestion", "One support answers the task.")), Misconception::FirstSupportOnly },
            { std::string(Tr("WhyQuestion", "No smaller support is left.")), Misconception::MinimumSupports } };
    }
    if (step.kind != SecondStepKind::Found)
        return {};
    prompt = Format(Tr("WhyQuestion", "Why is %1 the next minimal support?"), { VertexSetText(d.support) });
    int highest = 0;
    for (int v = 1; v <= session.VertexCount(); ++v)
        highest = std::max(highest, Degree(session, v));
    const auto busiest
        = std::find_if(d.support.begin(), d.support.end(), [&](int v) { return Degree(session, v) == highest; });
    return { { std::string(Tr("WhyQuestion",
                   "No vertex can be dropped from it without leaving an edge uncovered, and it comes next in "
                   "the report's list.")),
                 std::nullopt },
        { std::string(Tr("WhyQuestion", "It is one of the smallest supports.")), Misconception::MinimumSupports },
        { busiest != d.support.end()
                ? Format(Tr("WhyQuestion", "It holds vertex %1, of the highest degree."), { std::to_string(*busiest) })
                : std::string(Tr("WhyQuestion", "It holds a vertex of the highest degree.")),
            Misconception::HighestDegreeSupport } };
}

} // namespace kv
