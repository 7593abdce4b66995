/*
 * Words the legend of the task 2 picture: a constant table gives mark roles their translatable
 * texts, and SupportsLegend returns a view of it that stays valid for the whole run.
 */
#include "platform/catalogue.h"
#include "tutor/step_legend.h"
#include "tutor/tasks/supports/supports_tutor.h"

namespace kv {

namespace {

// Looked up under the one context every task's legend shares.
constexpr const char* kWrong = KV_TR_NOOP("StepLegend", "what your move gets wrong");

// Edge wording comes before vertex wording, as the Looked row shows. A null leaves that side of
// the role without a text.
constexpr LegendMeaning kMeanings[] = {
    { MarkRole::Settled, nullptr, KV_TR_NOOP("StepLegend", "chosen: independent set") },
    { MarkRole::Acted, nullptr, KV_TR_NOOP("StepLegend", "vertex decided") },
    { MarkRole::Looked, KV_TR_NOOP("StepLegend", "edges to the vertex taken"),
        KV_TR_NOOP("StepLegend", "neighbours shut out") },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, KV_TR_NOOP("StepLegend", "minimal support found") },
    { MarkRole::Label, nullptr, nullptr },
    { MarkRole::Picked, nullptr, KV_TR_NOOP("StepLegend", "vertices you clicked") },
    { MarkRole::Wrong, kWrong, kWrong },
};

} // namespace

std::span<const LegendMeaning> SupportsLegend()
{
    return kMeanings;
}

} // namespace kv
