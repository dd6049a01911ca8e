// The desktop side of the rules' requests: message boxes, the other windows, closing, the sparkle, help.
#pragma once

#include "game/GameHost.h"

class Program;
class QWidget;

class DesktopHost : public GameHost {
public:
    // The program's windows, once they all exist.
    void attach(const Program& program) { program_ = &program; }

    bool Ask(MessageKind kind, const std::string& text) override;
    void Tell(MessageKind kind, const std::string& text) override;
    void ShowNamePrompt() override;
    void ShowPollWindow() override;
    void ShowPhoneWindow() override;
    void ShowPhoneEditor() override;
    void CloseMainWindow() override;
    void StartSparkle(int rung) override;
    bool ReadsPictureExtension(const std::string& extension) override;
    std::optional<std::string> PictureAsBitmap(PictureId id, const std::string& bytes) override;
    void ShowOptionsWindow() override;
    void ShowAddQuestionWindow() override;
    void ShowQuestionCountWindow() override;
    void OpenHelpTopic(int topic) override;
    void ShowResultsWindow() override;

private:
    // What stands behind a modal box or window is the state the rules have just left.
    void refresh();
    QWidget* mainWindow() const;

    const Program* program_ = nullptr;
};
