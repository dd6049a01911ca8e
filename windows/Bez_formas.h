// The window that shows how many questions each level's file holds.
#pragma once

#include "windows/SecondaryWindow.h"

class TForm1 : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
};
