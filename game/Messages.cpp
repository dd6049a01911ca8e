// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's messages.
#include "game/Messages.h"

#include "game/QuestionBank.h"

namespace velmora::messages {

// Each "\r" breaks a line in the message box, and the leading blanks indent the closing question.
const std::string kWrongAnswer = "Atbilde nav izvēlēta pareizi, Jūs zaudējāt!\r\r    Vai gribāt sākt spēli no jauna?";
const std::string kTimeOut = "Diemžēl, atvēlētais laiks beidzies, Jūs zaudējāt.\r\r      Vai gribāt sākt spēli no jauna?";
const std::string kWin = "Apsveicu! Jūs ieguvāt 1 000 000 virtuālus santīmus\r\r         Vai spēlēsiet vēl?";
const std::string kCloseGame = "Jūs tiešām gribat pārtraukt spēli?";
const std::string kCountdownOff = "Taimeris izslēgts!";
const std::string kQuestionsUnsaved =
    "Jautājumu failu nevar saglabāt. Spēle turpinās, bet jautājumu secība pazudīs, kad programma tiks aizvērta.";
const std::string kResultsCleared = "Visi iepriekšējie rezultāti, tika dzēsti!";
const std::string kNumberNotInCatalogue = "Tāds tālruņa numurs nav norādīts katalogā!\r\r     Vai vēlaties labot katalogu?";
const std::string kNumberIncomplete = "Ievadiet visus septiņus tālruņa numura ciparus!";
const std::string kNameNotInCatalogue = "Tāds vārds nav norādīts katalogā!";
const std::string kBackdropDialogTitle = "Izvēlies Fona attēlu";
const std::string kCannotSaveSettings = "iestatījumus, spēlētāja vārdu un rezultātus (Game.ini)";
const std::string kCannotSaveQuestions = "jautājumu secību (mape Quests)";
const std::string kCannotSavePictures = "attēlus";

// The sum is written with std::to_string and has no thousands separators, so 32000 shows as
// "32000". The adjacent literals after it join into one string at compile time.
std::string takenMoney(std::int32_t sum)
{
    return "       Jūs izvēlējāties " + std::to_string(sum) + " virtuālos santīmus\r"
           "Jūsu rezultāts tiks pievienots topošo miljonāru sarakstam,\r"
           "  jā tas pārsniedz kādu no patreizeizējo kandidātu rezultātiem\r"
           "\r"
           "                 Vai sāksiet jaunu spēli?";
}

// Only the file name is shown, not its folder, and it is turned from the path into UTF-8. Level 0
// ends without the exclamation mark, and every other level ends with "!".
std::string missingQuestionFile(int level)
{
    const std::string name = files::utf8FromPath(questionFilePath(level).filename());
    return "Jautājumu failu \"" + name + "\" nevar atrast, vai arī tas ir bojāts" + (level == 0 ? "" : "!");
}

std::string incompleteQuestionFile(int level)
{
    // The name is built the same way as in missingQuestionFile.
    const std::string name = files::utf8FromPath(questionFilePath(level).filename());
    return "Jautājumu failā \"" + name + "\" nav neviena pilna jautājuma: vajag piecas rindas, jautājumu un četras atbildes.";
}

std::string fileError(const files::FileError& error)
{
    const std::string path = files::utf8FromPath(error.path());
    // Each listed failure returns its own text. IsFolder breaks out of the switch, so the text
    // after it serves that case and any Failure value not listed.
    switch (error.failure()) {
    case files::FileError::Failure::Write: return "Unable to write to " + path;
    case files::FileError::Failure::Read: return "Cannot read \"" + path + "\"";
    case files::FileError::Failure::NotFound: return "File not found\r" + path;
    case files::FileError::Failure::IsFolder: break;
    }
    return "\"" + path + "\" is a folder, not a file";
}

std::string cannotSave(const std::filesystem::path& folder, const std::string& what)
{
    // `what` finishes a Latvian sentence, so it is a lowercase fragment such as
    // kCannotSaveSettings, or several of them already joined.
    return "Spēles mapē \"" + files::utf8FromPath(folder) + "\" nevar saglabāt " + what +
           ".\r\rSpēlēt var, bet šīs izmaiņas pazudīs, kad programma tiks aizvērta.";
}

std::string alreadyRunning(const std::filesystem::path& folder)
{
    return "Spēle jau darbojas spēles mapē \"" + files::utf8FromPath(folder) +
           "\".\r\rVienā spēles mapē vienlaikus var darboties tikai viena spēle: aizveriet to vai turpiniet spēlēt tajā.";
}

std::string unknownPictureExtension(const std::string& extension)
{
    // A name with no extension gives an empty string, which is shown as "." so the brackets never
    // stand empty.
    return "Unknown picture file extension (" + (extension.empty() ? std::string(".") : extension) + ")";
}

std::string cannotOpenPicture(const std::filesystem::path& path)
{
    return "Cannot open file " + files::utf8FromPath(path);
}

} // namespace velmora::messages
