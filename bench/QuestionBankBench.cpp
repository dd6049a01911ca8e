// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and memory of the question bank against plain reads and rewrites of the same bytes.
#include "game/QuestionBank.h"
#include "settings/AtomicFile.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

using namespace velmora;

namespace fs = std::filesystem;

// Heap use is tracked so that a rotation's peak memory can be set against the size of its file.
namespace {
// Bytes now held through the replaced operator new, less those freed; atomic so that allocations
// from any thread update it.
std::atomic<std::size_t> liveBytes{0};
// The highest liveBytes reached since the last reset; a benchmark stores the current live count
// here before the code it measures.
std::atomic<std::size_t> peakBytes{0};
}

// Each block carries its requested size in a header of sizeof(std::max_align_t) bytes in front of
// the returned pointer, so delete can subtract it and the pointer stays aligned as malloc's is;
// e.g. new of 40 bytes mallocs 56 where that header is 16 bytes.
void* operator new(std::size_t size)
{
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block)
        throw std::bad_alloc();
    *block = size;
    // Adding and reading in one atomic step gives this allocation's own total, which the peak
    // below is compared against.
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes;
    // The peak rises only when this total is higher; a failed exchange reloads `peak` with what
    // another thread stored, and the loop ends once that is no longer lower.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void operator delete(void* p) noexcept
{
    if (!p)
        return;
    // Steps back over the header to the size operator new wrote there.
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    liveBytes -= *block;
    std::free(block);
}

// Forwards to the unsized delete, so the size stored in the header is subtracted rather than the
// size passed.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr int kBlocks = 10000;

// Fifteen level files of kBlocks blocks each, made once per run.
const fs::path& bankFolder()
{
    // Built on the first call only; later calls return the same folder without writing the files
    // again.
    static const fs::path folder = [] {
        const fs::path root = fs::temp_directory_path() / "velmora-bench";
        fs::create_directories(root / "Quests");
        for (int level = 0; level < kLevelCount; ++level) {
            std::ofstream out(root / questionFilePath(level), std::ios::binary);
            for (int block = 0; block < kBlocks; ++block) {
                // Each block is a question line and then four answer lines, the third marked with
                // "*", all ending in CR LF.
                out << "Kur atrodas jautājums numur " << block << " līmenī " << level << "?\r\n";
                for (int answer = 1; answer <= 4; ++answer)
                    out << "Atbilde " << answer << (answer == 3 ? "*" : "") << "\r\n";
            }
        }
        return root;
    }();
    return folder;
}

fs::path levelFile(int level) { return bankFolder() / questionFilePath(level); }

void BM_RotateQuestionFile(benchmark::State& state)
{
    QuestionBank bank(bankFolder());
    const auto fileSize = static_cast<double>(fs::file_size(levelFile(6)));
    std::size_t worstPeak = 0;
    for (auto _ : state) {
        // Resetting the peak to the live count before each rotation makes peak minus `before` the
        // most heap the rotation itself held at once; the worst over all iterations is kept.
        const std::size_t before = liveBytes;
        peakBytes.store(before);
        bank.rotateQuestionFile(6);
        worstPeak = std::max(worstPeak, peakBytes.load() - before);
    }
    // E.g. 2.0 means the rotation's high point held twice as many heap bytes as its file has.
    state.counters["peak_memory_per_file_size"] = static_cast<double>(worstPeak) / fileSize;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize));
}
BENCHMARK(BM_RotateQuestionFile)->Unit(benchmark::kMillisecond);

// The same read and atomic rewrite with none of the bank's work, on level 7 rather than the
// rotation benchmark's level 6.
void BM_PlainReadAndRewrite(benchmark::State& state)
{
    const fs::path path = levelFile(7);
    for (auto _ : state) {
        std::string bytes = *files::readBytes(path);
        files::writeBytesAtomically(path, bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_PlainReadAndRewrite)->Unit(benchmark::kMillisecond);

void BM_StartUpCount(benchmark::State& state)
{
    // Set against the plain read of the fifteen files below.
    QuestionBank bank(bankFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(bank.checkAndCount());
}
BENCHMARK(BM_StartUpCount)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfFifteenFiles(benchmark::State& state)
{
    for (auto _ : state)
        for (int level = 0; level < kLevelCount; ++level)
            benchmark::DoNotOptimize(files::readBytes(levelFile(level)));
}
BENCHMARK(BM_PlainReadOfFifteenFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
