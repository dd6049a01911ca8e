// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// When a rewrite may go ahead, and its last step held up by another program: the checks and the tries as each
// system gives them.
#include "settings/AtomicFile.h"
#include "tests/FileObstacles.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

using namespace velmora;

namespace fs = std::filesystem;

namespace {

std::set<fs::path> listing(const fs::path& folder)
{
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

// Sees every pause between two tries of a replace instead of sleeping through it.
class Pauses {
public:
    Pauses()
        : previous_(files::setReplacePause([this](int failedTries, std::chrono::milliseconds wait) {
              failedTries_.push_back(failedTries);
              EXPECT_EQ(wait, files::kReplacePause);
              if (onPause)
                  onPause(failedTries);
          }))
    {
    }
    ~Pauses() { files::setReplacePause(std::move(previous_)); }
    Pauses(const Pauses&) = delete;
    Pauses& operator=(const Pauses&) = delete;

    const std::vector<int>& failedTries() const { return failedTries_; }
    std::function<void(int failedTries)> onPause;

private:
    std::vector<int> failedTries_;
    files::ReplacePause previous_;
};

} // namespace

// A folder is judged by a file made in it and removed at once, so the check leaves nothing behind; a file's own
// read-only attribute still refuses it.
TEST(AtomicFile, AFolderIsJudgedByTheFileItTakes)
{
    const struct {
        const char* what;
        std::function<fs::path(const TempFolder&)> setUp; // gives the file to rewrite
        bool rewritable;
    } cases[] = {
        {"a file in a plain folder", [](const TempFolder& f) { f.write("Game.ini", "[User]\r\n"); return f / "Game.ini"; },
         true},
        {"a new file in a plain folder", [](const TempFolder& f) { return f / "Fons.bmp"; }, true},
        {"a read-only file", [](const TempFolder& f) {
             f.write("Game.ini", "[User]\r\n");
             fs::permissions(f / "Game.ini", fs::perms::owner_read);
             return f / "Game.ini";
         }, false},
        {"a missing folder", [](const TempFolder& f) { return f / "Quests" / "1.dat"; }, false},
        {"a file in place of the folder", [](const TempFolder& f) {
             f.write("Quests", "not a folder");
             return f / "Quests" / "1.dat";
         }, false},
#ifdef _WIN32
        // The attribute Explorer gives the folders it customises; Windows makes files in them all the same.
        {"a folder with the read-only attribute", [](const TempFolder& f) {
             f.write("Quests/1.dat", "Q\r\n");
             SetFileAttributesW((f / "Quests").c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY);
             return f / "Quests" / "1.dat";
         }, true},
#else
        {"a read-only folder", [](const TempFolder& f) {
             f.write("Quests/1.dat", "Q\r\n");
             makeFolderReadOnly(f / "Quests");
             return f / "Quests" / "1.dat";
         }, false},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder folder;
        const fs::path path = c.setUp(folder);
        const fs::path parent = path.parent_path();
        const auto before = fs::is_directory(parent) ? listing(parent) : std::set<fs::path>();

        EXPECT_EQ(files::isRewritable(path), c.rewritable);
        if (fs::is_directory(parent)) {
            EXPECT_EQ(listing(parent), before);
        }
        if (c.rewritable) {
            EXPECT_NO_THROW(files::writeBytesAtomically(path, "new"));
            EXPECT_EQ(files::readBytes(path), "new");
        }
    }
}

// The start asks of the fifteen question files at once: their folder takes one probe, not fifteen, and one
// read-only file among them is enough for a no.
TEST(AtomicFile, SeveralFilesOfOneFolderAreJudgedWithOneProbe)
{
    const TempFolder folder;
    std::vector<fs::path> paths;
    for (int k = 0; k < 15; ++k) {
        paths.push_back(folder / "Quests" / (std::to_string(k) + ".dat"));
        folder.write("Quests/" + std::to_string(k) + ".dat", "Q\r\n");
    }
    int drawn = 0;
    files::setTemporaryNumbers([&drawn] { return static_cast<std::uint32_t>(++drawn); });
    EXPECT_TRUE(files::areRewritable(paths));
    EXPECT_EQ(drawn, 1);
    fs::permissions(paths[7], fs::perms::owner_read);
    EXPECT_FALSE(files::areRewritable(paths));
    files::setTemporaryNumbers({});
    makeWritable(paths[7]);
    EXPECT_EQ(listing(folder / "Quests").size(), 15u);
}

#ifdef _WIN32
// Windows refuses to replace a file that another program holds open; the rewrite tries again while the program
// lets go, and gives up after its last try with the old file whole.
TEST(AtomicFile, AReplaceHeldUpByAnotherProgramIsTriedAgain)
{
    const TempFolder folder;
    const fs::path path = folder / "Game.ini";
    for (const auto sharing : {HeldOpen::Sharing::ReadAndWrite, HeldOpen::Sharing::Nothing}) {
        SCOPED_TRACE(sharing == HeldOpen::Sharing::Nothing ? "sharing nothing" : "sharing reading and writing");
        folder.write("Game.ini", "old");
        {
            HeldOpen held(path, sharing);
            ASSERT_TRUE(held.held());
            Pauses pauses;
            pauses.onPause = [&](int failedTries) {
                if (failedTries == 3)
                    held.release();
            };
            files::writeBytesAtomically(path, "new");
            EXPECT_EQ(pauses.failedTries(), (std::vector<int>{1, 2, 3}));
        }
        EXPECT_EQ(folder.read("Game.ini"), "new");
        EXPECT_EQ(listing(folder.path()), std::set<fs::path>{"Game.ini"});

        HeldOpen forGood(path, sharing);
        Pauses pauses;
        try {
            files::writeBytesAtomically(path, "newer");
            ADD_FAILURE() << "a file held for good was replaced";
        } catch (const files::FileError& e) {
            EXPECT_EQ(e.failure(), files::FileError::Failure::Write);
        }
        ASSERT_EQ(pauses.failedTries().size(), static_cast<std::size_t>(files::kReplaceTries - 1));
        EXPECT_EQ(pauses.failedTries().back(), files::kReplaceTries - 1);
        forGood.release();
        EXPECT_EQ(folder.read("Game.ini"), "new");
        EXPECT_EQ(listing(folder.path()), std::set<fs::path>{"Game.ini"});
    }
}
#else
TEST(AtomicFile, AReplaceHeldUpByAnotherProgramIsTriedAgain)
{
    GTEST_SKIP() << "POSIX replaces a file that another program holds open, so no replace waits for one";
}
#endif
