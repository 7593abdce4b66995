#include "presentation/picture_plan.h"
#include "project/project_views.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <functional>
#include <limits>
#include <optional>

namespace kv {

void PrintTo(const PictureStep& s, std::ostream* os)
{
    *os << "{kind " << int(s.What) << ", " << s.X1 << ", " << s.Y1 << ", " << s.X2 << ", " << s.Y2 << ", \"" << s.Label
        << "\"}";
}

namespace test {
namespace {

using Step = PictureStep;

// The six circle views.
enum class View { Task1Input, Task1Result, Task2Input, Task2Result, Task4Input, Task4Result };

class PicturePlanTest : public ViewsTest {
protected:
    std::vector<Step> Plan() const { return PlanPicture(Project->Options.Image, Project, 475, 475); }

    static std::vector<Step> Only(const std::vector<Step>& steps, Step::Kind kind)
    {
        std::vector<Step> result;
        for (const Step& s : steps)
            if (s.What == kind)
                result.push_back(s);
        return result;
    }

    static std::optional<Step> TextOf(const std::vector<Step>& steps, const std::string& label)
    {
        for (const Step& s : steps)
            if (s.What == Step::Text && s.Label == label)
                return s;
        return std::nullopt;
    }

    // Shows `view` over n vertices, all of them members.
    void Show(View view, int n)
    {
        const auto graph = n < 2 ? MakeGraph<CStandartGraph>(n, {}) : MakeGraph<CStandartGraph>(n, { { { 1, 2 }, 3 } });
        CSet set = MakeSet(n, {});
        for (int a = 1; a <= n; ++a)
            set.Items[a] = 1;
        switch (view) {
        case View::Task1Input:
        case View::Task1Result:
            Project->TaskNumber = 1;
            Project->FirstTask.Graph = graph;
            Project->FirstTask.Tree = graph;
            Project->FirstTask.OutputView = view == View::Task1Result;
            break;
        case View::Task2Input:
        case View::Task2Result:
            Project->TaskNumber = 2;
            Project->SecondTask.Graph = graph;
            Project->SecondTask.Supports = { set };
            Project->SecondTask.SupportCount = 1;
            Project->SecondTask.Current = view == View::Task2Result;
            break;
        case View::Task4Input:
        case View::Task4Result:
            Project->TaskNumber = 4;
            Project->FourthTask.Graph = graph;
            Project->FourthTask.Joints = set;
            Project->FourthTask.OutputView = view == View::Task4Result;
            break;
        }
    }
};

constexpr View kCircleViews[] = {
    View::Task1Input,
    View::Task1Result,
    View::Task2Input,
    View::Task2Result,
    View::Task4Input,
    View::Task4Result,
};

TEST_F(PicturePlanTest, VertexOneSitsAtTheTopOfEveryCircleViewWhateverTheCount)
{
    Project->Options.Image.VertexRadius = 5;
    for (View view : kCircleViews)
        for (int n : { 1, 2, 3, 7, 10 }) {
            Show(view, n);
            const auto discs = Only(Plan(), Step::Disc);
            ASSERT_EQ(discs.size(), std::size_t(n)) << int(view) << " n=" << n;
            EXPECT_EQ(discs[0], (Step { Step::Disc, 233, 43, 243, 53, "" })) << int(view) << " n=" << n;
        }
}

TEST_F(PicturePlanTest, FourVerticesStandAtTheQuartersClockwise)
{
    Project->Options.Image.VertexRadius = 0;
    Show(View::Task1Input, 4);
    const auto discs = Only(Plan(), Step::Disc);
    ASSERT_EQ(discs.size(), 4u);
    // W/2 = 237.5, so a centre on a midline would be an exact half. The extended value of pi lies
    // just above pi: at the bottom and on the left the sine or cosine misses zero by enough to
    // leave 237.5 just below the half, which rounds down; on the right the miss is lost in the
    // sum, the half stays exact and goes to the even 238.
    const int centres[4][2] = { { 238, 48 }, { 428, 238 }, { 237, 428 }, { 48, 237 } };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(discs[i].X1, centres[i][0]) << "vertex " << i + 1;
        EXPECT_EQ(discs[i].Y1, centres[i][1]) << "vertex " << i + 1;
    }
}

TEST_F(PicturePlanTest, LabelOfVertexOneDependsOnSizeAndView)
{
    struct Case {
        View view;
        int size;
        int x;
        int y;
    };
    const Case cases[] = {
        { View::Task1Input, 8, 234, 18 },
        { View::Task1Result, 8, 234, 18 },
        { View::Task2Input, 8, 234, 18 },
        { View::Task2Result, 8, 234, 18 },
        { View::Task4Input, 8, 234, 18 },
        { View::Task4Result, 8, 234, 18 },
        // The input views of tasks 2 and 4 lift by three quarters of the size, the rest by 0.72.
        { View::Task1Input, 10, 233, 17 },
        { View::Task1Result, 10, 233, 17 },
        { View::Task2Result, 10, 233, 17 },
        { View::Task4Result, 10, 233, 17 },
        { View::Task2Input, 10, 233, 16 },
        { View::Task4Input, 10, 233, 16 },
        { View::Task1Input, 9, 234, 18 },
        { View::Task2Input, 9, 234, 17 },
        { View::Task4Result, 9, 234, 18 },
        { View::Task4Input, 9, 234, 17 },
    };
    for (const Case& c : cases) {
        Project->Options.Image.NumberFont.SetSize(c.size);
        Show(c.view, 5);
        const auto label = TextOf(Plan(), "1");
        ASSERT_TRUE(label) << int(c.view) << " S=" << c.size;
        EXPECT_EQ(label->X1, c.x) << int(c.view) << " S=" << c.size;
        EXPECT_EQ(label->Y1, c.y) << int(c.view) << " S=" << c.size;
    }
}

TEST_F(PicturePlanTest, LongerLabelsShiftLeftByTheirLength)
{
    // Vertex 10 of 10 and vertex 100 of 100 stand just left of the top; each character moves
    // the label by half the size, rounded.
    Project->Options.Image.NumberFont.SetSize(8);
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(100, {});
    const auto steps = Plan();
    const auto one = TextOf(steps, "1");
    const auto hundred = TextOf(steps, "100");
    ASSERT_TRUE(one && hundred);
    // Angle of vertex 100 is 2*pi*99/100: x = rnd(237.5 - 214*sin(2*pi/100)) = rnd(224.06...) = 224.
    EXPECT_EQ(hundred->X1, 224 - 3 * 4);
    EXPECT_EQ(one->X1, 238 - 4);
}

TEST_F(PicturePlanTest, NumberSizesOfAnyThirtyTwoBitValueLeaveLabelsOutsideAndDiscsInPlace)
{
    // A project file may give the number font any 32-bit size; the labels then stand far off the
    // picture while the discs keep their places.
    Project->Options.Image.VertexRadius = 5;
    const int sizes[] = { std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1610612736, -1000000 };
    for (int size : sizes) {
        Project->Options.Image.NumberFont.Size = size;
        Project->TaskNumber = 1;
        Project->FirstTask.Graph = MakeGraph<CStandartGraph>(100, {});
        auto steps = Plan();
        const auto circleLabel = TextOf(steps, "100");
        ASSERT_TRUE(circleLabel) << size;
        EXPECT_TRUE(
            circleLabel->X1 < -475 || circleLabel->X1 > 2 * 475 || circleLabel->Y1 < -475 || circleLabel->Y1 > 2 * 475)
            << size;
        EXPECT_EQ(Only(steps, Step::Disc)[0], (Step { Step::Disc, 233, 43, 243, 53, "" })) << size;

        Project->TaskNumber = 3;
        Project->ThirdTask.Graph = MakeBipartite(50, 50, {});
        steps = Plan();
        const auto columnLabel = TextOf(steps, "1");
        ASSERT_TRUE(columnLabel) << size;
        EXPECT_TRUE(columnLabel->X1 < -475 || columnLabel->X1 > 2 * 475) << size;
        EXPECT_EQ(Only(steps, Step::Disc)[0], (Step { Step::Disc, 42, 42, 52, 52, "" })) << size;
    }
}

TEST_F(PicturePlanTest, BipartiteColumnsFallOnHalvesAndRoundAsAWhole)
{
    Project->Options.Image.VertexRadius = 5;
    Project->Options.Image.NumberFont.SetSize(8);
    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(3, 2, { { { 1, 1 }, 1 }, { { 2, 2 }, 4 }, { { 3, 1 }, 9 } });
    const auto steps = Plan();

    EXPECT_EQ(Only(steps, Step::Line),
        (std::vector<Step> {
            { Step::Line, 48, 48, 428, 48, "" },
            { Step::Line, 48, 237, 428, 427, "" },
            { Step::Line, 48, 427, 428, 48, "" },
        }));
    const auto texts = Only(steps, Step::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], (Step { Step::Text, 21, 42, 0, 0, "1" }));
    EXPECT_EQ(texts[3], (Step { Step::Text, 448, 42, 0, 0, "4" }));
    EXPECT_EQ(texts[4].Label, "5");

    const auto discs = Only(steps, Step::Disc);
    ASSERT_EQ(discs.size(), 5u);
    EXPECT_EQ(discs[0], (Step { Step::Disc, 42, 42, 52, 52, "" }));
    EXPECT_EQ(discs[1].Y1, 232); // rnd(237.405 - 5)
    EXPECT_EQ(discs[2].Y2, 432); // rnd(427.310 + 5)
    // The second column's box comes right edge first.
    EXPECT_EQ(discs[3], (Step { Step::Disc, 432, 42, 422, 52, "" }));
    EXPECT_EQ(discs[4].Y1, 422);
}

TEST_F(PicturePlanTest, ResultViewOfTaskThreeUsesTheMatchingsOwnParts)
{
    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(3, 2, { { { 1, 1 }, 1 }, { { 3, 2 }, 1 } });
    Project->ThirdTask.Matching = MakeBipartite(1, 1, { { { 1, 1 }, 1 } });
    Project->ThirdTask.OutputView = 1;
    // One vertex per part: both on the first row.
    EXPECT_EQ(Only(Plan(), Step::Line), (std::vector<Step> { { Step::Line, 48, 48, 428, 48, "" } }));
}

TEST_F(PicturePlanTest, LayersComeInOrderAndOnlyForFlagsEqualToOne)
{
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 2 }, { { 2, 3 }, 1 } });
    CImage& image = Project->Options.Image;
    struct Case {
        std::uint8_t edges, numbers, vertexes;
        std::vector<Step::Kind> layers;
    };
    const Case cases[] = {
        { 1, 1, 1, { Step::EdgeLayer, Step::NumberLayer, Step::DiscLayer } },
        { 0, 1, 1, { Step::NumberLayer, Step::DiscLayer } },
        { 1, 0, 1, { Step::EdgeLayer, Step::DiscLayer } },
        { 1, 1, 0, { Step::EdgeLayer, Step::NumberLayer } },
        { 2, 255, 1, { Step::DiscLayer } },
        { 0, 0, 0, {} },
    };
    for (const Case& c : cases) {
        image.ShowEdges = c.edges;
        image.ShowNumbers = c.numbers;
        image.ShowVertexes = c.vertexes;
        const auto steps = Plan();
        std::vector<Step::Kind> layers;
        Step::Kind current = Step::EdgeLayer;
        for (const Step& s : steps) {
            if (s.What == Step::EdgeLayer || s.What == Step::NumberLayer || s.What == Step::DiscLayer)
                layers.push_back(current = s.What);
            else // every drawing step belongs to the layer step before it
                EXPECT_EQ(int(s.What), int(current) + 1);
        }
        EXPECT_EQ(layers, c.layers) << int(c.edges) << int(c.numbers) << int(c.vertexes);
    }
}

TEST_F(PicturePlanTest, EdgesComeFromTheUpperTriangleInRowOrder)
{
    Project->TaskNumber = 1;
    auto graph = MakeGraph<CStandartGraph>(4, { { { 3, 4 }, 1 }, { { 1, 3 }, 1 }, { { 2, 4 }, 1 } });
    graph.Matrix[2][2] = 7; // a loop is no line
    graph.Items[4] = 0; // membership does not hide edges
    Project->FirstTask.Graph = graph;
    EXPECT_EQ(Only(Plan(), Step::Line),
        (std::vector<Step> {
            { Step::Line, 238, 48, 237, 428, "" },
            { Step::Line, 428, 238, 48, 237, "" },
            { Step::Line, 237, 428, 48, 237, "" },
        }));
}

// Off by default, so the pictures stay as they were; on, one weight per drawn edge, after
// everything else, on the edge: on a circle two fifths from the lower end, between the columns half
// way.
TEST_F(PicturePlanTest, WeightsAreWrittenOnTheEdgesOnlyWhenAskedFor)
{
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(4, { { { 1, 3 }, 12 }, { { 2, 4 }, 7 } });
    const std::vector<Step> plain = Plan();
    EXPECT_TRUE(Only(plain, Step::WeightLayer).empty());

    Project->Options.Image.ShowWeights = true;
    const std::vector<Step> weighed = Plan();
    ASSERT_EQ(weighed.size(), plain.size() + 3);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), weighed.begin()));
    EXPECT_EQ(weighed[plain.size()].What, Step::WeightLayer);
    const auto lines = Only(plain, Step::Line);
    const std::size_t size = std::size_t(Project->Options.Image.NumberFont.Size);
    for (std::size_t k = 0; k < 2; ++k) {
        const Step& text = weighed[plain.size() + 1 + k];
        EXPECT_EQ(text.What, Step::Text);
        EXPECT_EQ(text.Label, k == 0 ? "12" : "7");
        const int x = lines[k].X1 + int(std::lround((lines[k].X2 - lines[k].X1) * 0.4));
        const int y = lines[k].Y1 + int(std::lround((lines[k].Y2 - lines[k].Y1) * 0.4));
        EXPECT_NEAR(text.X1 + double(text.Label.size() * size * 6 / 10) / 2, x, 2) << text.Label;
        EXPECT_NEAR(text.Y1 + double(size) / 2, y, 1) << text.Label;
    }
    // The two diameters cross in the middle; their weights stand apart.
    EXPECT_NE(weighed[plain.size() + 1].X1, weighed[plain.size() + 2].X1);

    Project->Options.Image.ShowEdges = 0;
    EXPECT_TRUE(Only(Plan(), Step::WeightLayer).empty());
    Project->Options.Image.ShowEdges = 1;

    Project->TaskNumber = 3;
    Project->ThirdTask.Graph = MakeBipartite(2, 1, { { { 2, 1 }, 4 } });
    const std::vector<Step> columns = Plan();
    const auto line = Only(columns, Step::Line).at(0);
    const auto weights = Only(columns, Step::Text);
    ASSERT_EQ(weights.back().Label, "4");
    EXPECT_NEAR(weights.back().Y1 + double(size) / 2, (line.Y1 + line.Y2) / 2.0, 1);
}

TEST_F(PicturePlanTest, SingleVertexWithALoopHasAnEdgeLayerButNoLine)
{
    Project->TaskNumber = 1;
    auto graph = MakeGraph<CStandartGraph>(1, {});
    graph.Matrix[1][1] = 5;
    Project->FirstTask.Graph = graph;
    const auto steps = Plan();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps[0].What, Step::EdgeLayer);
    EXPECT_TRUE(Only(steps, Step::Line).empty());
    EXPECT_EQ(Only(steps, Step::Disc).size(), 1u);
}

TEST_F(PicturePlanTest, SupportAndJointViewsShowMembersOnlyAndNoEdges)
{
    Project->Options.Image.VertexRadius = 0;
    const auto graph = MakeGraph<CStandartGraph>(4, { { { 1, 2 }, 1 }, { { 2, 3 }, 1 }, { { 3, 4 }, 1 } });
    Project->SecondTask.Graph = graph;
    Project->SecondTask.Supports = { MakeSet(4, { 1, 3 }), MakeSet(4, { 2, 4 }) };
    Project->SecondTask.SupportCount = 2;
    Project->FourthTask.Graph = graph;
    Project->FourthTask.Joints = MakeSet(4, { 2, 3 });
    Project->FourthTask.OutputView = 1;

    struct Case {
        std::uint8_t task;
        std::uint16_t current;
        std::vector<std::string> labels;
        std::vector<std::pair<int, int>> centres;
    };
    const Case cases[] = {
        { 2, 1, { "1", "3" }, { { 238, 48 }, { 237, 428 } } },
        { 2, 2, { "2", "4" }, { { 428, 238 }, { 48, 237 } } },
        { 4, 0, { "2", "3" }, { { 428, 238 }, { 237, 428 } } },
    };
    for (const Case& c : cases) {
        Project->TaskNumber = c.task;
        Project->SecondTask.Current = c.current;
        const auto steps = Plan();
        EXPECT_TRUE(Only(steps, Step::EdgeLayer).empty());
        EXPECT_TRUE(Only(steps, Step::Line).empty());
        std::vector<std::string> labels;
        for (const Step& s : Only(steps, Step::Text))
            labels.push_back(s.Label);
        EXPECT_EQ(labels, c.labels);
        std::vector<std::pair<int, int>> centres;
        for (const Step& s : Only(steps, Step::Disc))
            centres.push_back({ s.X1, s.Y1 });
        EXPECT_EQ(centres, c.centres);
    }
}

TEST_F(PicturePlanTest, ViewsWithoutDataArePlain)
{
    struct Case {
        const char* name;
        std::function<void(CProject&)> set;
    };
    const auto loaded = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 1 } });
    const Case cases[] = {
        { "nothing loaded", [](CProject&) {} },
        { "unknown task",
            [&](CProject& p) {
                p.TaskNumber = 5;
                p.FirstTask.Graph = loaded;
            } },
        { "task 1 empty graph", [](CProject& p) { p.TaskNumber = 1; } },
        { "task 1 not run",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = loaded;
                p.FirstTask.OutputView = 1;
            } },
        { "task 1 unknown view",
            [&](CProject& p) {
                p.TaskNumber = 1;
                p.FirstTask.Graph = loaded;
                p.FirstTask.OutputView = 2;
            } },
        { "task 2 support past the end",
            [&](CProject& p) {
                p.TaskNumber = 2;
                p.SecondTask.Graph = loaded;
                p.SecondTask.Current = 1;
            } },
        { "task 3 empty first part",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(0, 3, {});
            } },
        { "task 3 empty second part",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(2, 0, {});
            } },
        { "task 3 not run",
            [](CProject& p) {
                p.TaskNumber = 3;
                p.ThirdTask.Graph = MakeBipartite(2, 2, {});
                p.ThirdTask.OutputView = 1;
            } },
        { "task 4 no joints",
            [&](CProject& p) {
                p.TaskNumber = 4;
                p.FourthTask.Graph = loaded;
                p.FourthTask.Joints = MakeSet(3, {});
                p.FourthTask.OutputView = 1;
            } },
    };
    for (const Case& c : cases) {
        CreateProject(InitialProjectName(), &Window, &Window);
        c.set(*Project);
        const auto steps = Plan();
        // The joint view of a graph without joints still has its number and disc layers, but
        // nothing in them.
        EXPECT_TRUE(
            Only(steps, Step::Text).empty() && Only(steps, Step::Disc).empty() && Only(steps, Step::Line).empty())
            << c.name;
    }
}

} // namespace
} // namespace test
} // namespace kv
