// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one pseudo-random generator, used only by the aids. It starts from 0 at every program start and
// is never seeded from the clock, so the aids' draws repeat from one run to the next.
#pragma once

#include <cstdint>

namespace velmora {

struct RandomGenerator {
    std::uint32_t seed = 0;

    // A whole number from 0 to n - 1.
    std::uint32_t randomBelow(std::uint32_t n);
};

} // namespace velmora
