// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pictures at start and writing them back at the end.
#include "game/PictureSet.h"

#include "settings/AtomicFile.h"

namespace velmora {

namespace {

constexpr const char* kFileNames[kPictureCount] = {"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"};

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

void PictureSet::load()
{
    for (int i = 0; i < kPictureCount; ++i) {
        PictureFile& file = files_[static_cast<std::size_t>(i)];
        try {
            file.bytes = files::readBytes(path(static_cast<PictureId>(i))).value_or(std::string());
        } catch (const files::FileError&) {
            file.bytes.clear();
            file.keepFile = true;
        }
        ++file.revision;
    }
}

void PictureSet::replace(PictureId id, std::string bytes)
{
    PictureFile& file = files_[static_cast<std::size_t>(id)];
    file.bytes = std::move(bytes);
    file.keepFile = false;
    ++file.revision;
}

std::vector<files::FileError> PictureSet::save(const PictureEncoder& asBitmap) const
{
    std::vector<files::FileError> failures;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const PictureFile& file = (*this)[id];
        if (file.keepFile)
            continue;
        const std::optional<std::string> bitmap = asBitmap(id, file.bytes);
        if (!bitmap)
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
