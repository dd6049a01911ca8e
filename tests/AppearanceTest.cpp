// SPDX-FileCopyrightText: 2026 Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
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

// One line per font with every compared field, so a failed comparison shows which field differs.
std::string describe(const FontData& font)
{
    std::ostringstream out;
    out << '"' << font.name << "\" " << font.size << "pt " << font.height << "px colour " << font.color
        << (font.bold ? " bold" : "") << " charset " << font.charset;
    return out.str();
}

// The main window as the look reaches it: what it shows, and the countdown's switch kept beside it.
struct Main {
    MainWindowView view;
    bool countdownRunning = false;
};

void writeOut(IniFile& settings, const Main& main) { writeAppearance(settings, main.view, main.countdownRunning); }
// The 96 passed here agrees with the size and height pairs these tests expect, such as 20 pt and
// -27 px, which FontTest checks at 96 pixels per inch.
void readBack(const IniFile& settings, Main& main) { readAppearance(settings, main.view, main.countdownRunning, 96); }

// Everything the look covers, one line per property, so a mismatch names the property.
std::vector<std::string> lookOf(const Main& main)
{
    const MainWindowView& view = main.view;
    // Only the properties listed here are compared, and font names are among them.
    std::vector<std::string> look{"question " + describe(view.question.font)};
    for (int k = 1; k <= 4; ++k)
        look.push_back("answer " + std::to_string(k) + " " + describe(view.answers[static_cast<std::size_t>(k - 1)].font));
    look.push_back("countdown caption " + describe(view.countdownCaption.font));
    look.push_back("countdown caption shown " + std::to_string(view.countdownCaption.visible));
    look.push_back("countdown running " + std::to_string(main.countdownRunning));
    look.push_back("seconds shown " + std::to_string(view.secondsShown));
    look.push_back("title scrolling " + std::to_string(view.titleScrolling));
    look.push_back("clock shown " + std::to_string(view.clockShown));
    // Rungs are compared from 1 to kRungCount, so ladder index 0 takes no part in the comparison.
    for (int k = 1; k <= kRungCount; ++k)
        look.push_back("rung " + std::to_string(k) + " " + describe(view.ladder[k].font) + " mark " +
                       std::to_string(static_cast<int>(view.ladder[k].mark)));
    return look;
}

using Switches = std::array<bool, 5>; // countdown caption, countdown running, seconds, title, clock

// The order follows the Switches alias: countdown caption, countdown running, seconds, title,
// clock.
void setSwitches(Main& main, const Switches& on)
{
    main.view.countdownCaption.visible = on[0];
    main.countdownRunning = on[1];
    main.view.secondsShown = on[2];
    main.view.titleScrolling = on[3];
    main.view.clockShown = on[4];
}

// A look the options window might have left: every label different from the others and from as built.
Main customised()
{
    Main main;
    MainWindowView& view = main.view;
    view.question.font.color = clYellow;
    view.question.font.setSize(18);
    for (int k = 1; k <= 4; ++k) {
        FontData& font = view.answers[static_cast<std::size_t>(k - 1)].font;
        // Each answer gets its own colour, clRed + 1 through clRed + 4, and its own size, 9 to 12
        // pt.
        font.color = clRed + k;
        font.setSize(8 + k);
    }
    view.countdownCaption.font.color = clLime;
    // This sets the height directly, so the size is derived from it rather than the other way
    // round.
    view.countdownCaption.font.setHeight(-24);
    setSwitches(main, {true, false, true, false, true});
    view.ladder[3].font.color = clRed;
    view.ladder[7].mark = RungMark::Won;
    return main;
}

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // Splits on CRLF only. For example, "a\r\n\r\nb" gives "a", "", "b". A trailing CRLF adds no
    // empty last line.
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
        // Each pattern starts from a fresh file, so keys written for one pattern cannot satisfy
        // the next.
        std::filesystem::remove(folder / "Game.ini");
        IniFile settings(folder / "Game.ini");
        Main written = customised();
        setSwitches(written, on);
        // Non-default names are written so that the test can show they are not read back; the
        // expected look resets them to the built name.
        written.view.question.font.name = "Arial";
        written.view.answers[1].font.name = "Arial";
        writeOut(settings, written);

        Main read;
        // Each switch starts at the opposite of what was written, so a switch that is not read
        // keeps a value that fails the comparison.
        setSwitches(read, {!on[0], !on[1], !on[2], !on[3], !on[4]});
        readBack(settings, read);

        // Names are not read back, and the ladder's colours are not the main window's to write.
        Main expected = written;
        expected.view.question.font.name = "Times New Roman";
        expected.view.answers[1].font.name = "Times New Roman";
        expected.view.ladder = MainWindowView().ladder;
        EXPECT_EQ(lookOf(read), lookOf(expected));
    }
}

TEST(AppearanceTest, WritesEveryKeyInOrder)
{
    const TempFolder folder;
    IniFile settings(folder / "Game.ini");
    // The as-built look, so every expected value below is a default value.
    writeOut(settings, Main());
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
    // The expected lines are in the exact order written, with a blank line between sections and no
    // blank line after the last key.
    EXPECT_EQ(linesOf(folder.read("Game.ini")), expected);
}

TEST(AppearanceTest, ReadAppearanceAppliesWhatTheFileHolds)
{
    const struct {
        const char* what;
        // An empty string means the file is removed and none is written, so that case reads from a
        // missing file.
        std::string file; // none written when empty
        std::function<void(Main&)> change;
    } cases[] = {
        {"no file", "", [](Main&) {}},
        {"values that are not numbers",
         "[Label]\r\nQuestColor=red\r\nQuestTextSize=big\r\nQuestTextStyle=\r\nAnsw2Color=x\r\n"
         "Answ3TextSize=1.5\r\nAnsw4TextStyle=-\r\n"
         "[Clock]\r\nLabelColor=grey\r\nLabelSize=?\r\nLabelStyle=high\r\n"
         "[Taims]\r\nEnable=yes\r\nSeek=on\r\nKad=no\r\n"
         "[Nauda]\r\n3=yellow\r\ns4=ten\r\n[Skrej]\r\nNo=x\r\n[Pulkstenis]\r\n1=true\r\n",
         [](Main&) {}},
        {"size alone", "[Label]\r\nQuestTextSize=20\r\n",
         [](Main& m) { m.view.question.font.size = 20; m.view.question.font.height = -27; }},
        {"size and height", "[Label]\r\nQuestTextSize=20\r\nQuestTextStyle=-19\r\n",
         [](Main& m) { m.view.question.font.size = 14; m.view.question.font.height = -19; }},
        {"height above size", "[Label]\r\nQuestTextStyle=-19\r\nQuestTextSize=20\r\n",
         [](Main& m) { m.view.question.font.size = 14; m.view.question.font.height = -19; }},
        {"size and a height that is not a number", "[Label]\r\nQuestTextSize=20\r\nQuestTextStyle=big\r\n",
         [](Main& m) { m.view.question.font.size = 20; m.view.question.font.height = -27; }},
        {"answer heights", "[Label]\r\nAnsw3TextStyle=-21\r\nAnsw4TextStyle=-27\r\n",
         [](Main& m) {
             // Heights alone derive the sizes: -21 px gives 16 pt and -27 px gives 20 pt.
             m.view.answers[2].font.size = 16; m.view.answers[2].font.height = -21;
             m.view.answers[3].font.size = 20; m.view.answers[3].font.height = -27;
         }},
        {"s5", "[Nauda]\r\ns5=12\r\n",
         [](Main& m) { m.view.ladder[5].font.size = 12; m.view.ladder[5].font.height = -16; }},
        {"ladder colours", "[Nauda]\r\n5=16711680\r\n7=255\r\n",
         [](Main& m) { m.view.ladder[5].font.color = clBlue; m.view.ladder[7].font.color = clRed; }},
        {"colours and switches",
         "[Label]\r\nQuestColor=255\r\nAnsw2Color=65280\r\n[Clock]\r\nLabelColor=0\r\n"
         "[Taims]\r\nEnable=0\r\nSeek=1\r\nKad=0\r\n[Skrej]\r\nNo=1\r\n[Pulkstenis]\r\n1=0\r\n",
         [](Main& m) {
             m.view.question.font.color = clRed;
             m.view.answers[1].font.color = clLime;
             m.view.countdownCaption.font.color = clBlack;
             setSwitches(m, {false, true, false, true, false});
         }},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed every time so that a case with no file text really reads from no file.
        std::filesystem::remove(folder / "Game.ini");
        if (!c.file.empty())
            folder.write("Game.ini", c.file);
        // Reading starts from the customised look rather than the built one, so a key that is
        // ignored leaves a value distinguishable from a reset to defaults.
        Main main = customised();
        readBack(IniFile(folder / "Game.ini"), main);
        // The expected look is the same customised start with only the case's own changes applied.
        Main expected = customised();
        c.change(expected);
        EXPECT_EQ(lookOf(main), lookOf(expected));
    }
}

// Each pair is checked in both directions: setSize must give the height, and setHeight must give
// back the size.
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
