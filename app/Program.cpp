// Starting the game and creating the ten windows in their order.
#include "app/Program.h"

#include "app/MainWindow.h"
#include "platform/ProgramIcon.h"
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

#include <utility>

namespace velmora {

Program::Program(GameHost& host, std::filesystem::path folder, int pixelsPerInch)
    : Game(host, std::move(folder), pixelsPerInch), host_(host)
{
}

// The secondary windows go first: they are children of the main window.
Program::~Program()
{
    Rezultati.reset();
    Pasword.reset();
    PAdd.reset();
    PhoneForm.reset();
    Zale.reset();
    Opcijas.reset();
    FormAdd.reset();
    Form1.reset();
    AbtPrgForm.reset();
    LuckyForm.reset();
}

bool Program::Start()
{
    try {
        Game.Start();
    } catch (const QuestionFileError& e) {
        host_.Tell(MessageKind::Error, e.what());
        return false;
    }
    QApplication::setWindowIcon(programIcon());
    LuckyForm = std::make_unique<MainWindow>(Game);
    QWidget* owner = LuckyForm.get();
    AbtPrgForm = std::make_unique<AboutWindow>(Game, owner);
    Form1 = std::make_unique<QuestionCountWindow>(Game, owner);
    FormAdd = std::make_unique<AddQuestionWindow>(Game, owner);
    Opcijas = std::make_unique<OptionsWindow>(Game, [this] { LuckyForm->refresh(); }, owner);
    Zale = std::make_unique<PollWindow>(Game, owner);
    PhoneForm = std::make_unique<PhoneWindow>(Game, owner);
    PAdd = std::make_unique<PhoneBookEditor>(Game, [this] { PhoneForm->refresh(); }, owner);
    Pasword = std::make_unique<NamePrompt>(Game, [this] { LuckyForm->refresh(); }, owner);
    Rezultati = std::make_unique<ResultsWindow>(Game, [this] { LuckyForm->refresh(); }, owner);

    LuckyForm->refresh();
    return true;
}

void Program::RefreshVisibleWindows() const
{
    if (!LuckyForm)
        return;
    LuckyForm->refresh();
    for (SecondaryWindow* window : secondaryWindows())
        if (window->isVisible())
            window->refresh();
}

std::vector<SecondaryWindow*> Program::secondaryWindows() const
{
    return {AbtPrgForm.get(), Form1.get(), FormAdd.get(), Opcijas.get(), Zale.get(), PhoneForm.get(), PAdd.get(), Rezultati.get()};
}

} // namespace velmora
