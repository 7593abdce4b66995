/*
 * Supplies the words that explain the picture's marks for this task, as a fixed table handed out
 * through a span.
 */
#include "platform/catalogue.h"
#include "tutor/step_legend.h"
#include "tutor/tasks/prim/prim_tutor.h"

namespace kv {

namespace {

// Looked up under the one context every task's legend shares.
constexpr const char* kWrong = KV_TR_NOOP("StepLegend", "what your move gets wrong");

// Each row gives a role, its words for edges, then its words for vertices; nullptr stands where
// this task has no words for it, as with Label on edges.
constexpr LegendMeaning kMeanings[] = {
    { MarkRole::Settled, KV_TR_NOOP("StepLegend", "tree edges"), KV_TR_NOOP("StepLegend", "tree vertices") },
    { MarkRole::Acted, KV_TR_NOOP("StepLegend", "edge added"), KV_TR_NOOP("StepLegend", "vertex joining the tree") },
    { MarkRole::Looked, KV_TR_NOOP("StepLegend", "crossing edges looked at"),
        KV_TR_NOOP("StepLegend", "vertices out of reach") },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, nullptr },
    { MarkRole::Label, nullptr, KV_TR_NOOP("StepLegend", "lightest crossing weight") },
    { MarkRole::Picked, nullptr, KV_TR_NOOP("StepLegend", "end you clicked") },
    { MarkRole::Wrong, kWrong, kWrong },
};

} // namespace

std::span<const LegendMeaning> PrimLegend()
{
    // The table has static storage, so the span stays valid after the return.
    return kMeanings;
}

} // namespace kv
