#include "presentation/picture_paint.h"
#include "presentation/picture_plan.h"
#include "presentation/view_source.h"
#include "project/project_views.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <algorithm>

namespace kv::test {
namespace {

constexpr TColor kMark = RGB(255, 0, 255);

QRgb Rgb(TColor c)
{
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The global project shows a triangle of task 1; a second project, with its own window, shows a
// path of task 4 with the same settings.
class ViewsOwnerTest : public ViewsTest {
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        Project->NewProject("Global", 1, std::string(KORVANE_FIXTURES) + "/triangle.txt");
        Other.Window = &OtherWindow;
        Other.Options = Project->Options;
        Other.Name = "Other";
        Other.TaskNumber = 4;
        Other.FourthTask.Graph = MakeGraph<CStandartGraph>(2, { { { 1, 2 }, 7 } });
    }

    CProject Other;
    WindowRecorder OtherWindow;
};

TEST_F(ViewsOwnerTest, ASecondProjectDrawsItsOwnViewsIntoItsOwnWindow)
{
    const WindowRecorder before = Window;
    Other.Redraw();

    EXPECT_EQ(OtherWindow.StatusCaption, "Vertexes: 2; Edges: 1; Weight: 7; ");
    ASSERT_GE(OtherWindow.ReportLines.size(), 3u);
    EXPECT_EQ(OtherWindow.ReportLines[2], "Other");
    EXPECT_EQ(OtherWindow.Picture, DrawPicture(Other.Options.Image, ViewShown(&Other), 475, 475));
    // The global project's window saw none of it.
    EXPECT_EQ(Window.PictureCount, before.PictureCount);
    EXPECT_EQ(Window.StatusCaption, before.StatusCaption);
    EXPECT_EQ(Window.ReportLines, before.ReportLines);
}

TEST_F(ViewsOwnerTest, CopiedSettingsKeepTheOwnerOfWhereTheyAreCopiedTo)
{
    // Other's settings were copied from the global project in SetUp, and back again here.
    Project->Options = Other.Options;
    Project->Options.Apply();
    EXPECT_EQ(Window.StatusCaption, "Vertexes: 3; Edges: 3; Weight: 8; ");
    EXPECT_TRUE(OtherWindow.StatusCaption.empty());

    // A copy held outside any project draws nothing and shows it nowhere.
    COptions loose = Project->Options;
    const int pictures = Window.PictureCount;
    loose.Apply();
    EXPECT_EQ(Window.PictureCount, pictures);
    EXPECT_EQ(loose.Status.Text, "The project has not been loaded yet...");
    const QImage& bitmap = loose.Image.Bitmap;
    ASSERT_EQ(bitmap.size(), QSize(475, 475));
    EXPECT_EQ(bitmap.pixel(238, 48), Rgb(Project->Options.Image.BackColor));
}

TEST_F(ViewsOwnerTest, DrawPictureGivesTheWindowsPictureAndAnySizeOfIt)
{
    const CImage& image = Project->Options.Image;
    EXPECT_EQ(DrawPicture(image, ViewShown(Project), 475, 475), Window.Picture);

    // The same graph with other settings on a small bitmap: vertex 1 at the top centre.
    CImage settings = image;
    settings.BackColor = clBlack;
    settings.VertexColor = clLime;
    settings.ShowNumbers = 0;
    const QImage small = DrawPicture(settings, { .Graph = &Project->FirstTask.Graph }, 200, 100);
    ASSERT_EQ(small.size(), QSize(200, 100));
    EXPECT_EQ(small.pixel(100, 10), Rgb(clLime));
    EXPECT_EQ(small.pixel(2, 2), Rgb(clBlack));

    EXPECT_TRUE(DrawPicture(image, ViewShown(Project), 0, 475).isNull());
}

TEST_F(ViewsOwnerTest, MarksLieOnTheVerticesAndEdgesOfTheLayout)
{
    const CImage& image = Project->Options.Image;
    const CSharedGraph graph = MakeBipartite(2, 3, { { { 1, 2 }, 1 } });
    PictureMarks marks;
    // Vertex 4 is the second vertex of the second part; 0, 6 and -1 are not in the picture, and
    // an edge from a vertex to itself is no edge.
    marks.Edges = { { 1, 4 }, { 2, 6 }, { 3, 3 } };
    marks.Vertexes = { 5, 0, 6, -1 };
    marks.EdgeColor = kMark;
    marks.VertexColor = clLime;
    const ShownView subject { .Shared = &graph };
    const auto plain = PlanPicture(image, subject, 475, 475);
    const auto marked = PlanPicture(image, subject, 475, 475, marks);

    // The picture's own steps come first, unchanged.
    ASSERT_EQ(marked.size(), plain.size() + 4);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), marked.begin()));
    const auto edge
        = std::find_if(plain.begin(), plain.end(), [](const PictureStep& s) { return s.What == PictureStep::Line; });
    ASSERT_NE(edge, plain.end());
    EXPECT_EQ(marked[plain.size()], (PictureStep { PictureStep::MarkEdgeLayer, 0, 0, 0, 0, "", kMark }));
    EXPECT_EQ(marked[plain.size() + 1], *edge);
    EXPECT_EQ(marked[plain.size() + 2].What, PictureStep::MarkDiscLayer);
    EXPECT_EQ(marked[plain.size() + 2].Color, clLime);
    const PictureStep disc = marked[plain.size() + 3];
    ASSERT_EQ(disc.What, PictureStep::Disc);

    // Drawn: the marked vertex 5 (last of the right column) and the marked edge in their colours.
    const QImage picture = DrawPicture(image, subject, 475, 475, marks);
    EXPECT_EQ(picture.pixel((disc.X1 + disc.X2) / 2, (disc.Y1 + disc.Y2) / 2), Rgb(clLime));
    EXPECT_EQ(picture.pixel((edge->X1 + edge->X2) / 2, (edge->Y1 + edge->Y2) / 2), Rgb(kMark));
    EXPECT_GT(disc.X1, 400);
}

// The views draw whatever their source hands them, a project or not: here a source that holds
// nothing of a project but the data.
class HandedSource final : public ViewSource {
public:
    MainWindowPort* ViewWindow() const override { return Window; }
    std::optional<ShownView> ViewNow() const override { return View; }
    std::optional<ReportSubject> ReportNow() const override { return Report; }

    MainWindowPort* Window = nullptr;
    std::optional<ShownView> View;
    std::optional<ReportSubject> Report;
};

TEST_F(ViewsOwnerTest, TheViewsDrawWhatTheirSourceHandsThem)
{
    const WindowRecorder before = Window;
    COptions options = Project->Options;
    HandedSource source;
    WindowRecorder shown;
    source.Window = &shown;
    options.SetOwner(&source);

    // Nothing handed over: the views of a project not loaded.
    options.Apply();
    EXPECT_EQ(shown.StatusCaption, "The project has not been loaded yet...");
    EXPECT_EQ(shown.ReportLines.Text(), "Korvane v.3.8 beta\nProject has not been loaded yet...\n");
    EXPECT_EQ(shown.PictureCount, 1);

    // A path and its joint, and a subject without a task: its report is the caption alone.
    const CStandartGraph path = MakeGraph<CStandartGraph>(3, { { { 1, 2 }, 7 }, { { 2, 3 }, 1 } });
    const CSet joint = MakeSet(3, { 2 });
    source.View = ShownView { .Graph = &path, .Task = 4, .Input = true };
    source.Report = ReportSubject { .Name = "Handed", .Result = {} };
    options.Apply();
    EXPECT_EQ(shown.StatusCaption, "Vertexes: 3; Edges: 2; Weight: 8; ");
    EXPECT_EQ(shown.ReportLines.Text(), "Korvane v.3.8 beta\n");
    EXPECT_EQ(shown.Picture, DrawPicture(options.Image, *source.View, 475, 475));

    // With a task, its input and its result, as the project's report lists them.
    CFourthTask task;
    task.Reset();
    source.View = ShownView { .Set = &joint, .Task = 4 };
    source.Report = ReportSubject { .Name = "Handed", .Task = &task, .Input = &path, .Result = { .Sets = { &joint } } };
    options.Apply();
    EXPECT_EQ(shown.StatusCaption, "Vertexes: 1; Edges: 0; Weight: 0; ");
    EXPECT_EQ(shown.ReportLines.Text(),
        "Korvane v.3.8 beta\n1. Project:\nHanded\n2. Task number:\n" + task.Number + "\n3. Definition:\n"
            + task.Definition + "\n4. Input:\n0 7 0 \n7 0 1 \n0 1 0 \n5. Result:\n0 1 0 \n");
    // The project's own window saw none of it.
    EXPECT_EQ(Window.PictureCount, before.PictureCount);
    EXPECT_EQ(Window.StatusCaption, before.StatusCaption);
}

} // namespace
} // namespace kv::test
