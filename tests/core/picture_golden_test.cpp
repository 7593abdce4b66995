/*
 * Holds the pictures planned for loop-free graphs to stored results, so a changed kind, corner,
 * label or mark look of a step shows as a difference. Five views are planned, listed as text one
 * after another and compared with one fixture. The step view is then planned again without weights
 * or numbers, and its SVG is compared with a second fixture. Both halves share one settings
 * object, so the order in which its switches change matters.
 */
#include "presentation/CImage.h"
#include "presentation/picture_export.h"
#include "presentation/picture_plan.h"
#include "presentation/step_picture.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <fstream>
#include <sstream>

namespace kv::test {
namespace {

constexpr int kSide = 475;

// Binary mode keeps line endings as stored, so the comparison is byte for byte. A file that can't
// be opened gives an empty string, which then shows up as a mismatch.
std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(KORVANE_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One line per step: its kind, corners, label and, for a mark layer, its look.
std::string Listed(const std::string& title, const std::vector<PictureStep>& plan)
{
    std::string text = "# " + title + "\n";
    for (const PictureStep& s : plan) {
        // The kind is written as its enum number, so inserting or reordering kinds changes the
        // listing even where the picture stays the same.
        text += std::to_string(int(s.What)) + " " + std::to_string(s.X1) + " " + std::to_string(s.Y1) + " "
            + std::to_string(s.X2) + " " + std::to_string(s.Y2);
        if (!s.Label.empty())
            text += " '" + s.Label + "'";
        if (s.What == PictureStep::MarkEdgeLayer || s.What == PictureStep::MarkDiscLayer
            || s.What == PictureStep::MarkTextLayer)
            text += " colour " + std::to_string(s.Color) + " width " + std::to_string(s.Width)
                + (s.Dashed ? " dashed" : "") + (s.Dotted ? " dotted" : "") + (s.Hollow ? " hollow" : "");
        text += "\n";
    }
    return text;
}

// Pictures of graphs without loops, planned as they were before pictures drew loops: the views
// of every layout, with weights and with the marks of a step, must keep every step where it was.
TEST_F(ViewsTest, PicturesOfGraphsWithoutLoopsKeepTheirPlans)
{
    CImage image = Project->Options.Image;
    image.ShowWeights = true;
    const auto seven = MakeGraph<CStandartGraph>(7,
        { { { 1, 2 }, 4 }, { { 1, 5 }, 12 }, { { 2, 3 }, 7 }, { { 2, 6 }, 1 }, { { 3, 4 }, 9 }, { { 4, 7 }, 3 },
            { { 5, 6 }, 15 }, { { 6, 7 }, 2 } });
    const auto twelve = MakeGraph<CStandartGraph>(12,
        { { { 1, 7 }, 1 }, { { 2, 3 }, 1 }, { { 3, 4 }, 1 }, { { 4, 12 }, 1 }, { { 5, 11 }, 1 }, { { 9, 10 }, 1 },
            { { 10, 11 }, 1 } });
    const CSet support = MakeSet(7, { 2, 4, 5, 6 });
    const CSharedGraph columns
        = MakeBipartite(3, 4, { { { 1, 1 }, 5 }, { { 1, 3 }, 2 }, { { 2, 2 }, 8 }, { { 3, 4 }, 1 } });

    // Edge 6-7 is in both the looked and the acted list, so the fixture also holds the plan of an
    // edge marked twice.
    StepMarks marks;
    marks.settledEdges = { { 1, 2 }, { 2, 6 } };
    marks.lookedEdges = { { 2, 3 }, { 6, 7 } };
    marks.actedEdges = { { 6, 7 } };
    marks.settledVertices = { 1, 2, 6 };
    marks.actedVertices = { 7 };
    marks.lookedVertices = { 3, 5 };
    marks.labels = { { 3, "7" }, { 5, "12" } };
    marks.wrongEdges = { { 1, 5 } };
    marks.pickedVertices = { 4 };

    std::string listed;
    listed += Listed(
        "task 1 input, weights", PlanPicture(image, { .Graph = &seven, .Task = 1, .Input = true }, kSide, kSide));
    listed += Listed(
        "task 4 input, 12 vertices", PlanPicture(image, { .Graph = &twelve, .Task = 4, .Input = true }, 328, 328));
    listed += Listed("task 2 support", PlanPicture(image, { .Set = &support, .Task = 2 }, kSide, kSide));
    listed += Listed(
        "task 3 columns, weights", PlanPicture(image, { .Shared = &columns, .Task = 3, .Input = true }, kSide, kSide));
    listed += Listed(
        "task 1 step", PlanStepPicture(image, { .Graph = &seven, .Task = 1, .Input = true }, marks, kSide, kSide));
    // The fixture holds the five sections in this order; adding or moving a Listed call changes
    // the expected text.
    EXPECT_EQ(listed, ReadFixture("loop_free_plans.txt"));

    // Without numbers and weights the document depends on no font, so it is compared whole.
    image.ShowWeights = false;
    image.ShowNumbers = 0;
    // Taken after both switches are off, because it is derived from the image as it stands here.
    // The plan uses the plain settings, the SVG the faded ones.
    const CImage faded = FadedSettings(image);
    const std::string svg
        = PictureSvg(PlanStepPicture(image, { .Graph = &seven, .Task = 1, .Input = true }, marks, kSide, kSide), faded,
            kSide, kSide);
    EXPECT_EQ(svg, ReadFixture("loop_free_step.svg"));
}

} // namespace
} // namespace kv::test
