// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the main window's look.
#include "view/Appearance.h"

#include <string>

namespace velmora {

namespace {

void readColour(const IniFile& settings, const char* section, const std::string& key, FontData& font)
{
    // The current colour is the default, so a missing key keeps it.
    font.color = settings.readInteger(section, key, font.color);
}

void readSize(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    // setSize also sets the height. For example, 14 points at 96 ppi: 14×96 = 1344, plus 36 gives
    // 1380, and 1380/72 truncates to 19, so the height is −19.
    font.setSize(settings.readInteger(section, key, font.size), ppi);
}

void readHeight(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    // setHeight also sets the size. The default is the height that readSize just derived, so a
    // missing key round-trips: a size of 12 gives a height of −16, and −16 gives back a size of 12
    // (−1200/96 truncates to −12, negated).
    font.setHeight(settings.readInteger(section, key, font.height), ppi);
}

// For example, answerKey(2, "Color") gives "Answ2Color".
std::string answerKey(int k, const char* suffix) { return "Answ" + std::to_string(k) + suffix; }

} // namespace

void readAppearance(const IniFile& settings, MainWindowView& main, bool& countdownRunning, int ppi)
{
    FontData& quest = main.question.font;
    readColour(settings, "Label", "QuestColor", quest);
    readSize(settings, "Label", "QuestTextSize", quest, ppi);
    readHeight(settings, "Label", "QuestTextStyle", quest, ppi);
    // The answers are read as all colours, then all sizes, then all heights; for each single font
    // the size still comes before the height.
    for (int k = 1; k <= 4; ++k)
        readColour(settings, "Label", answerKey(k, "Color"), main.answers[k - 1].font);
    for (int k = 1; k <= 4; ++k)
        readSize(settings, "Label", answerKey(k, "TextSize"), main.answers[k - 1].font, ppi);
    for (int k = 1; k <= 4; ++k)
        readHeight(settings, "Label", answerKey(k, "TextStyle"), main.answers[k - 1].font, ppi);

    FontData& caption = main.countdownCaption.font;
    readColour(settings, "Clock", "LabelColor", caption);
    readSize(settings, "Clock", "LabelSize", caption, ppi);
    readHeight(settings, "Clock", "LabelStyle", caption, ppi);

    main.countdownCaption.visible = settings.readBool("Taims", "Enable", main.countdownCaption.visible);
    // Only the countdown switch goes to the caller; it is not part of the view.
    countdownRunning = settings.readBool("Taims", "Seek", countdownRunning);
    main.secondsShown = settings.readBool("Taims", "Kad", main.secondsShown);

    // Rungs are indexed 1 … kRungCount: colours use the bare number as key and sizes use "s" plus
    // the number. No height is read for the ladder.
    for (int k = 1; k <= kRungCount; ++k)
        readColour(settings, "Nauda", std::to_string(k), main.ladder[k].font);
    for (int k = 1; k <= kRungCount; ++k)
        readSize(settings, "Nauda", "s" + std::to_string(k), main.ladder[k].font, ppi);

    main.titleScrolling = settings.readBool("Skrej", "No", main.titleScrolling);
    main.clockShown = settings.readBool("Pulkstenis", "1", main.clockShown);
}

// No pixels per inch are needed here: size and height are both written as stored, each under its
// own key.
void writeAppearance(IniFile& settings, const MainWindowView& main, bool countdownRunning)
{
    const FontData& quest = main.question.font;
    settings.writeInteger("Label", "QuestColor", quest.color);
    settings.writeInteger("Label", "QuestTextSize", quest.size);
    settings.writeInteger("Label", "QuestTextStyle", quest.height);
    // The font names are written under their own keys, which readAppearance does not read back.
    settings.writeString("Label", "QuestTextStyls", quest.name);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", answerKey(k, "Color"), main.answers[k - 1].font.color);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", answerKey(k, "TextSize"), main.answers[k - 1].font.size);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", answerKey(k, "TextStyle"), main.answers[k - 1].font.height);
    for (int k = 1; k <= 4; ++k)
        settings.writeString("Label", answerKey(k, "TextStyl"), main.answers[k - 1].font.name);

    const FontData& caption = main.countdownCaption.font;
    settings.writeInteger("Clock", "LabelColor", caption.color);
    settings.writeInteger("Clock", "LabelSize", caption.size);
    settings.writeInteger("Clock", "LabelStyle", caption.height);

    // The caption's visibility goes under Taims/Enable, the key readAppearance reads it from.
    settings.writeBool("Taims", "Enable", main.countdownCaption.visible);
    settings.writeBool("Taims", "Seek", countdownRunning);
    settings.writeBool("Taims", "Kad", main.secondsShown);
    settings.writeBool("Skrej", "No", main.titleScrolling);
    settings.writeBool("Pulkstenis", "1", main.clockShown);
}

} // namespace velmora
