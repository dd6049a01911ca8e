// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A linear congruential generator whose upper bits scale the draw.
#include "game/RandomGenerator.h"

namespace velmora {

std::uint32_t RandomGenerator::randomBelow(std::uint32_t n)
{
    seed = seed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed) * n) >> 32);
}

} // namespace velmora
