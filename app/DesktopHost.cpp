// The rules' requests carried out with Qt.
#include "app/DesktopHost.h"

#include "app/LuckUnit.h"
#include "app/Program.h"
#include "platform/Look.h"
#include "platform/MessageBoxes.h"
#include "windows/Hall.h"
#include "windows/Pasw.h"
#include "windows/Phone.h"
#include "windows/PhoneAdd.h"
#include "windows/Rezult.h"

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

void DesktopHost::refresh()
{
    if (program_)
        program_->RefreshVisibleWindows();
}

QWidget* DesktopHost::mainWindow() const
{
    return program_ ? program_->LuckyForm.get() : nullptr;
}

bool DesktopHost::Ask(MessageKind kind, const std::string& text)
{
    refresh();
    return showMessageBox(ToBoxKind(kind), qs(text), true, mainWindow());
}

void DesktopHost::Tell(MessageKind kind, const std::string& text)
{
    refresh();
    showMessageBox(ToBoxKind(kind), qs(text), false, mainWindow());
}

void DesktopHost::ShowNamePrompt()
{
    if (!program_)
        return;
    refresh();
    program_->Pasword->exec();
    // The game's keys and shortcuts belong to the main window again, whichever way the prompt closed.
    program_->LuckyForm->activateWindow();
}

void DesktopHost::ShowPollWindow() { ShowAside(program_ ? program_->Zale.get() : nullptr); }

void DesktopHost::ShowPhoneWindow() { ShowAside(program_ ? program_->PhoneForm.get() : nullptr); }

void DesktopHost::ShowPhoneEditor() { ShowAside(program_ ? program_->PAdd.get() : nullptr); }

void DesktopHost::CloseMainWindow()
{
    if (program_)
        program_->LuckyForm->close();
}

void DesktopHost::StartSparkle(int rung)
{
    if (program_)
        program_->LuckyForm->startSparkle(rung);
}

void DesktopHost::ShowResultsWindow() { ShowAside(program_ ? program_->Rezultati.get() : nullptr); }

// The game has no help of its own yet; a help that cannot be found shows nothing.
void DesktopHost::ShowHelpTopic(int) {}
