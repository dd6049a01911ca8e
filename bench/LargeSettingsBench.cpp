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

// The shipped settings behind 50 MB of notes in a section of their own, so that every section the game reads
// lies past them.
const fs::path& largeFolder()
{
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / "velmora-bench-large";
        fs::remove_all(root);
        fs::create_directories(root / "Quests");
        for (int level = 0; level < kLevelCount; ++level)
            fs::copy_file(fs::path(VELMORA_DATA_DIR) / questionFilePath(level), root / questionFilePath(level));
        std::ofstream out(root / "Game.ini", std::ios::binary);
        out << "[Piezimes]\r\n";
        std::size_t written = 0;
        for (int line = 0; written < kPaddingBytes; ++line) {
            const std::string text = "Rinda" + std::to_string(line) + "=Atra bruna lapsa lec pari slinkam sunim\r\n";
            out << text;
            written += text.size();
        }
        out << files::readBytes(fs::path(VELMORA_DATA_DIR) / "Game.ini").value_or("");
        out.close();
        // Long unchanged, as a player's settings are when the game starts.
        fs::last_write_time(root / "Game.ini", fs::file_time_type::clock::now() - std::chrono::hours(1));
        return root;
    }();
    return folder;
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
    FakeSeams fakes;
    Game game(fakes.seams(), largeFolder());
    for (auto _ : state) {
        state.PauseTiming();
        touch(largeFolder() / "Game.ini");
        state.ResumeTiming();
        game.course().showIdle();
        game.options().read();
        game.phoneBook().read();
        game.phoneBook().readEditor();
        game.player().read();
        game.results().read();
    }
}
BENCHMARK(BM_LargeSettingsStartUpReads)->Unit(benchmark::kMillisecond);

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
