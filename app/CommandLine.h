// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does with its command line before any window exists: --help and --version answer on
// standard output and end the program, so they work without a display; Qt's own options go on to Qt; anything
// else is refused with status 2.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct CommandLineAnswer {
    bool startGame = true; // false: print the texts below and end with the status
    int status = 0;
    std::string out;   // for standard output
    std::string error; // for standard error
};

CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments, const std::string& version);

} // namespace velmora
