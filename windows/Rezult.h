// The results window: the six best results.
#pragma once

#include "windows/SecondaryWindow.h"

class TRezultati : public SecondaryWindow {
    Q_OBJECT
public:
    explicit TRezultati(QWidget* parent = nullptr);
};
