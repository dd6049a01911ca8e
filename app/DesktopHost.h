// The desktop side of the rules' requests: message boxes, the other windows, closing, the sparkle.
#pragma once

#include "game/GameHost.h"

class Program;
class TLuckyForm;
class TPasword;
class TZale;
class TPhoneForm;
class TPAdd;

class DesktopHost : public GameHost {
public:
    // The program's windows, once they all exist.
    void attach(const Program& program);

    bool Ask(MessageKind kind, const std::string& text) override;
    void Tell(MessageKind kind, const std::string& text) override;
    void ShowNamePrompt() override;
    void ShowPollWindow() override;
    void ShowPhoneWindow() override;
    void ShowPhoneEditor() override;
    void CloseMainWindow() override;
    void StartSparkle(int rung) override;

private:
    // What stands behind a modal box or window is the state the rules have just left.
    void refresh();

    TLuckyForm* main_ = nullptr;
    TPasword* namePrompt_ = nullptr;
    TZale* pollWindow_ = nullptr;
    TPhoneForm* phoneWindow_ = nullptr;
    TPAdd* phoneEditor_ = nullptr;
};
