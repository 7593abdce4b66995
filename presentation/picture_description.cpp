#include "presentation/picture_description.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"
#include "tutor/step_legend.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <cctype>

namespace kv {

namespace {

// The list whole: a screen reader has all the time it needs, and a cut list would hide marks.
std::string Listed(const std::vector<std::string>& items)
{
    return ListText(items, items.size());
}

std::string Sentence(std::string_view text)
{
    std::string sentence(text);
    if (!sentence.empty() && std::islower(static_cast<unsigned char>(sentence.front())))
        sentence.front() = char(std::toupper(static_cast<unsigned char>(sentence.front())));
    return sentence;
}

// A legend's phrase begins a sentence: its first letter a capital. The Russian phrases begin with
// a small Cyrillic letter, two bytes in UTF-8, which the same rule lifts.
std::string Capitalised(std::string_view phrase)
{
    std::string text(phrase);
    if (text.size() >= 2) {
        const auto lead = static_cast<unsigned char>(text[0]);
        const auto next = static_cast<unsigned char>(text[1]);
        // а..п (D0 B0..D0 BF) become А..П (D0 90..D0 9F); р..я (D1 80..D1 8F) become Р..Я (D0 A0..D0 AF).
        if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
            text[1] = char(next - 0x20);
            return text;
        }
        if (lead == 0xD1 && next == 0x91) {
            // ё becomes Ё (D0 81).
            text[0] = char(0xD0);
            text[1] = char(0x81);
            return text;
        }
        if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
            text[0] = char(0xD0);
            text[1] = char(next + 0x20);
            return text;
        }
    }
    return Sentence(text);
}

std::string GraphLines(const CBaseGraph& graph, bool weighted)
{
    const int n = graph.VertexCount();
    std::string text;
    for (int a = 1; a <= n; ++a) {
        std::vector<std::string> neighbours;
        for (int b = 1; b <= n; ++b) {
            // A bipartite graph may hold an edge in one of its two cells only.
            const int weight
                = std::max(graph.Matrix[std::size_t(a)][std::size_t(b)], graph.Matrix[std::size_t(b)][std::size_t(a)]);
            if (weight == 0)
                continue;
            std::string item = std::to_string(b);
            if (a == b)
                item = weighted
                    ? Format(Tr("PictureDescription", "%1 (loop, weight %2)"), { item, std::to_string(weight) })
                    : Format(Tr("PictureDescription", "%1 (loop)"), { item });
            else if (weighted)
                item = Format(Tr("PictureDescription", "%1 (weight %2)"), { item, std::to_string(weight) });
            neighbours.push_back(std::move(item));
        }
        text += ' ';
        text += neighbours.empty()
            ? Format(Tr("PictureDescription", "Vertex %1: no neighbours."), { std::to_string(a) })
            : Format(Tr("PictureDescription", "Vertex %1: %2."), { std::to_string(a), Listed(neighbours) });
    }
    return text;
}

// The edges of a symmetric matrix, each once (a loop counted as one).
int EdgeCount(const CBaseGraph& graph)
{
    const int n = graph.VertexCount();
    int count = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            count += graph.Matrix[std::size_t(a)][std::size_t(b)] != 0
                || graph.Matrix[std::size_t(b)][std::size_t(a)] != 0;
    return count;
}

std::vector<std::string> Numbers(const std::vector<int>& vertices)
{
    std::vector<std::string> items;
    items.reserve(vertices.size());
    for (int v : vertices)
        items.push_back(std::to_string(v));
    return items;
}

std::vector<std::pair<int, int>> Pairs(const std::vector<StepEdge>& edges)
{
    std::vector<std::pair<int, int>> pairs;
    for (const StepEdge& e : edges)
        pairs.emplace_back(e.i, e.j);
    return pairs;
}

const std::vector<int>* MarkedVertices(const StepMarks& marks, MarkRole role)
{
    switch (role) {
    case MarkRole::Settled:
        return &marks.settledVertices;
    case MarkRole::Acted:
        return &marks.actedVertices;
    case MarkRole::Looked:
        return &marks.lookedVertices;
    case MarkRole::Found:
        return &marks.foundVertices;
    case MarkRole::Picked:
        return &marks.pickedVertices;
    case MarkRole::Wrong:
        return &marks.wrongVertices;
    case MarkRole::Joining:
    case MarkRole::Leaving:
    case MarkRole::Label:
        break;
    }
    return nullptr;
}

const std::vector<StepEdge>* MarkedEdges(const StepMarks& marks, MarkRole role)
{
    switch (role) {
    case MarkRole::Settled:
        return &marks.settledEdges;
    case MarkRole::Acted:
        return &marks.actedEdges;
    case MarkRole::Looked:
        return &marks.lookedEdges;
    case MarkRole::Joining:
        return &marks.joiningEdges;
    case MarkRole::Leaving:
        return &marks.leavingEdges;
    case MarkRole::Picked:
        return &marks.pickedEdges;
    case MarkRole::Wrong:
        return &marks.wrongEdges;
    case MarkRole::Found:
    case MarkRole::Label:
        break;
    }
    return nullptr;
}

} // namespace

std::string PictureName(const ShownView& subject)
{
    if (subject.Input && (subject.Graph || subject.Shared))
        return std::string(Tr("PictureDescription", "Input graph"));
    if (subject.Graph)
        return std::string(Tr("PictureDescription", "Spanning tree"));
    if (subject.Shared)
        return std::string(Tr("PictureDescription", "Largest matching"));
    if (subject.Set)
        return std::string(HasSupports(subject.Task) ? Tr("PictureDescription", "Minimal support")
                                                     : Tr("PictureDescription", "Articulation points"));
    return std::string(Tr("PictureDescription", "Empty picture"));
}

std::string PictureDescription(const ShownView& subject)
{
    const bool weighted = Weighted(subject.Task);
    if (subject.Graph) {
        const CStandartGraph& graph = *subject.Graph;
        return Format(Tr("PictureDescription", "A graph of %1 and %2."),
                   { TrN("PictureDescription", "%n vertex|%n vertices", nullptr, graph.VertexCount()),
                       TrN("PictureDescription", "%n edge|%n edges", nullptr, EdgeCount(graph)) })
            + GraphLines(graph, weighted);
    }
    if (subject.Shared) {
        const CSharedGraph& graph = *subject.Shared;
        const int first = graph.FirstPartCount();
        const int n = graph.VertexCount();
        const auto range = [](int from, int to) {
            return from > to ? std::string(Tr("PictureDescription", "none"))
                : from == to
                ? std::to_string(from)
                : Format(Tr("PictureDescription", "%1 to %2"), { std::to_string(from), std::to_string(to) });
        };
        return Format(Tr("PictureDescription", "A bipartite graph of %1 and %2: the first part is %3, the second %4."),
                   { TrN("PictureDescription", "%n vertex|%n vertices", nullptr, n),
                       TrN("PictureDescription", "%n edge|%n edges", nullptr, EdgeCount(graph)), range(1, first),
                       range(first + 1, n) })
            + GraphLines(graph, weighted);
    }
    if (subject.Set) {
        std::vector<int> members;
        for (int v = 1; v <= subject.Set->VertexCount(); ++v)
            if (subject.Set->Items[std::size_t(v)] != 0)
                members.push_back(v);
        if (members.empty())
            return Format(Tr("PictureDescription", "None of the %1 is drawn."),
                { TrN("PictureDescription", "%n vertex|%n vertices", nullptr, subject.Set->VertexCount()) });
        return Format(Tr("PictureDescription", "Of %1, the picture draws %2."),
            { TrN("PictureDescription", "%n vertex|%n vertices", nullptr, subject.Set->VertexCount()),
                Listed(Numbers(members)) });
    }
    return {};
}

std::string MarksDescription(const std::vector<DescribedMarks>& marks)
{
    std::string text;
    for (const DescribedMarks& mark : marks) {
        std::vector<std::string> items;
        for (const auto& [i, j] : mark.Edges)
            items.push_back(EdgeText(std::min(i, j), std::max(i, j)));
        for (int v : mark.Vertexes)
            items.push_back(std::to_string(v));
        for (const auto& [vertex, label] : mark.Labels)
            if (!label.empty())
                items.push_back(Format(Tr("PictureDescription", "%1 at vertex %2"), { label, std::to_string(vertex) }));
        if (items.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += Format(Tr("PictureDescription", "%1: %2."), { Capitalised(mark.Meaning), Listed(items) });
    }
    return text;
}

std::vector<DescribedMarks> StepMarksDescribed(int task, const StepMarks& marks)
{
    const std::vector<LegendEntry> legend = StepLegend(task, marks);
    std::vector<DescribedMarks> described;
    for (const LegendEntry& entry : legend) {
        DescribedMarks mark { .Meaning = entry.Text, .Edges = {}, .Vertexes = {}, .Labels = {} };
        if (entry.Role == MarkRole::Label) {
            for (const VertexLabel& label : marks.labels)
                mark.Labels.emplace_back(label.vertex, label.text);
        } else if (entry.Edges) {
            if (const auto* edges = MarkedEdges(marks, entry.Role))
                mark.Edges = Pairs(*edges);
            // One phrase for a role's edges and vertices is one legend entry, shown as an edge.
            const bool vertexEntry = std::any_of(legend.begin(), legend.end(),
                [&entry](const LegendEntry& other) { return other.Role == entry.Role && !other.Edges; });
            if (const auto* vertices = MarkedVertices(marks, entry.Role); vertices && !vertexEntry)
                mark.Vertexes = *vertices;
        } else if (const auto* vertices = MarkedVertices(marks, entry.Role)) {
            mark.Vertexes = *vertices;
        }
        described.push_back(std::move(mark));
    }
    return described;
}

std::vector<DescribedMarks> AnswerMarksDescribed(const std::vector<PictureMarks>& layers)
{
    static constexpr const char* kMeanings[] = { KV_TR_NOOP("PictureDescription", "your answer"),
        KV_TR_NOOP("PictureDescription", "faults"), KV_TR_NOOP("PictureDescription", "the fault chosen") };
    std::vector<DescribedMarks> described;
    for (std::size_t k = 0; k < layers.size() && k < std::size(kMeanings); ++k)
        described.push_back(
            { std::string(Tr("PictureDescription", kMeanings[k])), layers[k].Edges, layers[k].Vertexes, {} });
    return described;
}

std::string StepPictureName()
{
    return std::string(Tr("PictureDescription", "The step's picture"));
}

std::string AnswerPictureName()
{
    return std::string(Tr("PictureDescription", "Your answer over the input graph"));
}

std::string StepPictureDescription(const ShownView& subject, const StepMarks& marks)
{
    std::string text = PictureDescription(subject);
    const std::string marked = MarksDescription(StepMarksDescribed(subject.Task, marks));
    if (!marked.empty())
        text += (text.empty() ? "" : " ") + marked;
    return text;
}

} // namespace kv
