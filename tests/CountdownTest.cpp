// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown's seconds: a tick shows the seconds left, then lowers them; the time is up when a tick finds none
// left, and the countdown stops.
#include "game/Countdown.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmora;

// Twice as fast (the settings file's switch off) takes a second before showing; from an even length it then
// passes 0 unseen and wraps to 255, as the display always has.
TEST(Countdown, EachTickShowsTheSecondsLeftThenLowersThem)
{
    struct Case {
        const char* what;
        int length;
        bool twiceAsFast;
        int ticks;
        std::string shown;
        int left;
        bool timeUp;
    };
    const Case cases[] = {
        {"the first tick shows the whole length", 10, false, 1, "10", 9, false},
        {"the last second", 10, false, 10, "1", 0, false},
        {"the time is up at 0", 10, false, 11, "0", 0, true},
        {"the longest", 255, false, 1, "255", 254, false},
        {"twice as fast", 10, true, 1, "9", 8, false},
        {"twice as fast from an odd length is up at 0", 11, true, 6, "0", 0, true},
        {"twice as fast from an even length wraps from 0", 10, true, 6, "255", 254, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Countdown countdown;
        countdown.setLength(c.length);
        countdown.restart();
        countdown.setRunning(true);
        bool timeUp = false;
        for (int tick = 1; tick <= c.ticks; ++tick) {
            ASSERT_FALSE(timeUp) << "the time was up before tick " << tick;
            timeUp = countdown.tick(c.twiceAsFast);
        }
        EXPECT_EQ(countdown.shown(), c.shown);
        EXPECT_EQ(countdown.secondsLeft(), c.left);
        EXPECT_EQ(timeUp, c.timeUp);
        EXPECT_EQ(countdown.running(), !c.timeUp);
    }
}
