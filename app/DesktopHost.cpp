// The rules' requests carried out with Qt.
#include "app/DesktopHost.h"

#include "app/BuiltInPictures.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "game/Help.h"
#include "platform/HelpViewer.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "settings/AtomicFile.h"
#include "windows/AboutWindow.h"
#include "windows/QuestionCountWindow.h"
#include "windows/PollWindow.h"
#include "windows/NamePrompt.h"
#include "windows/PhoneWindow.h"
#include "windows/PhoneBookEditor.h"
#include "windows/AddQuestionWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/OptionsWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace velmora {

namespace {

// Any value other than Error or Information, Confirm included, leaves the switch and becomes a
// confirmation box.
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
    // A window that does not exist yet is ignored. These windows are shown without exec, so the
    // main window stays usable beside them.
    if (!window)
        return;
    window->refresh();
    window->show();
    window->raise();
    window->activateWindow();
}

// The timers of the main window go on while a modal window is up; the game's keys return to the main window.
template <class Window>
void ShowModal(Window* window, QWidget* owner)
{
    if (!window)
        return;
    window->refresh();
    // Blocks until the window closes. Activating the owner afterwards gives the game's keys back
    // to the main window.
    window->exec();
    if (owner)
        owner->activateWindow();
}

} // namespace

DesktopHost::DesktopHost(std::filesystem::path shippedHelp) : shippedHelp_(std::move(shippedHelp)) {}

DesktopHost::~DesktopHost()
{
    // help_ turns null once the viewer is deleted. A viewer that has a parent widget goes with
    // that parent, so only one without a parent is deleted here.
    if (help_ && !help_->parentWidget())
        delete help_.data();
}

void DesktopHost::refresh()
{
    if (program_)
        program_->RefreshVisibleWindows();
}

QWidget* DesktopHost::mainWindow() const
{
    // Null until attach is called; a message box shown then has no owner.
    return program_ ? program_->LuckyForm.get() : nullptr;
}

bool DesktopHost::Ask(MessageKind kind, const std::string& text)
{
    refresh();
    // The box's answer is returned; with the box's kind taken from the request, a Confirm request
    // can be answered no.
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
    // Modal: the rules continue only after the prompt has closed.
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

bool DesktopHost::ReadsPictureExtension(const std::string& extension)
{
    // The extension is lower-cased before the lookup, so "PNG" matches just as "png" does.
    return QImageReader::supportedImageFormats().contains(QByteArray::fromStdString(extension).toLower());
}

std::optional<std::string> DesktopHost::PictureAsBitmap(PictureId id, const std::string& bytes)
{
    return pictures::AsBitmap(id, bytes);
}

void DesktopHost::ShowOptionsWindow()
{
    if (!program_)
        return;
    refresh();
    program_->Opcijas->exec();
}

void DesktopHost::StartSparkle(int rung)
{
    if (program_)
        program_->LuckyForm->startSparkle(rung);
}

void DesktopHost::ShowAddQuestionWindow()
{
    if (!program_)
        return;
    refresh();
    ShowModal(program_->FormAdd.get(), mainWindow());
}

void DesktopHost::ShowQuestionCountWindow()
{
    if (!program_)
        return;
    refresh();
    ShowModal(program_->Form1.get(), mainWindow());
}

void DesktopHost::OpenHelpTopic(int topic)
{
    std::error_code ec;
    // The running game's folder, or the working directory when there is no game or its folder is
    // empty. The error_code form keeps current_path from throwing; a failure gives an empty path.
    const std::filesystem::path game = program_ && !program_->Game.Folder().empty() ? program_->Game.Folder()
                                                                                    : std::filesystem::current_path(ec);
    const std::filesystem::path folder = findHelpFolder(game, shippedHelp_);
    // With no help folder found, nothing opens and nothing is said.
    if (folder.empty())
        return;
    const QDir help(qs(files::utf8FromPath(folder)));
    // "page.html#part" becomes the file page.html inside the help folder, with the fragment
    // "part". A place without '#' keeps its whole text as the file name, because substr(0, npos)
    // takes everything.
    const auto url = [&help](const std::string& place) {
        const std::size_t hash = place.find('#');
        QUrl page = QUrl::fromLocalFile(help.absoluteFilePath(QString::fromStdString(place.substr(0, hash))));
        if (hash != std::string::npos)
            page.setFragment(QString::fromStdString(place.substr(hash + 1)));
        return page;
    };
    // Made once and kept between topics; the QPointer lets it be made again if it has been
    // deleted.
    if (!help_)
        help_ = new HelpViewer;
    // An open modal window owns the viewer when there is one, so the help stands in front of that
    // window rather than behind it.
    QWidget* owner = QApplication::activeModalWidget();
    help_->showPlace(url(kHelpContentsPage), url(helpPlace(topic)), owner ? owner : mainWindow());
}

void DesktopHost::OpenAddress(const std::string& address)
{
    // The address is passed on as it is; the desktop chooses what opens it.
    QDesktopServices::openUrl(QUrl(qs(address)));
}

void DesktopHost::ShowAboutWindow()
{
    if (!program_)
        return;
    refresh();
    program_->AbtPrgForm->exec();
    // Returns the game's keys to the main window once the modal window closes.
    program_->LuckyForm->activateWindow();
}
void DesktopHost::ShowResultsWindow() { ShowAside(program_ ? program_->Rezultati.get() : nullptr); }

} // namespace velmora
