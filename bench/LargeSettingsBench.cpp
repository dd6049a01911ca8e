// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game folder whose Game.ini has grown to 50 MB: the settings reads of a start against one plain read of the
// file, and the one read each second of the countdown makes.
#include "game/Game.h"
#include "game/SettingsWriter.h"
#include "settings/AtomicFile.h"
#include "tests/Fakes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

using namespace velmora;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPaddingBytes = 50u << 20;

// The shipped settings with 50 MB of notes: in a section of their own before every section the game reads
// (`inPlayerSection` false), or as entries of the player's own section, which the start reads.
const fs::path& largeFolder(bool inPlayerSection = false)
{
    static const auto make = [](bool inUser) {
        const fs::path root = fs::temp_directory_path() / (inUser ? "velmora-bench-large-user" : "velmora-bench-large");
        fs::remove_all(root);
        fs::create_directories(root / "Quests");
        for (int level = 0; level < kLevelCount; ++level)
            fs::copy_file(fs::path(VELMORA_DATA_DIR) / questionFilePath(level), root / questionFilePath(level));
        std::string padding;
        for (int line = 0; padding.size() < kPaddingBytes; ++line)
            padding += "Rinda" + std::to_string(line) + "=Atra bruna lapsa lec pari slinkam sunim\r\n";
        std::string shipped = files::readBytes(fs::path(VELMORA_DATA_DIR) / "Game.ini").value_or("");
        std::ofstream out(root / "Game.ini", std::ios::binary);
        if (inUser) {
            const std::size_t user = shipped.find("[User]\r\n");
            out << shipped.substr(0, user + 8) << padding << shipped.substr(user + 8);
        } else {
            out << "[Piezimes]\r\n" << padding << shipped;
        }
        out.close();
        // Long unchanged, as a player's settings are when the game starts.
        fs::last_write_time(root / "Game.ini", fs::file_time_type::clock::now() - std::chrono::hours(1));
        return root;
    };
    static const fs::path before = make(false);
    if (!inPlayerSection)
        return before;
    static const fs::path inUser = make(true);
    return inUser;
}

// A new modification time, as if another program had just written the file, so that nothing read before counts.
void touch(const fs::path& file)
{
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::milliseconds(1));
}

void BM_LargeSettingsPlainRead(benchmark::State& state)
{
    const fs::path file = largeFolder() / "Game.ini";
    for (auto _ : state)
        benchmark::DoNotOptimize(files::readBytes(file));
}
BENCHMARK(BM_LargeSettingsPlainRead)->Unit(benchmark::kMillisecond);

// What the start reads of Game.ini, in its order: the look, the options, the phone catalogue and its editor, the
// player's name and the results table.
void BM_LargeSettingsStartUpReads(benchmark::State& state)
{
    const fs::path& folder = largeFolder(state.range(0) == 1);
    FakeSeams fakes;
    Game game(fakes.seams(), folder);
    for (auto _ : state) {
        state.PauseTiming();
        touch(folder / "Game.ini");
        state.ResumeTiming();
        game.course().showIdle();
        game.options().read();
        game.phoneBook().read();
        game.phoneBook().readEditor();
        game.player().read();
        game.results().read();
    }
}
// 0: the notes in a section of their own; 1: in the player's section.
BENCHMARK(BM_LargeSettingsStartUpReads)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The read of the countdown's switch that every second of a question makes.
void BM_LargeSettingsCountdownTick(benchmark::State& state)
{
    FakeBoxes boxes;
    const SettingsWriter writer(boxes, largeFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.settings().readInteger("Track", "Disabled", 0));
}
BENCHMARK(BM_LargeSettingsCountdownTick)->Unit(benchmark::kMicrosecond);

} // namespace
