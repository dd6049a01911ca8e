// The window for adding questions of the player's own: a question and four answers typed in a fixed order, the
// right answer marked, and the block saved into the file of the chosen level. It draws the rules' state.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <functional>

class QComboBox;
class FontDialog;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora {

class AddQuestionWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit AddQuestionWindow(LuckyGame& game, QWidget* parent = nullptr);

    void refresh() override;

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    std::array<QLineEdit*, 5> Edits{};              // Edit1 the question, Edit2 … Edit5 the answers A … D
    std::array<QRadioButton*, 4> RadioButtons{};    // RadioButton1 … RadioButton4
    QFrame* Panel1;
    QComboBox* FilterComboBox1;
    QPushButton* Button2;                           // "&Saglabāt"
    QPushButton* Button1;                           // "&Jauns"
    QPushButton* Button4;                           // "Mainīt &Fontu"
    QPushButton* Button3;                           // "&Aizvērt"
    QPushButton* BitBtn1;                           // "&Palīdzība"
    FontDialog* FontDialog1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void handle(const std::function<void(QuestionEditor&)>& event);
    void Button4Click();

    LuckyGame& game_;
};

} // namespace velmora
