/*
 * Builds the legend of a step picture by walking the task's table of meanings and keeping the
 * phrases whose marks the step holds. The table sets the order and gives the phrases untranslated,
 * Drawn tells from the mark lists whether a role is present on edges or on vertices, and
 * StepLegend translates what remains.
 */
#include "tutor/step_legend.h"

#include "platform/catalogue.h"
#include "tutor/task_tutor.h"

#include <string_view>

namespace kv {

namespace {

// Roles kept in a single list, such as Joining or Label, answer false for the other side, so a
// phrase a table gives there never makes an entry.
bool Drawn(const StepMarks& marks, MarkRole role, bool edges)
{
    switch (role) {
    case MarkRole::Settled:
        return edges ? !marks.settledEdges.empty() : !marks.settledVertices.empty();
    case MarkRole::Acted:
        return edges ? !marks.actedEdges.empty() : !marks.actedVertices.empty();
    case MarkRole::Looked:
        return edges ? !marks.lookedEdges.empty() : !marks.lookedVertices.empty();
    case MarkRole::Joining:
        return edges && !marks.joiningEdges.empty();
    case MarkRole::Leaving:
        return edges && !marks.leavingEdges.empty();
    case MarkRole::Found:
        return !edges && !marks.foundVertices.empty();
    case MarkRole::Picked:
        return edges ? !marks.pickedEdges.empty() : !marks.pickedVertices.empty();
    case MarkRole::Wrong:
        return edges ? !marks.wrongEdges.empty() : !marks.wrongVertices.empty();
    case MarkRole::Label:
        return !edges && !marks.labels.empty();
    }
    return false;
}

} // namespace

std::vector<LegendEntry> StepLegend(int task, const StepMarks& marks)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        return {};
    const std::span<const LegendMeaning> meanings = tutor->Legend();
    std::vector<LegendEntry> entries;
    for (const LegendMeaning& meaning : meanings) {
        // The same phrase for edges and vertices is one entry, shown as an edge.
        const bool same = meaning.Edges && meaning.Vertices && std::string_view(meaning.Edges) == meaning.Vertices;
        const bool edges = meaning.Edges && Drawn(marks, meaning.Role, true);
        const bool vertices = meaning.Vertices && Drawn(marks, meaning.Role, false);
        if (edges)
            entries.push_back({ meaning.Role, true, std::string(Tr("StepLegend", meaning.Edges)) });
        // When one phrase serves both sides but only vertices are marked, `edges` is false and the
        // entry is still made, as a vertex one.
        if (vertices && !(same && edges))
            entries.push_back({ meaning.Role, false, std::string(Tr("StepLegend", meaning.Vertices)) });
    }
    return entries;
}

} // namespace kv
