// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the game, the menu's windows and the close.
#include "game/Game.h"

#include "game/Messages.h"
#include "view/Appearance.h"

#include <utility>
#include <vector>

namespace velmora {

Game::Game(Seams seams, std::filesystem::path folder, int pixelsPerInch)
    : seams_(seams), pixelsPerInch_(pixelsPerInch), writer_(seams.boxes, folder), bank_(std::move(folder)),
      pictures_(writer_.folder()), player_(writer_, [this] { course_.newGame(); }),
      course_(view_, countdown_, bank_, writer_, player_, seams.boxes, seams.windows, seams.screenReader,
              pixelsPerInch),
      options_(view_, countdown_, course_, pictures_, writer_, seams.boxes, seams.pictures, pixelsPerInch),
      phoneBook_(writer_, seams.boxes, seams.windows, seams.screenReader, view_.friendSuggestion), results_(writer_, player_, course_),
      editor_(bank_, seams.boxes, seams.windows, pixelsPerInch), links_(seams.desktop)
{
    // The fonts as built are in points; the screen's density gives their heights.
    const auto rescale = [pixelsPerInch](FontData& font) { font.setSize(font.size, pixelsPerInch); };
    rescale(view_.question.font);
    rescale(view_.countdownCaption.font);
    for (AnswerLabel& answer : view_.answers)
        rescale(answer.font);
    for (Rung& rung : view_.ladder.rungs)
        rescale(rung.font);
}

void Game::start()
{
    // A rewrite killed halfway leaves its temporary file behind; only the game's own names are removed.
    files::removeLeftoverTemporaries(folder());
    files::removeLeftoverTemporaries(folder() / "Quests");
    files::removeLeftoverTemporaries(folder() / "help");
    pictures_.load(asBitmap());
    course_.showIdle();
    const QuestionCountList counts = bank_.checkAndCount();
    std::copy(counts.begin(), counts.end(), view_.questionCounts.begin());
    options_.read();
    phoneBook_.read();
    phoneBook_.readEditor();
    player_.read();
    results_.read();
    reportWhatCannotBeSaved();
}

// A game folder that cannot be written is said once, at start: the game still plays, with the question files
// rotated in memory, and the writes that fail later are not reported again.
void Game::reportWhatCannotBeSaved()
{
    std::vector<std::string> what;
    const std::filesystem::path settings = writer_.settings().path();
    if (!files::isRewritable(settings)) {
        what.push_back(messages::kCannotSaveSettings);
        writer_.markSaid(settings);
    }
    std::vector<std::filesystem::path> questionFiles;
    for (int level = 0; level < kLevelCount; ++level)
        questionFiles.push_back(folder() / questionFilePath(level));
    if (!files::areRewritable(questionFiles)) {
        what.push_back(messages::kCannotSaveQuestions);
        writer_.markSaid(folder() / "Quests");
    }
    std::vector<std::filesystem::path> pictureFiles;
    for (int i = 0; i < kPictureCount; ++i)
        pictureFiles.push_back(pictures_.path(static_cast<PictureId>(i)));
    if (!files::areRewritable(pictureFiles)) {
        what.push_back(messages::kCannotSavePictures);
        for (const std::filesystem::path& picture : pictureFiles)
            writer_.markSaid(picture);
    }
    if (what.empty())
        return;
    std::string list;
    for (const std::string& item : what)
        list += (list.empty() ? "" : ", ") + item;
    std::error_code ec;
    const std::filesystem::path shown = folder().empty() ? std::filesystem::current_path(ec) : folder();
    seams_.boxes.tell(MessageKind::Information, messages::cannotSave(shown, list));
}

void Game::requestNewGame()
{
    countdown_.setRunning(false);
    seams_.windows.show(WindowId::NamePrompt);
}

void Game::openResults()
{
    course_.pauseCountdown();
    // Filled first, so that the window shows the fresh table as it appears.
    results_.read();
    seams_.windows.show(WindowId::Results);
}

void Game::openOptions()
{
    course_.pauseCountdown();
    course_.optionsOpened();
    seams_.windows.show(WindowId::Options);
    course_.optionsClosed();
}

void Game::openQuestionCounts()
{
    seams_.windows.show(WindowId::QuestionCount);
}

void Game::openAddQuestion()
{
    seams_.windows.show(WindowId::AddQuestion);
}

void Game::openAbout()
{
    course_.pauseCountdown();
    seams_.windows.show(WindowId::About);
}

PictureEncoder Game::asBitmap() const
{
    return [this](PictureId id, const std::string& bytes) { return seams_.pictures.asBitmap(id, bytes); };
}

void Game::close()
{
    writer_.write([this](IniFile& settings) { writeAppearance(settings, view_, countdown_.running()); });
    // The pictures' refusals come in one box, each file said once in the run.
    std::string failures;
    for (const files::FileError& failure : pictures_.save(asBitmap())) {
        if (writer_.alreadySaid(failure.path()))
            continue;
        writer_.markSaid(failure.path());
        failures += (failures.empty() ? "" : "\r") + messages::fileError(failure);
    }
    if (!failures.empty())
        seams_.boxes.tell(MessageKind::Error, failures);
}

} // namespace velmora
