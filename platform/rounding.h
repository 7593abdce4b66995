#pragma once

#include <cmath>
#include <cstdint>

namespace kv {

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline std::int64_t rnd(long double x)
{
    const long double down = std::floor(x);
    const long double diff = x - down;
    auto result = static_cast<std::int64_t>(down);
    if (diff > 0.5L || (diff == 0.5L && (result % 2 != 0)))
        ++result;
    return result;
}

} // namespace kv
