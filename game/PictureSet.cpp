// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pictures at start and writing them back at the end.
#include "game/PictureSet.h"

#include "settings/AtomicFile.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

namespace {

constexpr const char* kFileNames[kPictureCount] = {"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"};

// Asked of the file as it is now, not as it was at start: another hand may have changed it since. Compared a
// piece at a time, so that no second copy of the backdrop is made for it.
bool holds(const std::filesystem::path& path, const std::string& bytes)
{
    try {
        files::InputFile in(path);
        if (in.size() != bytes.size())
            return false;
        std::array<char, 1 << 16> piece;
        std::size_t at = 0;
        for (std::size_t got; (got = in.read(piece.data(), piece.size())) != 0; at += got)
            if (at + got > bytes.size() || bytes.compare(at, got, piece.data(), got) != 0)
                return false;
        return at == bytes.size();
    } catch (const files::FileError&) {
        return false;
    }
}

std::optional<FileStamp> stampOf(const std::filesystem::path& path)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return FileStamp{size, time};
}

} // namespace

PictureSet::PictureSet(std::filesystem::path folder) : folder_(std::move(folder))
{
    for (int i = 0; i < kPictureCount; ++i)
        files_[static_cast<std::size_t>(i)].fileName = kFileNames[i];
}

std::filesystem::path PictureSet::path(PictureId id) const
{
    return folder_ / (*this)[id].fileName;
}

void PictureSet::load(const PictureEncoder& asBitmap)
{
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        PictureFile& file = files_[static_cast<std::size_t>(i)];
        file.chosen.reset();
        file.missing = false;
        file.keepFile = false;
        file.heldAsBitmap.reset();
        const auto stamp = stampOf(path(id));
        std::optional<std::string>& kept = readAtStart_[static_cast<std::size_t>(i)];
        kept.reset();
        try {
            std::optional<std::string> bytes = files::readBytes(path(id));
            file.missing = !bytes;
            // Handed over and compared with the file, not with a copy: a bitmap comes back as it went in, and
            // is kept for the window; any other picture is read again when it is drawn.
            std::optional<std::string> bitmap = bytes ? asBitmap(id, std::move(*bytes)) : std::nullopt;
            if (bitmap && stamp && holds(path(id), *bitmap)) {
                file.heldAsBitmap = stamp;
                kept = std::move(bitmap);
            }
        } catch (const files::FileError&) {
            file.keepFile = true;
        }
        ++file.revision;
    }
}

void PictureSet::replace(PictureId id, std::string bytes)
{
    PictureFile& file = files_[static_cast<std::size_t>(id)];
    readAtStart_[static_cast<std::size_t>(id)].reset();
    file.chosen = std::move(bytes);
    file.keepFile = false;
    ++file.revision;
}

std::string PictureSet::bytes(PictureId id) const
{
    const PictureFile& file = (*this)[id];
    if (file.chosen)
        return *file.chosen;
    if (file.missing || file.keepFile)
        return {};
    if (std::optional<std::string>& read = readAtStart_[static_cast<std::size_t>(id)]; read)
        return *std::exchange(read, std::nullopt);
    try {
        return files::readBytes(path(id)).value_or(std::string());
    } catch (const files::FileError&) {
        return {};
    }
}

std::vector<files::FileError> PictureSet::save(const PictureEncoder& asBitmap) const
{
    std::vector<files::FileError> failures;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const PictureFile& file = (*this)[id];
        if (file.keepFile || (!file.chosen && file.heldAsBitmap && stampOf(path(id)) == file.heldAsBitmap))
            continue;
        std::string bytes;
        if (file.chosen) {
            bytes = *file.chosen;
        } else if (!file.missing) {
            try {
                std::optional<std::string> read = files::readBytes(path(id));
                if (!read)
                    continue;
                bytes = std::move(*read);
            } catch (const files::FileError&) {
                continue;
            }
        }
        const std::optional<std::string> bitmap = asBitmap(id, std::move(bytes));
        if (!bitmap || holds(path(id), *bitmap))
            continue;
        try {
            files::writeBytesAtomically(path(id), *bitmap);
        } catch (const files::FileError& e) {
            failures.push_back(e);
        }
    }
    return failures;
}

} // namespace velmora
