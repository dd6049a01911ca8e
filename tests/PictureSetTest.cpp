// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four pictures: read from the game folder at start, written back at the end, and never at the cost of a
// player's file that the program could not read.
#include "game/Messages.h"
#include "game/PictureSet.h"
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
    pictures.load();
    EXPECT_EQ(pictures[PictureId::Backdrop].bytes, "PNG backdrop");
    EXPECT_EQ(pictures[PictureId::FiftyFifty].bytes, "");

    pictures.replace(PictureId::Phone, "BM phone");
    EXPECT_TRUE(pictures.save(fakeBitmap).empty());
    EXPECT_EQ(folder.read("Fons.bmp"), "BM PNG backdrop");
    EXPECT_EQ(folder.read("Fifty.bmp"), "BM drawn 1");
    EXPECT_EQ(folder.read("Phone.bmp"), "BM BM phone");
    EXPECT_EQ(folder.read("Hal.bmp"), "BM drawn 3");
}

TEST(Pictures, AFileThatCannotBeReadKeepsItsContentUnlessReplaced)
{
    TempFolder folder;
    folder.write("Fons.bmp", "garbled");
    folder.write("Hal.bmp", "garbled too");
    PictureSet pictures(folder.path());
    pictures.load();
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
    pictures.load();
    const std::vector<files::FileError> failures = pictures.save(fakeBitmap);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure(), files::FileError::Failure::Write);
    EXPECT_EQ(failures[0].path(), folder / "Fifty.bmp");
    EXPECT_EQ(messages::fileError(failures[0]), "Unable to write to " + (folder / "Fifty.bmp").string());
    EXPECT_EQ(folder.read("Fifty.bmp"), "BM fifty");
    EXPECT_EQ(folder.read("Hal.bmp"), "BM drawn 3");
}
