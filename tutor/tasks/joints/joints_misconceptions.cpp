/*
 * Traces a wrong list of joints back to the belief that produces it, and names the exercise
 * properties that bring each belief to light. JointsAnswerMisconception records the correct steps
 * once, then replays their removals under each misconception it is handed and compares the outcome
 * with the answer.
 */
#include "platform/catalogue.h"
#include "tutor/exposure.h"
#include "tutor/misconception_models.h"
#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/tasks/joints/joints_tutor.h"

#include <algorithm>
#include <variant>

namespace kv {

using namespace beliefs;

std::optional<Misconception> JointsAnswerMisconception(const CBaseGraph& graph, std::string_view answer)
{
    const WeightMatrix& m = graph.Matrix;
    const int n = graph.VertexCount();
    const SolutionSteps steps = RecordFourthTaskSteps(dynamic_cast<const CStandartGraph&>(graph));
    const std::optional<std::vector<int>> joints = AnswerVertices(answer, n);
    if (!joints)
        return std::nullopt;
    std::vector<int> own;
    for (const Step& step : steps.steps)
        if (step.kind == FourthStepKind::Remove) {
            const auto& d = std::get<FourthTaskStep>(step.detail);
            if (d.joint)
                own.push_back(d.vertex);
        }
    // A belief counts only if it goes wrong on this graph and gives the very list answered, so a
    // correct answer matches none. The lists are compared in order too: called follows the order
    // of the Remove steps, and the answer's vertices have to come in that order to match.
    return OnlyOne(JointsTutor().Number(), [&](Misconception what) {
        std::vector<int> called;
        for (const Step& step : steps.steps)
            if (step.kind == FourthStepKind::Remove) {
                const auto& d = std::get<FourthTaskStep>(step.detail);
                if (CallsJoint(what, m, n, d.vertex, d.components.size()))
                    called.push_back(d.vertex);
            }
        return called != own && called == *joints;
    });
}

namespace {

// The property names have to be spelled as in the table of JointsExercises.
const Exposure kExposures[] = {
    { Misconception::DegreeTwoJoint, { "busy-non-joint", "leaf-joint", "disconnected" },
        KV_TR_NOOP("Course", "This graph has busy vertices that are no joints") },
    { Misconception::LeafNeighbourJoint, { "leafless-joint" },
        KV_TR_NOOP("Course", "This graph has joints with no leaf beside them") },
    { Misconception::WholeGraphComponents, { "busy-non-joint", "leaf-joint", "disconnected" },
        KV_TR_NOOP("Course", "This graph is in pieces, so a joint is what splits its own piece") },
};

} // namespace

std::span<const Exposure> JointsExposures()
{
    return kExposures;
}

} // namespace kv
