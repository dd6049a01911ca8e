// The Baltic code page: every byte decodes as the system's iconv says, and no byte of a file is lost on the way back.
#include "settings/Cp1257.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>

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

std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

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
