// The window for adding questions of the player's own.
#pragma once

#include "windows/SecondaryWindow.h"

class TFormAdd : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TFormAdd(QWidget* parent = nullptr);
};
