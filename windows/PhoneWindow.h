// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phone-a-friend window: the catalogue of seven friends, the keypad with its LED display, and the
// friend's answer. It draws the rules' phone state after every event.
#pragma once

#include "game/PhoneBook.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <cstddef>

class QGroupBox;
class QLabel;
class QPushButton;

namespace velmora {
class LedDisplay;

class PhoneWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The keypad's keys in order: "1" … "9", then "Ok", "0" and "Clear".
    static constexpr std::size_t kCallKey = 9;
    static constexpr std::size_t kZeroKey = 10;
    static constexpr std::size_t kClearKey = 11;

    explicit PhoneWindow(PhoneBook& phoneBook, QWidget* parent = nullptr);

    void refresh() override;
    // Every close saves the catalogue first.
    void done(int result) override;

    QGroupBox* catalogueBox;                      // "Tālruņa  katalogs"
    std::array<QLabel*, kPhoneEntries> names{};   // entry 1 … 7
    std::array<QLabel*, kPhoneEntries> numbers{}; // entry 1 … 7
    LedDisplay* dialled;
    std::array<QPushButton*, 12> keypad{};
    QLabel* friendAnswer;
    QPushButton* editPhoneBookButton;             // "Labot &katalogu"
    QPushButton* exitButton;                      // "I&ziet"

protected:
    // The window opens with the focus on the keypad, whose keys may be typed as well: a digit, Backspace or
    // Delete for "Clear". After a typed digit the focus is on "Ok", so that Enter calls.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handle(void (PhoneBook::*event)());

    PhoneBook& phoneBook_;
};

} // namespace velmora
