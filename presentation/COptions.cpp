#include "presentation/COptions.h"

#include "presentation/window_ports.h"
#include "project/CProject.h"

#include <algorithm>

namespace kv {

namespace {

// The ranges of the radius and width spin edits. A spin edit's value always lies in its range.
constexpr int kMinRadius = 4;
constexpr int kMaxRadius = 12;
constexpr int kMinWidth = 1;
constexpr int kMaxWidth = 4;

std::uint8_t Flag(bool checked)
{
    return checked ? 1 : 0;
}

} // namespace

void COptions::SetOwner(CProject* owner)
{
    Owner.Set(owner);
    Image.Owner.Set(owner);
    Edit.Owner.Set(owner);
    Status.Owner.Set(owner);
}

void COptions::ReadFromDialog(const OptionsDialogPort& dialog)
{
    const OptionsDialogRecord r = dialog.ReadControls();
    Image.ShowVertexes = Flag(r.VertexCheckBox);
    Image.VertexRadius = std::uint8_t(std::clamp(r.VertexRadiusEdit, kMinRadius, kMaxRadius));
    Image.VertexColor = r.VertexColorDialog;
    Image.ShowEdges = Flag(r.EdgeCheckBox);
    Image.EdgeWidth = std::uint8_t(std::clamp(r.EdgeWidthEdit, kMinWidth, kMaxWidth));
    Image.EdgeColor = r.EdgeColorDialog;
    Image.ShowNumbers = Flag(r.NumbersCheckBox);
    Image.NumberFont = r.NumberFontDialog;
    Image.BackColor = r.BackColorDialog;
    Edit.Font = r.ResultFontDialog;
    Edit.BackColor = r.ResultColorDialog;
    Edit.ShowName = Flag(r.NameCheckBox);
    Edit.ShowNumber = Flag(r.NumberCheckBox);
    Edit.ShowDefinition = Flag(r.DefinitionCheckBox);
    Edit.ShowInput = Flag(r.InputCheckBox);
    Edit.ShowResult = Flag(r.OutputCheckBox);
    Status.Font = r.StatusFontDialog;
    Status.BackColor = r.StatusColorDialog;
    Status.ShowVertexes = Flag(r.VertexesCheckBox2);
    Status.ShowEdges = Flag(r.EdgesCheckBox2);
    Status.ShowWeight = Flag(r.WeightCheckBox2);
}

void COptions::WriteToDialog(OptionsDialogPort& dialog) const
{
    // A check box shows any non-zero flag as checked; a spin edit shows an out-of-range value at
    // its nearest bound. The settings themselves stay as they are until the next OK.
    OptionsDialogRecord r;
    r.VertexCheckBox = Image.ShowVertexes != 0;
    r.VertexColorDialog = Image.VertexColor;
    r.VertexRadiusEdit = std::clamp(int(Image.VertexRadius), kMinRadius, kMaxRadius);
    r.EdgeCheckBox = Image.ShowEdges != 0;
    r.EdgeWidthEdit = std::clamp(int(Image.EdgeWidth), kMinWidth, kMaxWidth);
    r.EdgeColorDialog = Image.EdgeColor;
    r.NumbersCheckBox = Image.ShowNumbers != 0;
    r.NumberFontDialog = Image.NumberFont;
    r.BackColorDialog = Image.BackColor;
    r.ResultFontDialog = Edit.Font;
    r.ResultColorDialog = Edit.BackColor;
    r.NameCheckBox = Edit.ShowName != 0;
    r.NumberCheckBox = Edit.ShowNumber != 0;
    r.DefinitionCheckBox = Edit.ShowDefinition != 0;
    r.InputCheckBox = Edit.ShowInput != 0;
    r.OutputCheckBox = Edit.ShowResult != 0;
    r.StatusFontDialog = Status.Font;
    r.StatusColorDialog = Status.BackColor;
    r.VertexesCheckBox2 = Status.ShowVertexes != 0;
    r.EdgesCheckBox2 = Status.ShowEdges != 0;
    r.WeightCheckBox2 = Status.ShowWeight != 0;
    dialog.WriteControls(r);
}

void COptions::Apply()
{
    Image.Draw();
    if (MainWindowPort* window = Owner.Get() ? Owner.Get()->Window : nullptr) {
        window->SetReportStyle(Edit.Font, Edit.BackColor);
        window->SetStatusStyle(Status.Font, Status.BackColor);
    }
    Edit.Refresh();
    Status.Refresh();
}

} // namespace kv
