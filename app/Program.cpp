// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the game and creating the ten windows in their order.
#include "app/Program.h"

#include "app/MainWindow.h"
#include "platform/ProgramIcon.h"
#include "windows/AboutWindow.h"
#include "windows/AddQuestionWindow.h"
#include "windows/NamePrompt.h"
#include "windows/OptionsWindow.h"
#include "windows/PhoneBookEditor.h"
#include "windows/PhoneWindow.h"
#include "windows/PollWindow.h"
#include "windows/QuestionCountWindow.h"
#include "windows/ResultsWindow.h"

#include <QApplication>
#include <QEvent>

#include <utility>

namespace velmora {

Program::Program(Seams seams, std::filesystem::path folder, int pixelsPerInch)
    : game(seams, std::move(folder), pixelsPerInch), boxes_(seams.boxes)
{
}

// The secondary windows go first: they are children of the main window.
Program::~Program()
{
    resultsWindow.reset();
    namePrompt.reset();
    phoneBookEditor.reset();
    phoneWindow.reset();
    pollWindow.reset();
    optionsWindow.reset();
    addQuestionWindow.reset();
    questionCountWindow.reset();
    aboutWindow.reset();
    mainWindow.reset();
}

bool Program::start()
{
    try {
        game.start();
    } catch (const QuestionFileError& e) {
        boxes_.tell(MessageKind::Error, e.what());
        return false;
    }
    QApplication::setWindowIcon(programIcon());
    const int ppi = game.pixelsPerInch();
    mainWindow = std::make_unique<MainWindow>(game);
    QWidget* owner = mainWindow.get();
    const auto mainWindowChanged = [this] { mainWindow->refresh(); };
    aboutWindow = std::make_unique<AboutWindow>(game.helpLinks(), game.course(), owner);
    questionCountWindow = std::make_unique<QuestionCountWindow>(game.view(), owner);
    addQuestionWindow = std::make_unique<AddQuestionWindow>(game.questionEditor(), game.helpLinks(), owner);
    optionsWindow = std::make_unique<OptionsWindow>(game.options(), game.helpLinks(), ppi, mainWindowChanged, owner);
    pollWindow = std::make_unique<PollWindow>(game.course(), owner);
    phoneWindow = std::make_unique<PhoneWindow>(game.phoneBook(), owner);
    phoneBookEditor = std::make_unique<PhoneBookEditor>(game.phoneBook(), [this] { phoneWindow->refresh(); }, owner);
    namePrompt = std::make_unique<NamePrompt>(game.player(), mainWindowChanged, owner);
    resultsWindow = std::make_unique<ResultsWindow>(game.results(), game.helpLinks(), ppi, mainWindowChanged, owner);
    // Qt polishes every new widget at the next turn of the event loop, shown or not, and polishing a text lays
    // it out in its font; a window is polished as it is first shown instead, and most games open few of them.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    return true;
}

void Program::refreshVisibleWindows() const
{
    if (!mainWindow)
        return;
    mainWindow->refresh();
    for (SecondaryWindow* window : secondaryWindows())
        if (window->isVisible())
            window->refresh();
}

std::vector<SecondaryWindow*> Program::secondaryWindows() const
{
    return {aboutWindow.get(),  questionCountWindow.get(), addQuestionWindow.get(), optionsWindow.get(),
            pollWindow.get(),   phoneWindow.get(),         phoneBookEditor.get(),   resultsWindow.get()};
}

} // namespace velmora
