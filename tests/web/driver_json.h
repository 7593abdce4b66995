#pragma once

// What the browser test's drivers share: a text as a JSON string.

#include <cstdio>
#include <string>

namespace kv {

inline std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else
            out += c;
    }
    return out + '"';
}

} // namespace kv
