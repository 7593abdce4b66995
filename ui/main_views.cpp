// The main window's three views as the project draws them: the picture (and what a screen reader
// says of it), the report and the status line.
#include "ui/KV_MainUnit.h"

#include "project/CProject.h"
#include "ui/main_controls.h"
#include "ui/notice_bar.h"
#include "ui/report_view.h"

#include <QLabel>
#include <QPixmap>

namespace kv {

void TMainForm::ShowPicture(const QImage& picture)
{
    GraphImage->setPixmap(QPixmap::fromImage(picture));
}

void TMainForm::DescribePicture(const std::string& name, const std::string& description)
{
    GraphImage->setAccessibleName(QString::fromStdString(name));
    GraphImage->setAccessibleDescription(QString::fromStdString(description));
}

void TMainForm::SetReportLines(const ReportLines& lines)
{
    // The view shares the report's buffer and lays out only the lines it shows.
    ResultEdit->SetLines(lines);
    // A notice of a cut list goes with the list: a new project, another graph or a run that lists
    // every support closes it.
    if (!project_ || !project_->Capped())
        ResultNotice->CloseNotice();
}

void TMainForm::SetStatusCaption(const std::string& caption)
{
    GraphStatusBar->setText(QString::fromStdString(caption));
}

void TMainForm::SetReportStyle(const FontRecord& font, TColor backColor)
{
    SetViewStyle(*ResultEdit, QPalette::Base, QPalette::Text, font, backColor);
}

void TMainForm::SetStatusStyle(const FontRecord& font, TColor backColor)
{
    SetViewStyle(*GraphStatusBar, QPalette::Window, QPalette::WindowText, font, backColor);
}

} // namespace kv
