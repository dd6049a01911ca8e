// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four pictures the player may replace, in the game folder's files: any format the desktop reads survives
// until the program writes them back as bitmaps at the end.
#pragma once

#include "settings/AtomicFile.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class PictureId { Backdrop, FiftyFifty, Phone, Audience };
constexpr int kPictureCount = 4;

struct PictureFile {
    std::string fileName;               // "Fons.bmp", "Fifty.bmp", "Phone.bmp", "Hal.bmp"
    std::optional<std::string> chosen;  // the bytes of a picture chosen in this run, to be written at the end
    bool missing = false;               // there was no file: the program draws a stand-in and writes it at the end
    bool keepFile = false;              // the file exists but could not be read: never overwritten unless replaced
    int revision = 0;                   // changes with every replacement, so windows know to decode again
    // The file's stamp when it was found to hold its bitmap already: while it stays, the close has nothing to
    // write and need not read the file again.
    std::optional<files::FileStamp> heldAsBitmap;
};

// Given a picture and its bytes, the same picture as a bitmap file; nothing when the bytes cannot be drawn.
using PictureEncoder = std::function<std::optional<std::string>(PictureId, const std::string& bytes)>;

class PictureSet {
public:
    explicit PictureSet(std::filesystem::path folder);

    std::filesystem::path path(PictureId id) const;
    const PictureFile& operator[](PictureId id) const { return files_[static_cast<std::size_t>(id)]; }

    // Finds which files there are, which can be read and which hold their bitmaps already; a missing one leaves
    // its picture to the stand-in.
    void load(const PictureEncoder& asBitmap);
    void replace(PictureId id, std::string bytes);
    // The picture's bytes as they stand: the ones chosen in this run, else its file's; empty where the program
    // draws a stand-in. Only a chosen picture is kept in memory: a window keeps what it decoded, and the
    // backdrop's file is the largest thing a start reads. What the start read is handed to the first caller, the
    // main window's first drawing; a later call reads the file anew.
    std::string bytes(PictureId id) const;

    // Writes each picture back as a bitmap, except a kept file and bytes the encoder cannot draw (a player's
    // file the program could not read must not lose its content), and a file that already holds exactly the
    // bitmap: most closes change no picture, and a rewrite would only cost time and wear. A missing file is
    // written; a file of the player's that can no longer be read is left alone. Returns the refused writes.
    std::vector<files::FileError> save(const PictureEncoder& asBitmap) const;

private:
    std::filesystem::path folder_;
    std::array<PictureFile, kPictureCount> files_;
    mutable std::array<std::optional<std::string>, kPictureCount> readAtStart_;
};

} // namespace velmora
