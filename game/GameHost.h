// What the rules ask of the desktop: message boxes, other windows, closing the main window, the sparkle, the
// help and the web and mail addresses. The program implements it with Qt, the tests with a fake.
#pragma once

#include "game/PictureSet.h"
#include "settings/AtomicFile.h"

#include <optional>
#include <string>

namespace velmora {

enum class MessageKind { Error, Information, Confirm };

class GameHost {
public:
    virtual ~GameHost() = default;

    // A box with the buttons Yes and No; true for Yes. "\r" in the text is a line break.
    virtual bool Ask(MessageKind kind, const std::string& text) = 0;
    // A box with the button OK.
    virtual void Tell(MessageKind kind, const std::string& text) = 0;
    // The player-name prompt, modal: returns once it has closed.
    virtual void ShowNamePrompt() = 0;
    virtual void ShowPollWindow() = 0;
    virtual void ShowPhoneWindow() = 0;
    // The phone catalogue editor, not modal.
    virtual void ShowPhoneEditor() = 0;
    // Asks the main window to close; the close then passes FormCloseQuery.
    virtual void CloseMainWindow() = 0;
    // Sparkle on ladder rung 1 … 15; a start while that sparkle runs is ignored.
    virtual void StartSparkle(int rung) = 0;
    // Pictures are the desktop's to decode: whether it reads files with this extension ("png", any case), and
    // a picture as a bitmap file (its own drawing where there are no bytes), nothing when it cannot read them.
    virtual bool ReadsPictureExtension(const std::string& extension) = 0;
    virtual std::optional<std::string> PictureAsBitmap(PictureId id, const std::string& bytes) = 0;
    // The options window, modal: returns once it has closed.
    virtual void ShowOptionsWindow() = 0;
    // The add-question window and the question-count window, modal: each returns once its window has closed.
    virtual void ShowAddQuestionWindow() = 0;
    virtual void ShowQuestionCountWindow() = 0;
    // The results window, not modal, drawn from the state when it is already open.
    virtual void ShowResultsWindow() = 0;
    // The help at a topic of game/Help.h (kHelpContents for the contents); a help that cannot be found shows
    // nothing.
    virtual void OpenHelpTopic(int topic) = 0;
    // Hands one of the program's own web or mail addresses to the desktop and returns at once; a failure is
    // ignored.
    virtual void OpenAddress(const std::string& address) = 0;
    // The About window, modal: returns once it has closed.
    virtual void ShowAboutWindow() = 0;
};

// Runs a settings write and shows a refused one in an error box, so the program stays usable; returns
// whether the write went through.
template <class Write>
bool WriteOrReport(GameHost& host, Write write)
{
    try {
        write();
        return true;
    } catch (const files::FileError& e) {
        host.Tell(MessageKind::Error, e.what());
        return false;
    }
}

} // namespace velmora
