// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four answer labels A to D as the rules see them.
#pragma once

#include "view/Font.h"

#include <array>
#include <string>

namespace velmora {

struct AnswerLabel {
    std::string caption; // "A: " … "D: " and the answer's text
    bool markedRight = false; // the right answer of the question
    bool visible = false;
    bool transparent = true;
    Color color = clGreen; // background, painted only while not transparent
    FontData font;
};

using AnswerLabels = std::array<AnswerLabel, 4>;

// The number (1 … 4) of the last answer marked right, 0 when none is.
int rightAnswer(const AnswerLabels& answers);

} // namespace velmora
