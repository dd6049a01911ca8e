// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four pictures: read from the game folder at start, written back at the end, and never at the cost of a
// player's file that the program could not read.
#include "game/Messages.h"
#include "game/PictureSet.h"
#include "tests/Fakes.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

// Stands in for the desktop: "BM…" bytes are pictures it can draw, anything else it cannot; a picture
// without bytes is drawn by the program.
std::optional<std::string> fakeBitmap(PictureId id, const std::string& bytes)
{
    if (bytes.empty())
        return "BM drawn " + std::to_string(static_cast<int>(id));
    if (bytes.rfind("BM", 0) != 0 && bytes.rfind("PNG", 0) != 0)
        return std::nullopt;
    return "BM " + bytes;
}

} // namespace

TEST(Pictures, AreReadFromTheGameFolderAndWrittenBackAsBitmaps)
{
    TempFolder folder;
    folder.write("Fons.bmp", "PNG backdrop");
    PictureSet pictures(folder.path());
    pictures.load(fakeBitmap);
    EXPECT_EQ(pictures.bytes(PictureId::Backdrop), "PNG backdrop");
    EXPECT_EQ(pictures.bytes(PictureId::FiftyFifty), "");

    pictures.replace(PictureId::Phone, "BM phone");
    EXPECT_TRUE(pictures.save(fakeBitmap).empty());
    EXPECT_EQ(folder.read("Fons.bmp"), "BM PNG backdrop");
    EXPECT_EQ(folder.read("Fifty.bmp"), "BM drawn 1");
    EXPECT_EQ(folder.read("Phone.bmp"), "BM BM phone");
    EXPECT_EQ(folder.read("Hal.bmp"), "BM drawn 3");
}

// Only a picture chosen in the run is held in memory; the others are read from their files as they are drawn,
// and again by the close once another hand has changed them since the start. A file removed since the start is
// not brought back.
TEST(Pictures, AFilesPictureIsReadAsItStands)
{
    // As the desktop does: a bitmap comes back as it is, any other picture is converted.
    const PictureEncoder asDesktop = [](PictureId id, const std::string& bytes) -> std::optional<std::string> {
        if (bytes.empty())
            return "BM drawn " + std::to_string(static_cast<int>(id));
        return bytes.rfind("BM", 0) == 0 ? bytes : "BM " + bytes;
    };
    TempFolder folder;
    folder.write("Fons.bmp", "BM backdrop");
    PictureSet pictures(folder.path());
    pictures.load(asDesktop);
    EXPECT_EQ(pictures.bytes(PictureId::Backdrop), "BM backdrop");
    folder.write("Fons.bmp", "PNG studio");
    EXPECT_EQ(pictures.bytes(PictureId::Backdrop), "PNG studio");
    EXPECT_TRUE(pictures.save(asDesktop).empty());
    EXPECT_EQ(folder.read("Fons.bmp"), "BM PNG studio");

    std::filesystem::remove(folder / "Fons.bmp");
    EXPECT_EQ(pictures.bytes(PictureId::Backdrop), "");
    EXPECT_TRUE(pictures.save(asDesktop).empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "Fons.bmp"));
    EXPECT_EQ(folder.read("Fifty.bmp"), "BM drawn 1");
}

TEST(Pictures, AFileThatCannotBeReadKeepsItsContentUnlessReplaced)
{
    TempFolder folder;
    folder.write("Fons.bmp", "garbled");
    folder.write("Hal.bmp", "garbled too");
    PictureSet pictures(folder.path());
    pictures.load(fakeBitmap);
    pictures.replace(PictureId::Audience, "BM hall");
    EXPECT_TRUE(pictures.save(fakeBitmap).empty());
    EXPECT_EQ(folder.read("Fons.bmp"), "garbled");
    EXPECT_EQ(folder.read("Hal.bmp"), "BM BM hall");
}

TEST(Pictures, ARefusedWriteIsReportedAndTheOthersAreStillWritten)
{
    TempFolder folder;
    folder.write("Fifty.bmp", "BM fifty");
    std::filesystem::permissions(folder / "Fifty.bmp", std::filesystem::perms::owner_read);
    PictureSet pictures(folder.path());
    pictures.load(fakeBitmap);
    const std::vector<files::FileError> failures = pictures.save(fakeBitmap);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure(), files::FileError::Failure::Write);
    EXPECT_EQ(failures[0].path(), folder / "Fifty.bmp");
    EXPECT_EQ(messages::fileError(failures[0]), "Unable to write to " + files::utf8FromPath(folder / "Fifty.bmp"));
    EXPECT_EQ(folder.read("Fifty.bmp"), "BM fifty");
    EXPECT_EQ(folder.read("Hal.bmp"), "BM drawn 3");
}

// A close rewrites a picture's file only when it would change: one that already holds the bitmap is left alone,
// whether or not its picture was chosen anew in the run; a missing file is written. A read-only folder turns
// every write that is tried into a refusal, so the refusals count the writes.
TEST(Pictures, OnlyAFileThatWouldChangeIsWritten)
{
    FakePictures desktop;
    // As the desktop does: a bitmap it reads comes back as it is, any other picture is converted.
    desktop.bitmap = [](PictureId id, const std::string& bytes) -> std::optional<std::string> {
        if (bytes.empty())
            return "BM drawn " + std::to_string(static_cast<int>(id));
        return bytes.rfind("BM", 0) == 0 ? bytes : "BM " + bytes;
    };
    const PictureEncoder encoder = [&desktop](PictureId id, const std::string& bytes) { return desktop.asBitmap(id, bytes); };
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::optional<std::string> chosen;
        std::string after;
        bool written;
    };
    const Case cases[] = {
        {"the file's own bitmap", "BM stage", std::nullopt, "BM stage", false},
        {"the same bitmap chosen again", "BM stage", "BM stage", "BM stage", false},
        {"another bitmap chosen", "BM stage", "BM studio", "BM studio", true},
        {"another format in the file", "PNG stage", std::nullopt, "BM PNG stage", true},
        {"the drawing's bitmap already in the file", "BM drawn 0", std::nullopt, "BM drawn 0", false},
        {"no file", std::nullopt, std::nullopt, "BM drawn 0", true},
        {"no file, a picture chosen", std::nullopt, "PNG studio", "BM PNG studio", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool readOnly : {false, true}) {
            TempFolder folder;
            for (const char* other : {"Fifty.bmp", "Phone.bmp", "Hal.bmp"})
                folder.write(other, "BM aid");
            if (c.file)
                folder.write("Fons.bmp", *c.file);
            PictureSet pictures(folder.path());
            pictures.load(encoder);
            if (c.chosen)
                pictures.replace(PictureId::Backdrop, *c.chosen);
            if (readOnly && !makeFolderReadOnly(folder.path()))
                continue; // where a folder cannot refuse new files, only the writable case is checked
            const std::vector<files::FileError> refused = pictures.save(encoder);
            if (readOnly) {
                ASSERT_EQ(refused.size(), c.written ? 1u : 0u);
                if (c.written) {
                    EXPECT_EQ(refused[0].path(), folder / "Fons.bmp");
                }
                EXPECT_EQ(folder.read("Fons.bmp"), c.file.value_or("<missing>"));
            } else {
                EXPECT_TRUE(refused.empty());
                EXPECT_EQ(folder.read("Fons.bmp"), c.after);
            }
            EXPECT_EQ(folder.read("Hal.bmp"), "BM aid");
        }
    }
}
