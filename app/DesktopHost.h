// The desktop side of the rules' requests: message boxes, the other windows, closing, the sparkle, the help
// window and the desktop's "open" for web and mail addresses.
#pragma once

#include "game/GameHost.h"

#include <QPointer>

#include <filesystem>

class HelpViewer;
class Program;
class QWidget;

namespace velmora {

class DesktopHost : public GameHost {
public:
    // `shippedHelp` is the help installed with the program, shown when the game folder has none of its own.
    explicit DesktopHost(std::filesystem::path shippedHelp = {});
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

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
    // The help of the game folder, else the shipped one.
    void OpenHelpTopic(int topic) override;
    void ShowResultsWindow() override;
    void OpenAddress(const std::string& address) override;
    void ShowAboutWindow() override;

private:
    // What stands behind a modal box or window is the state the rules have just left.
    void refresh();
    QWidget* mainWindow() const;

    std::filesystem::path shippedHelp_;
    const Program* program_ = nullptr;
    // Owned by the window it stands in front of, or by this host while it has none.
    QPointer<HelpViewer> help_;
};

} // namespace velmora
