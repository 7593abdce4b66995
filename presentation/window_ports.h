#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"

#include <QImage>

#include <string>
#include <vector>

namespace kv {

// What the views need of the main window: the window implements it, the tests and the
// command-line companion use WindowRecorder.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // Size of the picture view the bitmap is drawn for (475 x 475 in the main window).
    virtual int PictureWidth() const { return 475; }
    virtual int PictureHeight() const { return 475; }
    virtual void ShowPicture(const QImage& picture) = 0;
    virtual void SetReportLines(const std::vector<std::string>& lines) = 0;
    virtual void SetStatusCaption(const std::string& caption) = 0;
    virtual void SetReportStyle(const FontRecord& font, TColor backColor) = 0;
    virtual void SetStatusStyle(const FontRecord& font, TColor backColor) = 0;
};

// The states of the Options dialog's controls, one field per control that feeds a setting.
struct OptionsDialogRecord {
    // Page "Image"
    bool VertexCheckBox = true;
    int VertexRadiusEdit = 8;
    TColor VertexColorDialog = clRed;
    bool EdgeCheckBox = true;
    int EdgeWidthEdit = 2;
    TColor EdgeColorDialog = clYellow;
    bool NumbersCheckBox = true;
    FontRecord NumberFontDialog;
    TColor BackColorDialog = clNavy;
    // Page "Editor"
    FontRecord ResultFontDialog;
    TColor ResultColorDialog = clNavy;
    bool NameCheckBox = true;
    bool NumberCheckBox = true;
    bool DefinitionCheckBox = true;
    bool InputCheckBox = true;
    bool OutputCheckBox = true;
    // Page "Status"
    FontRecord StatusFontDialog;
    TColor StatusColorDialog = clNavy;
    bool VertexesCheckBox2 = true;
    bool EdgesCheckBox2 = true;
    bool WeightCheckBox2 = true;

    bool operator==(const OptionsDialogRecord&) const = default;
};

// What the settings need of the Options dialog: read its controls, set its controls.
class OptionsDialogPort {
public:
    virtual ~OptionsDialogPort() = default;
    virtual OptionsDialogRecord ReadControls() const = 0;
    virtual void WriteControls(const OptionsDialogRecord& record) = 0;
};

// The one place the dialogs take their initial states from.
const std::string& InitialProjectName();             // the New-project dialog's name box: "Untitled"
OptionsDialogRecord InitialOptionsDialogRecord();     // the Options dialog's initial controls

// A main window and an Options dialog without windows: keeps what it is given.
class WindowRecorder : public MainWindowPort, public OptionsDialogPort {
public:
    QImage Picture;
    int PictureCount = 0;
    std::vector<std::string> ReportLines;
    std::string StatusCaption;
    FontRecord ReportFont;
    TColor ReportBackColor = clNone;
    FontRecord StatusFont;
    TColor StatusBackColor = clNone;
    OptionsDialogRecord Dialog = InitialOptionsDialogRecord();

    void ShowPicture(const QImage& picture) override
    {
        Picture = picture;
        ++PictureCount;
    }
    void SetReportLines(const std::vector<std::string>& lines) override { ReportLines = lines; }
    void SetStatusCaption(const std::string& caption) override { StatusCaption = caption; }
    void SetReportStyle(const FontRecord& font, TColor backColor) override
    {
        ReportFont = font;
        ReportBackColor = backColor;
    }
    void SetStatusStyle(const FontRecord& font, TColor backColor) override
    {
        StatusFont = font;
        StatusBackColor = backColor;
    }
    OptionsDialogRecord ReadControls() const override { return Dialog; }
    void WriteControls(const OptionsDialogRecord& record) override { Dialog = record; }
};

}  // namespace kv
