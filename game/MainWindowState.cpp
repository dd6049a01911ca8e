// The main window as built.
#include "game/MainWindowState.h"

std::string ShownText(const std::string& utf8)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Every byte but a UTF-8 continuation byte starts a character.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && characters++ == kShownCharacters)
            return utf8.substr(0, i) + "…";
    }
    return utf8;
}

MainWindowState::MainWindowState()
{
    QuestLabel.Font = FontData::Make("Times New Roman", 14, true, clWhite, kBalticCharset);
    for (AnswerLabel& answer : Answers)
        answer.Font = FontData::Make("Times New Roman", 11, true, clWhite, kBalticCharset);
    Lab16.Caption = "Laiks pārdomām:";
    Lab16.Font = FontData::Make("Times New Roman", 16, true, clSilver);
}
