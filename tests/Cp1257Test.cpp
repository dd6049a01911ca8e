// The Baltic code page: every byte decodes as the code page's table (and, where the system has it, iconv)
// says, and no byte of a file is lost on the way back.
#include "settings/Cp1257.h"

#include <gtest/gtest.h>

#if __has_include(<iconv.h>)
#include <iconv.h>
#define VELMORA_HAVE_ICONV 1
#endif

#include <array>
#include <optional>
#include <string>

using namespace velmora;

namespace {

// The characters of bytes 0x80 … 0xFF as iconv gave them; 0 where the page leaves a byte undefined.
constexpr std::array<char32_t, 128> kUpperHalf = {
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

std::string Utf8(char32_t c)
{
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

} // namespace

TEST(Cp1257, EveryByteDecodesAsTheTableSaysAndEncodesBack)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE("byte " + std::to_string(b));
        const char32_t expected = b < 0x80 ? static_cast<char32_t>(b) : kUpperHalf[static_cast<std::size_t>(b - 0x80)];
        const std::string decoded = cp1257::toUtf8(Byte(b));
        if (expected != 0 || b == 0)
            EXPECT_EQ(decoded, Utf8(expected));
        else
            EXPECT_NE(decoded, "?");
        EXPECT_EQ(cp1257::fromUtf8(decoded), Byte(b));
    }
}

#ifdef VELMORA_HAVE_ICONV
namespace {

// The UTF-8 text iconv gives for one code-page byte; nothing when it calls the byte undefined.
std::optional<std::string> IconvDecode(iconv_t cd, char byte)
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
        const auto expected = IconvDecode(cd, static_cast<char>(b));
        const std::string decoded = cp1257::toUtf8(Byte(b));
        if (expected) {
            EXPECT_EQ(decoded, *expected);
        } else {
            ++undefined;
            EXPECT_NE(decoded, "?");
        }
        EXPECT_EQ(cp1257::fromUtf8(decoded), Byte(b));
    }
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
