#include "tutor/step_text.h"

#include "platform/catalogue.h"
#include "tutor/answer_text.h"

#include <algorithm>
#include <charconv>

namespace kv {

namespace {

// Sets of many vertices are written for every step, so their numbers skip std::to_string.
void AppendNumber(std::string& text, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char* p = digits; p != end; ++p)
        text.push_back(*p);
}

// The first `listed` vertices, ", " between them, after what `text` holds.
void AppendVertices(std::string& text, const std::vector<int>& vertices, std::size_t listed)
{
    for (std::size_t k = 0; k < listed; ++k) {
        if (k > 0) {
            text.push_back(',');
            text.push_back(' ');
        }
        AppendNumber(text, vertices[k]);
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
    std::vector<int> vertices;
    for (; mask != 0; mask &= mask - 1)
        vertices.push_back(LowestVertex(mask));
    return vertices;
}

} // namespace kv
