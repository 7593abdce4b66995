#include "model/graph_link.h"

#include "platform/catalogue.h"
#include "platform/errors.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace kv {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

[[noreturn]] void ThrowBadLink()
{
    throw RuntimeError(std::string(Tr("Errors", "The link's graph cannot be read")));
}

// The cells, each zero run written as 0 and its length.
void PutCells(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& cells)
{
    for (std::size_t k = 0; k < cells.size();) {
        if (cells[k] != 0) {
            bytes.push_back(cells[k++]);
            continue;
        }
        std::size_t run = 0;
        while (k < cells.size() && cells[k] == 0 && run < 255) {
            ++run;
            ++k;
        }
        bytes.push_back(0);
        bytes.push_back(static_cast<std::uint8_t>(run));
    }
}

// The cells from `bytes[from]` on; more than `most` cells is not a form.
std::vector<std::uint8_t> TakeCells(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t most)
{
    std::vector<std::uint8_t> cells;
    for (std::size_t k = from; k < bytes.size(); ++k) {
        if (bytes[k] != 0) {
            cells.push_back(bytes[k]);
        } else {
            if (k + 1 == bytes.size() || bytes[k + 1] == 0)
                ThrowBadLink();
            cells.insert(cells.end(), bytes[++k], 0);
        }
        if (cells.size() > most)
            ThrowBadLink();
    }
    return cells;
}

std::string Encoded(char kind, const std::vector<std::uint8_t>& bytes)
{
    std::string text(1, kind);
    std::uint32_t bits = 0;
    int held = 0;
    for (std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63];
        }
    }
    if (held > 0)
        text += kAlphabet[(bits << (6 - held)) & 63];
    return text;
}

std::vector<std::uint8_t> Decoded(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (char c : text) {
        int value = -1;
        if (c >= 'A' && c <= 'Z')
            value = c - 'A';
        else if (c >= 'a' && c <= 'z')
            value = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            value = c - '0' + 52;
        else if (c == '-')
            value = 62;
        else if (c == '_')
            value = 63;
        if (value < 0)
            ThrowBadLink();
        bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFFFFF;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    // Left-over bits are padding: fewer than a byte, and zero.
    if (held >= 6 || (bits & ((1u << held) - 1)) != 0)
        ThrowBadLink();
    return bytes;
}

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The whitespace-separated words of a line.
std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t k = 0;
    while (k < line.size()) {
        while (k < line.size() && (line[k] == ' ' || line[k] == '\t' || line[k] == '\r'))
            ++k;
        const std::size_t start = k;
        while (k < line.size() && line[k] != ' ' && line[k] != '\t' && line[k] != '\r')
            ++k;
        if (k > start)
            words.push_back(line.substr(start, k - start));
    }
    return words;
}

// A whole word of decimal digits as a number, or -1 (a number above a million is -1 too).
long Number(std::string_view word)
{
    long value = 0;
    if (word.empty() || word.size() > 7)
        return -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < 0)
        return -1;
    return value;
}

bool IsEdgeWord(std::string_view word)
{
    const auto dash = word.find('-');
    return dash != std::string_view::npos && Number(word.substr(0, dash)) >= 0 && Number(word.substr(dash + 1)) >= 0;
}

[[noreturn]] void ThrowLine(
    std::size_t line, std::string_view message, std::initializer_list<std::string_view> more = {})
{
    const std::string number = std::to_string(line);
    switch (more.size()) {
    case 0:
        throw RuntimeError(Format(message, { number }));
    case 1:
        throw RuntimeError(Format(message, { number, *more.begin() }));
    default:
        throw RuntimeError(Format(message, { number, more.begin()[0], more.begin()[1] }));
    }
}

} // namespace

std::string CompactGraph(const CStandartGraph& graph)
{
    const int n = graph.Count;
    std::vector<std::uint8_t> cells;
    bool symmetric = true;
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) {
            cells.push_back(graph.Matrix[i][j]);
            symmetric = symmetric && graph.Matrix[i][j] == graph.Matrix[j][i];
        }
    if (!symmetric)
        for (int i = 2; i <= n; ++i)
            for (int j = 1; j < i; ++j)
                cells.push_back(graph.Matrix[i][j]);
    std::vector<std::uint8_t> bytes { static_cast<std::uint8_t>(n) };
    PutCells(bytes, cells);
    return Encoded('g', bytes);
}

std::string CompactGraph(const CSharedGraph& graph)
{
    std::vector<std::uint8_t> cells;
    for (int i = 1; i <= graph.FirstPart; ++i)
        for (int j = graph.FirstPart + 1; j <= graph.Count; ++j)
            cells.push_back(graph.Matrix[i][j]);
    std::vector<std::uint8_t> bytes { graph.FirstPart, graph.SecondPart };
    PutCells(bytes, cells);
    return Encoded('b', bytes);
}

CompactGraphFile ReadCompactGraph(std::string_view form)
{
    // The longest form of a graph of 100 vertices is well under 20,000 characters.
    if (form.empty() || form.size() > 20000 || (form[0] != 'g' && form[0] != 'b'))
        ThrowBadLink();
    const std::vector<std::uint8_t> bytes = Decoded(form.substr(1));
    CompactGraphFile file;
    if (form[0] == 'g') {
        if (bytes.empty() || bytes[0] > kMaxVertices)
            ThrowBadLink();
        const std::size_t n = bytes[0];
        const std::size_t upper = n * (n + 1) / 2;
        const std::size_t lower = n * (n - (n > 0 ? 1 : 0)) / 2;
        const std::vector<std::uint8_t> cells = TakeCells(bytes, 1, upper + lower);
        if (cells.size() != upper && cells.size() != upper + lower)
            ThrowBadLink();
        CStandartGraph graph;
        graph.Count = static_cast<std::uint8_t>(n);
        std::size_t k = 0;
        for (std::size_t i = 1; i <= n; ++i)
            for (std::size_t j = i; j <= n; ++j)
                graph.Matrix[i][j] = graph.Matrix[j][i] = cells[k++];
        if (cells.size() > upper)
            for (std::size_t i = 2; i <= n; ++i)
                for (std::size_t j = 1; j < i; ++j)
                    graph.Matrix[i][j] = cells[k++];
        file.FileText = graph.ToText();
    } else {
        if (bytes.size() < 2 || bytes[0] + bytes[1] > kMaxVertices)
            ThrowBadLink();
        const std::size_t p = bytes[0];
        const std::size_t q = bytes[1];
        const std::vector<std::uint8_t> cells = TakeCells(bytes, 2, p * q);
        if (cells.size() != p * q)
            ThrowBadLink();
        CSharedGraph graph;
        graph.FirstPart = static_cast<std::uint8_t>(p);
        graph.SecondPart = static_cast<std::uint8_t>(q);
        graph.Count = static_cast<std::uint8_t>(p + q);
        std::size_t k = 0;
        for (std::size_t i = 1; i <= p; ++i)
            for (std::size_t j = p + 1; j <= p + q; ++j)
                graph.Matrix[i][j] = cells[k++];
        file.Bipartite = true;
        file.FileText = graph.ToText();
    }
    return file;
}

bool IsEdgeList(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> words = Words(text.substr(start, end - start));
        if (!words.empty() && IsEdgeWord(words[0]))
            return true;
        start = end + 1;
    }
    return false;
}

std::string EdgeListFileText(std::string_view text, bool bipartite)
{
    CStandartGraph general;
    CSharedGraph shared;
    CBaseGraph& graph = bipartite ? static_cast<CBaseGraph&>(shared) : general;
    bool counted = false;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++number;
        if (line.empty())
            continue;
        const std::vector<std::string_view> words = Words(line);
        if (!counted) {
            const long first = Number(words[0]);
            const long second = bipartite && words.size() == 2 ? Number(words[1]) : 0;
            if (words.size() != (bipartite ? 2u : 1u) || first < 0 || second < 0)
                ThrowLine(number,
                    bipartite ? Tr("Errors", "Line %1 of the edge list: the two part sizes come first")
                              : Tr("Errors", "Line %1 of the edge list: the vertex count comes first"));
            if (first + second > kMaxVertices)
                ThrowTooManyVertices(static_cast<int>(first + second));
            graph.Count = static_cast<std::uint8_t>(first + second);
            shared.FirstPart = static_cast<std::uint8_t>(first);
            shared.SecondPart = static_cast<std::uint8_t>(second);
            counted = true;
            continue;
        }
        const long weight = words.size() == 2 ? Number(words[1]) : 1;
        if (words.size() > 2 || !IsEdgeWord(words[0]))
            ThrowLine(number, Tr("Errors", "Line %1 of the edge list: \"%2\" is not an edge such as 1-2 or 1-2 5"),
                { QuotedInput(line) });
        if (weight < 1 || weight > 255)
            ThrowLine(number, Tr("Errors", "Line %1 of the edge list: the weight %2 is not between 1 and 255"),
                { QuotedInput(words[1]) });
        const std::string_view edge = words[0];
        const std::size_t dash = edge.find('-');
        long a = Number(edge.substr(0, dash));
        long b = Number(edge.substr(dash + 1));
        for (long v : { a, b })
            if (v < 1 || v > graph.Count)
                ThrowLine(number, Tr("Errors", "Line %1 of the edge list: vertex %2 is not between 1 and %3"),
                    { std::to_string(v), std::to_string(graph.Count) });
        if (bipartite) {
            if (a > b)
                std::swap(a, b);
            if (a > shared.FirstPart || b <= shared.FirstPart)
                ThrowLine(number, Tr("Errors", "Line %1 of the edge list: the edge %2 does not join the two parts"),
                    { edge });
        }
        if (graph.Matrix[a][b] != 0 || graph.Matrix[b][a] != 0)
            ThrowLine(number, Tr("Errors", "Line %1 of the edge list: the edge %2 is given twice"), { edge });
        graph.Matrix[a][b] = static_cast<std::uint8_t>(weight);
        if (!bipartite)
            graph.Matrix[b][a] = static_cast<std::uint8_t>(weight);
    }
    if (!counted)
        ThrowLine(1,
            bipartite ? Tr("Errors", "Line %1 of the edge list: the two part sizes come first")
                      : Tr("Errors", "Line %1 of the edge list: the vertex count comes first"));
    return graph.ToText();
}

} // namespace kv
