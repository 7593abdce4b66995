#include "tutor/why_question.h"

#include "platform/catalogue.h"
#include "tutor/step_text.h"

#include <algorithm>
#include <variant>

namespace kv {

namespace {

struct Reason {
    std::string Text;
    std::optional<Misconception> Behind;
};

int Weight(const PracticeSession& session, int a, int b)
{
    return std::max(session.Matrix()[a][b], session.Matrix()[b][a]);
}

int Degree(const PracticeSession& session, int v)
{
    int degree = 0;
    for (int u = 1; u <= session.VertexCount(); ++u)
        degree += u != v && Weight(session, u, v) != 0 ? 1 : 0;
    return degree;
}

// The vertex Prim's tree took in last before step `s`.
int LastAdded(const SolutionSteps& steps, std::size_t s)
{
    int last = 1;
    std::vector<bool> in(kMaxVertices + 1, false);
    in[1] = true;
    for (std::size_t k = 0; k < s; ++k)
        if (steps.steps[k].kind == FirstStepKind::Add) {
            const WeightedEdge& e = std::get<FirstTaskStep>(steps.steps[k].detail).edge;
            last = in[e.i] ? e.j : e.i;
            in[static_cast<std::size_t>(last)] = true;
        }
    return last;
}

// The reasons for `step`: the method's first, then the misconceptions' in the order to offer them.
std::vector<Reason> Reasons(const PracticeSession& session, std::size_t s, std::string& prompt)
{
    const Step& step = session.Steps().steps[s];
    switch (session.Task()) {
    case 1: {
        const auto& d = std::get<FirstTaskStep>(step.detail);
        if (step.kind == FirstStepKind::Stuck) {
            prompt = Tr("WhyQuestion", "Why does no edge come next?");
            return { { std::string(Tr("WhyQuestion", "No edge has one end in the tree and the other outside it.")),
                         std::nullopt },
                { std::string(Tr("WhyQuestion", "Every edge of the graph is in the tree or would close a cycle.")),
                    Misconception::KruskalOrder },
                { std::string(Tr("WhyQuestion", "No edge leaves the vertex added last.")),
                    Misconception::NearestNeighbour } };
        }
        if (step.kind != FirstStepKind::Add)
            return {};
        prompt = Format(Tr("WhyQuestion", "Why is %1 the edge added next?"), { EdgeText(d.edge.i, d.edge.j) });
        const auto ties = std::count_if(
            d.scanned.begin(), d.scanned.end(), [&](const WeightedEdge& e) { return e.weight == d.edge.weight; });
        std::vector<Reason> reasons {
            { std::string(Tr("WhyQuestion",
                  "It is the lightest edge with one end in the tree and the other outside it, the first in row "
                  "order on a tie.")),
                std::nullopt },
            { std::string(Tr("WhyQuestion", "It is the lightest edge of the whole graph that is not in the tree yet.")),
                Misconception::KruskalOrder },
            { Format(Tr("WhyQuestion", "It is the lightest edge at vertex %1, the vertex added last."),
                  { std::to_string(LastAdded(session.Steps(), s)) }),
                Misconception::NearestNeighbour },
            { std::string(Tr("WhyQuestion", "It is the first of the lightest crossing edges in column order.")),
                Misconception::ColumnTies },
        };
        // On a tie the question is about the order of the tie.
        if (ties > 1)
            std::rotate(reasons.begin() + 1, reasons.begin() + 3, reasons.end());
        return reasons;
    }
    case 2: {
        const auto& d = std::get<SecondTaskStep>(step.detail);
        if (session.Mode() == PracticeMode::Steps && step.kind == SecondStepKind::Take && d.onlyChoice) {
            // A forced take: its reason names the vertex that leaving it out would strand.
            std::vector<int> chosen = d.chosen;
            std::erase(chosen, d.vertex);
            prompt = Format(Tr("WhyQuestion", "Why must vertex %1 be taken?"), { std::to_string(d.vertex) });
            return { { Format(Tr("WhyQuestion", "With it left out, %1"), { session.Blocked(chosen, d.vertex) }),
                         std::nullopt },
                { std::string(Tr("WhyQuestion", "Taking it makes the support smaller.")),
                    Misconception::MinimumSupports },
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
            { busiest != d.support.end() ? Format(
                  Tr("WhyQuestion", "It holds vertex %1, of the highest degree."), { std::to_string(*busiest) })
                                         : std::string(Tr("WhyQuestion", "It holds a vertex of the highest degree.")),
                Misconception::HighestDegreeSupport } };
    }
    case 3: {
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
    default: {
        if (step.kind != FourthStepKind::Remove)
            return {};
        const auto& d = std::get<FourthTaskStep>(step.detail);
        const auto& base = std::get<FourthTaskStep>(session.Steps().steps.front().detail).components;
        const std::string v = std::to_string(d.vertex);
        const std::string count = std::to_string(base.size());
        prompt = Format(d.joint ? Tr("WhyQuestion", "Why is vertex %1 a joint?")
                                : Tr("WhyQuestion", "Why is vertex %1 not a joint?"),
            { v });
        bool leaf = false;
        for (int u = 1; u <= session.VertexCount(); ++u)
            leaf = leaf || (u != d.vertex && Weight(session, u, d.vertex) != 0 && Degree(session, u) == 1);
        // Each belief's rule for this vertex; the rules that agree with the verdict tempt most.
        struct Rule {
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
        std::stable_partition(rules.begin(), rules.end(), [&](const Rule& r) { return r.Calls == d.joint; });
        std::vector<Reason> reasons { { Format(d.joint ? Tr("WhyQuestion",
                                                   "Without it the graph has more components than the whole graph's "
                                                   "%1.")
                                                       : Tr("WhyQuestion",
                                                           "Without it the graph has no more components than the whole "
                                                           "graph's %1."),
                                            { count }),
            std::nullopt } };
        for (const Rule& r : rules)
            reasons.push_back({ std::string(Tr("WhyQuestion", d.joint ? r.Joint : r.NotJoint)), r.What });
        return reasons;
    }
    }
}

} // namespace

std::optional<WhyQuestion> WhyAsked(const PracticeSession& session, std::size_t step)
{
    if (step >= session.Steps().steps.size())
        return std::nullopt;
    WhyQuestion question;
    const std::vector<Reason> reasons = Reasons(session, step, question.Prompt);
    if (reasons.size() < 3)
        return std::nullopt;
    question.Right = step % 3;
    std::size_t wrong = 1;
    for (std::size_t k = 0; k < 3; ++k) {
        const Reason& reason = k == question.Right ? reasons.front() : reasons[wrong++];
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
