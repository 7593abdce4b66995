#include "presentation/picture_documents.h"
#include "presentation/picture_plan.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <fstream>
#include <sstream>

namespace kv::test {
namespace {

std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(KORVANE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The writers take every measure from the look they are given, so the window's export and the
// page, each with the look of its own surface, write the same documents: here with a font every
// digit of which is 7 pixels wide, whatever fonts the system has.
TEST_F(ViewsTest, TheDocumentsOfAGivenLookAreTheSameBytesEverywhere)
{
    CImage image = Project->Options.Image;
    image.ShowWeights = true;
    const auto graph = MakeGraph<CStandartGraph>(
        5, { { { 1, 2 }, 4 }, { { 1, 5 }, 12 }, { { 2, 3 }, 7 }, { { 3, 4 }, 9 }, { { 4, 4 }, 3 } });
    PictureMarks marks;
    marks.Edges = { { 1, 2 }, { 4, 4 } };
    marks.Vertexes = { 3 };
    marks.EdgeColor = RGB(200, 0, 0);
    marks.VertexColor = RGB(0, 0, 200);
    marks.Dashed = true;
    std::vector<PictureStep> plan = PlanPicture(image, { .Graph = &graph, .Task = 1, .Input = true }, 475, 475, marks);
    // A disc whose box is not square, and a label the markup must escape.
    PictureStep oval;
    oval.What = PictureStep::Disc;
    oval.X1 = 31;
    oval.Y1 = 10;
    oval.X2 = 10;
    oval.Y2 = 20;
    PictureStep odd;
    odd.What = PictureStep::Text;
    odd.Label = "<&>";
    plan.push_back(oval);
    plan.push_back(odd);

    DocumentLook look;
    look.Back = RGB(1, 2, 3);
    look.Edge = RGB(250, 120, 5);
    look.Vertex = RGB(10, 200, 30);
    look.Text = RGB(200, 210, 255);
    look.EdgeWidth = 3;
    look.PenWidth = 2;
    look.FontFamilies = "'Liberation Mono', monospace";
    look.FontPixels = 13;
    look.Bold = true;
    look.Underline = true;
    look.TextHeight = 15;
    look.TextAscent = 11.5;
    look.TextWidth = [](std::string_view text) { return 7.0 * double(text.size()); };
    EXPECT_EQ(PictureSvg(plan, look, 475, 475), ReadFixture("fixed_look_picture.svg"));
    EXPECT_EQ(PictureTikz(plan, look, 475, 475), ReadFixture("fixed_look_picture.tex"));
    // After the marked edges, the discs of the next picture on the same surface are drawn with
    // the width the last edge layer set.
    EXPECT_EQ(PenAfter(plan, 1, 3), 3);
    EXPECT_EQ(PenAfter({}, 5, 3), 5);
}

} // namespace
} // namespace kv::test
