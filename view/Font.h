// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and fonts of the windows as plain data, in the encodings the settings file keeps them in.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Red in the lowest byte, green in the next, blue in the third.
using Color = std::int32_t;

constexpr Color clBlack = 0;
constexpr Color clRed = 255;
constexpr Color clGreen = 32768;
constexpr Color clLime = 65280;
constexpr Color clYellow = 65535;
constexpr Color clNavy = 8388608;
constexpr Color clBlue = 16711680;
constexpr Color clSilver = 12632256;
constexpr Color clWhite = 16777215;
// The desktop's window-text colour: a system colour, marked by 0x80 in the top byte.
constexpr Color clWindowText = static_cast<Color>(0x80000008u);

constexpr int kBalticCharset = 186;
constexpr int kDefaultCharset = 1;

// Size (points) and height (pixels, negative for the character height alone) are one measure at the screen's
// pixels per inch: setting one sets the other.
struct FontData {
    std::string name;
    int size = 8;
    int height = -11;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Color color = clBlack;
    int charset = kDefaultCharset;

    void setSize(int points, int pixelsPerInch = 96);
    void setHeight(int pixels, int pixelsPerInch = 96);

    static FontData make(std::string name, int points, bool bold, Color color, int charset = kDefaultCharset);

    bool operator==(const FontData&) const = default;
};

} // namespace velmora
