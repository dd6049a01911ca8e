// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the rules ask of the desktop, one small interface per concern. The program carries them out with Qt;
// the tests fake each in a few lines.
#pragma once

#include "game/PictureSet.h"

#include <optional>
#include <string>

namespace velmora {

enum class MessageKind { Error, Information, Confirm };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A box with the buttons Yes and No; true for Yes. "\r" in the text is a line break.
    virtual bool ask(MessageKind kind, const std::string& text) = 0;
    // A box with the button OK.
    virtual void tell(MessageKind kind, const std::string& text) = 0;
};

// The windows other than the main one. Modal ones (the name prompt, options, add-question, question counts,
// About) return from show() once closed; the others (poll, phone, phone book editor, results) return at once.
enum class WindowId { NamePrompt, Options, AddQuestion, QuestionCount, About, Poll, Phone, PhoneBookEditor, Results };

class Windows {
public:
    virtual ~Windows() = default;
    virtual void show(WindowId window) = 0;
    // Asks the main window to close; the close then passes the game's close query.
    virtual void closeMainWindow() = 0;
    // Sparkle on ladder rung 1 … 15; a start while that sparkle runs is ignored.
    virtual void startSparkle(int rung) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    // The help at a topic of game/Help.h (kHelpContents for the contents); a help that cannot be found shows
    // nothing.
    virtual void openHelpTopic(int topic) = 0;
    // Hands a web or mail address to the desktop and returns at once; a failure is ignored.
    virtual void openAddress(const std::string& address) = 0;
};

// Pictures are the desktop's to decode.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;
    // Whether it reads files with this extension ("png", any case).
    virtual bool readsExtension(const std::string& extension) = 0;
    // A picture as a bitmap file (its own drawing where there are no bytes); nothing when it cannot read them.
    virtual std::optional<std::string> asBitmap(PictureId id, const std::string& bytes) = 0;
};

// What the player cannot see happen is told to a screen reader, as a sentence said once and not kept on show.
class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    virtual void announce(const std::string& sentence) = 0;
};

// The five together, as the program hands them to the rules.
struct Seams {
    MessageBoxes& boxes;
    Windows& windows;
    Desktop& desktop;
    PictureCodec& pictures;
    ScreenReader& screenReader;
};

} // namespace velmora
