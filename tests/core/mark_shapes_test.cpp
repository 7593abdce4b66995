#include "presentation/picture_documents.h"
#include "presentation/picture_paint.h"
#include "presentation/qt_conversion.h"
#include "presentation/step_marks.h"
#include "tutor/step_legend.h"
#include "tutor/task_tutor.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kv::test {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Full deficiency, after Machado, Oliveira and Fernandes (2009), on linear RGB.
struct Deficiency {
    const char* Name;
    Matrix M;
};
constexpr Deficiency kDeficiencies[] = {
    { "normal vision", { { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } } },
    { "protanopia",
        { { { 0.152286, 1.052583, -0.204868 }, { 0.114503, 0.786281, 0.099216 },
            { -0.003882, -0.048116, 1.051998 } } } },
    { "deuteranopia",
        { { { 0.367322, 0.860646, -0.227968 }, { 0.280085, 0.672501, 0.047413 },
            { -0.011820, 0.042940, 0.968881 } } } },
    { "tritanopia",
        { { { 1.255528, -0.076749, -0.178779 }, { -0.078411, 0.930809, 0.147602 },
            { 0.004733, 0.691367, 0.303900 } } } },
};

double Linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* of a colour as a viewer with `deficiency` sees it.
std::array<double, 3> SeenLab(TColor colour, const Deficiency& deficiency)
{
    const std::array<double, 3> rgb { Linear(int(colour & 0xFF)), Linear(int((colour >> 8) & 0xFF)),
        Linear(int((colour >> 16) & 0xFF)) };
    std::array<double, 3> seen {};
    for (int i = 0; i < 3; ++i)
        seen[i] = std::clamp(
            deficiency.M[i][0] * rgb[0] + deficiency.M[i][1] * rgb[1] + deficiency.M[i][2] * rgb[2], 0.0, 1.0);
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
}

// Two colours closer than this (CIE76) are taken for one another.
constexpr double kConfused = 20;

// The look of one kind of mark, on edges or on vertices, as far as it is not colour.
struct Look {
    std::string Name;
    TColor Colour;
    // Edges: 0 solid, 1 dashed, 2 dotted, and the line width. Vertices: 0 disc, 1 ring,
    // 2 dotted ring, the ring's width, and how far past the disc's radius it reaches.
    int Pattern;
    int Width;
    int Grow;
};

// Told apart without colour: another pattern, or a width or reach at least 2 px off.
bool ApartByShape(const Look& a, const Look& b)
{
    return a.Pattern != b.Pattern || std::abs(a.Width - b.Width) >= 2 || std::abs(a.Grow - b.Grow) >= 2;
}

bool DrawnInSomeTask(MarkRole role, bool edges)
{
    for (int task = 1; TutorOf(task); ++task)
        for (const LegendMeaning& meaning : TutorOf(task)->Legend())
            if (meaning.Role == role && (edges ? meaning.Edges : meaning.Vertices))
                return true;
    return false;
}

class MarkShapes : public ViewsTest { };

// Every two kinds of mark a step picture draws (and the faded graph under them) that a
// colour-blind viewer could take for one another by colour differ in dashes, width or ring.
TEST_F(MarkShapes, MarksAColourBlindViewerCannotTellByColourDifferInShape)
{
    const PictureSettings& image = Project->Options.Image;
    const PictureSettings faded = FadedPictureSettings(image, [](TColor c) { return c & 0x00FFFFFFu; });
    const int width = std::max(int(image.EdgeWidth), 1);
    std::vector<Look> edges { { "graph", faded.EdgeColor, 0, width, 0 } };
    std::vector<Look> vertices { { "graph", faded.VertexColor, 0, 0, 0 } };
    constexpr std::pair<MarkRole, const char*> kRoles[]
        = { { MarkRole::Settled, "settled" }, { MarkRole::Acted, "acted" }, { MarkRole::Looked, "looked" },
              { MarkRole::Joining, "joining" }, { MarkRole::Leaving, "leaving" }, { MarkRole::Found, "found" },
              { MarkRole::Picked, "picked" }, { MarkRole::Wrong, "wrong" } };
    // Each kind's look as the picture plan draws it: one edge and one vertex marked.
    const auto graph = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 1 } });
    const ShownView view { .Graph = &graph, .Task = 1, .Input = true };
    for (const auto& [role, name] : kRoles) {
        PictureMarks marks = MarkStyle(image, role);
        marks.Edges = { { 1, 2 } };
        marks.Vertexes = { 3 };
        const std::vector<PictureStep> plan = PlanPicture(image, view, 475, 475, marks);
        const auto layer = [&plan](PictureStep::Kind kind) {
            return std::find_if(plan.begin(), plan.end(), [kind](const PictureStep& s) { return s.What == kind; });
        };
        const auto edgeLayer = layer(PictureStep::MarkEdgeLayer);
        const auto discLayer = layer(PictureStep::MarkDiscLayer);
        ASSERT_NE(edgeLayer, plan.end()) << name;
        ASSERT_NE(discLayer, plan.end()) << name;
        const auto disc
            = std::find_if(discLayer, plan.end(), [](const PictureStep& s) { return s.What == PictureStep::Disc; });
        ASSERT_NE(disc, plan.end()) << name;
        if (DrawnInSomeTask(role, true))
            edges.push_back({ name, edgeLayer->Color,
                edgeLayer->Dotted       ? 2
                    : edgeLayer->Dashed ? 1
                                        : 0,
                edgeLayer->Width > 0 ? edgeLayer->Width : width, 0 });
        if (DrawnInSomeTask(role, false))
            vertices.push_back({ name, discLayer->Color, discLayer->Hollow ? (discLayer->Dotted ? 2 : 1) : 0,
                discLayer->Hollow ? discLayer->Width : 0,
                std::abs(disc->X2 - disc->X1) / 2 - int(image.VertexRadius) });
    }
    ASSERT_GE(edges.size(), 7u);
    ASSERT_GE(vertices.size(), 7u);
    for (const std::vector<Look>* looks : { &edges, &vertices })
        for (std::size_t a = 0; a < looks->size(); ++a)
            for (std::size_t b = a + 1; b < looks->size(); ++b) {
                const Look& x = (*looks)[a];
                const Look& y = (*looks)[b];
                for (const Deficiency& deficiency : kDeficiencies) {
                    const auto p = SeenLab(x.Colour, deficiency);
                    const auto q = SeenLab(y.Colour, deficiency);
                    const double distance = std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
                    if (distance < kConfused) {
                        EXPECT_TRUE(ApartByShape(x, y))
                            << (looks == &edges ? "edges " : "vertices ") << x.Name << " and " << y.Name
                            << " look alike in " << deficiency.Name << " (" << distance << ")";
                    }
                }
            }
}

// A wrong move's vertex is ringed in dots, as its edges are drawn, on the bitmap and in both
// documents; a found result's ring stays whole.
TEST_F(MarkShapes, AWrongMovesRingIsDottedOnTheBitmapAndInTheDocuments)
{
    const CImage& image = Project->Options.Image;
    const auto graph = MakeGraph<CStandartGraph>(3, {});
    const ShownView view { .Graph = &graph, .Task = 2, .Input = true };
    const auto ringShare = [&](MarkRole role) {
        PictureMarks marks = MarkStyle(image, role);
        marks.Vertexes = { 1 };
        const std::vector<PictureStep> plan = PlanPicture(image, view, 475, 475, marks);
        QImage bitmap(475, 475, QImage::Format_RGB32);
        PictureSurface surface;
        PaintPicture(bitmap, image, plan, surface);
        const PictureLayout layout = PlanLayout(image, view, 475, 475);
        const double r = image.VertexRadius + marks.Grow;
        int lit = 0;
        constexpr int kPoints = 144;
        for (int k = 0; k < kPoints; ++k) {
            const double angle = 2 * 3.14159265358979 * k / kPoints;
            const QRgb pixel = bitmap.pixel(int(std::lround(layout.Centres[0].X + r * std::cos(angle))),
                int(std::lround(layout.Centres[0].Y + r * std::sin(angle))));
            const QColor want = ToQColor(marks.VertexColor);
            lit += std::abs(qRed(pixel) - want.red()) + std::abs(qGreen(pixel) - want.green())
                    + std::abs(qBlue(pixel) - want.blue())
                < 90;
        }
        return std::pair { double(lit) / kPoints, plan };
    };
    const auto [wrong, plan] = ringShare(MarkRole::Wrong);
    EXPECT_GT(wrong, 0.15);
    EXPECT_LT(wrong, 0.75);
    EXPECT_GT(ringShare(MarkRole::Found).first, 0.9);

    DocumentLook look;
    look.EdgeWidth = 2;
    const std::string svg = PictureSvg(plan, look, 475, 475);
    EXPECT_NE(
        svg.find(R"(class="marked-vertices" fill="none" stroke="#ff00ff" stroke-width="2" stroke-dasharray="2 4")"),
        std::string::npos)
        << svg;
    const std::string tikz = PictureTikz(plan, look, 475, 475);
    EXPECT_NE(tikz.find("fill=none, line width="), std::string::npos) << tikz;
    EXPECT_NE(tikz.find("dash pattern=on"), std::string::npos) << tikz;
}

} // namespace
} // namespace kv::test
