// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown of a question: its length, the seconds left, what its display shows and whether it runs.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Countdown {
public:
    static constexpr int kShortest = 10;
    static constexpr int kLongest = 255;

    int length() const { return length_; }
    // Kept within kShortest … kLongest.
    void setLength(int seconds);

    bool running() const { return running_; }
    void setRunning(bool running) { running_ = running; }

    std::uint8_t secondsLeft() const { return secondsLeft_; }
    const std::string& shown() const { return shown_; }

    // From the top: the whole length left and shown.
    void restart();
    // One second. `twiceAsFast` takes a second more first, as the game does while the countdown's switch in the
    // settings file is off. Returns true when the time is up, and the countdown then stops. The seconds left
    // wrap from 0 to 255 when lowered, as the display always has.
    bool tick(bool twiceAsFast);

private:
    int length_ = kShortest;
    bool running_ = false;
    std::uint8_t secondsLeft_ = 0;
    std::string shown_;
};

} // namespace velmora
