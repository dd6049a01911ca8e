// The audience poll window.
#pragma once

#include "windows/SecondaryWindow.h"

class TZale : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TZale(QWidget* parent = nullptr);
};
