#include "presentation/language.h"
#include "presentation/picture_description.h"

#include "views_fixture.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// A weighted graph with a loop and a vertex of its own: every neighbour with its weight, in
// ascending order, the loop once, the lonely vertex said to have none.
TEST(PictureDescription, AGraphIsReadAsAdjacencyListsWithWeights)
{
    auto graph = MakeGraph<CStandartGraph>(4, { { { 1, 3 }, 7 }, { { 1, 2 }, 5 }, { { 2, 3 }, 1 } });
    graph.Matrix[3][3] = 2;
    const ShownView input { .Graph = &graph, .Task = 1, .Input = true };
    EXPECT_EQ(PictureName(input), "Input graph");
    EXPECT_EQ(PictureDescription(input),
        "A graph of 4 vertices and 4 edges. Vertex 1: 2 (weight 5), 3 (weight 7). Vertex 2: 1 (weight 5), 3 "
        "(weight 1). Vertex 3: 1 (weight 7), 2 (weight 1), 3 (loop, weight 2). Vertex 4: no neighbours.");

    // A task that does not weigh its edges reads no weights; its result is named for what it is.
    const ShownView joints { .Graph = &graph, .Task = 4, .Input = true };
    EXPECT_EQ(PictureDescription(joints),
        "A graph of 4 vertices and 4 edges. Vertex 1: 2, 3. Vertex 2: 1, 3. Vertex 3: 1, 2, 3 (loop). Vertex 4: "
        "no neighbours.");
    EXPECT_EQ(PictureName(ShownView { .Graph = &graph, .Task = 1 }), "Spanning tree");
}

TEST(PictureDescription, ABipartiteGraphNamesItsPartsAndReadsEdgesStoredInOneCell)
{
    auto graph = MakeBipartite(2, 2, { { { 1, 1 }, 1 }, { { 2, 2 }, 1 } });
    // The reader keeps an edge in the first part's rows only.
    graph.Matrix[4][2] = 0;
    const ShownView input { .Shared = &graph, .Task = 3, .Input = true };
    EXPECT_EQ(PictureDescription(input),
        "A bipartite graph of 4 vertices and 2 edges: the first part is 1 to 2, the second 3 to 4. Vertex 1: 3. "
        "Vertex 2: 4. Vertex 3: 1. Vertex 4: 2.");
    EXPECT_EQ(PictureName(ShownView { .Shared = &graph, .Task = 3 }), "Largest matching");
}

TEST(PictureDescription, ASetNamesItsMembers)
{
    const CSet points = MakeSet(5, { 2, 4 });
    const ShownView joints { .Set = &points, .Task = 4 };
    EXPECT_EQ(PictureName(joints), "Articulation points");
    EXPECT_EQ(PictureDescription(joints), "Of 5 vertices, the picture draws 2, 4.");
    EXPECT_EQ(PictureName(ShownView { .Set = &points, .Task = 2 }), "Minimal support");
    const CSet none = MakeSet(1, {});
    EXPECT_EQ(PictureDescription(ShownView { .Set = &none, .Task = 4 }), "None of the 1 vertex is drawn.");
    EXPECT_EQ(PictureDescription(ShownView {}), "");
}

// A step's marks in the legend's words and order; a list is never cut, and a role whose edges and
// vertices share one phrase (a wrong move) names both under it.
TEST(PictureDescription, AStepSaysWhatItMarksInTheLegendsWords)
{
    const auto graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 5 }, { { 2, 3 }, 1 } });
    const ShownView input { .Graph = &graph, .Task = 1, .Input = true };
    StepMarks marks;
    marks.settledEdges = { { 1, 2 } };
    marks.settledVertices = { 1, 2 };
    marks.actedEdges = { { 2, 3 } };
    marks.labels = { { 3, "1" } };
    marks.wrongEdges = { { 1, 3 } };
    marks.wrongVertices = { 3 };
    EXPECT_EQ(StepPictureDescription(input, marks),
        PictureDescription(input)
            + " Tree edges: 1-2. Tree vertices: 1, 2. Edge added: 2-3. Lightest crossing weight: 1 at vertex 3. "
              "What your move gets wrong: 1-3, 3.");

    std::vector<int> many;
    for (int v = 1; v <= 30; ++v)
        many.push_back(v);
    const std::string all = MarksDescription({ { "vertices", {}, many, {} } });
    EXPECT_NE(all.find("29, 30."), std::string::npos) << all;
    EXPECT_EQ(MarksDescription({ { "nothing", {}, {}, {} } }), "");
}

TEST(PictureDescription, TheAnswersLayersAreNamed)
{
    const std::vector<PictureMarks> layers { { { { 1, 2 } }, {}, clLime, clLime }, { {}, { 3 }, clRed, clRed } };
    EXPECT_EQ(MarksDescription(AnswerMarksDescribed(layers)), "Your answer: 1-2. Faults: 3.");
}

TEST(PictureDescription, RussianCountsAndCapitalisedPhrases)
{
    const auto graph = MakeGraph<CStandartGraph>(2, { { { 1, 2 }, 4 } });
    const ShownView input { .Graph = &graph, .Task = 3, .Input = true };
    StepMarks flip;
    flip.joiningEdges = { { 1, 2 } };
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    const std::string name = PictureName(input);
    const std::string text = StepPictureDescription(input, flip);
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(name, "Исходный граф");
    EXPECT_EQ(text, "Граф из 2 вершин и 1 ребра. Вершина 1: 2. Вершина 2: 1. Рёбра, входящие в паросочетание: 1-2.");
}

} // namespace
} // namespace kv::test
