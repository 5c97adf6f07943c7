#pragma once

#include <cstdint>

namespace route {

// SplitMix64 with its own bounded draw, so that a seed gives the same numbers with every
// compiler and standard library (std::uniform_int_distribution does not).
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number from `low` to `high`, both included, every one equally likely: draws that
    // would favour the small remainders are thrown away.
    std::int32_t between(std::int32_t low, std::int32_t high)
    {
        const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t draw = next();
        while (draw >= limit)
            draw = next();
        return low + static_cast<std::int32_t>(draw % span);
    }

    bool chance(std::int32_t percent) { return between(1, 100) <= percent; }

private:
    std::uint64_t state_;
};

} // namespace route
