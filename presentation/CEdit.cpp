#include "presentation/CEdit.h"

#include "platform/text_file.h"
#include "presentation/report_text.h"
#include "presentation/view_source.h"
#include "presentation/window_ports.h"

namespace kv {

void CEdit::Refresh()
{
    const ViewSource* owner = Owner.Get();
    const std::optional<ReportSubject> subject = owner ? owner->ReportNow() : std::nullopt;
    Lines = BuildReport(*this, subject ? &*subject : nullptr);
    if (MainWindowPort* window = owner ? owner->ViewWindow() : nullptr)
        window->SetReportLines(Lines);
}

void CEdit::SaveToFile(const std::string& FileName) const
{
    WriteFileAtomically(FileName, CrLfBytes());
}

std::string CEdit::CrLfBytes() const
{
    // The lines are written as held: plain ASCII apart from the project name, which is UTF-8.
    std::string bytes;
    const std::string_view text = Lines.Text();
    bytes.reserve(text.size() + Lines.size());
    for (std::string_view line : Lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace kv
