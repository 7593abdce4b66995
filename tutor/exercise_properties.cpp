#include "tutor/exercise_properties.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/split_mix.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

std::span<const PropertyName> NamesOf(int task)
{
    const TaskTutor* tutor = TutorOf(task);
    const TaskExercises* exercises = tutor ? tutor->Exercises() : nullptr;
    return exercises ? exercises->Properties() : std::span<const PropertyName> {};
}

// Where `code` stands in the task's list; none for a code it does not know.
std::optional<std::size_t> IndexOf(int task, std::string_view code)
{
    const std::span<const PropertyName> names = NamesOf(task);
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k].Code == code)
            return k;
    return std::nullopt;
}

// The known codes among `codes`, as a set of the task's properties.
PropertySet SetOf(int task, const std::vector<std::string>& codes)
{
    PropertySet set = 0;
    for (const std::string& code : codes)
        if (const auto k = IndexOf(task, code))
            set |= PropertySet(1) << *k;
    return set;
}

std::string Listed(const std::vector<std::string>& codes)
{
    std::string text;
    for (std::size_t k = 0; k + 1 < codes.size(); ++k)
        text += (k == 0 ? "" : ", ") + codes[k];
    if (codes.size() < 2)
        return codes.empty() ? text : codes.front();
    return Format(Tr("ExerciseProperties", "%1 and %2"), { text, codes.back() });
}

CBaseGraph* Drawn(
    const TaskTutor& tutor, const ExerciseOptions& options, bool loops, CStandartGraph& general, CSharedGraph& shared)
{
    if (tutor.Bipartite()) {
        shared = GenerateSharedGraph(options);
        return &shared;
    }
    general = GenerateStandartGraph(options, tutor.ConnectedExercises());
    if (loops) {
        // A stream of its own, so that asking for loops leaves the pairs as the seed draws them.
        SplitMix random(options.Seed ^ 0x6C6F6F7073ULL);
        const auto n = static_cast<std::uint64_t>(general.Count);
        const auto span = static_cast<std::uint64_t>(options.MaxWeight - options.MinWeight + 1);
        for (int v = 1; v <= general.Count; ++v)
            if (random.Below(n) == 0)
                general.Matrix[v][v]
                    = static_cast<std::uint8_t>(options.MinWeight + static_cast<int>(random.Below(span)));
        general.UpdateTotals();
    }
    return &general;
}

} // namespace

std::vector<ExerciseProperty> TaskExerciseProperties(int task)
{
    std::vector<ExerciseProperty> list;
    for (const PropertyName& p : NamesOf(task))
        list.push_back({ task, p.Code, Tr("ExerciseProperties", p.Meaning) });
    return list;
}

bool HasExerciseProperty(int task, std::string_view code, const CBaseGraph& graph)
{
    const auto k = IndexOf(task, code);
    if (!k || !TutorOf(task)->Reads(graph))
        return false;
    return TutorOf(task)->Exercises()->Has(*k, graph);
}

std::vector<std::string> ExercisePropertiesOf(int task, const CBaseGraph& graph)
{
    std::vector<std::string> codes;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        if (HasExerciseProperty(task, p.Code, graph))
            codes.emplace_back(p.Code);
    return codes;
}

std::string ExercisePropertiesProblem(int task, const ExerciseOptions& options, const std::vector<std::string>& codes)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        return std::string(Tr("ExerciseProperties", "The task number must be 1, 2, 3 or 4."));
    for (const std::string& code : codes)
        if (!IndexOf(task, code)) {
            std::vector<std::string> known;
            for (const ExerciseProperty& p : TaskExerciseProperties(task))
                known.emplace_back(p.Code);
            return Format(Tr("ExerciseProperties", "'%1' is not a property of Task %2's exercises, which are %3."),
                { code, std::to_string(task), Listed(known) });
        }
    if (codes.empty())
        return {};
    std::vector<std::string> asked;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        if (std::find(codes.begin(), codes.end(), p.Code) != codes.end())
            asked.emplace_back(p.Code);
    // Every code is known here, so the task has properties.
    const PropertyNeeds needs = tutor->Exercises()->Needs(SetOf(task, asked));
    // Every sentence below names the exercise by its task (%1) and the properties asked (%2).
    const std::string number = std::to_string(task);
    const std::string listed = Listed(asked);
    const int fewest = needs.Fewest;
    if (!tutor->Bipartite() && options.Vertices < fewest)
        return Format(TrN("ExerciseProperties",
                          "An exercise for Task %1 with %2 needs at least %n vertex.|An exercise for Task %1 with %2 "
                          "needs at least %n vertices.",
                          nullptr, fewest),
            { number, listed });
    const int fewestInAll = needs.FewestInAll;
    if (tutor->Bipartite()
        && (std::min(options.FirstPart, options.SecondPart) < fewest
            || options.FirstPart + options.SecondPart < fewestInAll))
        return Format(fewestInAll != 0 ? TrN("ExerciseProperties",
                          "An exercise for Task %1 with %2 needs at least %n vertex in each part "
                          "and %3 in all.|An exercise for Task %1 with %2 needs at least %n "
                          "vertices in each part and %3 in all.",
                          nullptr, fewest)
                                       : TrN("ExerciseProperties",
                                           "An exercise for Task %1 with %2 needs at least %n vertex in each part.|"
                                           "An exercise for Task %1 with %2 needs at least %n vertices in each part.",
                                           nullptr, fewest),
            { number, listed, std::to_string(fewestInAll) });
    if (needs.Edges && options.Density == 0.0)
        return Format(
            Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs a density above 0."), { number, listed });
    if (needs.Gaps && options.Density == 1.0)
        return Format(
            Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs a density below 1."), { number, listed });
    if (needs.TwoWeights && options.MinWeight == options.MaxWeight)
        return Format(Tr("ExerciseProperties", "An exercise for Task %1 with %2 needs at least two different weights."),
            { number, listed });
    return {};
}

ExercisingGraph GenerateExercising(int task, const ExerciseOptions& options, const std::vector<std::string>& codes)
{
    for (const std::string& problem :
        { ExerciseProblem(task, options), ExercisePropertiesProblem(task, options, codes) })
        if (!problem.empty())
            throw RuntimeError(problem);
    const TaskTutor& tutor = *TutorOf(task);
    // Bad codes were refused above, so an asked property has its task's list.
    const bool loops = !codes.empty() && tutor.Exercises()->Needs(SetOf(task, codes)).Loops;
    SplitMix seeds(options.Seed);
    ExerciseOptions draw = options;
    CStandartGraph general;
    CSharedGraph shared;
    for (int k = 1; k <= kMaxExerciseDraws; ++k) {
        if (k > 1)
            draw.Seed = seeds.Next();
        const CBaseGraph* graph = Drawn(tutor, draw, loops, general, shared);
        const bool all = std::all_of(codes.begin(), codes.end(),
            [&](const std::string& code) { return HasExerciseProperty(task, code, *graph); });
        if (all)
            return { graph->ToText(), ExercisePropertiesOf(task, *graph), k };
    }
    throw RuntimeError(
        Format(Tr("ExerciseProperties",
                   "No graph with %1 came up in %2 draws from seed %3; try another seed, size or density."),
            { Listed(codes), std::to_string(kMaxExerciseDraws), std::to_string(options.Seed) }));
}

std::string PropertyListText(const std::vector<std::string>& codes)
{
    if (codes.empty())
        return std::string(Tr("ExerciseProperties", "none"));
    std::string text;
    for (const std::string& code : codes)
        text += (text.empty() ? "" : ", ") + code;
    return text;
}

} // namespace kv
