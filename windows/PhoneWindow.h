// The phone-a-friend window: the catalogue of seven friends, the keypad with its LED display, and the
// friend's answer. It draws the rules' phone state after every event.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora {
class LedDisplay;

class PhoneWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit PhoneWindow(LuckyGame& game, QWidget* parent = nullptr);

    void refresh() override;
    // Every close saves the catalogue first.
    void done(int result) override;

    QGroupBox* GroupBox1;
    std::array<QLabel*, kPhoneEntries> NameLabels{};   // Label1, Label3, …, Label11, Label14
    std::array<QLabel*, kPhoneEntries> NumberLabels{}; // Label2, Label4, …, Label12, Label15
    LedDisplay* Edit1;
    std::array<QPushButton*, 12> Buttons{};            // Button1 … Button12
    QLabel* Label13;
    QPushButton* Button13;                             // "Labot &katalogu"
    QPushButton* Button14;                             // "I&ziet"

protected:
    void showEvent(QShowEvent* event) override;

private:
    void handle(void (PhoneBook::*event)());

    LuckyGame& game_;
};

} // namespace velmora
