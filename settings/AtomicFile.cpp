// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and rewrites through a temporary file renamed over the original.
#include "AtomicFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>
#include <thread>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace velmora {

namespace files {
namespace fs = std::filesystem;

namespace {

// Writes the pieces and flushes them to the disk, so that the rename that follows can never expose a file
// whose contents a power cut lost. Closes `out`.
bool writeDurably(std::FILE* out, const std::vector<std::string_view>& pieces)
{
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

// The temporary file of a rewrite. A game folder may come from anyone, so whatever already stands at a
// temporary's name (a link planted to make the game write elsewhere, a pipe, a folder) is never opened: the file
// is made new, and a taken name gives way to the next number.
std::mutex temporaryNumbersMutex;
TemporaryNumbers temporaryNumbers;

std::uint32_t nextTemporaryNumber()
{
    const std::lock_guard<std::mutex> lock(temporaryNumbersMutex);
    if (temporaryNumbers)
        return temporaryNumbers();
    static std::random_device seed;
    return seed();
}

// A name taken by anything stops one attempt; the numbers run out only when someone fills the folder with them.
constexpr int kTemporaryAttempts = 100;

// Creates the temporary file of a rewrite of `path`, with the permissions the original has (those a new file
// gets when there is none), and sets `temp` to its name. Nothing when no name could be had or the folder refuses.
std::FILE* createTemporary(const fs::path& path, fs::path& temp)
{
    std::error_code ec;
    const auto original = fs::status(path, ec);
    const bool keepPermissions = !ec && fs::is_regular_file(original);
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
        temp = path;
        temp += ".tmp" + std::to_string(nextTemporaryNumber() % 1000000);
#ifdef _WIN32
        const HANDLE handle = ::CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS || error == ERROR_ACCESS_DENIED)
                continue;
            return nullptr;
        }
        const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
        if (fd < 0) {
            ::CloseHandle(handle);
            fs::remove(temp, ec);
            return nullptr;
        }
        std::FILE* out = ::_fdopen(fd, "wb");
        if (!out) {
            ::_close(fd);
            fs::remove(temp, ec);
            return nullptr;
        }
        if (keepPermissions)
            fs::permissions(temp, original.permissions(), ec);
        return out;
#else
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == ELOOP || errno == EISDIR)
                continue;
            return nullptr;
        }
        // On the open file, so that no entry swapped in at the name meanwhile can take them instead.
        if (keepPermissions)
            ::fchmod(fd, static_cast<mode_t>(original.permissions() & fs::perms::mask));
        std::FILE* out = ::fdopen(fd, "wb");
        if (!out) {
            ::close(fd);
            ::unlink(temp.c_str());
            return nullptr;
        }
        return out;
#endif
    }
    return nullptr;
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

InputFile::InputFile(const fs::path& path) : path_(path)
{
#ifdef _WIN32
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (!fs::exists(status))
        throw FileError(FileError::Failure::NotFound, path);
    if (fs::is_directory(status))
        throw FileError(FileError::Failure::IsFolder, path);
    if (!fs::is_regular_file(status))
        throw FileError(FileError::Failure::Read, path);
    file_ = ::_wfopen(path.c_str(), L"rb");
    if (!file_)
        throw FileError(FileError::Failure::Read, path);
    size_ = fs::file_size(path, ec);
#else
    // Not waiting for a writer: a named pipe at the name would otherwise hold the open up for ever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0)
        throw FileError(errno == ENOENT ? FileError::Failure::NotFound : FileError::Failure::Read, path);
    struct stat st {};
    const bool known = ::fstat(fd_, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw FileError(known && S_ISDIR(st.st_mode) ? FileError::Failure::IsFolder : FileError::Failure::Read, path);
    }
    size_ = static_cast<std::uint64_t>(st.st_size);
#endif
}

InputFile::~InputFile()
{
#ifdef _WIN32
    std::fclose(static_cast<std::FILE*>(file_));
#else
    ::close(fd_);
#endif
}

std::size_t InputFile::read(char* buffer, std::size_t count)
{
#ifdef _WIN32
    auto* file = static_cast<std::FILE*>(file_);
    const std::size_t got = std::fread(buffer, 1, count, file);
    if (got < count && std::ferror(file))
        throw FileError(FileError::Failure::Read, path_);
    return got;
#else
    for (;;) {
        const ssize_t got = ::read(fd_, buffer, count);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw FileError(FileError::Failure::Read, path_);
    }
#endif
}

std::optional<FileStamp> stampOf(const fs::path& path)
{
#ifdef _WIN32
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return std::nullopt;
    const auto modified = fs::last_write_time(path, ec);
    const std::uint64_t size = fs::file_size(path, ec);
    if (ec)
        return std::nullopt;
    return FileStamp{size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count(),
                     0, 0, 0};
#else
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    const auto nanoseconds = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{static_cast<std::uint64_t>(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim),
                     static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
#endif
}

std::chrono::nanoseconds sinceWritten(const FileStamp& stamp)
{
#ifdef _WIN32
    const auto now = fs::file_time_type::clock::now().time_since_epoch();
#else
    timespec clock {};
    ::clock_gettime(CLOCK_REALTIME, &clock);
    const auto now = std::chrono::seconds(clock.tv_sec) + std::chrono::nanoseconds(clock.tv_nsec);
#endif
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now) - std::chrono::nanoseconds(stamp.modified);
}

std::optional<std::string> readBytes(const fs::path& path, std::uint64_t limit)
{
    std::optional<InputFile> in;
    try {
        in.emplace(path);
    } catch (const FileError& e) {
        if (e.failure() == FileError::Failure::NotFound)
            return std::nullopt;
        throw;
    }
    if (in->size() > limit)
        throw FileError(FileError::Failure::Read, path);
    std::string bytes(static_cast<std::size_t>(in->size()), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::size_t got = in->read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    // The file may have grown since it was opened: what is there is read, up to the limit. The rest comes in
    // pieces, so that a file of the length it had needs no second, larger buffer to find its end.
    if (filled == in->size()) {
        std::array<char, 1 << 12> piece;
        for (std::size_t got; (got = in->read(piece.data(), piece.size())) != 0;) {
            if (bytes.size() + got > limit)
                throw FileError(FileError::Failure::Read, path);
            bytes.append(piece.data(), got);
        }
    }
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
    fs::path probe;
    std::FILE* file = createTemporary(path, probe);
    if (!file)
        return false;
    std::fclose(file);
    std::error_code ec;
    fs::remove(probe, ec);
    return true;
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

bool areRewritable(const std::vector<fs::path>& paths)
{
    // A folder that has taken one new file takes the next: the start asks of twenty files in two folders.
    std::vector<fs::path> probed;
    for (const fs::path& path : paths) {
        if (refusedAsReadOnly(path))
            return false;
        const fs::path folder = path.parent_path();
        if (std::find(probed.begin(), probed.end(), folder) != probed.end())
            continue;
        if (!folderTakesNewFiles(path))
            return false;
        probed.push_back(folder);
    }
    return true;
}

bool isRewritable(const fs::path& path)
{
    return areRewritable({path});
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

    fs::path temp;
    std::FILE* out = createTemporary(path, temp);
    if (!out)
        throw fail();
    if (!writeDurably(out, pieces)) {
        fs::remove(temp, ec);
        throw fail();
    }
    if (!replaceWithRetries(temp, path)) {
        fs::remove(temp, ec);
        throw fail();
    }
    syncFolder(folder);
}

namespace {

// "<name>.<ini|bmp|dat|html|css>.tmp<one to six digits>", the extension in any case. Matched by hand: a regular
// expression would be compiled at every start for a handful of names.
bool isLeftoverTemporary(std::string name)
{
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t mark = name.rfind(".tmp");
    if (mark == std::string_view::npos)
        return false;
    const std::string_view digits = std::string_view(name).substr(mark + 4);
    if (digits.empty() || digits.size() > 6
        || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const std::string_view file = std::string_view(name).substr(0, mark);
    const std::size_t dot = file.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view extension = file.substr(dot + 1);
    return extension == "ini" || extension == "bmp" || extension == "dat" || extension == "html" || extension == "css";
}

} // namespace

void removeLeftoverTemporaries(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = utf8FromPath(it->path().filename());
        std::error_code ignored;
        // remove_all takes a link itself away, never what it points to, and empties a folder without following
        // the links inside.
        if (isLeftoverTemporary(name))
            fs::remove_all(it->path(), ignored);
    }
}

void setTemporaryNumbers(TemporaryNumbers numbers)
{
    const std::lock_guard<std::mutex> lock(temporaryNumbersMutex);
    temporaryNumbers = std::move(numbers);
}

} // namespace files

} // namespace velmora
