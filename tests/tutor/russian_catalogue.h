#pragma once

#include "platform/catalogue.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv::test {

// A few Russian texts by context and English source, as the front ends' catalogue gives them; a
// count's translation holds the three Russian forms (1 ребро, 2 ребра, 5 рёбер). Anything else stays
// English.
class RussianCatalogue final : public Catalogue {
public:
    using Key = std::pair<std::string, std::string>;

    RussianCatalogue(std::map<Key, std::string> texts, std::map<Key, std::vector<std::string>> counts)
        : texts_(std::move(texts))
        , counts_(std::move(counts))
    {
    }

    const char* Find(const char* context, const char* source) const override
    {
        const auto found = texts_.find({ context, source });
        return found == texts_.end() ? nullptr : found->second.c_str();
    }

    std::optional<std::string> FindCount(const char* context, const char* source, long count) const override
    {
        const auto found = counts_.find({ context, source });
        if (found == counts_.end())
            return std::nullopt;
        const long tens = count % 100;
        const long units = count % 10;
        const std::size_t form = units == 1 && tens != 11          ? 0
            : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? 1
                                                                   : 2;
        std::string text = found->second[form];
        for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n"))
            text.replace(at, 2, std::to_string(count));
        return text;
    }

private:
    std::map<Key, std::string> texts_;
    std::map<Key, std::vector<std::string>> counts_;
};

} // namespace kv::test
