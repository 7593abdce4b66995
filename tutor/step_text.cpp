#include "tutor/step_text.h"

#include "platform/catalogue.h"
#include "platform/decimal.h"
#include "tutor/answer_text.h"

#include <algorithm>

namespace kv {

namespace {

// The first `listed` vertices, ", " between them, after what `text` holds; written a few dozen at a
// time through a buffer on the stack, since a step's sets may hold a hundred vertices.
void AppendVertices(std::string& text, const std::vector<int>& vertices, std::size_t listed)
{
    constexpr std::size_t kChunk = 64;
    // ", " and at most 11 characters of a number for each vertex.
    char buffer[kChunk * 13];
    for (std::size_t from = 0; from < listed; from += kChunk) {
        char* out = buffer;
        const std::size_t to = std::min(listed, from + kChunk);
        for (std::size_t k = from; k < to; ++k) {
            if (k > 0) {
                *out++ = ',';
                *out++ = ' ';
            }
            out = PutDecimal(out, vertices[k]);
        }
        text.append(buffer, out);
    }
}

std::size_t ListedVertices(const std::vector<int>& vertices, std::size_t shown)
{
    return vertices.size() > shown && vertices.size() - shown > 1 ? shown : vertices.size();
}

} // namespace

std::string Concat(std::initializer_list<std::string_view> parts)
{
    std::size_t size = 0;
    for (std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts)
        text += part;
    return text;
}

std::string ListText(const std::vector<std::string>& items, std::size_t shown)
{
    std::string text;
    // "and 1 more" would be no shorter than the item itself.
    const std::size_t listed = items.size() > shown && items.size() - shown > 1 ? shown : items.size();
    for (std::size_t k = 0; k < listed; ++k) {
        if (k > 0)
            text += ", ";
        text += items[k];
    }
    if (listed < items.size())
        return Format(Tr("StepText", "%1 and %2 more"), { text, std::to_string(items.size() - listed) });
    return text;
}

std::string AndListText(const std::vector<std::string>& items, std::size_t shown, std::uint64_t total)
{
    total = std::max<std::uint64_t>(total, items.size());
    std::string text;
    const std::size_t named = std::min(items.size(), shown);
    // The last of a whole list joins the others through the sentence's "and", as does the count of
    // those left unnamed.
    const std::size_t commas = named == total && named > 1 ? named - 1 : named;
    for (std::size_t k = 0; k < commas; ++k) {
        if (k > 0)
            text += ", ";
        text += items[k];
    }
    if (commas < named)
        return Format(Tr("StepText", "%1 and %2"), { text, items[commas] });
    if (named < total)
        return Format(Tr("StepText", "%1 and %2 more"), { text, GroupedCount(total - named) });
    return text;
}

std::string VertexListText(const std::vector<int>& vertices, std::size_t shown)
{
    const std::size_t listed = ListedVertices(vertices, shown);
    std::string text;
    text.reserve(5 * listed + 16);
    AppendVertices(text, vertices, listed);
    if (listed < vertices.size())
        return Format(Tr("StepText", "%1 and %2 more"), { text, std::to_string(vertices.size() - listed) });
    return text;
}

std::string VertexSetText(const std::vector<int>& vertices, std::size_t shown)
{
    // Appended, not concatenated: g++ 12 warns wrongly of overlapping copies in "{" + text + "}".
    const std::size_t listed = ListedVertices(vertices, shown);
    if (listed < vertices.size()) {
        std::string text = "{";
        text += VertexListText(vertices, shown);
        text += "}";
        return text;
    }
    // A whole set is written in place, without a list to copy.
    std::string text;
    text.reserve(5 * listed + 2);
    text.push_back('{');
    AppendVertices(text, vertices, listed);
    text.push_back('}');
    return text;
}

std::string EdgeText(int i, int j)
{
    return std::to_string(i) + "-" + std::to_string(j);
}

std::string CountText(std::size_t count, const std::string& singular)
{
    return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

std::vector<int> MaskVertices(VertexMask mask)
{
    std::vector<int> vertices(static_cast<std::size_t>(VertexTotal(mask)));
    for (int& v : vertices) {
        v = LowestVertex(mask);
        mask &= mask - 1;
    }
    return vertices;
}

} // namespace kv
