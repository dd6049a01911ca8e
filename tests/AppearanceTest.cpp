// The main window's look in the settings file: what is written and in which order, what each key restores,
// size versus height, and fonts' size and height kept in step.
#include "view/Appearance.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace velmora;

namespace {

std::string Describe(const FontData& font)
{
    std::ostringstream out;
    out << '"' << font.name << "\" " << font.size << "pt " << font.height << "px colour " << font.color
        << (font.bold ? " bold" : "") << " charset " << font.charset;
    return out.str();
}

// Everything the look covers, one line per property, so a mismatch names the property.
std::vector<std::string> Look(const MainWindowState& main)
{
    std::vector<std::string> look{"question " + Describe(main.QuestLabel.font)};
    for (int k = 1; k <= 4; ++k)
        look.push_back("answer " + std::to_string(k) + " " + Describe(main.Answers[static_cast<std::size_t>(k - 1)].font));
    look.push_back("Lab16 " + Describe(main.Lab16.font));
    look.push_back("Lab16 shown " + std::to_string(main.Lab16.visible));
    look.push_back("Timer1 running " + std::to_string(main.Timer1Running));
    look.push_back("seconds shown " + std::to_string(main.SecondsLabel.visible));
    look.push_back("title scrolling " + std::to_string(main.TitleScrolling));
    look.push_back("clock shown " + std::to_string(main.ClockVisible));
    for (int k = 1; k <= kRungCount; ++k)
        look.push_back("rung " + std::to_string(k) + " " + Describe(main.Ladder[k].font) + " mark " +
                       std::to_string(static_cast<int>(main.Ladder[k].mark)));
    return look;
}

using Switches = std::array<bool, 5>; // Lab16, Timer1, seconds, title, clock

void SetSwitches(MainWindowState& main, const Switches& on)
{
    main.Lab16.visible = on[0];
    main.Timer1Running = on[1];
    main.SecondsLabel.visible = on[2];
    main.TitleScrolling = on[3];
    main.ClockVisible = on[4];
}

// A look the options window might have left: every label different from the others and from as built.
MainWindowState Customised()
{
    MainWindowState main;
    main.QuestLabel.font.color = clYellow;
    main.QuestLabel.font.setSize(18);
    for (int k = 1; k <= 4; ++k) {
        FontData& font = main.Answers[static_cast<std::size_t>(k - 1)].font;
        font.color = clRed + k;
        font.setSize(8 + k);
    }
    main.Lab16.font.color = clLime;
    main.Lab16.font.setHeight(-24);
    SetSwitches(main, {true, false, true, false, true});
    main.Ladder[3].font.color = clRed;
    main.Ladder[7].mark = RungMark::Won;
    return main;
}

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(bytes.substr(begin, end - begin));
    if (begin < bytes.size())
        lines.push_back(bytes.substr(begin));
    return lines;
}

} // namespace

// Each switch pattern starts the reader from its opposite; every two switches differ in some pattern, so a
// key read into the wrong property shows.
TEST(AppearanceTest, WriteThenReadRestoresTheLook)
{
    const Switches patterns[] = {
        {true, false, true, false, true},
        {false, true, true, false, false},
        {false, false, false, true, true},
    };
    const TempFolder folder;
    for (const Switches& on : patterns) {
        SCOPED_TRACE(::testing::PrintToString(on));
        std::filesystem::remove(folder / "Game.ini");
        IniFile settings(folder / "Game.ini");
        MainWindowState written = Customised();
        SetSwitches(written, on);
        written.QuestLabel.font.name = "Arial";
        written.Answers[1].font.name = "Arial";
        WriteParams(settings, written);

        MainWindowState read;
        SetSwitches(read, {!on[0], !on[1], !on[2], !on[3], !on[4]});
        ReadParams(settings, read, 96);

        // Names are not read back, and the ladder's colours are not the main window's to write.
        MainWindowState expected = written;
        expected.QuestLabel.font.name = "Times New Roman";
        expected.Answers[1].font.name = "Times New Roman";
        expected.Ladder = MainWindowState().Ladder;
        EXPECT_EQ(Look(read), Look(expected));
    }
}

TEST(AppearanceTest, WritesEveryKeyInOrder)
{
    const TempFolder folder;
    IniFile settings(folder / "Game.ini");
    WriteParams(settings, MainWindowState());
    const std::vector<std::string> expected = {
        "[Label]",
        "QuestColor=16777215",
        "QuestTextSize=14",
        "QuestTextStyle=-19",
        "QuestTextStyls=Times New Roman",
        "Answ1Color=16777215",
        "Answ2Color=16777215",
        "Answ3Color=16777215",
        "Answ4Color=16777215",
        "Answ1TextSize=11",
        "Answ2TextSize=11",
        "Answ3TextSize=11",
        "Answ4TextSize=11",
        "Answ1TextStyle=-15",
        "Answ2TextStyle=-15",
        "Answ3TextStyle=-15",
        "Answ4TextStyle=-15",
        "Answ1TextStyl=Times New Roman",
        "Answ2TextStyl=Times New Roman",
        "Answ3TextStyl=Times New Roman",
        "Answ4TextStyl=Times New Roman",
        "",
        "[Clock]",
        "LabelColor=12632256",
        "LabelSize=16",
        "LabelStyle=-21",
        "",
        "[Taims]",
        "Enable=0",
        "Seek=0",
        "Kad=0",
        "",
        "[Skrej]",
        "No=0",
        "",
        "[Pulkstenis]",
        "1=0",
    };
    EXPECT_EQ(Lines(folder.read("Game.ini")), expected);
}

TEST(AppearanceTest, ReadParamsAppliesWhatTheFileHolds)
{
    const struct {
        const char* what;
        std::string file; // none written when empty
        std::function<void(MainWindowState&)> change;
    } cases[] = {
        {"no file", "", [](MainWindowState&) {}},
        {"values that are not numbers",
         "[Label]\r\nQuestColor=red\r\nQuestTextSize=big\r\nQuestTextStyle=\r\nAnsw2Color=x\r\n"
         "Answ3TextSize=1.5\r\nAnsw4TextStyle=-\r\n"
         "[Clock]\r\nLabelColor=grey\r\nLabelSize=?\r\nLabelStyle=high\r\n"
         "[Taims]\r\nEnable=yes\r\nSeek=on\r\nKad=no\r\n"
         "[Nauda]\r\n3=yellow\r\ns4=ten\r\n[Skrej]\r\nNo=x\r\n[Pulkstenis]\r\n1=true\r\n",
         [](MainWindowState&) {}},
        {"size alone", "[Label]\r\nQuestTextSize=20\r\n",
         [](MainWindowState& m) { m.QuestLabel.font.size = 20; m.QuestLabel.font.height = -27; }},
        {"size and height", "[Label]\r\nQuestTextSize=20\r\nQuestTextStyle=-19\r\n",
         [](MainWindowState& m) { m.QuestLabel.font.size = 14; m.QuestLabel.font.height = -19; }},
        {"height above size", "[Label]\r\nQuestTextStyle=-19\r\nQuestTextSize=20\r\n",
         [](MainWindowState& m) { m.QuestLabel.font.size = 14; m.QuestLabel.font.height = -19; }},
        {"size and a height that is not a number", "[Label]\r\nQuestTextSize=20\r\nQuestTextStyle=big\r\n",
         [](MainWindowState& m) { m.QuestLabel.font.size = 20; m.QuestLabel.font.height = -27; }},
        {"answer heights", "[Label]\r\nAnsw3TextStyle=-21\r\nAnsw4TextStyle=-27\r\n",
         [](MainWindowState& m) {
             m.Answers[2].font.size = 16; m.Answers[2].font.height = -21;
             m.Answers[3].font.size = 20; m.Answers[3].font.height = -27;
         }},
        {"s5", "[Nauda]\r\ns5=12\r\n",
         [](MainWindowState& m) { m.Ladder[5].font.size = 12; m.Ladder[5].font.height = -16; }},
        {"ladder colours", "[Nauda]\r\n5=16711680\r\n7=255\r\n",
         [](MainWindowState& m) { m.Ladder[5].font.color = clBlue; m.Ladder[7].font.color = clRed; }},
        {"colours and switches",
         "[Label]\r\nQuestColor=255\r\nAnsw2Color=65280\r\n[Clock]\r\nLabelColor=0\r\n"
         "[Taims]\r\nEnable=0\r\nSeek=1\r\nKad=0\r\n[Skrej]\r\nNo=1\r\n[Pulkstenis]\r\n1=0\r\n",
         [](MainWindowState& m) {
             m.QuestLabel.font.color = clRed;
             m.Answers[1].font.color = clLime;
             m.Lab16.font.color = clBlack;
             SetSwitches(m, {false, true, false, true, false});
         }},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(folder / "Game.ini");
        if (!c.file.empty())
            folder.write("Game.ini", c.file);
        MainWindowState main = Customised();
        ReadParams(IniFile(folder / "Game.ini"), main, 96);
        MainWindowState expected = Customised();
        c.change(expected);
        EXPECT_EQ(Look(main), Look(expected));
    }
}

TEST(FontTest, SizeAndHeightKeepInStepAt96PixelsPerInch)
{
    const struct {
        int size;
        int height;
    } cases[] = {{14, -19}, {11, -15}, {16, -21}, {8, -11}, {20, -27}, {12, -16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        FontData bySize;
        bySize.setSize(c.size);
        EXPECT_EQ(bySize.height, c.height);
        FontData byHeight;
        byHeight.setHeight(c.height);
        EXPECT_EQ(byHeight.size, c.size);
    }
}
