// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one policy for writes to the game folder: a refusal is said once per file and run, whatever wrote it,
// and a write that goes through after a refusal still writes.
#include "game/SettingsWriter.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

class Writer : public ::testing::Test {
protected:
    void SetUp() override { folder.write("Game.ini", "[User]\r\nU2=Anna\r\n"); }

    void setWritable(const fs::path& path, bool writable) const
    {
        fs::permissions(path, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
    }
    std::vector<std::string> said() const
    {
        std::vector<std::string> texts;
        for (const FakeBoxes::Box& box : boxes.boxes) {
            EXPECT_EQ(box.kind, MessageKind::Error) << box.text;
            texts.push_back(box.text);
        }
        return texts;
    }
    static void rename(IniFile& settings) { settings.writeString("User", "U2", "Ilze"); }

    TempFolder folder;
    FakeBoxes boxes;
    SettingsWriter writer{boxes, folder.path()};
};

} // namespace

// Each refused batch leaves Game.ini whole; the refusal is said at the first, and another file of the folder
// refused afterwards is said on its own, also once.
TEST_F(Writer, ARefusalIsSaidOncePerFile)
{
    setWritable(folder / "Game.ini", false);
    EXPECT_FALSE(writer.write(rename));
    EXPECT_FALSE(writer.write(rename));
    EXPECT_EQ(folder.read("Game.ini"), "[User]\r\nU2=Anna\r\n");

    const fs::path questions = folder / "Quests" / "3.dat";
    const auto refuse = [&questions] { throw files::FileError(files::FileError::Failure::Write, questions); };
    EXPECT_FALSE(writer.write(questions, refuse));
    EXPECT_FALSE(writer.write(questions, refuse));

    EXPECT_EQ(said(), (std::vector<std::string>{"Unable to write to " + files::utf8FromPath(folder / "Game.ini"),
                                                "Unable to write to " + files::utf8FromPath(questions)}));
    EXPECT_TRUE(writer.alreadySaid(folder / "Game.ini"));
    EXPECT_TRUE(writer.alreadySaid(questions));
}

// Saying a refusal once must not stop the writes: once the file takes them again they are written, silently.
TEST_F(Writer, AWriteAfterARefusalStillWrites)
{
    setWritable(folder / "Game.ini", false);
    EXPECT_FALSE(writer.write(rename));
    setWritable(folder / "Game.ini", true);
    EXPECT_TRUE(writer.write(rename));
    EXPECT_EQ(writer.settings().readString("User", "U2", "?"), "Ilze");

    const fs::path picture = folder / "Fons.bmp";
    EXPECT_TRUE(writer.write(picture, [&picture] { files::writeBytesAtomically(picture, "BM"); }));
    EXPECT_EQ(folder.read("Fons.bmp"), "BM");
    EXPECT_EQ(said().size(), 1u);
}

// What the start has said already (the folder cannot keep it) is never said again, and a refusal found some
// other way is said once like any other.
TEST_F(Writer, WhatIsMarkedSaidIsNotSaidAgain)
{
    setWritable(folder / "Game.ini", false);
    writer.markSaid(writer.settings().path());
    EXPECT_FALSE(writer.write(rename));

    const fs::path picture = folder / "Hal.bmp";
    writer.refused(picture, "Unable to write to Hal.bmp");
    writer.refused(picture, "Unable to write to Hal.bmp");
    EXPECT_EQ(said(), std::vector<std::string>{"Unable to write to Hal.bmp"});
}
