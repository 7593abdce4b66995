#include "presentation/CStatus.h"

#include "presentation/language.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <functional>

namespace kv::test {
namespace {

class CStatusTest : public ViewsTest {
protected:
    CStatus& Status() { return Project->Options.Status; }

    std::string Text(bool vertexes, bool edges, bool weight)
    {
        Status().ShowVertexes = vertexes;
        Status().ShowEdges = edges;
        Status().ShowWeight = weight;
        Status().Refresh();
        EXPECT_EQ(Window.StatusCaption, Status().Text);
        return Status().Text;
    }
};

TEST_F(CStatusTest, WithoutAProjectTheNotLoadedTextShowsWhateverTheFlags)
{
    EXPECT_EQ(Window.StatusCaption, "The project has not been loaded yet...");
    EXPECT_EQ(Text(false, false, false), "The project has not been loaded yet...");
    EXPECT_EQ(Text(true, false, true), "The project has not been loaded yet...");
}

TEST_F(CStatusTest, ItemsFollowTheTaskAndTheViewShown)
{
    // 5 vertices, 7 edges, total weight 23.
    const auto input = MakeGraph<CStandartGraph>(5,
        { { { 1, 2 }, 1 }, { { 1, 3 }, 2 }, { { 1, 4 }, 3 }, { { 2, 3 }, 4 }, { { 3, 4 }, 5 }, { { 4, 5 }, 4 },
            { { 2, 5 }, 4 } });
    const auto tree
        = MakeGraph<CStandartGraph>(5, { { { 1, 2 }, 1 }, { { 1, 3 }, 2 }, { { 1, 4 }, 3 }, { { 4, 5 }, 4 } });
    struct Case {
        const char* name;
        std::function<void(CProject&)> set;
        std::string text;
    };
    const Case cases[] = {
        { "task 1 input",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = input;
            },
            "Vertexes: 5; Edges: 7; Weight: 23; " },
        { "task 1 result",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = input;
                p.FirstTask.Tree = tree;
                p.FirstTask.OutputView = 1;
            },
            "Vertexes: 5; Edges: 4; Weight: 10; " },
        { "task 1 unknown view",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = input;
                p.FirstTask.OutputView = 2;
            },
            "" },
        { "task 2 input",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = input;
            },
            "Vertexes: 5; Edges: 7; Weight: 23; " },
        { "task 2 first support",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = input;
                p.SecondTask.Supports = { MakeSet(5, { 1, 3, 5 }), MakeSet(5, { 2, 4 }) };
                p.SecondTask.SupportCount = 2;
                p.SecondTask.Current = 1;
            },
            "Vertexes: 3; Edges: 0; Weight: 0; " },
        { "task 2 second support",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = input;
                p.SecondTask.Supports = { MakeSet(5, { 1, 3, 5 }), MakeSet(5, { 2, 4 }) };
                p.SecondTask.SupportCount = 2;
                p.SecondTask.Current = 2;
            },
            "Vertexes: 2; Edges: 0; Weight: 0; " },
        { "task 2 past the supports",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = input;
                p.SecondTask.Current = 1;
            },
            "" },
        { "task 3 input",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(3, 4,
                    { { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 2, 2 }, 1 }, { { 2, 3 }, 1 }, { { 3, 3 }, 1 },
                        { { 3, 4 }, 1 } });
            },
            "Vertexes: 7 (3/4); Edges: 6; Weight: 6; " },
        { "task 3 result shows the matching's own parts",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(3, 4, { { { 1, 1 }, 1 } });
                p.ThirdTask.Matching = MakeBipartite(3, 4, { { { 1, 1 }, 1 }, { { 2, 2 }, 1 } });
                p.ThirdTask.OutputView = 1;
            },
            "Vertexes: 7 (3/4); Edges: 2; Weight: 2; " },
        { "task 4 input",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = input;
            },
            "Vertexes: 5; Edges: 7; Weight: 23; " },
        { "task 4 joints",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = tree;
                p.FourthTask.Joints = MakeSet(5, { 1, 4 });
                p.FourthTask.OutputView = 1;
            },
            "Vertexes: 2; Edges: 0; Weight: 0; " },
        { "task 4 without joints",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = input;
                p.FourthTask.Joints = MakeSet(5, {});
                p.FourthTask.OutputView = 1;
            },
            "Vertexes: 0; Edges: 0; Weight: 0; " },
        { "unknown task",
            [&](CProject& p) {
                p.TaskNumber = 9;
                p.FirstTask.Graph = input;
            },
            "" },
    };
    for (const Case& c : cases) {
        CreateProject(InitialProjectName(), &Window, &Window);
        c.set(*Project);
        EXPECT_EQ(Text(true, true, true), c.text) << c.name;
    }
}

TEST_F(CStatusTest, EachItemFollowsItsFlag)
{
    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(1, 2, { { { 1, 1 }, 200 }, { { 1, 2 }, 100 } });
    struct Case {
        std::uint8_t vertexes, edges, weight;
        std::string text;
    };
    const Case cases[] = {
        { 0, 0, 0, "" },
        { 1, 0, 0, "Vertexes: 3 (1/2); " },
        { 0, 1, 0, "Edges: 2; " },
        { 0, 0, 1, "Weight: 300; " },
        { 1, 0, 1, "Vertexes: 3 (1/2); Weight: 300; " },
        { 2, 1, 255, "Edges: 2; " },
    };
    for (const Case& c : cases) {
        Status().ShowVertexes = c.vertexes;
        Status().ShowEdges = c.edges;
        Status().ShowWeight = c.weight;
        Status().Refresh();
        EXPECT_EQ(Status().Text, c.text) << int(c.vertexes) << int(c.edges) << int(c.weight);
        EXPECT_EQ(Window.StatusCaption, c.text);
    }
}

// The labels are the user's language; the numbers and the parts' "(n1/n2)" are the code's.
TEST_F(CStatusTest, RussianLabelsKeepTheNumbersAndTheirOrder)
{
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    Status().Refresh();
    EXPECT_EQ(Window.StatusCaption, "Проект ещё не загружен...");
    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(1, 2, { { { 1, 1 }, 200 }, { { 1, 2 }, 100 } });
    EXPECT_EQ(Text(true, true, true), "Вершин: 3 (1/2); Рёбер: 2; Вес: 300; ");
    EXPECT_EQ(Text(false, true, false), "Рёбер: 2; ");
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(Text(true, true, true), "Vertexes: 3 (1/2); Edges: 2; Weight: 300; ");
}

} // namespace
} // namespace kv::test
