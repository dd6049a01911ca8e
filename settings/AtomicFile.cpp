// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and rewrites through a temporary file renamed over the original.
#include "AtomicFile.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <regex>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

namespace files {
namespace fs = std::filesystem;

namespace {

// Writes the pieces and flushes them to the disk, so that the rename that follows can never expose a file
// whose contents a power cut lost.
bool writeDurably(const fs::path& path, const std::vector<std::string_view>& pieces)
{
#ifdef _WIN32
    std::FILE* out = _wfopen(path.c_str(), L"wb");
#else
    std::FILE* out = std::fopen(path.c_str(), "wb");
#endif
    if (!out)
        return false;
    bool ok = true;
    for (const std::string_view piece : pieces)
        ok = ok && std::fwrite(piece.data(), 1, piece.size(), out) == piece.size();
    ok = ok && std::fflush(out) == 0;
#ifdef _WIN32
    ok = ok && _commit(_fileno(out)) == 0;
#else
    ok = ok && ::fsync(fileno(out)) == 0;
#endif
    return std::fclose(out) == 0 && ok;
}

// A rename lives in the folder's own entries, which POSIX flushes separately; Windows has no such step.
void syncFolder([[maybe_unused]] const fs::path& folder)
{
#ifndef _WIN32
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

} // namespace

namespace {

const char* describe(FileError::Failure failure)
{
    switch (failure) {
    case FileError::Failure::Read: return "cannot read ";
    case FileError::Failure::Write: return "cannot write ";
    case FileError::Failure::NotFound: return "not found: ";
    case FileError::Failure::IsFolder: break;
    }
    return "a folder, not a file: ";
}

} // namespace

FileError::FileError(Failure failure, std::filesystem::path path)
    : std::runtime_error(describe(failure) + utf8FromPath(path)), failure_(failure), path_(std::move(path))
{
}

fs::path pathFromUtf8(std::string_view utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8FromPath(const fs::path& path)
{
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

std::optional<std::string> readBytes(const fs::path& path)
{
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status))
        return std::nullopt;
    if (fs::is_directory(status))
        throw FileError(FileError::Failure::IsFolder, path);
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        throw FileError(FileError::Failure::Read, path);
    const std::streamoff size = in.tellg();
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw FileError(FileError::Failure::Read, path);
    return bytes;
}

bool isRewritable(const fs::path& path)
{
    const auto readOnly = [](const fs::path& p) {
        std::error_code ec;
        const auto st = fs::status(p, ec);
        return !ec && fs::exists(st) && (st.permissions() & fs::perms::owner_write) == fs::perms::none;
    };
    return !readOnly(path) && !readOnly(path.has_parent_path() ? path.parent_path() : fs::path("."));
}

void writeBytesAtomically(const fs::path& path, const std::string& bytes)
{
    writePiecesAtomically(path, {bytes});
}

void writePiecesAtomically(const fs::path& path, const std::vector<std::string_view>& pieces)
{
    const auto fail = [&] { return FileError(FileError::Failure::Write, path); };
    std::error_code ec;
    if (fs::is_directory(path, ec))
        throw fail();
    if (!isRewritable(path))
        throw fail();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");

    std::random_device seed;
    fs::path temp = path;
    temp += ".tmp" + std::to_string(seed() % 1000000);
    if (!writeDurably(temp, pieces)) {
        fs::remove(temp, ec);
        throw fail();
    }
    // The rewrite keeps the file's permissions, which a fresh temporary file would otherwise replace.
    const auto original = fs::status(path, ec);
    if (!ec && fs::exists(original))
        fs::permissions(temp, original.permissions(), ec);
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw fail();
    }
    syncFolder(folder);
}

void removeLeftoverTemporaries(const fs::path& folder)
{
    static const std::regex kTemporary(R"(.+\.(ini|bmp|dat|html|css)\.tmp[0-9]{1,6})", std::regex::icase);
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = utf8FromPath(it->path().filename());
        std::error_code ignored;
        if (std::regex_match(name, kTemporary) && it->is_regular_file(ignored))
            fs::remove(it->path(), ignored);
    }
}

} // namespace files

} // namespace velmora
