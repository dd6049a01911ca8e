// The main window as built.
#include "game/MainWindowState.h"

namespace velmora {

MainWindowState::MainWindowState()
{
    QuestLabel.font = FontData::make("Times New Roman", 14, true, clWhite, kBalticCharset);
    for (AnswerLabel& answer : Answers)
        answer.font = FontData::make("Times New Roman", 11, true, clWhite, kBalticCharset);
    Lab16.caption = "Laiks pārdomām:";
    Lab16.font = FontData::make("Times New Roman", 16, true, clSilver);
}

int MainWindowState::PlayedForRung() const
{
    if (!GameRunning)
        return 0;
    // Level already counts the answer during the pause after a right answer, so that rung is
    // returned; otherwise the question plays one rung higher, e.g. Level 3 gives rung 4.
    return WaitRigthTimerRunning ? Level : Level + 1;
}

} // namespace velmora
