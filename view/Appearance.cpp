// Reading and writing the main window's look.
#include "view/Appearance.h"

#include <string>

namespace velmora {

namespace {

void ReadColor(const IniFile& settings, const char* section, const std::string& key, FontData& font)
{
    font.color = settings.readInteger(section, key, font.color);
}

void ReadSize(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    font.setSize(settings.readInteger(section, key, font.size), ppi);
}

void ReadHeight(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    font.setHeight(settings.readInteger(section, key, font.height), ppi);
}

std::string Answ(int k, const char* suffix) { return "Answ" + std::to_string(k) + suffix; }

} // namespace

void ReadParams(const IniFile& settings, MainWindowState& main, int ppi)
{
    FontData& quest = main.QuestLabel.font;
    ReadColor(settings, "Label", "QuestColor", quest);
    ReadSize(settings, "Label", "QuestTextSize", quest, ppi);
    ReadHeight(settings, "Label", "QuestTextStyle", quest, ppi);
    for (int k = 1; k <= 4; ++k)
        ReadColor(settings, "Label", Answ(k, "Color"), main.Answers[k - 1].font);
    for (int k = 1; k <= 4; ++k)
        ReadSize(settings, "Label", Answ(k, "TextSize"), main.Answers[k - 1].font, ppi);
    for (int k = 1; k <= 4; ++k)
        ReadHeight(settings, "Label", Answ(k, "TextStyle"), main.Answers[k - 1].font, ppi);

    FontData& lab16 = main.Lab16.font;
    ReadColor(settings, "Clock", "LabelColor", lab16);
    ReadSize(settings, "Clock", "LabelSize", lab16, ppi);
    ReadHeight(settings, "Clock", "LabelStyle", lab16, ppi);

    main.Lab16.visible = settings.readBool("Taims", "Enable", main.Lab16.visible);
    main.Timer1Running = settings.readBool("Taims", "Seek", main.Timer1Running);
    main.SecondsLabel.visible = settings.readBool("Taims", "Kad", main.SecondsLabel.visible);

    for (int k = 1; k <= kRungCount; ++k)
        ReadColor(settings, "Nauda", std::to_string(k), main.Ladder[k].font);
    for (int k = 1; k <= kRungCount; ++k)
        ReadSize(settings, "Nauda", "s" + std::to_string(k), main.Ladder[k].font, ppi);

    main.TitleScrolling = settings.readBool("Skrej", "No", main.TitleScrolling);
    main.ClockVisible = settings.readBool("Pulkstenis", "1", main.ClockVisible);
}

void WriteParams(IniFile& settings, const MainWindowState& main)
{
    const FontData& quest = main.QuestLabel.font;
    settings.writeInteger("Label", "QuestColor", quest.color);
    settings.writeInteger("Label", "QuestTextSize", quest.size);
    settings.writeInteger("Label", "QuestTextStyle", quest.height);
    settings.writeString("Label", "QuestTextStyls", quest.name);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", Answ(k, "Color"), main.Answers[k - 1].font.color);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", Answ(k, "TextSize"), main.Answers[k - 1].font.size);
    for (int k = 1; k <= 4; ++k)
        settings.writeInteger("Label", Answ(k, "TextStyle"), main.Answers[k - 1].font.height);
    for (int k = 1; k <= 4; ++k)
        settings.writeString("Label", Answ(k, "TextStyl"), main.Answers[k - 1].font.name);

    const FontData& lab16 = main.Lab16.font;
    settings.writeInteger("Clock", "LabelColor", lab16.color);
    settings.writeInteger("Clock", "LabelSize", lab16.size);
    settings.writeInteger("Clock", "LabelStyle", lab16.height);

    settings.writeBool("Taims", "Enable", main.Lab16.visible);
    settings.writeBool("Taims", "Seek", main.Timer1Running);
    settings.writeBool("Taims", "Kad", main.SecondsLabel.visible);
    settings.writeBool("Skrej", "No", main.TitleScrolling);
    settings.writeBool("Pulkstenis", "1", main.ClockVisible);
}

} // namespace velmora
