// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules' requests carried out with Qt.
#include "app/QtDesktop.h"

#include "app/BuiltInPictures.h"
#include "app/MainWindow.h"
#include "app/Program.h"
#include "game/Addresses.h"
#include "game/Help.h"
#include "platform/Announcer.h"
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
#include <QTimer>
#include <QUrl>

#include <filesystem>
#include <utility>

namespace velmora {

namespace {

// Confirm leaves the switch by its break, so the return after the switch gives Confirmation for it
// and also for any value outside the three named kinds.
BoxKind toBoxKind(MessageKind kind)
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
void showAside(Window* window)
{
    if (!window)
        return;
    window->refresh();
    window->show();
    // Raising and activating bring a window that is already open to the front and give it the
    // keys, since show alone changes nothing for it.
    window->raise();
    window->activateWindow();
}

// The timers of the main window go on while a modal window is up; the game's keys return to the main window.
template <class Window>
void showModal(Window* window, QWidget* owner)
{
    if (!window)
        return;
    window->refresh();
    window->exec();
    // Focus goes back to the owner only when one is given; with no owner the focus stays wherever
    // the closed window left it.
    if (owner)
        owner->activateWindow();
}

} // namespace

QtDesktop::QtDesktop(std::filesystem::path shippedHelp) : shippedHelp_(std::move(shippedHelp)) {}

QtDesktop::~QtDesktop()
{
    // A viewer with a parent widget is deleted by Qt along with that parent, and QPointer turns
    // null once it is gone, so only a viewer without a parent is deleted here.
    if (help_ && !help_->parentWidget())
        delete help_.data();
}

void QtDesktop::refresh()
{
    if (program_)
        program_->refreshVisibleWindows();
    sayWhatIsPending();
}

QWidget* QtDesktop::mainWindow() const
{
    return program_ ? program_->mainWindow.get() : nullptr;
}

void QtDesktop::announce(const std::string& sentence)
{
    // Only the first sentence after an empty queue posts the zero-delay call, so "A" and "B"
    // announced in one event are said once as "A B" when the event loop next turns.
    if (pending_.isEmpty())
        QTimer::singleShot(0, &pendingGuard_, [this] { sayWhatIsPending(); });
    pending_ << qs(sentence);
}

void QtDesktop::sayWhatIsPending()
{
    // A refresh may already have said the queue before the posted call runs, and then this call
    // finds it empty and does nothing.
    if (pending_.isEmpty())
        return;
    const QString sentences = pending_.join(QLatin1Char(' '));
    // The queue is emptied before a window is looked for, so with no window at all the sentences
    // are dropped rather than kept for later.
    pending_.clear();
    QWidget* window = QApplication::activeWindow();
    if (!window)
        window = mainWindow();
    if (window)
        Announcer::of(window)->say(sentences);
}

bool QtDesktop::ask(MessageKind kind, const std::string& text)
{
    refresh();
    return showMessageBox(toBoxKind(kind), qs(text), true, mainWindow());
}

void QtDesktop::tell(MessageKind kind, const std::string& text)
{
    refresh();
    showMessageBox(toBoxKind(kind), qs(text), false, mainWindow());
}

void QtDesktop::show(WindowId window)
{
    // Before attach there are no windows to show, so every request is ignored.
    if (!program_)
        return;
    const Program& p = *program_;
    switch (window) {
    case WindowId::NamePrompt:
        refresh();
        p.namePrompt->exec();
        // The game's keys and shortcuts belong to the main window again, whichever way the prompt closed.
        p.mainWindow->activateWindow();
        return;
    case WindowId::Options:
        refresh();
        p.optionsWindow->exec();
        return;
    case WindowId::AddQuestion:
        refresh();
        showModal(p.addQuestionWindow.get(), mainWindow());
        return;
    case WindowId::QuestionCount:
        refresh();
        showModal(p.questionCountWindow.get(), mainWindow());
        return;
    case WindowId::About:
        refresh();
        p.aboutWindow->exec();
        p.mainWindow->activateWindow();
        return;
    // These windows are not modal: each refreshes only itself and returns at once while the game
    // goes on.
    case WindowId::Poll: showAside(p.pollWindow.get()); return;
    case WindowId::Phone: showAside(p.phoneWindow.get()); return;
    case WindowId::PhoneBookEditor: showAside(p.phoneBookEditor.get()); return;
    case WindowId::Results: showAside(p.resultsWindow.get()); return;
    }
}

void QtDesktop::closeMainWindow()
{
    if (program_)
        program_->mainWindow->close();
}

void QtDesktop::startSparkle(int rung)
{
    if (program_)
        program_->mainWindow->startSparkle(rung);
}

bool QtDesktop::readsExtension(const std::string& extension)
{
    // The extension is lowercased before the lookup, so "PNG" is looked up as "png".
    return QImageReader::supportedImageFormats().contains(QByteArray::fromStdString(extension).toLower());
}

std::optional<std::string> QtDesktop::asBitmap(PictureId id, const std::string& bytes)
{
    return pictures::asBitmap(id, bytes);
}

void QtDesktop::openHelpTopic(int topic)
{
    std::error_code ec;
    // With the ec overload a failed current_path gives an empty path instead of throwing.
    const std::filesystem::path game = program_ && !program_->game.folder().empty() ? program_->game.folder()
                                                                                    : std::filesystem::current_path(ec);
    const std::filesystem::path folder = findHelpFolder(game, shippedHelp_);
    // When neither the game folder nor the shipped help has a help folder, no window opens.
    if (folder.empty())
        return;
    const QDir help(qs(files::utf8FromPath(folder)));
    const auto url = [&help](const std::string& place) {
        // A place such as "rules.html#start" becomes the file rules.html in the help folder with
        // the fragment "start"; without a '#', substr(0, npos) keeps the whole place and no
        // fragment is set.
        const std::size_t hash = place.find('#');
        QUrl page = QUrl::fromLocalFile(help.absoluteFilePath(QString::fromStdString(place.substr(0, hash))));
        if (hash != std::string::npos)
            page.setFragment(QString::fromStdString(place.substr(hash + 1)));
        return page;
    };
    // One viewer is made and reused; after Qt deletes it with a parent, the QPointer is null and
    // the next call makes a new one.
    if (!help_) {
        help_ = new HelpViewer;
        help_->setOwnMailboxes({qs(address::authorMail()), qs(address::firstContributorMail()),
                                qs(address::secondContributorMail())});
    }
    // A modal window that is open owns the viewer so the help stands in front of it; otherwise the
    // main window owns it.
    QWidget* owner = QApplication::activeModalWidget();
    help_->showPlace(url(kHelpContentsPage), url(helpPlace(topic)), owner ? owner : mainWindow());
}

void QtDesktop::openAddress(const std::string& address)
{
    QDesktopServices::openUrl(QUrl(qs(address)));
}

} // namespace velmora
