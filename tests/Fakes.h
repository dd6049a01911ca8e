// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted stand-ins for the desktop, one per seam: message boxes answered from a list, windows, the desktop's
// help and addresses and the screen reader's sentences recorded, pictures "decoded" by their first bytes.
#pragma once

#include "game/Seams.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

class FakeBoxes : public MessageBoxes {
public:
    struct Box {
        MessageKind kind;
        std::string text;
        bool yesNo;
    };

    std::vector<Box> boxes;
    std::deque<bool> answers;              // the player's Yes (true) or No for each yes/no box, in order
    std::function<void(const Box&)> onBox; // looks at the game while a box is up
    std::vector<std::string> unexpected;   // yes/no boxes that came when no answer was left

    bool ask(MessageKind kind, const std::string& text) override
    {
        boxes.push_back({kind, text, true});
        if (onBox)
            onBox(boxes.back());
        if (answers.empty()) {
            unexpected.push_back(text);
            return false;
        }
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void tell(MessageKind kind, const std::string& text) override
    {
        boxes.push_back({kind, text, false});
        if (onBox)
            onBox(boxes.back());
    }
};

class FakeWindows : public Windows {
public:
    std::vector<WindowId> shown;
    std::map<WindowId, std::function<void()>> onShow; // what the player does in a window
    int closeRequests = 0;
    std::vector<int> sparkles;

    void show(WindowId window) override
    {
        shown.push_back(window);
        if (const auto act = onShow.find(window); act != onShow.end() && act->second)
            act->second();
    }
    void closeMainWindow() override { ++closeRequests; }
    void startSparkle(int rung) override { sparkles.push_back(rung); }
    int count(WindowId window) const { return static_cast<int>(std::count(shown.begin(), shown.end(), window)); }
};

class FakeDesktop : public Desktop {
public:
    std::vector<int> helpTopics;
    std::vector<std::string> addresses;

    void openHelpTopic(int topic) override { helpTopics.push_back(topic); }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
};

class FakePictures : public PictureCodec {
public:
    // Bytes starting "BM" or "PNG" are pictures it reads, written back with "BM " in front; it draws nothing.
    std::function<std::optional<std::string>(PictureId, const std::string&)> bitmap =
        [](PictureId, const std::string& bytes) -> std::optional<std::string> {
        if (bytes.rfind("BM", 0) == 0 || bytes.rfind("PNG", 0) == 0)
            return "BM " + bytes;
        return std::nullopt;
    };

    bool readsExtension(const std::string& extension) override { return extension == "bmp" || extension == "png"; }
    std::optional<std::string> asBitmap(PictureId id, const std::string& bytes) override { return bitmap(id, bytes); }
};

class FakeScreenReader : public ScreenReader {
public:
    std::vector<std::string> said;

    void announce(const std::string& sentence) override { said.push_back(sentence); }
};

struct FakeSeams {
    FakeBoxes boxes;
    FakeWindows windows;
    FakeDesktop desktop;
    FakePictures pictures;
    FakeScreenReader screenReader;

    Seams seams() { return {boxes, windows, desktop, pictures, screenReader}; }
};

} // namespace velmora
