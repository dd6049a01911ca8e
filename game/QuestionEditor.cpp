// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The add-question window's guided order and the saving of a question.
#include "game/QuestionEditor.h"

#include "game/Messages.h"
#include "game/ShownText.h"

#include <algorithm>

namespace velmora {

// There is one caption per level, in level order, so the index `chooseLevel` stores picks its
// caption.
const std::array<std::string, kLevelCount> kTargetFileCaptions = {
    "Saglabāt jautājumos kuru vērtība 100",       "Saglabāt jautājumos kuru vērtība 200",
    "Saglabāt jautājumos kuru vērtība 300",       "Saglabāt jautājumos kuru vērtība 500",
    "Saglabāt jautājumos kuru vērtība 1 000",     "Saglabāt jautājumos kuru vērtība 2 000",
    "Saglabāt jautājumos kuru vērtība 4 000",     "Saglabāt jautājumos kuru vērtība 8 000",
    "Saglabāt jautājumos kuru vērtība 16 000",    "Saglabāt jautājumos kuru vērtība 32 000",
    "Saglabāt jautājumos kuru vērtība 64 000",    "Saglabāt jautājumos kuru vērtība 125 000",
    "Saglabāt jautājumos kuru vērtība 250 000",   "Saglabāt jautājumos kuru vērtība 500 000",
    "Saglabāt jautājumos kuru vērtība 1 000 000",
};

namespace {

// These bounds limit the point size a chosen font may have for the fields.
constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 12;

} // namespace

QuestionEditor::QuestionEditor(QuestionBank& bank, MessageBoxes& boxes, Windows& windows, int pixelsPerInch)
    : bank_(bank), boxes_(boxes), windows_(windows), pixelsPerInch_(pixelsPerInch)
{
    view_.fieldFont.name = "MS Sans Serif";
    view_.fieldFont.setHeight(-11, pixelsPerInch);
    view_.fontDialog.name = "Times New Roman";
    view_.fontDialog.setHeight(-13, pixelsPerInch);
    view_.fontDialog.color = clNavy;
    view_.fontDialog.charset = kBalticCharset;
    // `reset` runs after the fonts are set and leaves them, the chosen level and the enabled flags
    // as they are.
    reset();
}

void QuestionEditor::reset()
{
    view_.fields.fill({});
    view_.fieldsOpen.fill(false);
    view_.rightAnswer = 0;
    view_.marksShown = false;
    view_.levelListOpen = false;
}

void QuestionEditor::startNew()
{
    reset();
    // Only the question field opens. Each later field opens when the one before it gets text.
    view_.fieldsOpen[0] = true;
}

void QuestionEditor::type(int field, const std::string& text)
{
    // Fields are numbered 1 to 5, with 1 the question. For example, `type(2, ...)` stores
    // `fields[1]` and opens `fieldsOpen[2]`, the third field.
    if (field < 1 || field > 5)
        return;
    // A line break would split the block's line in two and shift every later block of the file.
    view_.fields[static_cast<std::size_t>(field - 1)] = oneLine(text);
    // Typing in the last answer shows the right-answer marks instead of opening a field.
    if (field < 5)
        view_.fieldsOpen[static_cast<std::size_t>(field)] = true;
    else
        view_.marksShown = true;
}

void QuestionEditor::markRight(int k)
{
    // Marking the answer already marked is no new mark.
    if (k < 1 || k > 4 || k == view_.rightAnswer)
        return;
    // A new mark opens the level list and enables saving again, even after a save.
    view_.rightAnswer = k;
    view_.levelListEnabled = true;
    view_.levelListOpen = true;
    view_.saveEnabled = true;
}

void QuestionEditor::chooseLevel(int index)
{
    // An index outside the 15 levels leaves the previous level chosen.
    if (index >= 0 && index < kLevelCount)
        view_.level = index;
}

QuestionBlock QuestionEditor::block() const
{
    QuestionBlock block;
    block.question = view_.fields[0];
    for (std::size_t k = 0; k < 4; ++k)
        block.answers[k] = view_.fields[k + 1] + (view_.rightAnswer == static_cast<int>(k) + 1 ? "*" : "");
    return block;
}

void QuestionEditor::save()
{
    try {
        bank_.appendQuestionBlock(view_.level, block());
    } catch (const files::FileError& e) {
        // After a failure saving stays enabled, so the player can try again.
        boxes_.tell(MessageKind::Error, messages::fileError(e));
        return;
    }
    // After a successful append, saving stays disabled until a different answer is marked, so the
    // same block is not appended twice by a second click.
    view_.saveEnabled = false;
}

void QuestionEditor::closeGame()
{
    reset();
    windows_.closeMainWindow();
}

void QuestionEditor::chooseFont(const std::optional<FontData>& chosen)
{
    if (chosen) {
        view_.fontDialog = *chosen;
        // The size is kept within 8 to 12 points. A chosen 14 becomes 12.
        view_.fontDialog.setSize(std::clamp(chosen->size, kSmallestPoints, kLargestPoints), pixelsPerInch_);
    }
    // This runs even when the dialog was cancelled, so the fields take whatever the dialog font
    // holds.
    view_.fieldFont = view_.fontDialog;
}

} // namespace velmora
