#include "model/CStandartGraph.h"

#include "platform/errors.h"
#include "platform/text_file.h"

namespace kv {

void CStandartGraph::Clear()
{
    ClearCells();
    EdgeCount = 0;
    TotalWeight = 0;
}

void CStandartGraph::ReadFrom(TextReader& reader)
{
    const auto count = static_cast<std::uint8_t>(reader.ReadNumber());
    if (count > kMaxVertices)
        ThrowTooManyVertices(count);
    Count = count;
    reader.SkipLine();
    for (int i = 1; i <= Count; ++i) {
        for (int j = 1; j <= Count; ++j)
            Matrix[i][j] = static_cast<std::uint8_t>(reader.ReadNumber());
        reader.SkipLine();
    }
}

void CStandartGraph::LoadFromText(std::string_view text)
{
    TextReader reader(text);
    ReadFrom(reader);
}

void CStandartGraph::LoadFromFile(const std::string& FileName)
{
    // Read only as far as the graph goes; whatever follows its last number stays unread.
    InputFile file(FileName);
    TextReader reader(file);
    ReadFrom(reader);
}

std::string CStandartGraph::ToText() const
{
    CrLfWriter out;
    out.Line(std::to_string(Count));
    for (int i = 1; i <= Count; ++i) {
        std::string line;
        for (int j = 1; j <= Count; ++j)
            line += std::to_string(Matrix[i][j]) + " ";
        out.Line(line);
    }
    return out.Bytes();
}

void CStandartGraph::SaveToFile(const std::string& FileName) const
{
    WriteFileAtomically(FileName, ToText());
}

void CStandartGraph::UpdateTotals()
{
    EdgeCount = 0;
    TotalWeight = 0;
    if (Count < 2)
        return;
    for (int i = 1; i < Count; ++i)
        for (int j = i + 1; j <= Count; ++j)
            if (Matrix[i][j] != 0) {
                ++EdgeCount;
                TotalWeight += Matrix[i][j];
            }
}

} // namespace kv
