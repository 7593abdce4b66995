/*
 * Builds the legend beside a step picture: which kinds of mark the step really draws, and what
 * each one means in the task at hand. Four constant tables, one per task, pair each role with a
 * phrase for edges and a phrase for vertices. StepLegend picks the task's table and walks it row
 * by row, asking Drawn whether the step's marks hold anything for that role. A phrase that is
 * present and a list that is not empty together give an entry, translated at that moment, so the
 * tables themselves stay in the source language.
 */
#include "tutor/step_legend.h"

#include "platform/catalogue.h"

#include <iterator>
#include <string_view>

namespace kv {

namespace {

// One task's meaning of each kind of mark: edges, then vertices (labels: the vertices' texts).
struct Meaning {
    // The rows are found by position, not searched by role, so their order in a table is the order
    // of the legend's entries.
    MarkRole Role;
    // Null when the task gives this role no meaning on edges; no entry is then made, even if the
    // marks hold such edges.
    const char* Edges;
    const char* Vertices;
};

// Used for both edges and vertices, so a wrong move that marks both gets a single entry.
constexpr const char* kWrong = KV_TR_NOOP("StepLegend", "what your move gets wrong");

constexpr Meaning kFirst[] = {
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

constexpr Meaning kSecond[] = {
    { MarkRole::Settled, nullptr, KV_TR_NOOP("StepLegend", "chosen: independent set") },
    { MarkRole::Acted, nullptr, KV_TR_NOOP("StepLegend", "vertex decided") },
    { MarkRole::Looked, KV_TR_NOOP("StepLegend", "edges to the vertex taken"),
        KV_TR_NOOP("StepLegend", "neighbours shut out") },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, KV_TR_NOOP("StepLegend", "minimal support found") },
    { MarkRole::Label, nullptr, nullptr },
    { MarkRole::Picked, nullptr, KV_TR_NOOP("StepLegend", "vertices you clicked") },
    { MarkRole::Wrong, kWrong, kWrong },
};

// Picked has the same phrase twice on purpose: with edge 1-4 and vertices 1 and 4 picked, one edge
// entry appears; with vertex 1 alone, one vertex entry.
constexpr Meaning kThird[] = {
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

constexpr Meaning kFourth[] = {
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

// Joining and Leaving exist for edges alone, Found and Label for vertices alone; asking for the
// other sort gives false.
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
    // Reached only by a value outside the enumerators. With no default case above, a compiler can
    // warn when a new role is left out of the switch.
    return false;
}

} // namespace

std::vector<LegendEntry> StepLegend(int task, const StepMarks& marks)
{
    const Meaning* meanings = nullptr;
    switch (task) {
    case 1:
        meanings = kFirst;
        break;
    case 2:
        meanings = kSecond;
        break;
    case 3:
        meanings = kThird;
        break;
    case 4:
        meanings = kFourth;
        break;
    default:
        // Leaves before the loop, which would otherwise read through a null table.
        return {};
    }
    std::vector<LegendEntry> entries;
    // The pointer no longer knows its table's length, so kFirst's row count stands for all four. A
    // row added to one table must be added to the others, or the loop reads past the end of a
    // shorter one.
    for (std::size_t k = 0; k < std::size(kFirst); ++k) {
        const Meaning& meaning = meanings[k];
        // The same phrase for edges and vertices is one entry, shown as an edge.
        const bool same = meaning.Edges && meaning.Vertices && std::string_view(meaning.Edges) == meaning.Vertices;
        // The null test comes first, so a missing phrase never reaches Tr.
        const bool edges = meaning.Edges && Drawn(marks, meaning.Role, true);
        const bool vertices = meaning.Vertices && Drawn(marks, meaning.Role, false);
        if (edges)
            entries.push_back({ meaning.Role, true, std::string(Tr("StepLegend", meaning.Edges)) });
        // Dropped only when the edge entry with the same phrase was really made; if the step marks
        // vertices alone, the phrase still appears, as a vertex entry.
        if (vertices && !(same && edges))
            entries.push_back({ meaning.Role, false, std::string(Tr("StepLegend", meaning.Vertices)) });
    }
    return entries;
}

} // namespace kv
