// The desktop side of the rules' requests: message boxes, the other windows, closing, the sparkle.
#pragma once

#include "game/GameHost.h"

class QWidget;
class TLuckyForm;
class TPasword;

class DesktopHost : public GameHost {
public:
    void attach(TLuckyForm* main, TPasword* namePrompt, QWidget* pollWindow, QWidget* phoneWindow);

    bool Ask(MessageKind kind, const std::string& text) override;
    void Tell(MessageKind kind, const std::string& text) override;
    void ShowNamePrompt() override;
    void ShowPollWindow() override;
    void ShowPhoneWindow() override;
    void CloseMainWindow() override;
    void StartSparkle(int rung) override;

private:
    // What stands behind a modal box or window is the state the rules have just left.
    void refresh();

    TLuckyForm* main_ = nullptr;
    TPasword* namePrompt_ = nullptr;
    QWidget* pollWindow_ = nullptr;
    QWidget* phoneWindow_ = nullptr;
};
