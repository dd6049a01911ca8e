// Reading and writing the main window's look.
#include "game/Appearance.h"

#include <string>

namespace {

// Each reader passes the font's current value as the default of its read.
void ReadColor(const IniFile& settings, const char* section, const std::string& key, FontData& font)
{
    font.color = settings.ReadInteger(section, key, font.color);
}

// Size and height go through SetSize and SetHeight with the screen's pixels per inch rather than
// being assigned directly.
void ReadSize(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    font.SetSize(settings.ReadInteger(section, key, font.size), ppi);
}

void ReadHeight(const IniFile& settings, const char* section, const std::string& key, FontData& font, int ppi)
{
    font.SetHeight(settings.ReadInteger(section, key, font.height), ppi);
}

// E.g. Answ(3, "TextSize") gives "Answ3TextSize".
std::string Answ(int k, const char* suffix) { return "Answ" + std::to_string(k) + suffix; }

} // namespace

void ReadParams(const IniFile& settings, MainWindowState& main, int ppi)
{
    FontData& quest = main.QuestLabel.Font;
    ReadColor(settings, "Label", "QuestColor", quest);
    ReadSize(settings, "Label", "QuestTextSize", quest, ppi);
    ReadHeight(settings, "Label", "QuestTextStyle", quest, ppi);
    // Answer k (1 … 4) is main.Answers[k - 1].
    for (int k = 1; k <= 4; ++k)
        ReadColor(settings, "Label", Answ(k, "Color"), main.Answers[k - 1].Font);
    for (int k = 1; k <= 4; ++k)
        ReadSize(settings, "Label", Answ(k, "TextSize"), main.Answers[k - 1].Font, ppi);
    for (int k = 1; k <= 4; ++k)
        ReadHeight(settings, "Label", Answ(k, "TextStyle"), main.Answers[k - 1].Font, ppi);

    FontData& lab16 = main.Lab16.Font;
    ReadColor(settings, "Clock", "LabelColor", lab16);
    ReadSize(settings, "Clock", "LabelSize", lab16, ppi);
    ReadHeight(settings, "Clock", "LabelStyle", lab16, ppi);

    main.Lab16.Visible = settings.ReadBool("Taims", "Enable", main.Lab16.Visible);
    main.Timer1Running = settings.ReadBool("Taims", "Seek", main.Timer1Running);
    main.SecondsLabel.Visible = settings.ReadBool("Taims", "Kad", main.SecondsLabel.Visible);

    // The ladder is read at indexes 1 … kRungCount, never at 0; colours use the key "k" and sizes
    // "sk", e.g. rung 5 reads "5" and "s5", and no height is read.
    for (int k = 1; k <= kRungCount; ++k)
        ReadColor(settings, "Nauda", std::to_string(k), main.Ladder[k].Font);
    for (int k = 1; k <= kRungCount; ++k)
        ReadSize(settings, "Nauda", "s" + std::to_string(k), main.Ladder[k].Font, ppi);

    main.TitleScrolling = settings.ReadBool("Skrej", "No", main.TitleScrolling);
    main.ClockVisible = settings.ReadBool("Pulkstenis", "1", main.ClockVisible);
}

// Uses the same keys as ReadParams for the question, answers, clock label and switches, and also
// writes font names that ReadParams does not read back; the ladder is not written.
void WriteParams(IniFile& settings, const MainWindowState& main)
{
    const FontData& quest = main.QuestLabel.Font;
    settings.WriteInteger("Label", "QuestColor", quest.color);
    settings.WriteInteger("Label", "QuestTextSize", quest.size);
    settings.WriteInteger("Label", "QuestTextStyle", quest.height);
    // The name goes under "QuestTextStyls", next to "QuestTextStyle", which holds the height.
    settings.WriteString("Label", "QuestTextStyls", quest.name);
    for (int k = 1; k <= 4; ++k)
        settings.WriteInteger("Label", Answ(k, "Color"), main.Answers[k - 1].Font.color);
    for (int k = 1; k <= 4; ++k)
        settings.WriteInteger("Label", Answ(k, "TextSize"), main.Answers[k - 1].Font.size);
    for (int k = 1; k <= 4; ++k)
        settings.WriteInteger("Label", Answ(k, "TextStyle"), main.Answers[k - 1].Font.height);
    for (int k = 1; k <= 4; ++k)
        settings.WriteString("Label", Answ(k, "TextStyl"), main.Answers[k - 1].Font.name);

    const FontData& lab16 = main.Lab16.Font;
    settings.WriteInteger("Clock", "LabelColor", lab16.color);
    settings.WriteInteger("Clock", "LabelSize", lab16.size);
    settings.WriteInteger("Clock", "LabelStyle", lab16.height);

    // The same five switches ReadParams reads, under the same sections and keys.
    settings.WriteBool("Taims", "Enable", main.Lab16.Visible);
    settings.WriteBool("Taims", "Seek", main.Timer1Running);
    settings.WriteBool("Taims", "Kad", main.SecondsLabel.Visible);
    settings.WriteBool("Skrej", "No", main.TitleScrolling);
    settings.WriteBool("Pulkstenis", "1", main.ClockVisible);
}
