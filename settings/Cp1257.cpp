// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Baltic code page 1257: the upper half of the table, the lower half being ASCII.
#include "Cp1257.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace cp1257 {
namespace {

// 0 marks a byte the code page leaves undefined.
constexpr std::array<char16_t, 128> kUpper = {
0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 
0x0000, 0x2030, 0x0000, 0x2039, 0x0000, 0x00A8, 0x02C7, 0x00B8, 
0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 
0x0000, 0x2122, 0x0000, 0x203A, 0x0000, 0x00AF, 0x02DB, 0x0000, 
0x00A0, 0x0000, 0x00A2, 0x00A3, 0x00A4, 0x0000, 0x00A6, 0x00A7, 
0x00D8, 0x00A9, 0x0156, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00C6, 
0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 
0x00F8, 0x00B9, 0x0157, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00E6, 
0x0104, 0x012E, 0x0100, 0x0106, 0x00C4, 0x00C5, 0x0118, 0x0112, 
0x010C, 0x00C9, 0x0179, 0x0116, 0x0122, 0x0136, 0x012A, 0x013B, 
0x0160, 0x0143, 0x0145, 0x00D3, 0x014C, 0x00D5, 0x00D6, 0x00D7, 
0x0172, 0x0141, 0x015A, 0x016A, 0x00DC, 0x017B, 0x017D, 0x00DF, 
0x0105, 0x012F, 0x0101, 0x0107, 0x00E4, 0x00E5, 0x0119, 0x0113, 
0x010D, 0x00E9, 0x017A, 0x0117, 0x0123, 0x0137, 0x012B, 0x013C, 
0x0161, 0x0144, 0x0146, 0x00F3, 0x014D, 0x00F5, 0x00F6, 0x00F7, 
0x0173, 0x0142, 0x015B, 0x016B, 0x00FC, 0x017C, 0x017E, 0x02D9, 
};

// Undefined bytes stand for themselves in this private-use range.
constexpr char32_t kUndefinedBase = 0xF700;

// Writes `c` as one to three UTF-8 bytes. This is enough because its inputs are table entries or
// 0xF780 to 0xF7FF, all below 0x10000. Example: 0x20AC gives 0xE2, 0x82, 0xAC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Maps a code point back to its single byte. Private-use characters map to their own byte only
// when the table leaves that byte undefined, so each undefined byte survives a round trip. Any
// other character is looked for among the 128 entries, and a character not found gives '?'.
// Example: U+F781 gives index 1, kUpper[1] is 0, so the result is byte 0x81.
char encode(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    if (c >= kUndefinedBase + 0x80 && c <= kUndefinedBase + 0xFF && kUpper[c - kUndefinedBase - 0x80] == 0)
        return static_cast<char>(c - kUndefinedBase);
    for (std::size_t i = 0; i < kUpper.size(); ++i)
        if (kUpper[i] != 0 && kUpper[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string toUtf8(std::string_view bytes)
{
    std::string out;
    // Leaves room for some bytes of the upper half becoming two or three UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80)
            out += ch;
        else
            appendUtf8(out, kUpper[b - 0x80] != 0 ? kUpper[b - 0x80] : kUndefinedBase + b);
    }
    return out;
}

std::string fromUtf8(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3, 11110xxx is
        // 4. A continuation byte or a byte from 0xF8 up gets 0.
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // One '?' replaces the bad byte and only that byte is skipped, so the following byte is
        // read as a fresh lead.
        if (len == 0 || i + len > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
        char32_t c = len == 1 ? b : b & (0x3F >> (len - 1));
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
            const auto cont = static_cast<std::uint8_t>(utf8[i + k]);
            ok = ok && (cont & 0xC0) == 0x80;
            c = (c << 6) | (cont & 0x3F);
        }
        // Rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it gives '?'.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < kSmallest[len] || c > 0x10FFFF) {
            out += '?';
            ++i;
            continue;
        }
        out += encode(c);
        i += len;
    }
    return out;
}

} // namespace cp1257

} // namespace velmora
