// The options window: the countdown, fonts, pictures, ladder colours, scrolling title and clock.
#pragma once

#include "windows/SecondaryWindow.h"

class TOpcijas : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TOpcijas(QWidget* parent = nullptr);
};
