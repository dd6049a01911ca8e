// A linear congruential generator whose upper bits scale the draw.
#include "game/RandomBelow.h"

std::uint32_t RandomGenerator::RandomBelow(std::uint32_t n)
{
    RandomSeed = RandomSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandomSeed) * n) >> 32);
}
