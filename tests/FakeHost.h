// A scripted desktop for the rules: answers message boxes from a list and remembers what it was asked.
#pragma once

#include "game/GameHost.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class FakeHost : public GameHost {
public:
    struct Box {
        MessageKind kind;
        std::string text;
        bool yesNo;
    };

    std::vector<Box> boxes;
    std::deque<bool> answers;                 // the player's Yes (true) or No for each yes/no box, in order
    std::function<void(const Box&)> onBox;    // looks at the game while a box is up
    std::function<void()> onNamePrompt;       // what the player does in the name prompt
    int pollShown = 0;
    int phoneShown = 0;
    int editorShown = 0;
    int closeRequests = 0;
    std::vector<int> sparkles;
    std::vector<std::string> unexpected;      // yes/no boxes that came when no answer was left
    std::vector<int> helpTopics;
    std::vector<std::string> addresses;
    std::function<void()> onAboutWindow;      // what the player does in the About window

    bool Ask(MessageKind kind, const std::string& text) override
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
    void Tell(MessageKind kind, const std::string& text) override
    {
        boxes.push_back({kind, text, false});
        if (onBox)
            onBox(boxes.back());
    }
    void ShowNamePrompt() override
    {
        if (onNamePrompt)
            onNamePrompt();
    }
    void ShowPollWindow() override { ++pollShown; }
    void ShowPhoneWindow() override { ++phoneShown; }
    void ShowPhoneEditor() override { ++editorShown; }
    void CloseMainWindow() override { ++closeRequests; }
    void StartSparkle(int rung) override { sparkles.push_back(rung); }
    void OpenHelpTopic(int topic) override { helpTopics.push_back(topic); }
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }
    void ShowAboutWindow() override { if (onAboutWindow) onAboutWindow(); }
};
