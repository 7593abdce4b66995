#include "presentation/COptions.h"

#include "tests/support/global_project.h"
#include "views_fixture.h"

#include <algorithm>

namespace kv::test {
namespace {

FontRecord Font(const char* name, int points, TColor colour, std::uint8_t style)
{
    FontRecord font;
    font.Name = name;
    font.SetSize(points);
    font.Color = colour;
    font.Charset = DEFAULT_CHARSET;
    font.Style = style;
    return font;
}

class COptionsTest : public ViewsTest {
protected:
    COptions& Options() { return Project->Options; }
};

TEST_F(COptionsTest, StartsAsTheDialogsInitialControls)
{
    const COptions& o = Options();
    EXPECT_EQ(o.Image.BackColor, clNavy);
    EXPECT_EQ(o.Image.ShowVertexes, 1);
    EXPECT_EQ(o.Image.VertexRadius, 8);
    EXPECT_EQ(o.Image.VertexColor, clRed);
    EXPECT_EQ(o.Image.ShowEdges, 1);
    EXPECT_EQ(o.Image.EdgeWidth, 2);
    EXPECT_EQ(o.Image.EdgeColor, clYellow);
    EXPECT_EQ(o.Image.ShowNumbers, 1);
    EXPECT_EQ(o.Edit.BackColor, clNavy);
    EXPECT_EQ(o.Status.BackColor, clNavy);
    for (std::uint8_t flag : { o.Edit.ShowName, o.Edit.ShowNumber, o.Edit.ShowDefinition, o.Edit.ShowInput,
             o.Edit.ShowResult, o.Status.ShowVertexes, o.Status.ShowEdges, o.Status.ShowWeight })
        EXPECT_EQ(flag, 1);
    struct Case {
        const FontRecord& font;
        int size, height;
        TColor colour;
    };
    const Case fonts[] = {
        { o.Image.NumberFont, 12, 16, clWhite },
        { o.Edit.Font, 11, 15, clYellow },
        { o.Status.Font, 12, 16, clYellow },
    };
    for (const Case& c : fonts) {
        EXPECT_EQ(c.font.Name, "Courier New");
        EXPECT_EQ(c.font.Size, c.size);
        EXPECT_EQ(c.font.Height, c.height);
        EXPECT_EQ(c.font.Color, c.colour);
        EXPECT_EQ(c.font.Charset, RUSSIAN_CHARSET);
        EXPECT_EQ(c.font.Style, 0);
    }
    // The not-loaded views in yellow Courier New on navy.
    EXPECT_EQ(Window.ReportFont, o.Edit.Font);
    EXPECT_EQ(Window.ReportBackColor, clNavy);
    EXPECT_EQ(Window.StatusFont, o.Status.Font);
    EXPECT_EQ(Window.StatusBackColor, clNavy);
}

TEST_F(COptionsTest, ReadFromDialogCopiesEveryControlToItsSetting)
{
    OptionsDialogRecord r;
    r.VertexCheckBox = false;
    r.VertexRadiusEdit = 11;
    r.VertexColorDialog = RGB(1, 1, 1);
    r.EdgeCheckBox = false;
    r.EdgeWidthEdit = 3;
    r.EdgeColorDialog = RGB(2, 2, 2);
    r.NumbersCheckBox = false;
    r.NumberFontDialog = Font("Arial", 9, RGB(3, 3, 3), fsBold);
    r.BackColorDialog = RGB(4, 4, 4);
    r.ResultFontDialog = Font("Courier New", 14, RGB(5, 5, 5), fsItalic);
    r.ResultColorDialog = RGB(6, 6, 6);
    r.NameCheckBox = false;
    r.NumberCheckBox = true;
    r.DefinitionCheckBox = false;
    r.InputCheckBox = true;
    r.OutputCheckBox = false;
    r.StatusFontDialog = Font("MS Sans Serif", 8, RGB(7, 7, 7), fsUnderline | fsStrikeOut);
    r.StatusColorDialog = RGB(8, 8, 8);
    r.VertexesCheckBox2 = false;
    r.EdgesCheckBox2 = true;
    r.WeightCheckBox2 = false;
    Window.Dialog = r;
    Options().ReadFromDialog(Window);

    const COptions& o = Options();
    EXPECT_EQ(o.Image.ShowVertexes, 0);
    EXPECT_EQ(o.Image.VertexRadius, 11);
    EXPECT_EQ(o.Image.VertexColor, RGB(1, 1, 1));
    EXPECT_EQ(o.Image.ShowEdges, 0);
    EXPECT_EQ(o.Image.EdgeWidth, 3);
    EXPECT_EQ(o.Image.EdgeColor, RGB(2, 2, 2));
    EXPECT_EQ(o.Image.ShowNumbers, 0);
    EXPECT_EQ(o.Image.NumberFont, r.NumberFontDialog);
    EXPECT_EQ(o.Image.BackColor, RGB(4, 4, 4));
    EXPECT_EQ(o.Edit.Font, r.ResultFontDialog);
    EXPECT_EQ(o.Edit.BackColor, RGB(6, 6, 6));
    EXPECT_EQ((std::vector<int> {
                  o.Edit.ShowName, o.Edit.ShowNumber, o.Edit.ShowDefinition, o.Edit.ShowInput, o.Edit.ShowResult }),
        (std::vector<int> { 0, 1, 0, 1, 0 }));
    EXPECT_EQ(o.Status.Font, r.StatusFontDialog);
    EXPECT_EQ(o.Status.BackColor, RGB(8, 8, 8));
    EXPECT_EQ((std::vector<int> { o.Status.ShowVertexes, o.Status.ShowEdges, o.Status.ShowWeight }),
        (std::vector<int> { 0, 1, 0 }));

    // The settings own their fonts: changing the dialog's afterwards leaves them alone.
    Window.Dialog.ResultFontDialog.Name = "Other";
    EXPECT_EQ(o.Edit.Font.Name, "Courier New");

    // Writing the settings back gives the same controls.
    Window.Dialog = InitialOptionsDialogRecord();
    Options().WriteToDialog(Window);
    EXPECT_EQ(Window.Dialog, r);
}

TEST_F(COptionsTest, WriteToDialogBringsOutOfRangeValuesIntoTheControlsOnly)
{
    // As a project file may leave them.
    Options().Image.VertexRadius = 20;
    Options().Image.EdgeWidth = 0;
    Options().Edit.ShowInput = 2;
    Options().Status.ShowWeight = 0;
    Options().WriteToDialog(Window);
    EXPECT_EQ(Window.Dialog.VertexRadiusEdit, 12);
    EXPECT_EQ(Window.Dialog.EdgeWidthEdit, 1);
    EXPECT_TRUE(Window.Dialog.InputCheckBox);
    EXPECT_FALSE(Window.Dialog.WeightCheckBox2);
    EXPECT_EQ(Options().Image.VertexRadius, 20);
    EXPECT_EQ(Options().Image.EdgeWidth, 0);
    EXPECT_EQ(Options().Edit.ShowInput, 2);

    // OK in the dialog then stores the values the controls show.
    Options().ReadFromDialog(Window);
    EXPECT_EQ(Options().Image.VertexRadius, 12);
    EXPECT_EQ(Options().Image.EdgeWidth, 1);
    EXPECT_EQ(Options().Edit.ShowInput, 1);

    struct Case {
        int radius, width;
        int expectedRadius, expectedWidth;
    };
    for (const Case& c :
        { Case { 3, 5, 4, 4 }, Case { 4, 1, 4, 1 }, Case { 12, 4, 12, 4 }, Case { 255, 255, 12, 4 } }) {
        Options().Image.VertexRadius = std::uint8_t(c.radius);
        Options().Image.EdgeWidth = std::uint8_t(c.width);
        Options().WriteToDialog(Window);
        EXPECT_EQ(Window.Dialog.VertexRadiusEdit, c.expectedRadius) << c.radius;
        EXPECT_EQ(Window.Dialog.EdgeWidthEdit, c.expectedWidth) << c.width;
    }
}

TEST_F(COptionsTest, CancelPutsAChosenFontAndColourBack)
{
    Window.Dialog.ResultFontDialog = Font("Arial", 20, clRed, fsBold);
    Window.Dialog.StatusColorDialog = clLime;
    Options().WriteToDialog(Window);
    EXPECT_EQ(Window.Dialog, InitialOptionsDialogRecord());
    EXPECT_EQ(Options().Edit.Font.Name, "Courier New");
}

TEST_F(COptionsTest, ApplyDrawsStylesThenRebuildsReportAndStatus)
{
    CallLog log;
    Project->Window = &log;
    Project->TaskNumber = 1;
    Project->FirstTask.Graph = MakeGraph<CStandartGraph>(2, { { { 1, 2 }, 1 } });
    Options().Edit.BackColor = clTeal;
    Options().Status.Font.Color = clLime;
    Options().Edit.ShowInput = 0;
    Options().Apply();
    EXPECT_EQ(log.Calls, (std::vector<std::string> { "picture", "report style", "status style", "report", "status" }));
    EXPECT_EQ(log.ReportBackColor, clTeal);
    EXPECT_EQ(log.StatusFont.Color, clLime);
    EXPECT_EQ(std::count(log.ReportLines.begin(), log.ReportLines.end(), "4. Input:"), 0);
    EXPECT_EQ(log.StatusCaption, "Vertexes: 2; Edges: 1; Weight: 1; ");

    // Without a window the views are still built.
    Project->Window = nullptr;
    Options().Edit.ShowInput = 1;
    Options().Apply();
    EXPECT_EQ(std::count(Options().Edit.Lines.begin(), Options().Edit.Lines.end(), "4. Input:"), 1);
    EXPECT_EQ(Options().Image.Bitmap.size(), QSize(475, 475));
    Project->Window = &Window;
}

} // namespace
} // namespace kv::test
