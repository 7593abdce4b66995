/*
 * Builds the Why? question for one removal step of the joints task. The first reason is the true
 * one, comparing the number of components with and without the vertex, and carries no
 * misconception. After it comes one reason per mistaken belief, tagged with that belief.
 */
#include "platform/catalogue.h"
#include "tutor/step_text.h"
#include "tutor/tasks/joints/joints_tutor.h"
#include "tutor/why_question.h"

#include <algorithm>
#include <variant>

namespace kv {

// Any step but a removal gives an empty list and leaves `prompt` as it was. `s` must be a valid
// step index.
std::vector<WhyReason> JointsWhyReasons(const PracticeSession& session, std::size_t s, std::string& prompt)
{
    const Step& step = session.Steps().steps[s];
    if (step.kind != FourthStepKind::Remove)
        return {};
    const auto& d = std::get<FourthTaskStep>(step.detail);
    // The first step is the base step, so its components are those of the whole graph.
    const auto& base = std::get<FourthTaskStep>(session.Steps().steps.front().detail).components;
    const std::string v = std::to_string(d.vertex);
    const std::string count = std::to_string(base.size());
    prompt = Format(
        d.joint ? Tr("WhyQuestion", "Why is vertex %1 a joint?") : Tr("WhyQuestion", "Why is vertex %1 not a joint?"),
        { v });
    // True when some neighbour has no other edge. With the single edge 1-2 this holds for vertex
    // 1, though 1 is no joint.
    bool leaf = false;
    for (int u = 1; u <= session.VertexCount(); ++u)
        leaf = leaf || (u != d.vertex && EdgeWeight(session, u, d.vertex) != 0 && Degree(session, u) == 1);
    // Each belief's rule for this vertex; the rules that agree with the verdict tempt most.
    struct Rule {
        // Calls is whether the belief would name this vertex a joint; the two texts argue for each
        // verdict.
        Misconception What;
        bool Calls;
        const char* Joint;
        const char* NotJoint;
    };
    std::vector<Rule> rules {
        { Misconception::DegreeTwoJoint, Degree(session, d.vertex) >= 2,
            KV_TR_NOOP("WhyQuestion", "It has degree 2 or more."),
            KV_TR_NOOP("WhyQuestion", "It has degree below 2.") },
        { Misconception::LeafNeighbourJoint, leaf, KV_TR_NOOP("WhyQuestion", "A leaf hangs from it."),
            KV_TR_NOOP("WhyQuestion", "No leaf hangs from it.") },
        { Misconception::WholeGraphComponents, d.components.size() >= 2,
            KV_TR_NOOP("WhyQuestion", "Without it the graph is in more than one piece."),
            KV_TR_NOOP("WhyQuestion", "Without it the graph is in one piece.") },
    };
    // Stable, so the listed order survives within each group. For a vertex of a triangle, which is
    // no joint, the degree rule disagrees and moves behind the other two.
    std::stable_partition(rules.begin(), rules.end(), [&](const Rule& r) { return r.Calls == d.joint; });
    std::vector<WhyReason> reasons { { Format(d.joint ? Tr("WhyQuestion",
                                                  "Without it the graph has more components than the whole graph's "
                                                  "%1.")
                                                      : Tr("WhyQuestion",
                                                          "Without it the graph has no more components than the whole "
                                                          "graph's %1."),
                                           { count }),
        std::nullopt } };
    // The text follows the real verdict, not the belief's own, so every reason offered argues for
    // the verdict the prompt states.
    for (const Rule& r : rules)
        reasons.push_back({ std::string(Tr("WhyQuestion", d.joint ? r.Joint : r.NotJoint)), r.What });
    return reasons;
}

} // namespace kv
