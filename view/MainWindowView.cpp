// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as built.
#include "view/MainWindowView.h"

namespace velmora {

MainWindowView::MainWindowView()
{
    question.font = FontData::make("Times New Roman", 14, true, clWhite, kBalticCharset);
    for (AnswerLabel& answer : answers)
        answer.font = FontData::make("Times New Roman", 11, true, clWhite, kBalticCharset);
    countdownCaption.caption = "Laiks pārdomām:";
    countdownCaption.font = FontData::make("Times New Roman", 16, true, clSilver);
}

} // namespace velmora
