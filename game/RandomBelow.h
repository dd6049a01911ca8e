// The game's one pseudo-random generator, used only by the aids. It starts from 0 at every program start and
// is never seeded from the clock, so the aids' draws repeat from one run to the next.
#pragma once

#include <cstdint>

struct RandomGenerator {
    std::uint32_t RandomSeed = 0;

    // A whole number from 0 to n - 1.
    std::uint32_t RandomBelow(std::uint32_t n);
};
