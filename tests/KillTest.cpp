// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A rotation killed in the middle of its rewrite leaves the old file or the rotated one, byte for byte, and the
// next start removes the temporary file the killed rewrite left behind. The kills are aimed: the driver says
// when a rotation begins and ends, and the test watches the rotation's temporary file grow.
#include "game/Game.h"
#include "tests/Fakes.h"
#include "tests/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>

#include <csignal>
#include <poll.h>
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
std::string joined(const std::deque<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

void rotate(std::deque<std::string>& lines)
{
    const std::string block[5] = {lines[0], lines[1], lines[2], lines[3], lines[4]};
    lines.erase(lines.begin(), lines.begin() + 5);
    lines.insert(lines.end(), {block[0], block[2], block[3], block[4], block[1]});
}

// The driver, started on the folder; its output says "w" as a rotation begins and "r" once it has finished.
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

    // Its next report, waited for; 0 once it has stopped by itself.
    char next()
    {
        char byte = 0;
        return ::read(output, &byte, 1) == 1 ? byte : 0;
    }

    bool reportWaiting()
    {
        pollfd ready{output, POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    // Kills it at once and returns what it reported before it died.
    std::string kill()
    {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        std::string reports;
        for (char byte = 0; ::read(output, &byte, 1) == 1;)
            reports += byte;
        ::close(output);
        return reports;
    }
};

// Whether a rewrite of `file` is under way with at least `bytes` bytes in its temporary file.
bool temporaryHolds(const std::filesystem::path& file, std::uintmax_t bytes)
{
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind(prefix, 0) != 0)
            continue;
        std::error_code gone; // renamed since it was listed
        const std::uintmax_t size = std::filesystem::file_size(it->path(), gone);
        if (!gone && size >= bytes)
            return true;
    }
    return false;
}

bool hasTemporary(const std::filesystem::path& folder)
{
    return std::any_of(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator(),
                       [](const auto& entry) { return entry.path().filename().string().find(".tmp") != std::string::npos; });
}

} // namespace

TEST(Kill, ARotationKilledInItsRewriteLeavesTheOldFileOrTheNewOne)
{
    TempFolder folder;
    std::deque<std::string> lines;
    for (int block = 0; block < kBlocks; ++block) {
        lines.push_back("Jautājums numur " + std::to_string(block) + " par kaut ko, kas jāzina?");
        for (int answer = 1; answer <= 4; ++answer)
            lines.push_back("Atbilde " + std::to_string(answer) + (answer == 2 ? "*" : ""));
    }
    for (int level = 0; level < kLevelCount; ++level)
        folder.write(questionFilePath(level), level == kLevel ? joined(lines) : "Q\r\nA*\r\nB\r\nC\r\nD\r\n");
    const std::filesystem::path file = folder / questionFilePath(kLevel);
    const std::uintmax_t fileSize = std::filesystem::file_size(file);

    std::mt19937 random(20261213);
    int midWrite = 0;
    int afterRename = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        Driver driver(folder.path());
        ASSERT_GT(driver.pid, 0);
        // A few rotations finish first, so that the kills meet the file in several states; then the kill lands
        // once the rewrite's temporary file holds a chosen share of the bytes, from none (just created) to all
        // (being flushed or renamed). A rotation that ends first lets the next one be caught earlier in its write.
        const int finishedFirst = std::uniform_int_distribution<int>(0, 2)(random);
        std::uintmax_t aim = std::uniform_int_distribution<std::uintmax_t>(0, fileSize)(random);
        std::string reports;
        for (;;) {
            const bool inRotation = !reports.empty() && reports.back() == 'w';
            if (!inRotation || driver.reportWaiting()) {
                const char report = driver.next();
                ASSERT_NE(report, 0) << "the driver stopped by itself";
                reports += report;
                if (report == 'r' && std::count(reports.begin(), reports.end(), 'r') > finishedFirst)
                    aim /= 2;
                continue;
            }
            if (std::count(reports.begin(), reports.end(), 'r') >= finishedFirst && temporaryHolds(file, aim))
                break;
        }
        reports += driver.kill();
        const auto finished = std::count(reports.begin(), reports.end(), 'r');
        for (int i = 0; i < finished; ++i)
            rotate(lines);

        const std::string bytes = folder.read(questionFilePath(kLevel));
        if (bytes != joined(lines)) {
            rotate(lines); // killed after its rename, before it could report
            ASSERT_EQ(bytes, joined(lines)) << "neither the old file nor the rotated one";
            ++afterRename;
        }
        if (hasTemporary(folder / "Quests"))
            ++midWrite;

        FakeSeams fakes;
        Game game(fakes.seams(), folder.path());
        game.start();
        ASSERT_FALSE(hasTemporary(folder / "Quests")) << "the start left a killed rewrite's temporary file";
    }
    RecordProperty("KilledMidWrite", midWrite);
    RecordProperty("KilledAfterTheRenameBeforeTheReport", afterRename);
    // Kills that miss the rewrite prove nothing about it.
    EXPECT_GE(midWrite, kKills / 2) << afterRename << " kills landed after the rename";
}
