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

// The i-th name belongs to the PictureId whose value is i, because the constructor indexes this
// table by the same counter it casts to PictureId.
constexpr const char* kFileNames[kPictureCount] = {"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"};

// Asked of the file as it is now, not as it was at start: another hand may have changed it since. Compared a
// piece at a time, so that a close holds no third copy of a picture.
bool holds(const std::filesystem::path& path, const std::string& bytes)
{
    try {
        files::InputFile in(path);
        // A size that differs settles the answer before any byte is read.
        if (in.size() != bytes.size())
            return false;
        std::array<char, 1 << 16> piece;
        std::size_t at = 0;
        // `at` counts the bytes compared so far. A file that grew since its size was taken is
        // caught by `at + got` passing the expected size.
        for (std::size_t got; (got = in.read(piece.data(), piece.size())) != 0; at += got)
            if (at + got > bytes.size() || bytes.compare(at, got, piece.data(), got) != 0)
                return false;
        // This catches a file that shrank after its size was taken and so ended early.
        return at == bytes.size();
    } catch (const files::FileError&) {
        // A file that cannot be opened or read counts as not holding the bitmap, so `save` goes on
        // to write it.
        return false;
    }
}

} // namespace

PictureSet::PictureSet(std::filesystem::path folder) : folder_(std::move(folder))
{
    // Only the names are set here; no file is touched until `load`.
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
        // Every flag is cleared first, so that a second `load` starts from nothing.
        file.chosen.reset();
        file.missing = false;
        file.keepFile = false;
        file.heldAsBitmap.reset();
        // The stamp is taken before the read. If the file changes in between, the stored stamp no
        // longer matches at the close, and `save` reads and compares instead of skipping.
        const std::optional<files::FileStamp> stamp = files::stampOf(path(id));
        std::optional<std::string>& kept = readAtStart_[static_cast<std::size_t>(i)];
        kept.reset();
        try {
            // A missing file yields no bytes and sets `missing`. A file that exists but fails to
            // read throws instead and goes to `keepFile`.
            kept = files::readBytes(path(id));
            file.missing = !kept;
            // The stamp is kept only when encoding the file's bytes gives back exactly those
            // bytes, so the file already is its bitmap.
            if (kept && stamp && asBitmap(id, *kept) == kept)
                file.heldAsBitmap = stamp;
        } catch (const files::FileError&) {
            file.keepFile = true;
        }
        // Each load counts as a change, so windows decode again.
        ++file.revision;
    }
}

void PictureSet::replace(PictureId id, std::string bytes)
{
    PictureFile& file = files_[static_cast<std::size_t>(id)];
    // The bytes read at start are dropped, because `bytes` now returns the chosen picture.
    // Clearing `keepFile` lets `save` write over a file that was unreadable.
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
    // The start's read is moved out and cleared, so only the first caller gets it without a second
    // disk read.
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
        // A chosen picture is always encoded. Otherwise an unchanged stamp of a file known to hold
        // its bitmap skips all reading.
        if (file.keepFile || (!file.chosen && file.heldAsBitmap && files::stampOf(path(id)) == file.heldAsBitmap))
            continue;
        std::optional<std::string> read;
        // A missing file leaves `read` empty, so the encoder gets empty bytes and draws the
        // program's own picture.
        if (!file.chosen && !file.missing) {
            try {
                read = files::readBytes(path(id));
            } catch (const files::FileError&) {
                continue;
            }
            if (!read)
                continue;
        }
        // The chosen picture, the file as it stands, or none for the program's own drawing.
        const std::string none;
        const std::string& bytes = file.chosen ? *file.chosen : read ? *read : none;
        const std::optional<std::string> bitmap = asBitmap(id, bytes);
        // Both a refusal by the encoder and a file that already matches mean there is nothing to
        // write.
        if (!bitmap || holds(path(id), *bitmap))
            continue;
        try {
            files::writeBytesAtomically(path(id), *bitmap);
        } catch (const files::FileError& e) {
            // A refused write is collected, and the remaining pictures are still tried.
            failures.push_back(e);
        }
    }
    return failures;
}

} // namespace velmora
