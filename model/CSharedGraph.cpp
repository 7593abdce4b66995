#include "model/CSharedGraph.h"

#include "platform/errors.h"
#include "platform/text_file.h"

namespace kv {

void CSharedGraph::Clear()
{
    ClearCells();
    EdgeCount = 0;
    TotalWeight = 0;
    FirstPart = 0;
    SecondPart = 0;
}

void CSharedGraph::ReadFrom(TextReader& reader)
{
    const auto first = static_cast<std::uint8_t>(reader.ReadNumber());
    const auto second = static_cast<std::uint8_t>(reader.ReadNumber());
    if (first + second > kMaxVertices)
        ThrowTooManyVertices(first + second);
    FirstPart = first;
    SecondPart = second;
    reader.SkipLine();
    Count = static_cast<std::uint8_t>(FirstPart + SecondPart);
    for (int i = 1; i <= FirstPart; ++i) {
        for (int j = FirstPart + 1; j <= Count; ++j)
            Matrix[i][j] = static_cast<std::uint8_t>(reader.ReadNumber());
        reader.SkipLine();
    }
}

void CSharedGraph::LoadFromText(std::string_view text)
{
    TextReader reader(text);
    ReadFrom(reader);
}

void CSharedGraph::LoadFromFile(const std::string& FileName)
{
    // Read only as far as the graph goes; whatever follows its last number stays unread.
    InputFile file(FileName);
    TextReader reader(file);
    ReadFrom(reader);
}

std::string CSharedGraph::ToText() const
{
    CrLfWriter out;
    out.Line(std::to_string(FirstPart) + " " + std::to_string(SecondPart));
    for (int i = 1; i <= FirstPart; ++i) {
        std::string line;
        for (int j = FirstPart + 1; j <= Count; ++j)
            line += std::to_string(Matrix[i][j]) + " ";
        out.Line(line);
    }
    return out.Bytes();
}

void CSharedGraph::SaveToFile(const std::string& FileName) const
{
    WriteFileAtomically(FileName, ToText());
}

void CSharedGraph::UpdateTotals()
{
    EdgeCount = 0;
    TotalWeight = 0;
    if (FirstPart == 0 || Count == 0)
        return;
    for (int i = 1; i <= FirstPart; ++i)
        for (int j = FirstPart + 1; j <= Count; ++j)
            if (Matrix[i][j] != 0) {
                ++EdgeCount;
                TotalWeight += Matrix[i][j];
            }
}

} // namespace kv
