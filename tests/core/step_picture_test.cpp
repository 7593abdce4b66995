#include "presentation/language.h"
#include "presentation/picture_export.h"
#include "presentation/picture_hits.h"
#include "presentation/picture_paint.h"
#include "presentation/qt_conversion.h"
#include "presentation/step_picture.h"
#include "project/project_steps.h"
#include "tutor/tasks/matching/matching_steps.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <QSvgRenderer>

#include <algorithm>

namespace kv::test {
namespace {

constexpr int kSide = 475;
constexpr TColor kMark = RGB(10, 200, 30);

class StepPictureTest : public ViewsTest {
protected:
    const CImage& Image() const { return Project->Options.Image; }

    static std::vector<PictureStep> Of(const std::vector<PictureStep>& steps, PictureStep::Kind kind)
    {
        std::vector<PictureStep> found;
        std::copy_if(steps.begin(), steps.end(), std::back_inserter(found),
            [kind](const PictureStep& s) { return s.What == kind; });
        return found;
    }

    // The steps after the first one of `kind`.
    static std::vector<PictureStep> From(const std::vector<PictureStep>& steps, PictureStep::Kind kind)
    {
        const auto at
            = std::find_if(steps.begin(), steps.end(), [kind](const PictureStep& s) { return s.What == kind; });
        return { at, steps.end() };
    }
};

TEST_F(StepPictureTest, MarkLayersCarryTheirWidthDashesRingsAndLabels)
{
    const auto graph = MakeGraph<CStandartGraph>(4, { { { 1, 2 }, 1 }, { { 2, 3 }, 1 } });
    const ShownView view { .Graph = &graph, .Task = 1, .Input = true };
    PictureMarks marks;
    marks.Edges = { { 1, 2 } };
    marks.Vertexes = { 3 };
    marks.EdgeColor = marks.VertexColor = marks.LabelColor = kMark;
    marks.EdgeWidth = 5;
    marks.Dashed = true;
    marks.Grow = 3;
    marks.Ring = true;
    marks.RingWidth = 2;
    // A label on a vertex the picture lacks, and an empty one, are left out.
    marks.Labels = { { 2, "7" }, { 9, "1" }, { 4, "" } };
    const std::vector<PictureStep> plan = PlanPicture(Image(), view, kSide, kSide, marks);

    const auto edgeLayer = Of(plan, PictureStep::MarkEdgeLayer);
    ASSERT_EQ(edgeLayer.size(), 1u);
    EXPECT_EQ(edgeLayer[0].Width, 5);
    EXPECT_TRUE(edgeLayer[0].Dashed);
    const auto discLayer = Of(plan, PictureStep::MarkDiscLayer);
    ASSERT_EQ(discLayer.size(), 1u);
    EXPECT_TRUE(discLayer[0].Hollow);
    EXPECT_EQ(discLayer[0].Width, 2);
    const auto disc = Of(From(plan, PictureStep::MarkDiscLayer), PictureStep::Disc);
    ASSERT_EQ(disc.size(), 1u);
    EXPECT_EQ(disc[0].X2 - disc[0].X1, 2 * (Image().VertexRadius + 3));
    const auto labels = From(plan, PictureStep::MarkTextLayer);
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Color, kMark);
    EXPECT_EQ(labels[1].What, PictureStep::Text);
    EXPECT_EQ(labels[1].Label, "7");

    // Marks as the answer dialog gives them keep the picture's edge width and plain discs.
    const auto plain = PlanPicture(Image(), view, kSide, kSide, PictureMarks { { { 1, 2 } }, { 3 }, kMark, kMark });
    EXPECT_EQ(
        Of(plain, PictureStep::MarkEdgeLayer)[0], (PictureStep { PictureStep::MarkEdgeLayer, 0, 0, 0, 0, "", kMark }));
    EXPECT_EQ(
        Of(plain, PictureStep::MarkDiscLayer)[0], (PictureStep { PictureStep::MarkDiscLayer, 0, 0, 0, 0, "", kMark }));
}

TEST_F(StepPictureTest, LabelsStandAwayFromTheVertexNumbers)
{
    // On the circle, vertex 1 is at the top with its number above it: its label goes below.
    const auto graph = MakeGraph<CStandartGraph>(4, {});
    const ShownView circle { .Graph = &graph, .Task = 1, .Input = true };
    const PictureLayout round = PlanLayout(Image(), circle, kSide, kSide);
    PictureMarks marks;
    marks.Labels = { { 1, "3" } };
    const auto top = From(PlanPicture(Image(), circle, kSide, kSide, marks), PictureStep::MarkTextLayer);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_GT(top[1].Y1, round.Centres[0].Y + Image().VertexRadius);

    // In the columns, the numbers stand outside: the labels face the other column.
    const CSharedGraph shared = MakeBipartite(2, 2, {});
    const ShownView columns { .Shared = &shared, .Task = 3, .Input = true };
    const PictureLayout placed = PlanLayout(Image(), columns, kSide, kSide);
    marks.Labels = { { 1, "1" }, { 4, "2" } };
    const auto sides
        = Of(From(PlanPicture(Image(), columns, kSide, kSide, marks), PictureStep::MarkTextLayer), PictureStep::Text);
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_GT(sides[0].X1, placed.Centres[0].X + Image().VertexRadius);
    EXPECT_LT(sides[1].X1, placed.Centres[3].X - Image().VertexRadius);
}

TEST_F(StepPictureTest, TheLayoutIsWhereThePlanDrawsTheDiscsEvenWhenTheyAreHidden)
{
    const auto graph = MakeGraph<CStandartGraph>(5, { { { 1, 3 }, 2 } });
    const CSharedGraph shared = MakeBipartite(2, 3, { { { 1, 2 }, 1 } });
    for (const ShownView& view : { ShownView { .Graph = &graph, .Task = 1, .Input = true },
             ShownView { .Shared = &shared, .Task = 3, .Input = true } }) {
        std::vector<PictureLayout::Point> discs;
        for (const PictureStep& s : Of(PlanPicture(Image(), view, kSide, kSide), PictureStep::Disc))
            discs.push_back({ (s.X1 + s.X2) / 2, (s.Y1 + s.Y2) / 2 });
        CImage hidden = Image();
        hidden.ShowVertexes = 0;
        EXPECT_EQ(PlanLayout(hidden, view, kSide, kSide).Centres, discs);
    }
    EXPECT_TRUE(PlanLayout(Image(), ShownView {}, kSide, kSide).Centres.empty());
}

TEST_F(StepPictureTest, DashesRingsAndLabelsAreDrawnOnTheBitmap)
{
    // One edge across the picture's first row.
    const CSharedGraph shared = MakeBipartite(1, 1, { { { 1, 1 }, 1 } });
    const ShownView view { .Shared = &shared, .Task = 3, .Input = true };
    const PictureLayout layout = PlanLayout(Image(), view, kSide, kSide);
    const auto [x1, y] = layout.Centres[0];
    const int x2 = layout.Centres[1].X;
    PictureMarks marks;
    marks.Edges = { { 1, 2 } };
    marks.Vertexes = { 1 };
    marks.EdgeColor = marks.VertexColor = marks.LabelColor = kMark;
    marks.EdgeWidth = 3;
    marks.Dashed = true;
    marks.Ring = true;
    marks.Grow = 4;
    marks.RingWidth = 2;
    marks.Labels = { { 2, "8" } };
    const QImage bitmap = DrawPicture(Image(), view, kSide, kSide, marks);
    const QRgb mark = ToQColor(kMark).rgb();

    int marked = 0;
    int gaps = 0;
    for (int x = x1 + 30; x < x2 - 30; ++x)
        (bitmap.pixel(x, y) == mark ? marked : gaps) += 1;
    EXPECT_GT(marked, 50);
    EXPECT_GT(gaps, 20);
    // The ring leaves the vertex itself (above the marked edge through it) in its own colour.
    EXPECT_EQ(bitmap.pixel(x1, y - Image().VertexRadius + 3), ToQColor(Image().VertexColor).rgb());
    EXPECT_EQ(bitmap.pixel(x1 - Image().VertexRadius - 4, y), mark);

    int labelled = 0;
    for (int yy = y - 40; yy < y + 10; ++yy)
        for (int x = x2 - 60; x < x2; ++x)
            labelled += bitmap.pixel(x, yy) == mark;
    EXPECT_GT(labelled, 5);
}

TEST_F(StepPictureTest, TheDocumentWritersKeepDashesRingsAndLabels)
{
    const CSharedGraph shared = MakeBipartite(2, 2, { { { 1, 1 }, 1 }, { { 2, 2 }, 1 } });
    const ShownView view { .Shared = &shared, .Task = 3, .Input = true };
    StepMarks marks;
    marks.lookedEdges = { { 1, 3 } };
    marks.lookedVertices = { 2 };
    marks.labels = { { 1, "1" } };
    const auto plan = PlanStepPicture(Image(), view, marks, kSide, kSide);
    const CImage faded = FadedSettings(Image());

    const std::string svg = PictureSvg(plan, faded, kSide, kSide);
    EXPECT_NE(svg.find("stroke-dasharray=\"4 2\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("class=\"marked-vertices\" fill=\"none\""), std::string::npos) << svg;
    const std::string label
        = "class=\"marked-labels\" fill=\"" + ToQColor(StepPictureColors::Label).name().toStdString();
    EXPECT_NE(svg.find(label), std::string::npos) << svg;
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid());

    const std::string tex = PictureTikz(plan, faded, kSide, kSide);
    EXPECT_NE(tex.find("dash pattern=on"), std::string::npos);
    EXPECT_NE(tex.find("fill=none"), std::string::npos);
    EXPECT_NE(tex.find("\\node[korvane number, text={rgb,255:red,255;green,165;blue,0}]"), std::string::npos) << tex;
}

TEST_F(StepPictureTest, EachRoleIsDrawnInItsOwnWay)
{
    StepMarks marks;
    marks.settledEdges = { { 1, 2 } };
    marks.lookedEdges = { { 2, 3 } };
    marks.actedEdges = { { 3, 4 } };
    marks.settledVertices = { 1 };
    marks.actedVertices = { 4 };
    marks.lookedVertices = { 3 };
    marks.foundVertices = { 2 };
    marks.pickedVertices = { 1 };
    marks.pickedEdges = { { 1, 3 } };
    marks.wrongVertices = { 2 };
    marks.wrongEdges = { { 2, 4 } };
    const auto layers = StepMarkLayers(Image(), marks);
    ASSERT_EQ(layers.size(), 14u);
    const int width = Image().EdgeWidth;
    // Settled as the result views draw a result: the picture's own colours and width.
    EXPECT_EQ(layers[0].EdgeColor, Image().EdgeColor);
    EXPECT_EQ(layers[0].EdgeWidth, width);
    EXPECT_FALSE(layers[0].Dashed);
    EXPECT_EQ(layers[5].VertexColor, Image().VertexColor);
    EXPECT_FALSE(layers[5].Ring);
    // Looked at: thinner and dashed, rings.
    EXPECT_TRUE(layers[1].Dashed);
    EXPECT_LT(layers[1].EdgeWidth, width);
    EXPECT_TRUE(layers[7].Ring);
    // Acted on: the accent, wider, drawn after what was looked at.
    EXPECT_EQ(layers[2].EdgeColor, StepPictureColors::Acted);
    EXPECT_GT(layers[2].EdgeWidth, width);
    EXPECT_EQ(layers[6].VertexColor, StepPictureColors::Acted);
    // A result found: wide rings of a colour of their own.
    EXPECT_EQ(layers[9].Vertexes, std::vector<int> { 2 });
    EXPECT_TRUE(layers[9].Ring);
    EXPECT_GT(layers[9].RingWidth, layers[7].RingWidth);
    // What the student picked, and what a wrong move is about: each in its own colour, the wrong
    // edges dotted, unlike any of the method's own marks.
    EXPECT_EQ(layers[10].Edges, (std::vector<std::pair<int, int>> { { 1, 3 } }));
    EXPECT_EQ(layers[11].Vertexes, std::vector<int> { 1 });
    EXPECT_EQ(layers[12].Edges, (std::vector<std::pair<int, int>> { { 2, 4 } }));
    EXPECT_TRUE(layers[12].Dotted);
    EXPECT_EQ(layers[13].Vertexes, std::vector<int> { 2 });
    const std::vector<TColor> colours { Image().EdgeColor, Image().VertexColor, StepPictureColors::Acted,
        StepPictureColors::Looked, StepPictureColors::Label, StepPictureColors::Found, StepPictureColors::Picked };
    for (const int layer : { 10, 11, 12, 13 }) {
        const TColor own = layer < 12 ? StepPictureColors::Picked : StepPictureColors::Wrong;
        EXPECT_EQ(layer < 12 ? layers[layer].EdgeColor : layers[layer].VertexColor, own);
        if (layer >= 12) {
            for (const TColor other : colours)
                EXPECT_NE(own, other);
        }
    }
    for (std::size_t layer = 0; layer < 12; ++layer)
        EXPECT_FALSE(layers[layer].Dotted) << layer;
    // Planned dotted.
    const auto graph = MakeGraph<CStandartGraph>(4, { { { 2, 4 }, 1 } });
    const ShownView view { .Graph = &graph, .Task = 1, .Input = true };
    const std::vector<PictureStep> plan = PlanStepPicture(Image(), view, marks, kSide, kSide);
    EXPECT_TRUE(std::any_of(plan.begin(), plan.end(),
        [](const PictureStep& step) { return step.What == PictureStep::MarkEdgeLayer && step.Dotted; }));

    // The graph under the marks is faded; the background and the numbers are not.
    const CImage faded = FadedSettings(Image());
    EXPECT_EQ(faded.BackColor, Image().BackColor);
    EXPECT_EQ(faded.NumberFont, Image().NumberFont);
    EXPECT_NE(faded.EdgeColor, Image().EdgeColor);
    EXPECT_NE(faded.VertexColor, Image().VertexColor);
}

// The flip of 2, 3, 1, 4: 2-3 and 1-4 join the matching (solid, in their own colour) and 1-3
// leaves it (dashed, in another), alike on the bitmap, in SVG and in TikZ.
TEST_F(StepPictureTest, TheFlipDrawsTheEdgesJoiningAndLeavingTheMatchingApart)
{
    const CSharedGraph shared = MakeBipartite(2, 2, { { { 1, 1 }, 1 }, { { 1, 2 }, 1 }, { { 2, 1 }, 1 } });
    const ShownView view { .Shared = &shared, .Task = 3, .Input = true };
    const SolutionSteps steps = RecordThirdTaskSteps(shared);
    const auto flip = std::find_if(
        steps.steps.begin(), steps.steps.end(), [](const Step& step) { return step.kind == ThirdStepKind::Augment; });
    ASSERT_NE(flip, steps.steps.end());
    const std::vector<PictureStep> plan = PlanStepPicture(Image(), view, flip->marks, kSide, kSide);
    const PictureLayout layout = PlanLayout(Image(), view, kSide, kSide);

    // Each mark layer with the lines drawn in it.
    std::vector<std::pair<PictureStep, std::vector<std::pair<int, int>>>> layers;
    const auto vertexAt = [&](int x, int y) {
        for (std::size_t v = 0; v < layout.Centres.size(); ++v)
            if (layout.Centres[v].X == x && layout.Centres[v].Y == y)
                return int(v) + 1;
        return 0;
    };
    bool inMarks = false;
    for (const PictureStep& step : plan) {
        if (step.What == PictureStep::MarkEdgeLayer || step.What == PictureStep::EdgeLayer)
            inMarks = step.What == PictureStep::MarkEdgeLayer;
        if (step.What == PictureStep::MarkEdgeLayer)
            layers.push_back({ step, {} });
        else if (step.What == PictureStep::Line && inMarks) {
            const int a = vertexAt(step.X1, step.Y1);
            const int b = vertexAt(step.X2, step.Y2);
            layers.back().second.emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    const auto layerOf = [&](TColor colour) {
        const auto at = std::find_if(
            layers.begin(), layers.end(), [colour](const auto& layer) { return layer.first.Color == colour; });
        EXPECT_NE(at, layers.end()) << colour;
        return at != layers.end() ? *at : decltype(layers)::value_type {};
    };
    const auto joining = layerOf(StepPictureColors::Joining);
    const auto leaving = layerOf(StepPictureColors::Leaving);
    EXPECT_EQ(joining.second, (std::vector<std::pair<int, int>> { { 2, 3 }, { 1, 4 } }));
    EXPECT_FALSE(joining.first.Dashed || joining.first.Dotted);
    EXPECT_GT(joining.first.Width, Image().EdgeWidth);
    EXPECT_EQ(leaving.second, (std::vector<std::pair<int, int>> { { 1, 3 } }));
    EXPECT_TRUE(leaving.first.Dashed);
    EXPECT_FALSE(leaving.first.Dotted);
    for (const TColor other :
        { TColor(Image().EdgeColor), StepPictureColors::Acted, StepPictureColors::Looked, StepPictureColors::Label,
            StepPictureColors::Found, StepPictureColors::Picked, StepPictureColors::Wrong }) {
        EXPECT_NE(StepPictureColors::Joining, other);
        EXPECT_NE(StepPictureColors::Leaving, other);
    }
    EXPECT_NE(StepPictureColors::Joining, StepPictureColors::Leaving);

    // The bitmap: 1-3 runs along the top row, dashed; 2-3 solid a quarter of the way from 2.
    const QImage bitmap = DrawStepPicture(Image(), view, flip->marks, kSide, kSide);
    const auto [x1, y1] = layout.Centres[0];
    const auto [x2, y2] = layout.Centres[1];
    const auto [x3, y3] = layout.Centres[2];
    const QRgb leavingPixel = ToQColor(StepPictureColors::Leaving).rgb();
    int marked = 0;
    int gaps = 0;
    for (int x = x1 + 30; x < x1 + (x3 - x1) / 3; ++x)
        (bitmap.pixel(x, y1) == leavingPixel ? marked : gaps) += 1;
    EXPECT_GT(marked, 10);
    EXPECT_GT(gaps, 5);
    EXPECT_EQ(bitmap.pixel(x2 + (x3 - x2) / 4, y2 + (y3 - y2) / 4), ToQColor(StepPictureColors::Joining).rgb());

    const CImage faded = FadedSettings(Image());
    const std::string svg = PictureSvg(plan, faded, kSide, kSide);
    const std::string joiningSvg = "stroke=\"" + ToQColor(StepPictureColors::Joining).name().toStdString() + "\"";
    const std::string leavingSvg = "stroke=\"" + ToQColor(StepPictureColors::Leaving).name().toStdString() + "\"";
    ASSERT_NE(svg.find(joiningSvg), std::string::npos) << svg;
    ASSERT_NE(svg.find(leavingSvg), std::string::npos) << svg;
    const auto dashOf = [&svg](std::size_t at) {
        const std::size_t end = svg.find('>', at);
        return svg.substr(at, end - at).find("stroke-dasharray") != std::string::npos;
    };
    EXPECT_FALSE(dashOf(svg.find(joiningSvg)));
    EXPECT_TRUE(dashOf(svg.find(leavingSvg)));
    EXPECT_TRUE(QSvgRenderer(QByteArray::fromStdString(svg)).isValid());
    const std::string tex = PictureTikz(plan, faded, kSide, kSide);
    EXPECT_NE(tex.find("draw={rgb,255:red,255;green,105;blue,180}, line width="), std::string::npos) << tex;
    const std::size_t leavingTex = tex.find("draw={rgb,255:red,190;green,190;blue,190}");
    ASSERT_NE(leavingTex, std::string::npos) << tex;
    EXPECT_NE(tex.substr(leavingTex, 120).find("dash pattern=on"), std::string::npos) << tex;
}

// The legend names the flip's edges in the user's language; their look stays.
TEST_F(StepPictureTest, TheFlipsLegendSpeaksRussian)
{
    StepMarks flip;
    flip.joiningEdges = { { 1, 3 } };
    flip.leavingEdges = { { 2, 3 } };
    ASSERT_TRUE(InstallLanguage(Language::Russian));
    const std::vector<LegendEntry> russian = StepLegend(3, flip);
    ASSERT_TRUE(InstallLanguage(Language::English));
    EXPECT_EQ(russian,
        (std::vector<LegendEntry> { { MarkRole::Joining, true, "рёбра, входящие в паросочетание" },
            { MarkRole::Leaving, true, "рёбра, выходящие из паросочетания" } }));
    EXPECT_EQ(StepLegend(3, flip)[0].Text, "edges joining the matching");
}

TEST_F(StepPictureTest, ListenersHearWhatChangedOfTheirOwnProjectButNotASwitchOfView)
{
    std::vector<ProjectChange> heard;
    ProjectSubscription subscription = Project->Listen([&](ProjectChange change) { heard.push_back(change); });
    EXPECT_TRUE(subscription.Follows(Project));
    Project->NewProject("Untitled", 1, std::string(KORVANE_FIXTURES) + "/triangle.txt");
    Project->Run();
    Project->ApplyOptions();
    EXPECT_EQ(heard, (std::vector { ProjectChange::NewProject, ProjectChange::Result, ProjectChange::Settings }));
    Project->ShowResult();
    Project->ShowInput();
    Project->Redraw();
    EXPECT_EQ(heard.size(), 3u);

    // Another project's changes are its own.
    CProject other;
    other.NewProject("Other", 1, std::string(KORVANE_FIXTURES) + "/triangle.txt");
    other.Run();
    EXPECT_EQ(heard.size(), 3u);

    subscription.Stop();
    Project->Run();
    EXPECT_EQ(heard.size(), 3u);

    // A subscription may outlive its project.
    ProjectSubscription late;
    {
        CProject gone;
        late = gone.Listen([&](ProjectChange change) { heard.push_back(change); });
        gone.Run();
    }
    EXPECT_FALSE(late.Follows(Project));
    late.Stop();
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(StepPictureTest, TheProjectsStepsAreThoseOfItsTaskOnItsInput)
{
    Project->NewProject("Untitled", 3, std::string(KORVANE_FIXTURES) + "/bipartite_4x4_augmenting.txt");
    const SolutionSteps steps = RecordProjectSteps(*Project);
    EXPECT_EQ(steps.task, 3);
    EXPECT_EQ(steps.steps, RecordThirdTaskSteps(Project->ThirdTask.Graph).steps);
    const ShownView view = StepsSubject(*Project);
    EXPECT_EQ(view.Shared, &Project->ThirdTask.Graph);
    EXPECT_TRUE(view.Input);

    Project->TaskNumber = 0;
    EXPECT_TRUE(RecordProjectSteps(*Project).steps.empty());
    EXPECT_EQ(StepsSubject(*Project).Graph, nullptr);
}

} // namespace
} // namespace kv::test
