// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop side of the rules' requests, with Qt: message boxes, the other windows, closing and the sparkle,
// the help window and the desktop's "open" for web and mail addresses, and decoding the pictures.
#pragma once

#include "game/Seams.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <filesystem>

class QWidget;

namespace velmora {

class HelpViewer;
class Program;

class QtDesktop : public MessageBoxes, public Windows, public Desktop, public PictureCodec, public ScreenReader {
public:
    // `shippedHelp` is the help installed with the program, shown when the game folder has none of its own.
    explicit QtDesktop(std::filesystem::path shippedHelp = {});
    ~QtDesktop() override;
    QtDesktop(const QtDesktop&) = delete;
    QtDesktop& operator=(const QtDesktop&) = delete;

    Seams seams() { return {*this, *this, *this, *this, *this}; }
    // The program's windows, once they all exist.
    void attach(const Program& program) { program_ = &program; }

    bool ask(MessageKind kind, const std::string& text) override;
    void tell(MessageKind kind, const std::string& text) override;

    void show(WindowId window) override;
    void closeMainWindow() override;
    void startSparkle(int rung) override;

    // The help of the game folder, else the shipped one.
    void openHelpTopic(int topic) override;
    void openAddress(const std::string& address) override;

    bool readsExtension(const std::string& extension) override;
    std::optional<std::string> asBitmap(PictureId id, const std::string& bytes) override;

    // Said by the window the player is in, else by the main window, once the windows show the event: a screen
    // reader speaks the focus of the redrawn window first, and then the sentence, which cuts it short, not the
    // other way round. The sentences of one event are said as one.
    void announce(const std::string& sentence) override;

private:
    // What stands behind a modal box or window is the state the rules have just left.
    void refresh();
    QWidget* mainWindow() const;
    void sayWhatIsPending();

    std::filesystem::path shippedHelp_;
    const Program* program_ = nullptr;
    // Owned by the window it stands in front of, or by this desktop while it has none.
    QPointer<HelpViewer> help_;
    QStringList pending_;
    QObject pendingGuard_; // ends the pending call to say them with this desktop
};

} // namespace velmora
