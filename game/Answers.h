// The four answer labels A to D as the rules see them.
#pragma once

#include "game/Font.h"

#include <array>
#include <string>

struct AnswerLabel {
    std::string Caption; // "A: " … "D: " and the answer's text
    bool MarkedRight = false; // the right answer of the question
    bool Visible = false;
    bool Transparent = true;
    Color color = clGreen; // background, painted only while not transparent
    FontData Font;
};

using AnswerLabels = std::array<AnswerLabel, 4>;

// The number (1 … 4) of the last answer marked right, 0 when none is.
int RightAnswer(const AnswerLabels& answers);
