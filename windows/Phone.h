// The phone-a-friend window.
#pragma once

#include "windows/SecondaryWindow.h"

// Built with the same title, size and other arguments as PhoneWindow, with no widgets of its own.
class TPhoneForm : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TPhoneForm(QWidget* parent = nullptr);
};
