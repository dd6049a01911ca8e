// A scripted desktop for the rules: answers message boxes from a list and remembers what it was asked.
#pragma once

#include "game/GameHost.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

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
    int addQuestionShown = 0;
    int questionCountShown = 0;
    std::vector<int> helpTopics;
    std::vector<std::string> unexpected;      // yes/no boxes that came when no answer was left
    std::function<void()> onOptionsWindow;    // what the player does in the options window
    // bytes starting "BM" or "PNG" are pictures it reads, written back with "BM " in front; it draws nothing.
    std::function<std::optional<std::string>(PictureId, const std::string&)> bitmap =
        [](PictureId, const std::string& bytes) -> std::optional<std::string> {
        if (bytes.rfind("BM", 0) == 0 || bytes.rfind("PNG", 0) == 0)
            return "BM " + bytes;
        return std::nullopt;
    };
    int resultsShown = 0;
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
    bool ReadsPictureExtension(const std::string& extension) override { return extension == "bmp" || extension == "png"; }
    std::optional<std::string> PictureAsBitmap(PictureId id, const std::string& bytes) override { return bitmap(id, bytes); }
    void ShowOptionsWindow() override
    {
        if (onOptionsWindow)
            onOptionsWindow();
    }
    void ShowAddQuestionWindow() override { ++addQuestionShown; }
    void ShowQuestionCountWindow() override { ++questionCountShown; }
    void ShowResultsWindow() override { ++resultsShown; }
    void OpenHelpTopic(int topic) override { helpTopics.push_back(topic); }
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }
    void ShowAboutWindow() override { if (onAboutWindow) onAboutWindow(); }
};

} // namespace velmora
