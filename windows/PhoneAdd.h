// The phone catalogue editor.
#pragma once

#include "windows/SecondaryWindow.h"

class TPAdd : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TPAdd(QWidget* parent = nullptr);
};
