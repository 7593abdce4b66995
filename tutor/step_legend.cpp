#include "tutor/step_legend.h"

#include "platform/catalogue.h"

#include <iterator>
#include <string_view>

namespace kv {

namespace {

// One task's meaning of each kind of mark: edges, then vertices (labels: the vertices' texts).
struct Meaning {
    MarkRole Role;
    const char* Edges;
    const char* Vertices;
};

constexpr const char* kWrong = "what your move gets wrong";

constexpr Meaning kFirst[] = {
    { MarkRole::Settled, "tree edges", "tree vertices" },
    { MarkRole::Acted, "edge added", "vertex joining the tree" },
    { MarkRole::Looked, "crossing edges looked at", "vertices out of reach" },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, nullptr },
    { MarkRole::Label, nullptr, "lightest crossing weight" },
    { MarkRole::Picked, nullptr, "end you clicked" },
    { MarkRole::Wrong, kWrong, kWrong },
};

constexpr Meaning kSecond[] = {
    { MarkRole::Settled, nullptr, "chosen: independent set" },
    { MarkRole::Acted, nullptr, "vertex decided" },
    { MarkRole::Looked, "edges to the vertex taken", "neighbours shut out" },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, "minimal support found" },
    { MarkRole::Label, nullptr, nullptr },
    { MarkRole::Picked, nullptr, "vertices you clicked" },
    { MarkRole::Wrong, kWrong, kWrong },
};

constexpr Meaning kThird[] = {
    { MarkRole::Settled, "the matching", "matched vertices" },
    { MarkRole::Acted, "pairs taken / path flipped", "their vertices" },
    { MarkRole::Looked, KV_TR_NOOP("StepLegend", "edges the labels came along"), "labelled vertices" },
    { MarkRole::Joining, KV_TR_NOOP("StepLegend", "edges joining the matching"), nullptr },
    { MarkRole::Leaving, KV_TR_NOOP("StepLegend", "edges leaving the matching"), nullptr },
    { MarkRole::Found, nullptr, "cover as large as matching" },
    { MarkRole::Label, nullptr, "label level" },
    { MarkRole::Picked, "your path so far", "your path so far" },
    { MarkRole::Wrong, kWrong, kWrong },
};

constexpr Meaning kFourth[] = {
    { MarkRole::Settled, nullptr, "joints found so far" },
    { MarkRole::Acted, "edges removed with it", "vertex removed" },
    { MarkRole::Looked, nullptr, nullptr },
    { MarkRole::Joining, nullptr, nullptr },
    { MarkRole::Leaving, nullptr, nullptr },
    { MarkRole::Found, nullptr, nullptr },
    { MarkRole::Label, nullptr, "component number" },
    { MarkRole::Picked, nullptr, nullptr },
    { MarkRole::Wrong, kWrong, kWrong },
};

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
        return {};
    }
    std::vector<LegendEntry> entries;
    for (std::size_t k = 0; k < std::size(kFirst); ++k) {
        const Meaning& meaning = meanings[k];
        // The same phrase for edges and vertices is one entry, shown as an edge.
        const bool same = meaning.Edges && meaning.Vertices && std::string_view(meaning.Edges) == meaning.Vertices;
        const bool edges = meaning.Edges && Drawn(marks, meaning.Role, true);
        const bool vertices = meaning.Vertices && Drawn(marks, meaning.Role, false);
        if (edges)
            entries.push_back({ meaning.Role, true, std::string(Tr("StepLegend", meaning.Edges)) });
        if (vertices && !(same && edges))
            entries.push_back({ meaning.Role, false, std::string(Tr("StepLegend", meaning.Vertices)) });
    }
    return entries;
}

} // namespace kv
