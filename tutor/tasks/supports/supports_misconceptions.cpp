/*
 * Looks for the one mistaken belief that would explain an answer to task 2, and lists the beliefs
 * that certain kinds of graph bring out. The answer check solves the graph afresh, reads the
 * answer as a choice among the supports found, and compares that choice with the one each belief
 * would lead to.
 */
#include "model/CSecondTask.h"
#include "platform/catalogue.h"
#include "tutor/exposure.h"
#include "tutor/misconception_models.h"
#include "tutor/tasks/supports/supports_tutor.h"

#include <algorithm>
#include <variant>

namespace kv {

using namespace beliefs;

std::optional<Misconception> SupportsAnswerMisconception(const CBaseGraph& graph, std::string_view answer)
{
    const WeightMatrix& m = graph.Matrix;
    const int n = graph.VertexCount();
    CSecondTask solver;
    solver.Reset();
    // The cast to a reference throws std::bad_cast if the graph is of another type.
    solver.Graph = dynamic_cast<const CStandartGraph&>(graph);
    solver.Graph.Count = static_cast<std::uint8_t>(n);
    solver.Solve();
    // A capped run gives no list to hold the answer against, so no belief is named.
    if (solver.Capped)
        return std::nullopt;
    std::vector<std::vector<int>> supports;
    for (const CSet& support : solver.Supports) {
        std::vector<int> members;
        for (int v = 1; v <= n; ++v)
            if (support.Items[v] != 0)
                members.push_back(v);
        supports.push_back(std::move(members));
    }
    const std::optional<std::vector<bool>> named = NamedSupports(answer, n, supports);
    if (!named)
        return std::nullopt;
    // A belief that counts every support gives the method's own list, and so no wrong answer.
    return OnlyOne(SupportsTutor().Number(), [&](Misconception what) {
        // Both vectors hold one flag per support in the solver's order, so equality means the same
        // choice. With three supports, an answer naming just the first is {true, false, false},
        // and a belief matches when it counts exactly that one.
        const std::vector<bool> counted = CountedSupports(what, supports, m, n);
        return counted == *named && std::find(counted.begin(), counted.end(), false) != counted.end();
    });
}

namespace {

const Exposure kExposures[] = {
    { Misconception::MinimumSupports, { "several-sizes", "forced-take" },
        KV_TR_NOOP("Course", "This graph has minimal supports of several sizes, not only the smallest") },
    { Misconception::FirstSupportOnly, { "several-sizes", "forced-take" },
        KV_TR_NOOP("Course", "This graph has more than one minimal support, to be found every one") },
    { Misconception::HighestDegreeSupport, { "several-sizes", "forced-take", "non-busy-support" },
        KV_TR_NOOP("Course", "This graph has minimal supports without its busiest vertex") },
};

} // namespace

std::span<const Exposure> SupportsExposures()
{
    return kExposures;
}

} // namespace kv
