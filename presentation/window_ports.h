#pragma once

#include "platform/colour.h"
#include "platform/font_record.h"
#include "presentation/options_record.h"
#include "presentation/report_lines.h"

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
    // False when nobody will look at the picture (the command-line companion without --image):
    // then Draw paints nothing and shows nothing.
    virtual bool WantsPictures() const { return true; }
    virtual void ShowPicture(const QImage& picture) = 0;
    // What the picture just shown draws, for a screen reader: its name and its description in words.
    virtual void DescribePicture(const std::string& name, const std::string& description)
    {
        (void)name;
        (void)description;
    }
    virtual void SetReportLines(const ReportLines& lines) = 0;
    virtual void SetStatusCaption(const std::string& caption) = 0;
    virtual void SetReportStyle(const FontRecord& font, TColor backColor) = 0;
    virtual void SetStatusStyle(const FontRecord& font, TColor backColor) = 0;
};

// A main window and an Options dialog without windows: keeps what it is given.
class WindowRecorder : public MainWindowPort, public OptionsDialogPort {
public:
    QImage Picture;
    int PictureCount = 0;
    bool DrawsPictures = true;
    kv::ReportLines ReportLines;
    std::string StatusCaption;
    FontRecord ReportFont;
    TColor ReportBackColor = clNone;
    FontRecord StatusFont;
    TColor StatusBackColor = clNone;
    OptionsDialogRecord Dialog = InitialOptionsDialogRecord();

    bool WantsPictures() const override { return DrawsPictures; }
    void ShowPicture(const QImage& picture) override
    {
        Picture = picture;
        ++PictureCount;
    }
    void SetReportLines(const kv::ReportLines& lines) override { ReportLines = lines; }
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

} // namespace kv
