#include "tutor/practice_verdicts.h"

#include "platform/catalogue.h"
#include "tutor/step_text.h"

#include <algorithm>

namespace kv::practice {

MoveVerdict Verdict(MoveVerdict::Outcome what, VerdictKind kind, std::string text)
{
    MoveVerdict verdict;
    verdict.What = what;
    verdict.Kind = kind;
    verdict.Text = std::move(text);
    return verdict;
}

MoveVerdict Wrong(VerdictKind kind, std::string text)
{
    return Verdict(MoveVerdict::Outcome::Wrong, kind, std::move(text));
}

// The kinds of verdict that answer nothing the step asks, and so leave the score alone.
bool Unscored(VerdictKind kind)
{
    return kind == VerdictKind::NotExpected || kind == VerdictKind::WrongVertex || kind == VerdictKind::NotAVertex
        || kind == VerdictKind::Finished;
}

std::string Weighted(int i, int j, int weight)
{
    return Format(Tr("PracticeSession", "%1 (weight %2)"), { EdgeText(i, j), std::to_string(weight) });
}

std::string NotAnEdgeText(int i, int j)
{
    return Format(Tr("PracticeSession", "%1 is not an edge of the graph."), { EdgeText(i, j) });
}

std::string PathText(const std::vector<int>& path)
{
    return VertexListText(path, path.size());
}

std::string SetText(const std::vector<int>& vertices)
{
    return VertexSetText(vertices, vertices.size());
}

std::string ComponentsText(const std::vector<std::vector<int>>& components)
{
    if (components.empty())
        return std::string(Tr("PracticeSession", "no component"));
    std::vector<std::string> sets;
    for (const auto& c : components)
        sets.push_back(VertexSetText(c));
    return Format(TrN("PracticeSession", "%n component (%1)|%n components (%1)", nullptr, long(components.size())),
        { ListText(sets, 6) });
}

MoveVerdict Right(const Step& step)
{
    return Verdict(MoveVerdict::Outcome::Right, VerdictKind::Right, step.text);
}

MoveVerdict Marked(MoveVerdict verdict, std::vector<int> vertices, std::vector<StepEdge> edges)
{
    verdict.Vertices = std::move(vertices);
    verdict.Edges = std::move(edges);
    return verdict;
}

std::vector<StepEdge> PathEdges(const std::vector<int>& path)
{
    std::vector<StepEdge> edges;
    for (std::size_t k = 1; k < path.size(); ++k)
        edges.push_back({ std::min(path[k - 1], path[k]), std::max(path[k - 1], path[k]) });
    return edges;
}

std::string VertexList(const std::vector<int>& vertices)
{
    std::string text;
    for (const int v : vertices)
        text += (text.empty() ? "" : ", ") + std::to_string(v);
    return text;
}

std::string CrossingWord(const std::vector<PictureTarget>& choices)
{
    std::string names;
    for (const PictureTarget& edge : choices) {
        const std::string name = std::to_string(edge.From) + "-" + std::to_string(edge.To);
        names = names.empty() ? name : Format(Tr("PracticeInput", "%1 or %2"), { names, name });
    }
    return Format(Tr("PracticeInput", "Edges cross there: choose %1 from the menu."), { names });
}

} // namespace kv::practice
