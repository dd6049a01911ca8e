// Whole-file reads and rewrites through a temporary file renamed over the original.
#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <random>
#include <regex>
#include <system_error>
#include <thread>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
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

namespace {

bool hasReadOnlyBits(const fs::path& path)
{
    std::error_code ec;
    const auto st = fs::status(path, ec);
    return !ec && fs::exists(st) && (st.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// What refuses a rewrite before it starts: the file's own read-only attribute or bits, and on POSIX the folder's.
bool refusedAsReadOnly(const fs::path& path)
{
#ifdef _WIN32
    return hasReadOnlyBits(path);
#else
    return hasReadOnlyBits(path) || hasReadOnlyBits(path.has_parent_path() ? path.parent_path() : fs::path("."));
#endif
}

// Whether a new file can be made beside `path`: one named like a temporary of it, which the start-up clean-up
// removes should the program die before it does, created only if no such file exists and removed at once.
bool folderTakesNewFiles(const fs::path& path)
{
    std::random_device seed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fs::path probe = path;
        probe += ".tmp" + std::to_string(seed() % 1000000);
#ifdef _WIN32
        const int fd = _wopen(probe.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
#endif
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
#ifdef _WIN32
        _close(fd);
#else
        ::close(fd);
#endif
        std::error_code ec;
        fs::remove(probe, ec);
        return true;
    }
    return false;
}

std::mutex pauseGuard;
ReplacePause replacePause;

void pauseBeforeNextReplace(int failedTries)
{
    ReplacePause pause;
    {
        const std::lock_guard<std::mutex> lock(pauseGuard);
        pause = replacePause;
    }
    if (pause)
        pause(failedTries, kReplacePause);
    else
        std::this_thread::sleep_for(kReplacePause);
}

// Renames the temporary file over the old one, trying again for a short time while that fails.
bool replaceWithRetries(const fs::path& temp, const fs::path& path)
{
    for (int tried = 1;; ++tried) {
        std::error_code ec;
        fs::rename(temp, path, ec);
        if (!ec)
            return true;
        if (tried == kReplaceTries)
            return false;
        pauseBeforeNextReplace(tried);
    }
}

} // namespace

bool isRewritable(const fs::path& path)
{
    return !refusedAsReadOnly(path) && folderTakesNewFiles(path);
}

ReplacePause setReplacePause(ReplacePause pause)
{
    const std::lock_guard<std::mutex> lock(pauseGuard);
    std::swap(replacePause, pause);
    return pause;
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
    if (refusedAsReadOnly(path))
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
    if (!replaceWithRetries(temp, path)) {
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
