// Starting the game and creating the ten windows in their order.
#include "app/Program.h"

#include "app/LuckUnit.h"
#include "platform/ProgramIcon.h"
#include "windows/AbtUnit.h"
#include "windows/Bez_formas.h"
#include "windows/Hall.h"
#include "windows/Pasw.h"
#include "windows/Phone.h"
#include "windows/PhoneAdd.h"
#include "windows/Prog.h"
#include "windows/Rezult.h"
#include "windows/Unit2a.h"

#include <QApplication>

#include <utility>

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
    QApplication::setWindowIcon(ProgramIcon());
    LuckyForm = std::make_unique<TLuckyForm>(Game);
    QWidget* owner = LuckyForm.get();
    AbtPrgForm = std::make_unique<TAbtPrgForm>(Game, owner);
    Form1 = std::make_unique<TForm1>(Game, owner);
    FormAdd = std::make_unique<TFormAdd>(Game, owner);
    Opcijas = std::make_unique<TOpcijas>(Game, [this] { LuckyForm->refresh(); }, owner);
    Zale = std::make_unique<TZale>(Game, owner);
    PhoneForm = std::make_unique<TPhoneForm>(Game, owner);
    PAdd = std::make_unique<TPAdd>(Game, [this] { PhoneForm->refresh(); }, owner);
    Pasword = std::make_unique<TPasword>(Game, [this] { LuckyForm->refresh(); }, owner);
    Rezultati = std::make_unique<TRezultati>(Game, [this] { LuckyForm->refresh(); }, owner);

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
