#pragma once

#include <charconv>

namespace kv {

// The decimal digits of `value` at `out`, which has room for 11 characters; returns where they
// end. Vertex numbers, the most of what steps and their documents write, are below 100 and take
// a short way.
inline char* PutDecimal(char* out, int value)
{
    if (value >= 0 && value < 10) {
        *out = static_cast<char>('0' + value);
        return out + 1;
    }
    if (value >= 10 && value < 100) {
        out[0] = static_cast<char>('0' + value / 10);
        out[1] = static_cast<char>('0' + value % 10);
        return out + 2;
    }
    return std::to_chars(out, out + 11, value).ptr;
}

} // namespace kv
