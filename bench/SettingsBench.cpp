// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What saving the main window's look at close costs: every key written on its own, as a rewrite each, against
// all of them in one batch with one durable rewrite.
#include "view/Appearance.h"
#include "settings/IniFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace velmora;

namespace {

namespace fs = std::filesystem;

fs::path settingsFile()
{
    static const fs::path path = [] {
        const fs::path folder = fs::temp_directory_path() / "velmora-bench-settings";
        fs::create_directories(folder);
        return folder / "Game.ini";
    }();
    return path;
}

void BM_CloseSavesKeyByKey(benchmark::State& state)
{
    const MainWindowView look;
    IniFile settings(settingsFile());
    for (auto _ : state)
        writeAppearance(settings, look, true);
}
BENCHMARK(BM_CloseSavesKeyByKey)->Unit(benchmark::kMillisecond);

void BM_CloseSavesInOneBatch(benchmark::State& state)
{
    const MainWindowView look;
    IniFile settings(settingsFile());
    for (auto _ : state)
        settings.batch([&](IniFile& batch) { writeAppearance(batch, look, true); });
}
BENCHMARK(BM_CloseSavesInOneBatch)->Unit(benchmark::kMillisecond);

} // namespace
