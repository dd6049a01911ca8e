// The phone catalogue editor: replaces the name and number of the friends whose name is chosen in its list.
// Shown beside the phone window without blocking it.
#pragma once

#include "game/LuckyGame.h"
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
    // `catalogueChanged` redraws the phone window after a change.
    PhoneBookEditor(LuckyGame& game, std::function<void()> catalogueChanged, QWidget* parent = nullptr);

    void refresh() override;

    QComboBox* CBox1;
    QLineEdit* Memo1;     // the new name, on one line
    QLineEdit* MaskEdit1; // the new number, seven required digits
    QLabel* NumberHint;   // why "&Mainīt" changed nothing
    QPushButton* Button2; // "&Mainīt"
    QPushButton* Button1; // "&Aizvērt"

protected:
    void showEvent(QShowEvent* event) override;

private:
    LuckyGame& game_;
    std::function<void()> catalogueChanged_;
};

} // namespace velmora
