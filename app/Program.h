// The program's windows, created once in their order and kept until the program ends.
#pragma once

#include "game/LuckyGame.h"

#include <filesystem>
#include <memory>
#include <vector>

class SecondaryWindow;
class TLuckyForm;
class TAbtPrgForm;
class TForm1;
class TFormAdd;
class TOpcijas;
class TZale;
class TPhoneForm;
class TPAdd;
class TPasword;
class TRezultati;

class Program {
public:
    // The rules' requests go to `host`; the game's files are those of `folder`, the current directory when empty.
    explicit Program(GameHost& host, std::filesystem::path folder = {}, int pixelsPerInch = 96);
    ~Program();

    // Starts the game, then creates the windows. A missing question file is reported through the host, and
    // no window is made.
    bool Start();
    // What stands behind a modal box is the state the rules have just left, in every window on show.
    void RefreshVisibleWindows() const;

    LuckyGame Game;
    std::unique_ptr<TLuckyForm> LuckyForm;
    std::unique_ptr<TAbtPrgForm> AbtPrgForm;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TFormAdd> FormAdd;
    std::unique_ptr<TOpcijas> Opcijas;
    std::unique_ptr<TZale> Zale;
    std::unique_ptr<TPhoneForm> PhoneForm;
    std::unique_ptr<TPAdd> PAdd;
    std::unique_ptr<TPasword> Pasword;
    std::unique_ptr<TRezultati> Rezultati;

private:
    std::vector<SecondaryWindow*> secondaryWindows() const;

    GameHost& host_;
};
