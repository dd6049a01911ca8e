// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown's seconds.
#include "game/Countdown.h"

#include <algorithm>

namespace velmora {

void Countdown::setLength(int seconds)
{
    // E.g. 5 becomes 10 and 300 becomes 255, so the length always fits the uint8_t of the seconds
    // left.
    length_ = std::clamp(seconds, kShortest, kLongest);
}

void Countdown::restart()
{
    shown_ = std::to_string(length_);
    secondsLeft_ = static_cast<std::uint8_t>(length_);
}

bool Countdown::tick(bool twiceAsFast)
{
    // Taken before the display is set, so it shows one less; from 0 it wraps to 255 and the
    // countdown goes on.
    if (twiceAsFast)
        --secondsLeft_;
    shown_ = std::to_string(secondsLeft_);
    if (secondsLeft_ != 0) {
        --secondsLeft_;
        return false;
    }
    running_ = false;
    return true;
}

} // namespace velmora
