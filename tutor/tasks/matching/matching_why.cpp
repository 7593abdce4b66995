/*
 * Builds the multiple-choice question on why a step of the matching task is right. The prompt goes
 * out through the reference parameter and the reasons are returned, the right one first and
 * without a misconception, each wrong one with the misconception it reveals.
 */
#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/tasks/matching/matching_tutor.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <variant>

namespace kv {

std::vector<WhyReason> MatchingWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt)
{
    const Step& step = session.Steps().steps[s];
    // The step must hold a ThirdTaskStep, otherwise std::get throws std::bad_variant_access; the
    // index s is the caller's to keep in range.
    const auto& d = std::get<ThirdTaskStep>(step.detail);
    if (step.kind == ThirdStepKind::Maximal) {
        prompt = Tr("WhyQuestion", "Why is no augmenting path left?");
        return { { std::string(Tr("WhyQuestion",
                       "The labels from the free first-part vertices reach no free second-part vertex.")),
                     std::nullopt },
            { std::string(Tr("WhyQuestion", "No edge joins two free vertices.")), Misconception::MaximalMatching },
            { std::string(Tr("WhyQuestion", "No path of any edges joins two free vertices.")),
                Misconception::NotAlternating } };
    }
    // Greedy and label steps have no question. The prompt is left untouched for them, so the empty
    // list is the sign to go by.
    if (step.kind != ThirdStepKind::Augment)
        return {};
    prompt = Format(Tr("WhyQuestion", "Why is %1 an augmenting path?"), { VertexListText(d.path, d.path.size()) });
    return { { std::string(Tr("WhyQuestion",
                   "It runs from a free first-part vertex to a free second-part vertex, back to the first part "
                   "only along matched edges.")),
                 std::nullopt },
        { std::string(Tr("WhyQuestion", "It joins two free vertices, along whichever edges.")),
            Misconception::NotAlternating },
        { std::string(Tr("WhyQuestion", "Its edges can all be added to the matching.")),
            Misconception::PathNotFlipped } };
}

} // namespace kv
