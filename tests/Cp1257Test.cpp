// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Baltic code page: every byte decodes as iconv says where the system has it, the Latvian letters have the
// bytes written out below, and no byte of a file is lost on the way back.
#include "settings/Cp1257.h"

#include <gtest/gtest.h>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define VELMORA_HAVE_ICONV 1
#endif

#include <optional>
#include <string>
#include <utility>

using namespace velmora;

namespace {

// The Latvian letters, written out by hand from the code page's chart, and the quotes and the euro sign a
// Latvian text uses: a check that does not come from the table the code holds.
constexpr std::pair<const char*, unsigned char> kLatvian[] = {
    {"ā", 0xE2}, {"č", 0xE8}, {"ē", 0xE7}, {"ģ", 0xEC}, {"ī", 0xEE}, {"ķ", 0xED}, {"ļ", 0xEF}, {"ņ", 0xF2},
    {"š", 0xF0}, {"ū", 0xFB}, {"ž", 0xFE}, {"Ā", 0xC2}, {"Č", 0xC8}, {"Ē", 0xC7}, {"Ģ", 0xCC}, {"Ī", 0xCE},
    {"Ķ", 0xCD}, {"Ļ", 0xCF}, {"Ņ", 0xD2}, {"Š", 0xD0}, {"Ū", 0xDB}, {"Ž", 0xDE}, {"€", 0x80}, {"„", 0x84},
    {"”", 0x94},
};

// Whether the UTF-8 text is one character beyond ASCII, in two or three bytes.
bool isOneCharacter(const std::string& utf8)
{
    const auto byte = [&utf8](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const auto continues = [&](std::size_t from) {
        for (std::size_t i = from; i < utf8.size(); ++i)
            if ((byte(i) & 0xC0) != 0x80)
                return false;
        return true;
    };
    if (utf8.size() == 2)
        return byte(0) >= 0xC2 && byte(0) <= 0xDF && continues(1);
    if (utf8.size() == 3)
        return (byte(0) & 0xF0) == 0xE0 && continues(1);
    return false;
}

std::string oneByte(int b) { return std::string(1, static_cast<char>(b)); }

} // namespace

// The lower half is ASCII; every byte of the upper half, defined or not, decodes to one character of its own.
TEST(Cp1257, EveryByteDecodesToOneCharacterAndEncodesBack)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE("byte " + std::to_string(b));
        const std::string decoded = cp1257::toUtf8(oneByte(b));
        if (b < 0x80)
            EXPECT_EQ(decoded, oneByte(b));
        else
            EXPECT_TRUE(isOneCharacter(decoded)) << decoded;
        EXPECT_EQ(cp1257::fromUtf8(decoded), oneByte(b));
    }
}

TEST(Cp1257, TheLatvianLettersHaveTheirBytes)
{
    for (const auto& [letter, byte] : kLatvian) {
        SCOPED_TRACE(letter);
        EXPECT_EQ(cp1257::fromUtf8(letter), oneByte(byte));
        EXPECT_EQ(cp1257::toUtf8(oneByte(byte)), letter);
    }
}

#ifdef VELMORA_HAVE_ICONV
namespace {

// The UTF-8 text iconv gives for one code-page byte; nothing when it calls the byte undefined.
std::optional<std::string> iconvDecode(iconv_t cd, char byte)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[1] = {byte};
    char out[8] = {};
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, outPtr);
}

} // namespace

TEST(Cp1257, EveryByteDecodesAsIconvSaysAndEncodesBack)
{
    const iconv_t cd = iconv_open("UTF-8", "CP1257");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv knows no CP1257";
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE("byte " + std::to_string(b));
        const auto expected = iconvDecode(cd, static_cast<char>(b));
        const std::string decoded = cp1257::toUtf8(oneByte(b));
        if (expected) {
            EXPECT_EQ(decoded, *expected);
        } else {
            ++undefined;
            EXPECT_NE(decoded, "?");
        }
        EXPECT_EQ(cp1257::fromUtf8(decoded), oneByte(b));
    }
    // The hand-written letters are checked too, so that the list itself cannot be wrong where iconv exists.
    for (const auto& [letter, byte] : kLatvian)
        EXPECT_EQ(iconvDecode(cd, static_cast<char>(byte)), std::optional<std::string>(letter)) << letter;
    iconv_close(cd);
    EXPECT_GT(undefined, 0) << "the page has holes; they must have been checked";
}
#endif

TEST(Cp1257, AStringOfAllBytesRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(cp1257::fromUtf8(cp1257::toUtf8(all)), all);
}

TEST(Cp1257, LatvianTextHasItsOneByteForm)
{
    EXPECT_EQ(cp1257::fromUtf8("Jānis Bērziņš, Ģirts, Ķepa, Ļ, Ž, €"),
              "J\xE2nis B\xE7rzi\xF2\xF0, \xCCirts, \xCD" "epa, \xCF, \xDE, \x80");
}

TEST(Cp1257, WhatThePageCannotHoldBecomesAQuestionMark)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ж", "?"},
        {"日本", "??"},
        {"a😀b", "a?b"},
        {"a\x80" "b", "a?b"},           // a continuation byte alone
        {"\xC4", "?"},                  // a sequence cut at the end
        {"\xC4" "a", "?a"},             // a sequence cut by a plain character
        {"\xFF\xFE", "??"},             // bytes that never start a character
        {"\xED\xA0\x80", "?"},          // a UTF-16 surrogate
    };
    for (const auto& [utf8, expected] : cases) {
        SCOPED_TRACE(utf8);
        EXPECT_EQ(cp1257::fromUtf8(utf8), expected);
    }
}
