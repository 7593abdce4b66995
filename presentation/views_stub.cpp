// Placeholder views until the presentation lands; replaced whole by it.
#include "presentation/COptions.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"

namespace kv {

void CImage::Draw()
{
    if (Project && Project->Window) {
        Bitmap = QImage(Project->Window->PictureWidth(), Project->Window->PictureHeight(), QImage::Format_RGB32);
        Bitmap.fill(Qt::darkBlue);
        Project->Window->ShowPicture(Bitmap);
    }
}

void CImage::SaveToFile(const std::string&) const {}

void CEdit::Refresh()
{
    Lines = {"Project has not been loaded yet..."};
    if (Project && Project->Window)
        Project->Window->SetReportLines(Lines);
}

void CEdit::SaveToFile(const std::string&) const {}

void CStatus::Refresh()
{
    Text = "The project has not been loaded yet...";
    if (Project && Project->Window)
        Project->Window->SetStatusCaption(Text);
}

void COptions::ReadFromDialog(const OptionsDialogPort&) {}
void COptions::WriteToDialog(OptionsDialogPort&) const {}

void COptions::Apply()
{
    Image.Draw();
    Edit.Refresh();
    Status.Refresh();
}

}  // namespace kv
