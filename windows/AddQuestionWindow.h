// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window for adding questions of the player's own: a question and four answers typed in a fixed order, the
// right answer marked, and the block saved into the file of the chosen level. It draws the rules' state.
#pragma once

#include "game/HelpLinks.h"
#include "game/QuestionEditor.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class FontDialog;

class AddQuestionWindow : public SecondaryWindow {
    Q_OBJECT
public:
    AddQuestionWindow(QuestionEditor& editor, HelpLinks& links, QWidget* parent = nullptr);

    void refresh() override;

    QGroupBox* questionGroup;
    QGroupBox* answerGroup;
    std::array<QLineEdit*, 5> fields{};           // the question, then the answers A … D
    std::array<QRadioButton*, 4> rightAnswerMarks{}; // beside the answers A … D
    QFrame* savePanel;
    QComboBox* levelList;                         // the file the question is saved into
    QPushButton* saveButton;                      // "&Saglabāt"
    QPushButton* newButton;                       // "&Jauns"
    QPushButton* fontButton;                      // "Mainīt &Fontu"
    QPushButton* closeButton;                     // "&Aizvērt"
    QPushButton* helpButton;                      // "&Palīdzība"
    FontDialog* fontDialog = nullptr;             // made when a font is first asked for, then kept

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs one of the editor's handlers, then draws the window from the state it left.
    void handle(const std::function<void()>& handler);
    void askForFont();

    QuestionEditor& editor_;
    HelpLinks& links_;
};

} // namespace velmora
