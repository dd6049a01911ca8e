// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder under the system's temporary folder for one test, removed again afterwards.
#pragma once

#include "settings/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace velmora {

// Gives each test its own empty folder under the system's temporary folder and deletes it, with
// everything in it, when the object goes out of scope. The name joins the running test's name with
// a random number, so an object can only be built while a test runs. Paths given to operator/,
// write and read are relative to that folder. Copying is deleted, so only one object ever removes
// a given folder.
class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("velmora-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(std::random_device()())))
    {
        // A folder left behind under the same name is cleared first, so the test starts empty.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ec;
        // Owner permissions go back on every entry and then the folder itself, because tests take
        // write permission away and remove_all could then fail; errors land in ec instead of being
        // thrown.
        for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    void write(const std::filesystem::path& relative, const std::string& bytes) const
    {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& relative) const
    {
        // A missing file reads as "<missing>", which a test can compare like any content.
        return files::readBytes(path_ / relative).value_or("<missing>");
    }

private:
    std::filesystem::path path_;
};

} // namespace velmora
