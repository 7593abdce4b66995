/*
 * Asks the practice questions of task 2 and judges the moves made in reply, working from the
 * recorded steps of the search. Two tables of functions, one per mode, decide which steps ask,
 * fill in the request, give the right answer, word what was expected and judge the move. Both
 * modes share SecondAnswer. The judges look past the current step in the recording, to give an
 * example or to find the number of a set.
 */
#include "tutor/tasks/supports/supports_tutor.h"

#include "model/vertex_mask.h"
#include "platform/catalogue.h"
#include "tutor/practice_verdicts.h"
#include "tutor/step_text.h"
#include "tutor/stranded_vertex.h"
#include "tutor/support_graph.h"

#include <algorithm>

namespace kv {

namespace {

using namespace practice;
using MoveKind = PracticeMove::Kind;

// Unlike SupportAsks, this ignores the capped flag: a Done step asks for no decision either way.
bool DecisionAsks(const Step& step, bool)
{
    // A take after a step back is that step's consequence, not a decision of its own.
    return step.kind == SecondStepKind::Leave || step.kind == SecondStepKind::Back
        || (step.kind == SecondStepKind::Take && std::get<SecondTaskStep>(step.detail).onlyChoice);
}

void DecisionAsk(const Step& step, MoveRequest& request)
{
    request.Moves = { MoveKind::Decision };
    // std::get throws std::bad_variant_access for a step that carries another detail type, so
    // these functions must be given steps of task 2 alone.
    request.Vertex = std::get<SecondTaskStep>(step.detail).vertex;
    request.Prompt = Format(step.kind == SecondStepKind::Back
            ? Tr("PracticeSession", "Back at vertex %1, left out so far: can it be taken now?")
            : Tr("PracticeSession", "Vertex %1 is decided next: is it left out or taken?"),
        { std::to_string(request.Vertex) });
}

// Serves both modes, since the kind of step settles the kind of move. A Back step counts as "take"
// just when the vertex can be taken: back at vertex 3 with canTake false, the answer is to leave 3
// out.
PracticeMove SecondAnswer(const Step& step)
{
    const auto& d = std::get<SecondTaskStep>(step.detail);
    if (step.kind == SecondStepKind::Found)
        return PracticeMove::Support(d.support);
    if (step.kind == SecondStepKind::Done)
        return PracticeMove::NoneLeft();
    return PracticeMove::Decision(
        d.vertex, step.kind == SecondStepKind::Take || (step.kind == SecondStepKind::Back && d.canTake));
}

std::string DecisionExpected(int vertex)
{
    return Format(Tr("PracticeSession", "This step asks for a decision on vertex %1: leave it out or take it."),
        { std::to_string(vertex) });
}

// A capped recording ends in a Done step while the search itself goes on, so "none left" would be
// a false answer there and the step does not ask.
bool SupportAsks(const Step& step, bool capped)
{
    return step.kind == SecondStepKind::Found || (step.kind == SecondStepKind::Done && !capped);
}

void SupportAsk(const Step&, MoveRequest& request)
{
    request.Moves = { MoveKind::Support, MoveKind::NoneLeft };
    request.Prompt = Tr("PracticeSession", "Pick the vertices of the next minimal support, or say that none is left.");
}

std::string SupportExpected(int)
{
    return std::string(
        Tr("PracticeSession", "This step asks for the vertices of the next minimal support, or that none is left."));
}

// Judges the vertex before the choice: a move on another vertex is refused whatever it says about
// leaving or taking. Each verdict marks the vertex of the step, not the one named in the move.
MoveVerdict JudgeDecision(const PracticeSession& session, const PracticeMove& move)
{
    const std::size_t at = session.CurrentStep();
    const Step& step = session.Steps().steps[at];
    const auto& d = std::get<SecondTaskStep>(step.detail);
    const int v = d.vertex;
    const std::string vertex = std::to_string(v);
    // Read without a check, so a decision move must carry at least one vertex.
    const int named = move.Vertices[0];
    // The range test has to come before the matrix lookup, because a typed number can lie outside
    // the graph. A nonzero diagonal entry is a loop, which earns its own explanation; any other
    // wrong vertex falls through to the plain message below.
    if (named != v && named >= 1 && named <= session.VertexCount() && session.Matrix()[named][named] != 0)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(step.kind == SecondStepKind::Back
                                  ? Tr("PracticeSession",
                                      "Vertex %2 has a loop, which only it covers: it is in every support, so the "
                                      "search passes over it, never taking it and never asking it for a chosen "
                                      "neighbour. The search goes back to vertex %1.")
                                  : Tr("PracticeSession",
                                      "Vertex %2 has a loop, which only it covers: it is in every support, so the "
                                      "search passes over it, never taking it and never asking it for a chosen "
                                      "neighbour. Vertex %1 is decided next."),
                              { vertex, std::to_string(named) })),
            { v });
    if (named != v)
        return Marked(Wrong(VerdictKind::WrongVertex,
                          Format(step.kind == SecondStepKind::Back
                                  ? Tr("PracticeSession", "The search goes back to vertex %1, not to vertex %2.")
                                  : Tr("PracticeSession", "Vertex %1 is decided next, not vertex %2."),
                              { vertex, std::to_string(move.Vertices[0]) })),
            { v });
    // This must agree with SecondAnswer, or the answer shown to the learner would be judged wrong.
    const bool take = step.kind == SecondStepKind::Take || (step.kind == SecondStepKind::Back && d.canTake);
    if (move.Yes == take)
        return Marked(Right(step), { v });
    // The first set found after the step completes it: the search enters a branch only when it can.
    std::string example;
    // Brief steps suffice, as just the kind and the chosen set are read, and no texts are built
    // along the way. If the recording was capped before another set was found, the example stays
    // empty and the messages below use their wording without one.
    for (std::size_t k = at + 1; k < session.Steps().steps.size(); ++k)
        if (const Step later = session.Steps().steps.Brief(k); later.kind == SecondStepKind::Found) {
            example = SetText(std::get<SecondTaskStep>(later.detail).chosen);
            break;
        }
    std::vector<int> chosen = d.chosen;
    // From here on the choice is known to be wrong, so the kind of step tells what was said: on a
    // Leave step the learner wanted to take the vertex.
    if (step.kind == SecondStepKind::Leave)
        return Marked(Wrong(VerdictKind::CanLeave,
                          Format(example.empty()
                                  ? Tr("PracticeSession",
                                      "Vertex %1 can be left out, and the method leaves a vertex out before it takes "
                                      "it: with it left out the search still ends in a maximal independent set.")
                                  : Tr("PracticeSession",
                                      "Vertex %1 can be left out, and the method leaves a vertex out before it takes "
                                      "it: with it left out the search still ends in a maximal independent set, such "
                                      "as %2."),
                              { vertex, example })),
            { v });
    if (step.kind == SecondStepKind::Take) {
        // The set recorded with a Take already contains v, so v comes out to ask what blocks
        // leaving it out. With {1, 4} recorded for taking vertex 4, the question is put about {1}.
        std::erase(chosen, v);
        return Marked(Wrong(VerdictKind::CannotLeave,
                          Format(Tr("PracticeSession", "Vertex %1 cannot be left out: %2"),
                              { vertex, session.Blocked(chosen, v) })),
            { v });
    }
    // What remains is a Back step. If the vertex can be taken, the learner said to leave it out;
    // otherwise the learner said to take it.
    if (d.canTake)
        return Marked(Wrong(VerdictKind::CanTake,
                          Format(example.empty()
                                  ? Tr("PracticeSession",
                                      "Vertex %1 can be taken now: with it taken the search still ends in a maximal "
                                      "independent set.")
                                  : Tr("PracticeSession",
                                      "Vertex %1 can be taken now: with it taken the search still ends in a maximal "
                                      "independent set, such as %2."),
                              { vertex, example })),
            { v });
    // A Back step is recorded without v, so v is added to describe the set as it would stand with
    // v taken. The insertion keeps the order ascending.
    chosen.insert(std::upper_bound(chosen.begin(), chosen.end(), v), v);
    return Marked(
        Wrong(VerdictKind::CannotTake,
            Format(Tr("PracticeSession", "Vertex %1 cannot be taken: %2"), { vertex, session.Blocked(chosen, v) })),
        { v });
}

// The order of the checks matters: a set is tested for covering every edge, then for being
// minimal, and only then looked up in the list. The later messages call it a minimal support,
// which holds because the earlier checks have passed.
MoveVerdict JudgeSupport(const PracticeSession& session, const PracticeMove& move)
{
    const Step& step = session.Steps().steps[session.CurrentStep()];
    const auto& d = std::get<SecondTaskStep>(step.detail);
    const bool found = step.kind == SecondStepKind::Found;
    if (move.What == PracticeMove::Kind::NoneLeft) {
        if (!found)
            return Right(step);
        // The number comes from the current step, which is a Found step here, so it names the very
        // support that is being asked for.
        return Wrong(VerdictKind::SupportLeft,
            Format(
                Tr("PracticeSession", "Not yet: minimal support %1 is still to come."), { std::to_string(d.index) }));
    }
    // Vertices may come in any order or be repeated, while the comparisons below go element by
    // element. Sorting and dropping repeats turns {3, 1, 3} into {1, 3}.
    std::vector<int> set = move.Vertices;
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    if (found && set == d.support)
        return Marked(Right(step), set);
    const SupportGraph rules(session.Matrix(), session.VertexCount());
    VertexMask support = 0;
    for (const int v : set)
        support |= VertexBit(v);
    // One uncovered edge is enough for the verdict, so the first is reported. A pair with equal
    // ends is a loop, which needs its own sentence. An empty set on a graph with edges ends here
    // too.
    if (const auto uncovered = rules.Uncovered(support); !uncovered.empty()) {
        const auto [u, w] = uncovered.front();
        const std::string a = std::to_string(u);
        return Marked(
            Wrong(VerdictKind::UncoveredEdge,
                u == w ? Format(
                    Tr("PracticeSession", "The loop at vertex %1 is left uncovered: %1 is not in your set."), { a })
                       : Format(Tr("PracticeSession", "Edge %1 is left uncovered: neither %2 nor %3 is in your set."),
                           { EdgeText(u, w), a, std::to_string(w) })),
            {}, { { u, w } });
    }
    // A vertex of the support without a loop and without a neighbour outside it could be dropped.
    if (const VertexMask enclosed = rules.Enclosed(support); enclosed != 0) {
        // The lowest such vertex is named. On the path 1-2-3 the set {1, 2} covers both edges, but
        // the only neighbour of 1 is 2, which is in the set, so vertex 1 could be dropped. A
        // vertex without neighbours has no edges to speak of and gets the other wording.
        const int s = LowestVertex(enclosed);
        const std::string vertex = std::to_string(s);
        return Marked(
            Wrong(VerdictKind::NotMinimal,
                Format(rules.Near[s] != 0 ? Tr("PracticeSession",
                           "Vertex %1 could be dropped: every edge at it has its other end in your set.")
                                          : Tr("PracticeSession", "Vertex %1 could be dropped: no edge meets it."),
                    { vertex })),
            { s });
    }
    // Stays 0 when the set is not among the recorded supports, which can happen if the recording
    // was capped before reaching it.
    int index = 0;
    for (std::size_t k = 0; k < session.Steps().steps.size(); ++k) {
        const Step other = session.Steps().steps.Brief(k);
        if (other.kind == SecondStepKind::Found && std::get<SecondTaskStep>(other.detail).support == set)
            index = std::get<SecondTaskStep>(other.detail).index;
    }
    // If support 3 is asked for, a set numbered 1 or 2 was found earlier, while number 5 goes on
    // to the "comes before it" message. Equal numbers do not arise, since the exact match returned
    // above. On a Done step any recorded support counts as found already.
    if (index != 0 && (!found || index < d.index))
        return Marked(
            Wrong(VerdictKind::AlreadyFound,
                Format(found ? Tr("PracticeSession",
                           "%1 is minimal support %2, found already; the next one comes after it in "
                           "the list.")
                             : Tr("PracticeSession", "%1 is minimal support %2, found already, and no other is left."),
                    { SetText(set), std::to_string(index) })),
            set);
    // A Done step asks only when the recording is complete, so a minimal support missing from it
    // means that the steps and the matrix disagree.
    if (!found)
        return Wrong(
            VerdictKind::NotExpected, std::string(Tr("PracticeSession", "The steps do not belong to this graph.")));
    // The expected support is marked, not the learner's set, so the picture agrees with the
    // support the sentence names.
    return Marked(Wrong(VerdictKind::NotNext,
                      Format(Tr("PracticeSession",
                                 "%1 is a minimal support, but minimal support %2, %3, comes before it in the list."),
                          { SetText(set), std::to_string(d.index), SetText(d.support) })),
        d.support);
}

} // namespace

const SessionRules* SupportsPractice(PracticeMode mode)
{
    // Practised one decision at a time, or one whole minimal support at a time.
    static constexpr SessionRules kSteps { DecisionAsks, DecisionAsk, SecondAnswer, DecisionExpected, JudgeDecision };
    // The functions must stand in the order of the SessionRules fields. The tables are static, so
    // the pointer returned stays valid after the call.
    static constexpr SessionRules kSupports { SupportAsks, SupportAsk, SecondAnswer, SupportExpected, JudgeSupport };
    return mode == PracticeMode::Supports ? &kSupports : &kSteps;
}

} // namespace kv
