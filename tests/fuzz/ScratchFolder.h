// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of one fuzzing run, on memory-backed storage where there is one (every run rewrites its files
// durably): removed as the run ends, and when a run was stopped before it could remove its own (a finding ends
// it at once), at the start of the next.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>

#include <signal.h>
#include <unistd.h>

namespace velmora {

class ScratchFolder {
public:
    // `kind` names the target: the folder is "velmora-fuzz-<kind>-<process id>".
    explicit ScratchFolder(const std::string& kind)
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string prefix = "velmora-fuzz-";
        for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            const std::size_t dash = name.rfind('-');
            if (name.rfind(prefix, 0) != 0 || dash == std::string::npos || dash + 1 == name.size() ||
                name.find_first_not_of("0123456789", dash + 1) != std::string::npos)
                continue;
            const long pid = std::stol(name.substr(dash + 1));
            std::error_code ignored;
            if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                fs::remove_all(it->path(), ignored);
        }
        path_ = base / (prefix + kind + "-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace velmora
