// The options window: the countdown, fonts, pictures, ladder colours, scrolling title and clock. Every change
// reaches the main window at once; the window's settings are written whenever it closes.
#pragma once

#include "game/LuckyGame.h"
#include "windows/SecondaryWindow.h"

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace velmora {

class OptionsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // `mainWindowChanged` redraws the main window after each change made here.
    OptionsWindow(LuckyGame& game, std::function<void()> mainWindowChanged, QWidget* parent = nullptr);

    void refresh() override;
    // Every close writes the window's settings.
    void done(int result) override;

    QGroupBox* GroupBox2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLabel* Label1; // the countdown's length
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4; // "Taimeris izslēgts!"
    QSlider* TrackBar1;
    QPushButton* Button2;                 // the countdown caption's font
    QPushButton* Button3;                 // the question's and answers' font
    std::array<QPushButton*, 4> Pictures; // Button4 … Button7, in the order of PictureId
    QPushButton* Button10;                // the ordinary sums' colour
    QPushButton* Button1;                 // the guaranteed sums' colour
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* BitBtn2; // "&Labi"
    QPushButton* BitBtn1; // "At&celt"
    QPushButton* BitBtn3; // "&Palīdzība"

private:
    void handle(const std::function<void()>& handler);
    std::optional<FontData> chooseFont(const FontData& current);
    std::optional<Color> chooseColor(Color current);
    std::optional<std::string> choosePicture(PictureId id);

    LuckyGame& game_;
    std::function<void()> mainWindowChanged_;
};

} // namespace velmora
