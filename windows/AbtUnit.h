// The About window.
#pragma once

#include "windows/SecondaryWindow.h"

// An About frame with no controls: just its title and size.
class TAbtPrgForm : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TAbtPrgForm(QWidget* parent = nullptr);
};
