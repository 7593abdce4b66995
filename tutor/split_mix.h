#pragma once

#include <cmath>
#include <cstdint>

namespace kv {

// The exercises' random numbers: splitmix64 (Steele, Lea and Flood, 2014) written out, so a seed
// gives the same numbers with every compiler and standard library. Each number is the state
// advanced by 0x9E3779B97F4A7C15 and mixed by two xor-shift-multiply rounds.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A number in 0..bound-1 (bound > 0), without bias: numbers below 2^64 mod bound are drawn
    // again, so every remainder is equally likely.
    std::uint64_t Below(std::uint64_t bound)
    {
        const std::uint64_t threshold = (0 - bound) % bound;
        for (;;) {
            const std::uint64_t x = Next();
            if (x >= threshold)
                return x % bound;
        }
    }

    // True with probability p (0..1): the top 53 bits of a number against p * 2^53, both exact
    // in any IEEE double arithmetic.
    bool Chance(double p)
    {
        const auto cut = static_cast<std::uint64_t>(std::ldexp(p, 53));
        return (Next() >> 11) < cut;
    }

private:
    std::uint64_t state_;
};

} // namespace kv
