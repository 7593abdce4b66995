/*
 * Holds the meanings of the marks in the joints pictures as a constant table, which JointsLegend
 * hands out as a view.
 */
#include "platform/catalogue.h"
#include "tutor/step_legend.h"
#include "tutor/tasks/joints/joints_tutor.h"

namespace kv {

namespace {

// Looked up under the one context every task's legend shares.
constexpr const char* kWrong = KV_TR_NOOP("StepLegend", "what your move gets wrong");

// After the role come the text for edges and the text for vertices, null where there is none. The
// roles given texts match the marks Recorder sets, plus the one for a wrong move.
constexpr LegendMeaning kMeanings[] = {
    { MarkRole::Settled, nullptr, KV_TR_NOOP("StepLegend", "joints found so far") },
    { MarkRole::Acted, KV_TR_NOOP("StepLegend", "edges removed with it"), KV_TR_NOOP("StepLegend", "vertex removed") },
    { MarkRole::Looked, nullptr, nullptr },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, nullptr },
    { MarkRole::Label, nullptr, KV_TR_NOOP("StepLegend", "component number") },
    { MarkRole::Picked, nullptr, nullptr },
    { MarkRole::Wrong, kWrong, kWrong },
};

} // namespace

std::span<const LegendMeaning> JointsLegend()
{
    return kMeanings;
}

} // namespace kv
