// The main window, in which the game is played.
#pragma once

#include <QMainWindow>

class TLuckyForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TLuckyForm(QWidget* parent = nullptr);
};
