#pragma once

#include "presentation/COptions.h"
#include "presentation/window_ports.h"

#include <algorithm>
#include <cstdint>

namespace kv {

// The kinds of display setting. Each names where the setting lives in COptions, the Options
// dialog's control that edits it (its field in OptionsDialogRecord, named as the control) and the
// control's initial state; the project file stores the setting as one line (a font as three).

// The kind of control that edits a setting.
enum class SettingControl : std::uint8_t { CheckBox, SpinEdit, Chooser };

// A check box: the setting is 1 when checked, 0 when not; any non-zero setting shows as checked.
template <typename Part> struct FlagSetting {
    static constexpr SettingControl Kind = SettingControl::CheckBox;
    Part COptions::*PartOf;
    std::uint8_t Part::*Field;
    bool OptionsDialogRecord::*Control;
    const char* ControlName;
    bool Initial;

    std::uint8_t FromControl(bool checked) const { return checked ? 1 : 0; }
    bool ToControl(std::uint8_t value) const { return value != 0; }
};

// A spin edit with a range: its value always lies in the range, and a setting outside it shows at
// the nearest bound.
template <typename Part> struct RangeSetting {
    static constexpr SettingControl Kind = SettingControl::SpinEdit;
    Part COptions::*PartOf;
    std::uint8_t Part::*Field;
    int OptionsDialogRecord::*Control;
    const char* ControlName;
    int Initial;
    int Min;
    int Max;

    std::uint8_t FromControl(int value) const { return std::uint8_t(std::clamp(value, Min, Max)); }
    int ToControl(std::uint8_t value) const { return std::clamp(int(value), Min, Max); }
};

// A colour or a font, held by its chooser in the dialog and copied as it is.
template <typename Part, typename Value> struct ChoiceSetting {
    static constexpr SettingControl Kind = SettingControl::Chooser;
    Part COptions::*PartOf;
    Value Part::*Field;
    Value OptionsDialogRecord::*Control;
    const char* ControlName;
    Value Initial;

    Value FromControl(const Value& value) const { return value; }
    Value ToControl(const Value& value) const { return value; }
};

// The setting's value in `options`.
template <typename Setting> auto& ValueIn(const Setting& setting, COptions& options)
{
    return options.*setting.PartOf.*setting.Field;
}
template <typename Setting> const auto& ValueIn(const Setting& setting, const COptions& options)
{
    return options.*setting.PartOf.*setting.Field;
}

// The Options dialog's initial font: Courier New at `pixels` pixels in `colour`.
FontRecord InitialDialogFont(int pixels, TColor colour);

// Calls `visit` with every display setting, in the project file's order. A setting added here is
// read from and written to the dialog and the project file without another edit.
template <typename Visit> void ForEachSetting(Visit&& visit)
{
    using R = OptionsDialogRecord;
    using Colour = ChoiceSetting<CImage, TColor>;
    // The picture
    visit(Colour { &COptions::Image, &CImage::BackColor, &R::BackColorDialog, "BackColorDialog", clNavy });
    visit(FlagSetting<CImage> { &COptions::Image, &CImage::ShowVertexes, &R::VertexCheckBox, "VertexCheckBox", true });
    visit(RangeSetting<CImage> {
        &COptions::Image, &CImage::VertexRadius, &R::VertexRadiusEdit, "VertexRadiusEdit", 8, 4, 12 });
    visit(Colour { &COptions::Image, &CImage::VertexColor, &R::VertexColorDialog, "VertexColorDialog", clRed });
    visit(FlagSetting<CImage> { &COptions::Image, &CImage::ShowEdges, &R::EdgeCheckBox, "EdgeCheckBox", true });
    visit(RangeSetting<CImage> { &COptions::Image, &CImage::EdgeWidth, &R::EdgeWidthEdit, "EdgeWidthEdit", 2, 1, 4 });
    visit(Colour { &COptions::Image, &CImage::EdgeColor, &R::EdgeColorDialog, "EdgeColorDialog", clYellow });
    visit(FlagSetting<CImage> { &COptions::Image, &CImage::ShowNumbers, &R::NumbersCheckBox, "NumbersCheckBox", true });
    visit(ChoiceSetting<CImage, FontRecord> { &COptions::Image, &CImage::NumberFont, &R::NumberFontDialog,
        "NumberFontDialog", InitialDialogFont(16, clWhite) });
    // The report
    visit(ChoiceSetting<CEdit, TColor> {
        &COptions::Edit, &CEdit::BackColor, &R::ResultColorDialog, "ResultColorDialog", clNavy });
    visit(ChoiceSetting<CEdit, FontRecord> {
        &COptions::Edit, &CEdit::Font, &R::ResultFontDialog, "ResultFontDialog", InitialDialogFont(15, clYellow) });
    visit(FlagSetting<CEdit> { &COptions::Edit, &CEdit::ShowName, &R::NameCheckBox, "NameCheckBox", true });
    visit(FlagSetting<CEdit> { &COptions::Edit, &CEdit::ShowNumber, &R::NumberCheckBox, "NumberCheckBox", true });
    visit(FlagSetting<CEdit> {
        &COptions::Edit, &CEdit::ShowDefinition, &R::DefinitionCheckBox, "DefinitionCheckBox", true });
    visit(FlagSetting<CEdit> { &COptions::Edit, &CEdit::ShowInput, &R::InputCheckBox, "InputCheckBox", true });
    visit(FlagSetting<CEdit> { &COptions::Edit, &CEdit::ShowResult, &R::OutputCheckBox, "OutputCheckBox", true });
    // The status line
    visit(ChoiceSetting<CStatus, TColor> {
        &COptions::Status, &CStatus::BackColor, &R::StatusColorDialog, "StatusColorDialog", clNavy });
    visit(ChoiceSetting<CStatus, FontRecord> {
        &COptions::Status, &CStatus::Font, &R::StatusFontDialog, "StatusFontDialog", InitialDialogFont(16, clYellow) });
    visit(FlagSetting<CStatus> {
        &COptions::Status, &CStatus::ShowVertexes, &R::VertexesCheckBox2, "VertexesCheckBox2", true });
    visit(FlagSetting<CStatus> { &COptions::Status, &CStatus::ShowEdges, &R::EdgesCheckBox2, "EdgesCheckBox2", true });
    visit(
        FlagSetting<CStatus> { &COptions::Status, &CStatus::ShowWeight, &R::WeightCheckBox2, "WeightCheckBox2", true });
}

} // namespace kv
