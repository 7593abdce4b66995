// The project file's lines, written and read without Qt (see project_file.h).
#include "project/project_file.h"

#include "platform/colour_text.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "project/task_descriptor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

namespace {

// The upper half of the Cyrillic Windows code page, 0x80..0xBF; 0xC0..0xFF run from U+0410 to
// U+044F. 0x98 has no character and keeps its own code, as Windows does.
constexpr std::array<char16_t, 64> kWindows1251High { {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, //
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, //
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, //
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, //
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, //
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, //
} };

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

std::string Windows1251ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            out += c;
        else if (byte < 0xC0)
            AppendUtf8(out, kWindows1251High[byte - 0x80]);
        else
            AppendUtf8(out, char32_t(0x0410 + (byte - 0xC0)));
    }
    return out;
}

// `text` (UTF-8) in the Cyrillic Windows code page, or nothing when a character has no code there.
std::optional<std::string> Utf8ToWindows1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += char(lead);
            ++i;
            continue;
        }
        // The text is valid UTF-8 here, and the page has no character beyond U+FFFF.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (length == 4)
            return std::nullopt;
        char32_t code = lead & (length == 3 ? 0x0F : 0x1F);
        for (std::size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (code >= 0x0410 && code <= 0x044F) {
            out += char(0xC0 + (code - 0x0410));
            continue;
        }
        const auto* found = std::find(kWindows1251High.begin(), kWindows1251High.end(), code);
        if (found == kWindows1251High.end())
            return std::nullopt;
        out += char(0x80 + (found - kWindows1251High.begin()));
    }
    return out;
}

// A text line as the format keeps it, 8-bit text in the Cyrillic Windows code page; UTF-8 only
// for a text with a character the page lacks, or whose page bytes would read back as other
// UTF-8 text.
std::string FileTextLine(const std::string& text)
{
    if (!IsValidUtf8(text))
        return text;
    const auto page = Utf8ToWindows1251(text);
    if (!page || (*page != text && IsValidUtf8(*page)))
        return text;
    return *page;
}

// A text line, taken whole. Files written before names were kept as UTF-8 hold them in the
// Cyrillic Windows code page; such a line is not valid UTF-8 and is converted from that page.
std::string ReadTextLine(TextReader& reader)
{
    std::string line = reader.ReadLine();
    if (IsValidUtf8(line))
        return line;
    return Windows1251ToUtf8(line);
}

// A numeric line is read as the input graph files are: one number, the rest of the line skipped.
std::int32_t ReadInteger(TextReader& reader)
{
    const std::int32_t value = reader.ReadNumber();
    reader.SkipLine();
    return value;
}

// An 8-bit setting keeps the low 8 bits of its number.
std::uint8_t ReadByte(TextReader& reader)
{
    return static_cast<std::uint8_t>(ReadInteger(reader));
}

TColor ReadColor(TextReader& reader)
{
    return StringToColor(ReadTextLine(reader));
}

void ReadFont(TextReader& reader, FontRecord& font)
{
    font.Name = ReadTextLine(reader);
    font.SetSize(ReadInteger(reader));
    font.Color = ReadColor(reader);
}

void WriteFont(CrLfWriter& out, const FontRecord& font)
{
    out.Line(FileTextLine(font.Name));
    out.Line(std::to_string(font.Size));
    out.Line(ColorToString(font.Color));
}

void WriteFlag(CrLfWriter& out, std::uint8_t value)
{
    out.Line(std::to_string(unsigned(value)));
}

// The input graph as its own text file holds it, then its totals.
template <typename Graph> std::string GraphLines(const Graph& graph)
{
    CrLfWriter totals;
    totals.Line(std::to_string(unsigned(graph.EdgeCount)));
    totals.Line(std::to_string(graph.TotalWeight));
    return graph.ToText() + totals.Bytes();
}

// The stored totals are read past and then recomputed from the matrix, so they never survive.
template <typename Graph> void ReadTotals(TextReader& reader, Graph& graph)
{
    graph.EdgeCount = static_cast<std::uint16_t>(ReadInteger(reader));
    graph.TotalWeight = static_cast<std::uint32_t>(ReadInteger(reader));
    graph.UpdateTotals();
}

} // namespace

void WriteProjectSetting(CrLfWriter& out, std::uint8_t value)
{
    WriteFlag(out, value);
}

void WriteProjectSetting(CrLfWriter& out, TColor colour)
{
    out.Line(ColorToString(colour));
}

void WriteProjectSetting(CrLfWriter& out, const FontRecord& font)
{
    WriteFont(out, font);
}

void ReadProjectSetting(TextReader& reader, std::uint8_t& value)
{
    value = ReadByte(reader);
}

void ReadProjectSetting(TextReader& reader, TColor& colour)
{
    colour = ReadColor(reader);
}

void ReadProjectSetting(TextReader& reader, FontRecord& font)
{
    ReadFont(reader, font);
}

std::string UnknownTaskMessage(int taskNumber)
{
    return Format(Tr("Project", "The project file is for task %1, but the tasks are numbered 1 to 4"),
        { std::to_string(taskNumber) });
}

std::string ProjectFileHead(const std::string& name, std::uint8_t taskNumber)
{
    CrLfWriter out;
    // The reader passes over one byte-order mark at the start of the file, so a name whose bytes
    // begin as one (U+FEFF, or "\u043F\u00BB\u0457" in the 8-bit page) gets a mark of its own first.
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    std::string line = FileTextLine(name);
    if (line.starts_with(kMark))
        line.insert(0, kMark);
    out.Line(line);
    WriteFlag(out, taskNumber);
    return out.Bytes();
}

std::string ProjectFileGraph(const ProjectTasks& tasks)
{
    const TaskDescriptor* task = tasks.Descriptor();
    if (!task)
        return {};
    const CBaseGraph& input = task->Input(tasks);
    return task->Bipartite() ? GraphLines(static_cast<const CSharedGraph&>(input))
                             : GraphLines(static_cast<const CStandartGraph&>(input));
}

void ReadProjectFileHead(TextReader& reader, std::string& name, std::uint8_t& taskNumber)
{
    name = ReadTextLine(reader);
    taskNumber = ReadByte(reader);
}

const TaskDescriptor* ReadProjectFileGraph(
    TextReader& reader, std::uint8_t taskNumber, CStandartGraph& graph, CSharedGraph& shared)
{
    // 0 is the empty project, which stores no graph; no other number names a task.
    const TaskDescriptor* task = DescriptorOf(taskNumber);
    if (taskNumber != 0 && !task)
        throw RuntimeError(UnknownTaskMessage(taskNumber));
    if (task && task->Bipartite()) {
        // Only the upper-right block is stored; its mirror is rebuilt.
        shared.Clear();
        shared.ReadFrom(reader);
        shared.Symmetrize();
        ReadTotals(reader, shared);
    } else if (task) {
        // A hand-edited matrix that is not symmetric is kept as it is.
        graph.Clear();
        graph.ReadFrom(reader);
        ReadTotals(reader, graph);
    }
    return task;
}

} // namespace kv
