// A rotation killed at any moment leaves the old file or the rotated one, byte for byte, and the next start
// removes what the killed rewrite left behind.
#include "game/Game.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <random>
#include <string>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace velmora;

namespace {

constexpr int kLevel = 3;
constexpr int kBlocks = 12000;
constexpr int kKills = 100;

// The file as the game writes it: CR LF after every line.
std::string Joined(const std::deque<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

void Rotate(std::deque<std::string>& lines)
{
    const std::string block[5] = {lines[0], lines[1], lines[2], lines[3], lines[4]};
    lines.erase(lines.begin(), lines.begin() + 5);
    lines.insert(lines.end(), {block[0], block[2], block[3], block[4], block[1]});
}

// The driver, started on the folder; its output tells how many rotations it has finished.
struct Driver {
    pid_t pid = -1;
    int output = -1;

    explicit Driver(const std::filesystem::path& folder)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        const std::string program = VELMORA_ROTATION_DRIVER;
        const std::string where = folder.string();
        const std::string level = std::to_string(kLevel);
        char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(where.c_str()),
                        const_cast<char*>(level.c_str()), nullptr};
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    // Waits for `count` more finished rotations; false when the driver has stopped by itself.
    bool waitFor(int count)
    {
        char byte = 0;
        for (int i = 0; i < count; ++i)
            if (::read(output, &byte, 1) != 1)
                return false;
        return true;
    }

    // Kills it at once and returns how many more rotations it reported finished before it died.
    int kill()
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        int finished = 0;
        char byte = 0;
        while (::read(output, &byte, 1) == 1)
            ++finished;
        ::close(output);
        return finished;
    }
};

} // namespace

TEST(Kill, ARotationKilledAnywhereLeavesTheOldFileOrTheNewOne)
{
    TempFolder folder;
    std::deque<std::string> lines;
    for (int block = 0; block < kBlocks; ++block) {
        lines.push_back("Jautājums numur " + std::to_string(block) + " par kaut ko, kas jāzina?");
        for (int answer = 1; answer <= 4; ++answer)
            lines.push_back("Atbilde " + std::to_string(answer) + (answer == 2 ? "*" : ""));
    }
    for (int level = 0; level < kLevelCount; ++level)
        folder.write(questionFilePath(level), level == kLevel ? Joined(lines) : "Q\r\nA*\r\nB\r\nC\r\nD\r\n");

    std::mt19937 random(20261213);
    int midRotation = 0;
    int midWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Driver driver(folder.path());
        ASSERT_GT(driver.pid, 0);
        int finished = 0;
        const int wait = std::uniform_int_distribution<int>(0, 2)(random);
        ASSERT_TRUE(driver.waitFor(wait));
        finished = wait + driver.kill();
        for (int i = 0; i < finished; ++i)
            Rotate(lines);

        const std::string file = folder.read(questionFilePath(kLevel));
        std::deque<std::string> next = lines;
        Rotate(next);
        if (file == Joined(next)) {
            lines = next; // killed after its rename, before it could report
            ++midRotation;
        } else {
            ASSERT_EQ(file, Joined(lines)) << "neither the old file nor the rotated one";
        }

        for (const auto& entry : std::filesystem::directory_iterator(folder / "Quests"))
            if (entry.path().filename().string().find(".tmp") != std::string::npos) { ++midWrite; break; }
        FakeSeams fakes;
        Game game(fakes.seams(), folder.path());
        game.start();
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Quests"))
            ASSERT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    RecordProperty("KilledAfterTheRenameBeforeTheReport", midRotation);
    std::printf("MEASURE midWrite=%d afterRename=%d of %d\n", midWrite, midRotation, kKills);
}
