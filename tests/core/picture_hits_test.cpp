#include "presentation/picture_hits.h"

#include "tutor/exercise.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <cmath>
#include <set>

namespace kv::test {
namespace {

constexpr int kSide = 475;

using PictureHits = ViewsTest;

TEST_F(PictureHits, AClickHitsTheNearestVertexElseTheNearestSegment)
{
    PictureLayout layout;
    layout.Centres = { { 100, 100 }, { 200, 100 }, { 100, 300 } };
    const std::vector<std::pair<int, int>> edges { { 1, 2 }, { 1, 3 }, { 2, 3 }, { 3, 9 } };
    const struct {
        const char* Name;
        int X;
        int Y;
        PictureTarget Expected;
    } cases[] = {
        { "on a centre", 200, 100, { 2, 0, 0 } },
        { "within reach of a centre", 106, 95, { 1, 0, 0 } },
        { "on 1-2 out of a vertex's reach", 140, 100, { 0, 1, 2 } },
        { "a few pixels off the middle of 1-2", 150, 104, { 0, 1, 2 } },
        { "the middle of 2-3", 150, 200, { 0, 2, 3 } },
        { "on 1-3 far from its middle", 100, 160, { 0, 1, 3 } },
        { "beside 1-3, nearer it than 2-3", 103, 250, { 0, 1, 3 } },
        { "too far from every edge", 120, 160, {} },
        { "nothing near", 300, 400, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TargetAt(layout, edges, c.X, c.Y, 10, 5), c.Expected) << c.Name;
    EXPECT_EQ(TargetAt(layout, edges, 141, 100, 41, 5), (PictureTarget { 1, 0, 0 }));
    EXPECT_EQ(TargetAt(PictureLayout {}, edges, 150, 100, 10, 5), PictureTarget {});

    const CSharedGraph shared = MakeBipartite(2, 2, { { { 1, 2 }, 1 }, { { 2, 1 }, 5 } });
    EXPECT_EQ(PictureEdges(ShownView { .Shared = &shared }), (std::vector<std::pair<int, int>> { { 1, 4 }, { 2, 3 } }));
}

TEST_F(PictureHits, WhereEdgesCrossEveryEdgeThatIsAsNearIsOffered)
{
    // A square's two diagonals cross at its middle, where both midpoints lie too.
    PictureLayout layout;
    layout.Centres = { { 100, 100 }, { 300, 100 }, { 300, 300 }, { 100, 300 } };
    const std::vector<std::pair<int, int>> edges { { 1, 2 }, { 1, 3 }, { 2, 4 }, { 3, 4 } };
    EXPECT_EQ(TargetsAt(layout, edges, 200, 200, 10, 5), (std::vector<PictureTarget> { { 0, 1, 3 }, { 0, 2, 4 } }));
    EXPECT_EQ(TargetsAt(layout, edges, 201, 200, 10, 5), (std::vector<PictureTarget> { { 0, 1, 3 }, { 0, 2, 4 } }));
    // Away from the crossing the nearer diagonal alone.
    EXPECT_EQ(TargetsAt(layout, edges, 150, 150, 10, 5), (std::vector<PictureTarget> { { 0, 1, 3 } }));
    EXPECT_EQ(TargetsAt(layout, edges, 250, 150, 10, 5), (std::vector<PictureTarget> { { 0, 2, 4 } }));
    EXPECT_TRUE(TargetsAt(layout, edges, 200, 130, 10, 5).empty());
}

// Over the exercises a student is given, with the picture as the Steps window draws it: along
// every edge there is a place a click picks that edge and nothing else.
TEST_F(PictureHits, EveryEdgeOfTheDefaultExercisesOfTasksOneAndThreeCanBePicked)
{
    const CImage& image = Project->Options.Image;
    for (const int task : { 1, 3 })
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            ExerciseOptions options;
            options.Seed = seed;
            CStandartGraph graph;
            CSharedGraph shared;
            ShownView view { .Task = std::uint8_t(task), .Input = true };
            if (task == 1) {
                graph = GenerateStandartGraph(options, true);
                view.Graph = &graph;
            } else {
                shared = GenerateSharedGraph(options);
                view.Shared = &shared;
            }
            const PictureLayout layout = PlanLayout(image, view, kSide, kSide);
            const auto edges = PictureEdges(view);
            for (const auto& [a, b] : edges) {
                const auto& p = layout.Centres[std::size_t(a - 1)];
                const auto& q = layout.Centres[std::size_t(b - 1)];
                const int steps = int(std::hypot(q.X - p.X, q.Y - p.Y));
                bool picked = false;
                for (int k = 0; k <= steps && !picked; ++k) {
                    const int x = int(std::lround(p.X + double(q.X - p.X) * k / std::max(steps, 1)));
                    const int y = int(std::lround(p.Y + double(q.Y - p.Y) * k / std::max(steps, 1)));
                    picked = TargetsAt(layout, edges, x, y, VertexReach(image), EdgeReach(image))
                        == std::vector<PictureTarget> { { 0, a, b } };
                }
                EXPECT_TRUE(picked) << "task " << task << ", seed " << seed << ": edge " << a << "-" << b;
            }
        }
}

TEST(EdgeClicks, AnEdgeOrTwoEndsNameTheEdgeAndACrossingAsks)
{
    const std::vector<PictureTarget> nothing;
    const std::vector<PictureTarget> edge { { 0, 2, 4 } };
    const std::vector<PictureTarget> crossing { { 0, 1, 3 }, { 0, 2, 4 } };
    auto vertex = [](int v) { return std::vector<PictureTarget> { { v, 0, 0 } }; };
    using Kind = EdgeClicks::Result::Kind;

    EdgeClicks clicks;
    EXPECT_EQ(clicks.Click(nothing).What, Kind::Nothing);
    auto result = clicks.Click(edge);
    EXPECT_EQ(result.What, Kind::Edge);
    EXPECT_EQ(result.Edge, (std::pair { 2, 4 }));

    result = clicks.Click(crossing);
    EXPECT_EQ(result.What, Kind::Ask);
    EXPECT_EQ(result.Choices, (std::vector<std::pair<int, int>> { { 1, 3 }, { 2, 4 } }));

    // The two ends, in the order clicked.
    result = clicks.Click(vertex(4));
    EXPECT_EQ(result.What, Kind::FirstEnd);
    EXPECT_EQ(clicks.FirstEnd(), 4);
    EXPECT_EQ(clicks.Click(nothing).What, Kind::Nothing);
    result = clicks.Click(vertex(2));
    EXPECT_EQ(result.What, Kind::Edge);
    EXPECT_EQ(result.Edge, (std::pair { 4, 2 }));
    EXPECT_EQ(clicks.FirstEnd(), 0);

    // The same vertex twice forgets it; an edge clicked after one end names the edge alone.
    clicks.Click(vertex(3));
    result = clicks.Click(vertex(3));
    EXPECT_EQ(result.What, Kind::Forgotten);
    EXPECT_EQ(result.Vertex, 3);
    EXPECT_EQ(clicks.FirstEnd(), 0);
    clicks.Click(vertex(1));
    result = clicks.Click(edge);
    EXPECT_EQ(result.Edge, (std::pair { 2, 4 }));
    EXPECT_EQ(clicks.FirstEnd(), 0);
}

} // namespace
} // namespace kv::test
