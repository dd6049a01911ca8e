// The main window as built.
#include "game/MainWindowState.h"

MainWindowState::MainWindowState()
{
    QuestLabel.Font = FontData::Make("Times New Roman", 14, true, clWhite, kBalticCharset);
    for (AnswerLabel& answer : Answers)
        answer.Font = FontData::Make("Times New Roman", 11, true, clWhite, kBalticCharset);
    Lab16.Caption = "Laiks pārdomām:";
    Lab16.Font = FontData::Make("Times New Roman", 16, true, clSilver);
}

int MainWindowState::PlayedForRung() const
{
    if (!GameRunning)
        return 0;
    return WaitRigthTimerRunning ? Level : Level + 1;
}
