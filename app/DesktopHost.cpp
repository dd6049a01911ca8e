// The rules' requests carried out with Qt.
#include "app/DesktopHost.h"

#include "app/LuckUnit.h"
#include "app/Look.h"
#include "app/Program.h"
#include "platform/MessageBoxes.h"
#include "windows/Hall.h"
#include "windows/Pasw.h"
#include "windows/Phone.h"
#include "windows/PhoneAdd.h"

namespace {

BoxKind ToBoxKind(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return BoxKind::Error;
    case MessageKind::Information: return BoxKind::Information;
    case MessageKind::Confirm: break;
    }
    return BoxKind::Confirmation;
}

// An open window gets no new show event, so it is drawn from the state here.
template <class Window>
void ShowAside(Window* window)
{
    if (!window)
        return;
    window->refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void DesktopHost::attach(const Program& program)
{
    main_ = program.LuckyForm.get();
    namePrompt_ = program.Pasword.get();
    pollWindow_ = program.Zale.get();
    phoneWindow_ = program.PhoneForm.get();
    phoneEditor_ = program.PAdd.get();
}

void DesktopHost::refresh()
{
    if (main_)
        main_->refresh();
}

bool DesktopHost::Ask(MessageKind kind, const std::string& text)
{
    refresh();
    return showMessageBox(ToBoxKind(kind), qs(text), true, main_);
}

void DesktopHost::Tell(MessageKind kind, const std::string& text)
{
    refresh();
    showMessageBox(ToBoxKind(kind), qs(text), false, main_);
}

void DesktopHost::ShowNamePrompt()
{
    refresh();
    if (namePrompt_)
        namePrompt_->exec();
    // The game's keys and shortcuts belong to the main window again, whichever way the prompt closed.
    if (main_)
        main_->activateWindow();
}

void DesktopHost::ShowPollWindow() { ShowAside(pollWindow_); }

void DesktopHost::ShowPhoneWindow() { ShowAside(phoneWindow_); }

void DesktopHost::ShowPhoneEditor() { ShowAside(phoneEditor_); }

void DesktopHost::CloseMainWindow()
{
    if (main_)
        main_->close();
}

void DesktopHost::StartSparkle(int rung)
{
    if (main_)
        main_->startSparkle(rung);
}
