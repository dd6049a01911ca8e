// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The phone book editor: replaces the name and number of the friends whose name is chosen in its list.
// Shown beside the phone window without blocking it.
#pragma once

#include "game/PhoneBook.h"
#include "windows/SecondaryWindow.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class PhoneBookEditor : public SecondaryWindow {
    Q_OBJECT
public:
    // `phoneBookChanged` redraws the phone window after a change.
    PhoneBookEditor(PhoneBook& phoneBook, std::function<void()> phoneBookChanged, QWidget* parent = nullptr);

    void refresh() override;

    QComboBox* nameList;        // whose entry a change replaces
    QLineEdit* newName;         // on one line
    QLineEdit* newNumber;       // seven required digits
    QLabel* problem;            // why "&Mainīt" changed nothing
    QPushButton* changeButton;  // "&Mainīt"
    QPushButton* closeButton;   // "&Aizvērt"

protected:
    void showEvent(QShowEvent* event) override;

private:
    PhoneBook& phoneBook_;
    std::function<void()> phoneBookChanged_;
};

} // namespace velmora
