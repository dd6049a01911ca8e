// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rotates one level's question file again and again until it is killed: the process the kill test stops in the
// middle of a rewrite. It writes "w" to its output as a rotation begins and "r" once the rotation's rename is
// done, so the test knows when a rewrite is under way and how many rotations have finished.
#include "game/QuestionBank.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

using namespace velmora;

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    QuestionBank bank(argv[1]);
    const unsigned level = static_cast<unsigned>(std::atoi(argv[2]));
    for (;;) {
        if (::write(STDOUT_FILENO, "w", 1) != 1)
            return 1;
        bank.rotateQuestionFile(level);
        if (::write(STDOUT_FILENO, "r", 1) != 1)
            return 1;
    }
}
