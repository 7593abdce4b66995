#include "tutor/answer_shape.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using Edges = std::vector<std::pair<int, int>>;
using Vertices = std::vector<int>;

template <typename Graph> Graph Read(const std::string& text)
{
    Graph g;
    g.Clear();
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

TEST(AnswerShape, NamesWhatTheAnswerWritesAsTheCheckReadsIt)
{
    const auto triangle = Read<CStandartGraph>("3\n0 2 5\n2 0 1\n5 1 0\n");
    const auto bipartite = Read<CSharedGraph>("2 3\n1 0 0\n0 0 4\n");
    struct Case {
        const char* Name;
        int Task;
        const CBaseGraph* Graph;
        const char* Answer;
        int Line;
        Edges WantEdges;
        Vertices WantVertices;
    };
    const Case cases[] = {
        { "tree pairs, each once, lower vertex first", 1, &triangle, "3-2, 1-2\n2 3", 0, { { 2, 3 }, { 1, 2 } }, {} },
        { "tree as a weight matrix", 1, &triangle, "0 2 0\n2 0 1\n0 1 0", 0, { { 1, 2 }, { 2, 3 } }, {} },
        { "matching pairs as written", 3, &bipartite, "3-1 2-5", 0, { { 3, 1 }, { 2, 5 } }, {} },
        { "the support on the line asked for", 2, &triangle, "# mine\n1 2\n\n2 3", 4, {}, { 2, 3 } },
        { "the first support for another line", 2, &triangle, "1 2\n2 3", 7, {}, { 1, 2 } },
        { "the empty support", 2, &triangle, "{}", 1, {}, {} },
        { "joints once each", 4, &triangle, "2 1\n2", 0, {}, { 2, 1 } },
        { "an answer that cannot be read", 1, &triangle, "1-x", 0, {}, {} },
        { "a vertex outside the graph", 4, &triangle, "4", 0, {}, {} },
        { "a graph of the other kind", 3, &triangle, "1-2", 0, {}, {} },
        { "no such task", 5, &triangle, "1 2", 0, {}, {} },
    };
    for (const Case& c : cases) {
        const AnswerShape shape = ReadAnswerShape(c.Task, *c.Graph, c.Answer, c.Line);
        EXPECT_EQ(shape.Edges, c.WantEdges) << c.Name;
        EXPECT_EQ(shape.Vertices, c.WantVertices) << c.Name;
    }
}

} // namespace
} // namespace kv
