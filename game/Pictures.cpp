// Reading the pictures at start and writing them back at the end.
#include "game/Pictures.h"

#include "settings/AtomicFile.h"

namespace {

// These are in the same order as PictureId, since the constructor indexes them by its loop
// counter.
constexpr const char* kFileNames[kPictureCount] = {"Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"};

} // namespace

PictureSet::PictureSet(std::filesystem::path folder) : folder_(std::move(folder))
{
    for (int i = 0; i < kPictureCount; ++i)
        files_[static_cast<std::size_t>(i)].FileName = kFileNames[i];
}

std::filesystem::path PictureSet::Path(PictureId id) const
{
    return folder_ / (*this)[id].FileName;
}

void PictureSet::Load()
{
    for (int i = 0; i < kPictureCount; ++i) {
        PictureFile& file = files_[static_cast<std::size_t>(i)];
        try {
            // A missing file gives empty `Bytes` through `value_or`. A read that throws empties
            // them and marks the file to be kept.
            file.Bytes = files::readBytes(Path(static_cast<PictureId>(i))).value_or(std::string());
        } catch (const files::FileError&) {
            file.Bytes.clear();
            file.KeepFile = true;
        }
        // Every load bumps the revision, whether or not the read succeeded.
        ++file.Revision;
    }
}

void PictureSet::Replace(PictureId id, std::string bytes)
{
    PictureFile& file = files_[static_cast<std::size_t>(id)];
    file.Bytes = std::move(bytes);
    // Replacing a picture makes a file that could not be read writable at the close.
    file.KeepFile = false;
    ++file.Revision;
}

std::vector<std::string> PictureSet::Save(const PictureEncoder& asBitmap) const
{
    std::vector<std::string> failures;
    for (int i = 0; i < kPictureCount; ++i) {
        const auto id = static_cast<PictureId>(i);
        const PictureFile& file = (*this)[id];
        if (file.KeepFile)
            continue;
        // Every picture not kept is encoded and written on each save, with no comparison against
        // the file. A missing picture hands empty bytes to the encoder.
        const std::optional<std::string> bitmap = asBitmap(id, file.Bytes);
        if (!bitmap)
            continue;
        try {
            files::writeBytesAtomically(Path(id), *bitmap);
        } catch (const files::FileError& e) {
            // Only the error's text is kept, and the loop goes on to the other pictures.
            failures.push_back(e.what());
        }
    }
    return failures;
}
