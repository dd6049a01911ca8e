// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game folder made by someone else to harm the player: entries planted at the names of the game's temporary
// files, and named pipes in place of the game's own files.
#include "game/Game.h"
#include "game/Messages.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

#include <sys/stat.h>

using namespace velmora;

namespace {

namespace fs = std::filesystem;

enum class Kind { File, DanglingLink, LinkToFile, Pipe, Folder };

struct Planted {
    const char* name;
    Kind kind;
};

const Planted kEveryKind[] = {
    {"a regular file", Kind::File},   {"a dangling link", Kind::DanglingLink}, {"a link to a file", Kind::LinkToFile},
    {"a named pipe", Kind::Pipe},     {"a folder", Kind::Folder},
};

// The player's file that a planted link aims at, outside the game folder.
struct Outside {
    explicit Outside(const TempFolder& temp) : file(temp / "outside" / "autostart.desktop")
    {
        temp.write("outside/autostart.desktop", "the player's own");
    }
    std::string read() const { return files::readBytes(file).value_or("<missing>"); }
    fs::path file;
};

void plant(const fs::path& at, Kind kind, const Outside& outside)
{
    switch (kind) {
    case Kind::File: std::ofstream(at, std::ios::binary) << "left"; break;
    case Kind::DanglingLink: fs::create_symlink(outside.file.parent_path() / "not-there.desktop", at); break;
    case Kind::LinkToFile: fs::create_symlink(outside.file, at); break;
    case Kind::Pipe: ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); break;
    case Kind::Folder:
        fs::create_directory(at);
        fs::create_symlink(outside.file, at / "inner-link");
        fs::create_symlink(outside.file.parent_path(), at / "inner-folder-link");
        break;
    }
}

fs::file_type typeAt(const fs::path& path) { return fs::symlink_status(path).type(); }

// The numbers of the temporary names as a test sets them, the random ones again afterwards.
class NumbersSet {
public:
    explicit NumbersSet(std::vector<std::uint32_t> numbers)
    {
        files::setTemporaryNumbers([numbers = std::move(numbers), next = std::size_t(0)]() mutable {
            return numbers[std::min(next++, numbers.size() - 1)];
        });
    }
    ~NumbersSet() { files::setTemporaryNumbers({}); }
    NumbersSet(const NumbersSet&) = delete;
    NumbersSet& operator=(const NumbersSet&) = delete;
};

// Runs `body`, failing the whole run when it has not returned in time: a read held up by a pipe never returns,
// so the test cannot wait for it.
void withinTimeLimit(const std::string& what, const std::function<void()>& body)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(mutex);
        if (!finished.wait_for(lock, std::chrono::seconds(30), [&] { return done; })) {
            std::fprintf(stderr, "Held up for 30 s: %s\n", what.c_str());
            std::_Exit(EXIT_FAILURE);
        }
    });
    body();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
}

void writeQuestionFiles(const TempFolder& folder)
{
    for (int level = 0; level < kLevelCount; ++level)
        folder.write(questionFilePath(level), "Question\r\nRight*\r\nWrong b\r\nWrong c\r\nWrong d\r\n");
}

} // namespace

TEST(HostileFolder, TheCleanUpRemovesEveryKindOfEntryAtTheGamesTemporaryNamesWithoutFollowingLinks)
{
    for (const Planted& planted : kEveryKind) {
        SCOPED_TRACE(planted.name);
        TempFolder temp;
        const Outside outside(temp);
        fs::create_directories(temp / "game");
        for (const char* name : {"Game.ini.tmp0", "Fons.bmp.tmp999999"})
            plant(temp / "game" / name, planted.kind, outside);
        files::removeLeftoverTemporaries(temp / "game");
        for (const char* name : {"Game.ini.tmp0", "Fons.bmp.tmp999999"})
            EXPECT_EQ(typeAt(temp / "game" / name), fs::file_type::not_found) << name;
        EXPECT_EQ(outside.read(), "the player's own");
    }
}

// Whatever stands at the rewrite's first temporary name stays as it is; the rewrite takes the next name, and
// the file it aims at outside the folder is never written. With every name taken the rewrite is refused.
TEST(HostileFolder, ARewriteNeitherFollowsNorWritesThroughAnEntryAtItsTemporaryName)
{
    for (const Planted& planted : kEveryKind) {
        for (const bool everyNameTaken : {false, true}) {
            SCOPED_TRACE(std::string(planted.name) + (everyNameTaken ? ", every name taken" : ""));
            TempFolder temp;
            const Outside outside(temp);
            temp.write("game/Game.ini", "[User]\r\nU2=Ilze\r\n");
            const fs::path planted7 = temp / "game" / "Game.ini.tmp7";
            plant(planted7, planted.kind, outside);
            const fs::file_type before = typeAt(planted7);

            const NumbersSet numbers(everyNameTaken ? std::vector<std::uint32_t>{7} : std::vector<std::uint32_t>{7, 8});
            withinTimeLimit(planted.name, [&] {
                if (everyNameTaken)
                    EXPECT_THROW(files::writeBytesAtomically(temp / "game" / "Game.ini", "new"), files::FileError);
                else
                    files::writeBytesAtomically(temp / "game" / "Game.ini", "new");
            });

            EXPECT_EQ(temp.read("game/Game.ini"), everyNameTaken ? "[User]\r\nU2=Ilze\r\n" : "new");
            EXPECT_EQ(typeAt(planted7), before);
            EXPECT_EQ(typeAt(temp / "game" / "Game.ini.tmp8"), fs::file_type::not_found);
            EXPECT_EQ(outside.read(), "the player's own");
            EXPECT_EQ(typeAt(outside.file.parent_path() / "not-there.desktop"), fs::file_type::not_found);
        }
    }
}

// A named pipe in place of a picture, of Game.ini or of a question file is a file that cannot be read: the
// stand-in picture, the settings' defaults, the question file's message; and the start goes on.
TEST(HostileFolder, ANamedPipeInPlaceOfAGameFileIsAFileThatCannotBeRead)
{
    FakeSeams plainFakes;
    TempFolder plainFolder;
    writeQuestionFiles(plainFolder);
    Game plain(plainFakes.seams(), plainFolder.path());
    plain.start();

    for (const char* name : {"Fons.bmp", "Game.ini", "Quests/5.dat"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        writeQuestionFiles(folder);
        fs::remove(folder / name);
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0);
        FakeSeams fakes;
        Game game(fakes.seams(), folder.path());
        std::optional<std::string> failure;
        withinTimeLimit(name, [&] {
            try {
                game.start();
            } catch (const QuestionFileError& e) {
                failure = e.what();
                return;
            }
            game.close();
        });

        if (std::string(name) == "Quests/5.dat") {
            EXPECT_EQ(failure, messages::missingQuestionFile(5));
        } else {
            ASSERT_FALSE(failure) << *failure;
            EXPECT_EQ(game.countdown().length(), plain.countdown().length());
            EXPECT_EQ(game.player().name(), plain.player().name());
            EXPECT_EQ(game.pictures().bytes(PictureId::Backdrop), "");
            EXPECT_EQ(game.pictures()[PictureId::Backdrop].keepFile, std::string(name) == "Fons.bmp");
        }
        EXPECT_EQ(typeAt(folder / name), fs::file_type::fifo);
    }
}
