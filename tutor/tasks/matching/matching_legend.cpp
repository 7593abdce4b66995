/*
 * Supplies the wording that explains the marks on a matching step's picture, as a constant table
 * seen through a span.
 */
#include "platform/catalogue.h"
#include "tutor/step_legend.h"
#include "tutor/tasks/matching/matching_tutor.h"

namespace kv {

namespace {

// Looked up under the one context every task's legend shares.
constexpr const char* kWrong = KV_TR_NOOP("StepLegend", "what your move gets wrong");

// Each entry gives a role, its wording for edges and its wording for vertices. A null stands where
// the role has no such mark: Recorder, for one, fills joining and leaving edges but no joining or
// leaving vertices.
constexpr LegendMeaning kMeanings[] = {
    { MarkRole::Settled, KV_TR_NOOP("StepLegend", "the matching"), KV_TR_NOOP("StepLegend", "matched vertices") },
    { MarkRole::Acted, KV_TR_NOOP("StepLegend", "pairs taken / path flipped"),
        KV_TR_NOOP("StepLegend", "their vertices") },
    { MarkRole::Looked, KV_TR_NOOP("StepLegend", "edges the labels came along"),
        KV_TR_NOOP("StepLegend", "labelled vertices") },
    { MarkRole::Joining, KV_TR_NOOP("StepLegend", "edges joining the matching"), nullptr },
    { MarkRole::Leaving, KV_TR_NOOP("StepLegend", "edges leaving the matching"), nullptr },
    { MarkRole::Found, nullptr, KV_TR_NOOP("StepLegend", "cover as large as matching") },
    { MarkRole::Label, nullptr, KV_TR_NOOP("StepLegend", "label level") },
    { MarkRole::Picked, KV_TR_NOOP("StepLegend", "your path so far"), KV_TR_NOOP("StepLegend", "your path so far") },
    { MarkRole::Wrong, kWrong, kWrong },
};

} // namespace

// The span points into static storage, so it stays valid after the call.
std::span<const LegendMeaning> MatchingLegend()
{
    return kMeanings;
}

} // namespace kv
