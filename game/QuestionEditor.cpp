// The add-question window's guided order and the saving of a question.
#include "game/QuestionEditor.h"

#include "game/Help.h"
#include "game/ShownText.h"

#include <algorithm>

namespace velmora {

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

constexpr int kSmallestPoints = 8;
constexpr int kLargestPoints = 12;

} // namespace

QuestionEditor::QuestionEditor(GameHost& host, std::filesystem::path folder, int pixelsPerInch)
    : host_(host), folder_(std::move(folder)), pixelsPerInch_(pixelsPerInch)
{
    EditFont.name = "MS Sans Serif";
    EditFont.setHeight(-11, pixelsPerInch);
    FontDialog1.name = "Times New Roman";
    FontDialog1.setHeight(-13, pixelsPerInch);
    FontDialog1.color = clNavy;
    FontDialog1.charset = kBalticCharset;
    FormCreate();
}

void QuestionEditor::FormCreate()
{
    Edits.fill({});
    EditsAvailable.fill(false);
    Checked = 0;
    RadioButtonsVisible = false;
    FilterComboBox1Available = false;
}

void QuestionEditor::Button1Click()
{
    FormCreate();
    EditsAvailable[0] = true;
}

void QuestionEditor::EditChange(int k, const std::string& text)
{
    if (k < 1 || k > 5)
        return;
    // A line break would split the block's line in two and shift every later block of the file.
    Edits[static_cast<std::size_t>(k - 1)] = oneLine(text);
    if (k < 5)
        EditsAvailable[static_cast<std::size_t>(k)] = true;
    else
        RadioButtonsVisible = true;
}

void QuestionEditor::RadioButtonClick(int k)
{
    // Selecting the answer already selected is no new selection.
    if (k < 1 || k > 4 || k == Checked)
        return;
    Checked = k;
    FilterComboBox1Enabled = true;
    FilterComboBox1Available = true;
    Button2Enabled = true;
}

void QuestionEditor::FilterComboBox1Change(int index)
{
    if (index >= 0 && index < kLevelCount)
        FilterComboBox1Index = index;
}

QuestionBlock QuestionEditor::Block() const
{
    QuestionBlock block;
    block.question = Edits[0];
    for (std::size_t k = 0; k < 4; ++k)
        block.answers[k] = Edits[k + 1] + (Checked == static_cast<int>(k) + 1 ? "*" : "");
    return block;
}

void QuestionEditor::Button2Click()
{
    try {
        QuestionBank(folder_).appendQuestionBlock(FilterComboBox1Index, Block());
    } catch (const files::FileError& e) {
        host_.Tell(MessageKind::Error, e.what());
        return;
    }
    Button2Enabled = false;
}

void QuestionEditor::Button3Click()
{
    FormCreate();
    host_.CloseMainWindow();
}

void QuestionEditor::Button4Click(const std::optional<FontData>& chosen)
{
    if (chosen) {
        FontDialog1 = *chosen;
        FontDialog1.setSize(std::clamp(chosen->size, kSmallestPoints, kLargestPoints), pixelsPerInch_);
    }
    EditFont = FontDialog1;
}

void QuestionEditor::BitBtn1Click()
{
    host_.OpenHelpTopic(kHelpAddQuestion);
}

} // namespace velmora
