#include "presentation/CImage.h"
#include "presentation/picture_export.h"
#include "presentation/picture_paint.h"
#include "presentation/picture_plan.h"
#include "presentation/qt_conversion.h"
#include "presentation/step_picture.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::test {
namespace {

using Step = PictureStep;

constexpr TColor kEdge = RGB(250, 120, 5);
constexpr TColor kMark = RGB(10, 200, 30);

std::vector<Step> Only(const std::vector<Step>& steps, Step::Kind kind)
{
    std::vector<Step> found;
    std::copy_if(
        steps.begin(), steps.end(), std::back_inserter(found), [kind](const Step& s) { return s.What == kind; });
    return found;
}

struct Circle {
    double X;
    double Y;
    double Radius;
};

Circle CircleOf(const Step& s)
{
    return { (s.X1 + s.X2) / 2.0, (s.Y1 + s.Y2) / 2.0, std::abs(s.X2 - s.X1) / 2.0 };
}

// n vertices joined in a ring, the vertices of `looped` with a loop weighing 10 + the vertex.
CStandartGraph Looped(int n, const std::vector<int>& looped)
{
    CStandartGraph graph = MakeGraph<CStandartGraph>(n, {});
    for (int a = 1; n > 1 && a <= n; ++a) {
        const int b = a % n + 1;
        graph.Matrix[a][b] = graph.Matrix[b][a] = 1;
    }
    for (const int v : looped)
        graph.Matrix[v][v] = std::uint8_t(10 + v);
    graph.UpdateTotals();
    return graph;
}

std::vector<int> Every(int n, int step = 1)
{
    std::vector<int> vertices;
    for (int v = 1; v <= n; v += step)
        vertices.push_back(v);
    return vertices;
}

struct Case {
    const char* Name;
    int Count;
    std::vector<int> Loops;
    int Side;
    int Radius;
};

// Graphs a student meets, on the main window's, the check dialog's and a small picture, with small
// and large discs.
const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases {
        { "one vertex", 1, { 1 }, 475, 8 },
        { "two of five", 5, { 1, 4 }, 475, 8 },
        { "all of seven", 7, Every(7), 475, 8 },
        { "all of twelve", 12, Every(12), 475, 8 },
        { "all of twelve, check dialog", 12, Every(12), 328, 8 },
        { "all of twelve, large discs", 12, Every(12), 475, 12 },
        { "all of twelve, small discs", 12, Every(12), 475, 4 },
        { "every other of thirty", 30, Every(30, 2), 475, 8 },
        { "all of twenty", 20, Every(20), 475, 8 },
        { "all of forty", 40, Every(40), 475, 8 },
        { "all of four, small picture", 4, Every(4), 150, 8 },
    };
    return cases;
}

class PictureLoops : public ViewsTest {
protected:
    CImage& Image() { return Project->Options.Image; }
    void SetUp() override
    {
        ViewsTest::SetUp();
        Image().EdgeColor = kEdge;
    }
    static ShownView Input(const CStandartGraph& graph, std::uint8_t task = 1)
    {
        return { .Graph = &graph, .Task = task, .Input = true };
    }
};

// Each loop is one circle after the lines, in vertex order, touching its own disc on the side away
// from the picture's middle, apart from the other discs and inside the picture.
TEST_F(PictureLoops, EachLoopTouchesItsVertexOnTheOuterSide)
{
    for (const Case& c : Cases()) {
        Image().VertexRadius = std::uint8_t(c.Radius);
        const CStandartGraph graph = Looped(c.Count, c.Loops);
        const std::vector<Step> plan = PlanPicture(Image(), Input(graph), c.Side, c.Side);
        const std::vector<Step> discs = Only(plan, Step::Disc);
        const std::vector<Step> loops = Only(plan, Step::Loop);
        ASSERT_EQ(loops.size(), c.Loops.size()) << c.Name;

        // In the edge layer, after its lines.
        const auto first = std::find_if(plan.begin(), plan.end(), [](const Step& s) { return s.What == Step::Loop; });
        const auto numbers
            = std::find_if(plan.begin(), plan.end(), [](const Step& s) { return s.What == Step::NumberLayer; });
        EXPECT_TRUE(std::none_of(first, plan.end(), [](const Step& s) { return s.What == Step::Line; })) << c.Name;
        EXPECT_TRUE(first < numbers) << c.Name;

        const double middle = c.Side / 2.0;
        for (std::size_t k = 0; k < loops.size(); ++k) {
            const int v = c.Loops[k];
            const Circle loop = CircleOf(loops[k]);
            const Circle disc = CircleOf(discs[std::size_t(v - 1)]);
            const std::string at = std::string(c.Name) + ", vertex " + std::to_string(v);
            EXPECT_EQ(loops[k].X2 - loops[k].X1, loops[k].Y2 - loops[k].Y1) << at;
            EXPECT_GE(loop.Radius, 5) << at;
            // Touching the disc, overlapping its rim by a few pixels.
            const double apart = std::hypot(loop.X - disc.X, loop.Y - disc.Y);
            EXPECT_LT(apart, disc.Radius + loop.Radius) << at;
            EXPECT_GT(apart, disc.Radius + loop.Radius - 5) << at;
            // Leaning at most a right angle from straight out (to within the rounding of a pixel).
            const double outX = disc.X - middle;
            const double outY = disc.Y - middle;
            const double lean
                = ((loop.X - disc.X) * outX + (loop.Y - disc.Y) * outY) / (apart * std::hypot(outX, outY));
            EXPECT_GT(lean, -0.1) << at;
            EXPECT_GE(loop.X - loop.Radius, 0) << at;
            EXPECT_GE(loop.Y - loop.Radius, 0) << at;
            EXPECT_LE(loop.X + loop.Radius, c.Side) << at;
            EXPECT_LE(loop.Y + loop.Radius, c.Side) << at;
            for (std::size_t other = 0; other < discs.size(); ++other) {
                const Circle d = CircleOf(discs[other]);
                if (int(other) + 1 == v)
                    continue;
                EXPECT_GE(std::hypot(loop.X - d.X, loop.Y - d.Y), d.Radius + loop.Radius) << at << " and " << other + 1;
            }
        }
    }
}

// Straight out where nothing is in the way: without numbers a loop points away from the middle.
TEST_F(PictureLoops, WithoutNumbersALoopPointsStraightOut)
{
    Image().ShowNumbers = 0;
    const CStandartGraph graph = Looped(4, { 1, 2 });
    const std::vector<Step> plan = PlanPicture(Image(), Input(graph), 475, 475);
    const std::vector<Step> loops = Only(plan, Step::Loop);
    ASSERT_EQ(loops.size(), 2u);
    // Vertex 1 at the top (238, 48), vertex 2 on the right (428, 238).
    EXPECT_EQ(CircleOf(loops[0]).X, 238);
    EXPECT_LT(CircleOf(loops[0]).Y, 48 - 8);
    EXPECT_GT(CircleOf(loops[1]).X, 428 + 8);
    EXPECT_EQ(CircleOf(loops[1]).Y, 238);
}

// On the bitmap every loop shows whole but for the arc under its own disc: no number, no other
// disc and no border hides it, and loops of different vertices stay apart.
TEST_F(PictureLoops, EveryLoopIsSeenOnTheBitmap)
{
    for (const Case& c : Cases()) {
        Image().VertexRadius = std::uint8_t(c.Radius);
        const CStandartGraph graph = Looped(c.Count, c.Loops);
        const std::vector<Step> plan = PlanPicture(Image(), Input(graph), c.Side, c.Side);
        QImage bitmap(c.Side, c.Side, QImage::Format_RGB32);
        PictureSurface surface;
        PaintPicture(bitmap, Image(), plan, surface);
        const QRgb edge = ToQColor(kEdge).rgb();
        const std::vector<Step> discs = Only(plan, Step::Disc);
        const std::vector<Step> loops = Only(plan, Step::Loop);
        for (std::size_t k = 0; k < loops.size(); ++k) {
            const Circle loop = CircleOf(loops[k]);
            const Circle own = CircleOf(discs[std::size_t(c.Loops[k] - 1)]);
            // The points of the ring beyond its own disc and the disc's outline.
            int beyond = 0;
            int seen = 0;
            for (int s = 0; s < 72; ++s) {
                const double turn = 2 * std::numbers::pi * s / 72;
                const QPoint p(int(std::lround(loop.X + loop.Radius * std::cos(turn))),
                    int(std::lround(loop.Y + loop.Radius * std::sin(turn))));
                if (std::hypot(p.x() - own.X, p.y() - own.Y) <= own.Radius + 2)
                    continue;
                ++beyond;
                // The pen straddles the ring; a pixel beside the point is as good.
                bool drawn = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        drawn = drawn || (bitmap.valid(p + QPoint(dx, dy)) && bitmap.pixel(p + QPoint(dx, dy)) == edge);
                seen += drawn ? 1 : 0;
            }
            EXPECT_GE(beyond, 72 * 3 / 5) << c.Name;
            EXPECT_EQ(seen, beyond) << c.Name << ", loop at " << loop.X << "," << loop.Y;
        }
    }
}

// A marked loop (v, v) is drawn in the mark's look where the picture draws v's loop, over the
// discs; the columns have none. A loop the graph lacks is drawn where it would be, as a marked
// non-edge is.
TEST_F(PictureLoops, MarkedLoopsAreDrawnWhereThePicturesLoopIs)
{
    const CStandartGraph graph = Looped(5, { 3 });
    const std::vector<Step> plain = PlanPicture(Image(), Input(graph), 475, 475);
    PictureMarks marks;
    marks.Edges = { { 3, 3 }, { 1, 2 }, { 4, 4 } };
    marks.EdgeColor = kMark;
    marks.EdgeWidth = 3;
    marks.Dashed = true;
    const std::vector<Step> marked = PlanPicture(Image(), Input(graph), 475, 475, marks);
    ASSERT_TRUE(std::equal(plain.begin(), plain.end(), marked.begin()));
    const std::vector<Step> over(marked.begin() + std::ptrdiff_t(plain.size()), marked.end());
    ASSERT_EQ(over.size(), 4u);
    EXPECT_EQ(over[0].What, Step::MarkEdgeLayer);
    EXPECT_EQ(over[1], Only(plain, Step::Loop).at(0));
    EXPECT_EQ(over[2].What, Step::Line);
    EXPECT_EQ(over[3].What, Step::Loop);
    // Vertex 4's loop, had it one, in its own place.
    const CStandartGraph both = Looped(5, { 3, 4 });
    EXPECT_EQ(over[3], Only(PlanPicture(Image(), Input(both), 475, 475), Step::Loop).at(1));

    // Drawn over the discs, the whole ring in the mark's colour.
    QImage bitmap(475, 475, QImage::Format_RGB32);
    PictureSurface surface;
    PaintPicture(bitmap, Image(), marked, surface);
    const Circle loop = CircleOf(over[1]);
    int seen = 0;
    for (int k = 0; k < 36; ++k) {
        const double turn = 2 * std::numbers::pi * (k + 0.5) / 36;
        seen += bitmap.pixel(int(std::lround(loop.X + loop.Radius * std::cos(turn))),
                    int(std::lround(loop.Y + loop.Radius * std::sin(turn))))
                == ToQColor(kMark).rgb()
            ? 1
            : 0;
    }
    // Dashed: four widths drawn, two left out.
    EXPECT_GE(seen, 36 / 2);

    // The step pictures draw a step's marked loop as they draw its edges.
    StepMarks step;
    step.settledEdges = { { 3, 3 } };
    const std::vector<Step> stepPlan = PlanStepPicture(Image(), Input(graph), step, 475, 475);
    EXPECT_EQ(Only(stepPlan, Step::Loop), (std::vector<Step> { over[1], over[1] }));

    const CSharedGraph columns = MakeBipartite(2, 2, { { { 1, 1 }, 1 } });
    PictureMarks diagonal;
    diagonal.Edges = { { 1, 1 }, { 3, 3 } };
    EXPECT_TRUE(
        Only(PlanPicture(Image(), { .Shared = &columns, .Task = 3, .Input = true }, 475, 475, diagonal), Step::Loop)
            .empty());
}

// A loop's weight is written as the other edges' are, in row order, just beyond its loop, clear
// of the loop and of the vertex's number, inside the picture.
TEST_F(PictureLoops, ALoopsWeightStandsBeyondItsLoop)
{
    Image().ShowWeights = true;
    for (const int side : { 475, 120 }) {
        const CStandartGraph graph = Looped(4, { 1, 3 });
        const std::vector<Step> plan = PlanPicture(Image(), Input(graph), side, side);
        const auto layer
            = std::find_if(plan.begin(), plan.end(), [](const Step& s) { return s.What == Step::WeightLayer; });
        ASSERT_NE(layer, plan.end());
        std::vector<std::string> labels;
        for (auto s = layer + 1; s != plan.end(); ++s)
            labels.push_back(s->Label);
        // 1-1, 1-2, 1-4, 2-3, 3-3, 3-4.
        EXPECT_EQ(labels, (std::vector<std::string> { "11", "1", "1", "1", "13", "1" })) << side;

        const std::vector<Step> loops = Only(plan, Step::Loop);
        const std::vector<Step> discs = Only(plan, Step::Disc);
        const QFontMetrics metrics(ToQFont(Image().NumberFont));
        for (const auto& [loop, vertex, label] :
            { std::tuple { loops[0], 1, "11" }, std::tuple { loops[1], 3, "13" } }) {
            const auto text = std::find_if(layer, plan.end(), [&](const Step& s) { return s.Label == label; });
            const QRect box(
                text->X1, text->Y1, metrics.horizontalAdvance(QString::fromLatin1(label)), metrics.height());
            EXPECT_TRUE(QRect(0, 0, side, side).contains(box)) << side << " " << label;
            if (side < 475)
                continue;
            const Circle ring = CircleOf(loop);
            const Circle disc = CircleOf(discs[std::size_t(vertex - 1)]);
            // Beyond the loop: farther from the vertex than the loop's centre, and not over the ring.
            const double cx = box.center().x();
            const double cy = box.center().y();
            EXPECT_GT(std::hypot(cx - disc.X, cy - disc.Y), std::hypot(ring.X - disc.X, ring.Y - disc.Y)) << label;
            const double nearX = std::clamp(ring.X, double(box.left()), double(box.right()));
            const double nearY = std::clamp(ring.Y, double(box.top()), double(box.bottom()));
            EXPECT_GT(std::hypot(nearX - ring.X, nearY - ring.Y), ring.Radius) << label;
            // Nor over the vertex's own number.
            const auto number = std::find_if(plan.begin(), layer,
                [&](const Step& s) { return s.What == Step::Text && s.Label == std::to_string(vertex); });
            ASSERT_NE(number, layer);
            EXPECT_FALSE(box.intersects(QRect(number->X1, number->Y1,
                metrics.horizontalAdvance(QString::fromStdString(number->Label)), metrics.height())))
                << label;
        }
    }
}

// The documents carry each loop as an unfilled circle of the plan's, in the layer of its kind:
// the SVG in the edges' group (or the marked edges', dashed as they are), TikZ as a circle path
// in the edge style; and the SVG renders it where the bitmap paints it.
TEST_F(PictureLoops, TheDocumentsDrawTheLoopsAsTheBitmapDoes)
{
    Image().ShowNumbers = 0;
    const CStandartGraph graph = Looped(5, { 2, 5 });
    PictureMarks marks;
    marks.Edges = { { 5, 5 } };
    marks.EdgeColor = kMark;
    marks.Dashed = true;
    const std::vector<Step> plan = PlanPicture(Image(), Input(graph), 475, 475, marks);
    const std::vector<Step> loops = Only(plan, Step::Loop);
    ASSERT_EQ(loops.size(), 3u);
    const std::string svg = PictureSvg(plan, Image(), 475, 475);

    const QString text = QString::fromStdString(svg);
    const int edges = int(text.indexOf(QLatin1String("<g class=\"edges\" fill=\"none\"")));
    const int vertices = int(text.indexOf(QLatin1String("<g class=\"vertices\"")));
    const int markedEdges = int(text.indexOf(
        QRegularExpression(QStringLiteral("<g class=\"marked-edges\" fill=\"none\"[^>]*stroke-dasharray"))));
    ASSERT_TRUE(edges >= 0 && vertices > edges && markedEdges > vertices) << svg;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        const Circle c = CircleOf(loops[k]);
        const QString element
            = QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>").arg(c.X).arg(c.Y).arg(c.Radius);
        const int at = int(text.indexOf(element, k < 2 ? edges : markedEdges));
        EXPECT_TRUE(k < 2 ? at > edges && at < vertices : at > markedEdges) << element.toStdString() << "\n" << svg;
    }

    const std::string tex = PictureTikz(plan, Image(), 475, 475);
    const Circle two = CircleOf(loops[0]);
    EXPECT_NE(tex.find("\\draw[korvane edge] (" + QString::number(two.X).toStdString() + ","
                  + QString::number(two.Y).toStdString() + ") circle [radius=0.20211cm];\n"),
        std::string::npos)
        << tex;
    EXPECT_NE(
        tex.find("\\draw[korvane edge, draw={rgb,255:red,10;green,200;blue,30}, dash pattern="), std::string::npos)
        << tex;

    // Rendered, the SVG's loops lie where the bitmap's do, left of each loop and at its top.
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(475, 475, QImage::Format_RGB32);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    QImage bitmap(475, 475, QImage::Format_RGB32);
    PictureSurface surface;
    PaintPicture(bitmap, Image(), plan, surface);
    for (const Step& loop : { loops[0], loops[1] }) {
        const Circle c = CircleOf(loop);
        for (const QPoint p : { QPoint(int(c.X - c.Radius), int(c.Y)), QPoint(int(c.X), int(c.Y - c.Radius)),
                 QPoint(int(c.X), int(c.Y)) })
            EXPECT_EQ(rendered.pixel(p), bitmap.pixel(p)) << p.x() << "," << p.y();
    }
}

} // namespace
} // namespace kv::test
